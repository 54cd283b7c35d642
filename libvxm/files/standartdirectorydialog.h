#ifndef VXM_STANDARTDIRECTORYDIALOG_H
#define VXM_STANDARTDIRECTORYDIALOG_H

#include <vxm/standartdirectorydialogbase.h>

#include <QtCore/qstring.h>

#include <memory>

class StandartDirectoryDialogPrivate;

/*!
    The modal editor of the standard folders: an ordered list of titled
    folders with icons from the "std" set, kept in the settings file
    "vxmExplorer", group "StandartFolders". The list is read once when the
    dialog is built; only save(), which the application calls, writes it.
*/
class VXM_EXPORT StandartDirectoryDialog : public StandartDirectoryDialogBase
{
    Q_OBJECT
public:
    /*! A modal editor of the stored list; it does not show itself. */
    explicit StandartDirectoryDialog(QWidget *parent = nullptr, const char *name = nullptr);
    ~StandartDirectoryDialog() override;

    /*!
        Replaces the stored list with the rows in their order. Rows without
        a path are left out, since reading stops at the first entry without
        one; the rest are numbered from 0. Rows the settings file cannot hold
        (a line break in a value, a path with white space at an end) are left
        out too, and a warning names them.
    */
    void save();

protected Q_SLOTS:
    void doNew() override;
    void doRemove() override;
    void doUpdate() override;
    void currentChanged(VxListViewItem *item) override;
    void findIcon() override;
    void findPath() override;
    void doUp() override;
    void doDown() override;

private:
    void load();
    void discardNewItem(const VxListViewItem *keep);
    void removeRow(VxListViewItem *row);
    void exchangeKeys(VxListViewItem *row, VxListViewItem *neighbour);

    std::unique_ptr<StandartDirectoryDialogPrivate> const d;
};

#endif
