#ifndef VXM_SFILELISTBOX_H
#define VXM_SFILELISTBOX_H

#include <vxm/filelistboxitem.h>
#include <vxm/vxlistbox.h>
#include <vxm/vxm_export.h>

#include <QtCore/qstringlist.h>

#include <memory>

class SFileListBoxPrivate;
class VxFileView;

/*!
    The list mode of a file view: the entries of one folder as picture and
    name cells flowing in columns, folders first, then files, each group in
    the file view's sort order. Tapping a folder enters it. What is listed
    follows the owning file view's listing options, read at every listing.
*/
class VXM_EXPORT SFileListBox : public VxListBox
{
    Q_OBJECT
public:
    SFileListBox(VxFileView *view, QWidget *parent = nullptr, const char *name = nullptr);
    ~SFileListBox() override;

    /*! Lists the stored folder again. */
    bool reload();
    /*! The folder as last set, exactly as it was passed. */
    QString dir() const;
    /*! The absolute path of the current entry when it is selected, else null. */
    QString currentPath() const;
    /*! The absolute paths of the selected entries, in list order. */
    QStringList selectedPaths() const;

public Q_SLOTS:
    /*!
        Lists \a path, or the folder holding it when it is a file. An empty
        or missing path empties the list, keeps the stored folder and
        returns false.
    */
    bool setDir(const QString &path);

Q_SIGNALS:
    /*! The list entered the folder \a path by itself. */
    void dirChanged(const QString &path);

protected Q_SLOTS:
    void itemClicked(VxListBoxItem *item);

protected:
    void changeEvent(QEvent *event) override;

private:
    QString pathOf(const VxListBoxItem *item) const;
    void list();

    std::unique_ptr<SFileListBoxPrivate> const d;
};

#endif
