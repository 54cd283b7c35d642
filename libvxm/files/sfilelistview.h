#ifndef VXM_SFILELISTVIEW_H
#define VXM_SFILELISTVIEW_H

#include <vxm/sfilelistviewitem.h>
#include <vxm/vxlistview.h>
#include <vxm/vxm_export.h>

#include <QtCore/qhash.h>
#include <QtCore/qstringlist.h>
#include <QtGui/qfontmetrics.h>

#include <memory>

class SFileListViewPrivate;
class VxFileView;

/*!
    The detail mode of a file view: one row per entry of a folder with its
    name, size, modification date, permissions, owner, group and link
    target, folders first. Expanding a folder row enters that folder.

    A folder inside the find tool's application folder lists search
    results instead: each entry there is a symbolic link to a found file,
    and its row describes that file, with the file's folder in a Path
    column. What is listed follows the owning file view's listing options,
    read at every listing.
*/
class VXM_EXPORT SFileListView : public VxListView
{
    Q_OBJECT
public:
    SFileListView(VxFileView *view, QWidget *parent = nullptr, const char *name = nullptr);
    ~SFileListView() override;

    /*! Lists the stored folder again. */
    bool reload();
    /*! The folder as last set, ending in "/". */
    QString dir() const;
    /*! The path of the current row when it is selected, else null. */
    QString currentPath() const;
    /*! The paths of the selected rows, in row order. */
    QStringList selectedPaths() const;

public Q_SLOTS:
    /*!
        Lists \a path, or the folder holding it when it is a file. An empty
        or missing path empties the view, keeps the stored folder and
        returns false.
    */
    bool setDir(const QString &path);

Q_SIGNALS:
    /*! The view entered the folder \a path by itself. */
    void dirChanged(const QString &path);

protected Q_SLOTS:
    /*! Makes \a item current and enters its folder once the expansion is over. */
    void dirClicked(VxListViewItem *item);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class SFileListViewItem;

    /*! The width of a cell's \a text in \a fm, measured once per text. */
    int textWidth(const QFontMetrics &fm, const QString &text) const;
    QString pathOf(const VxListViewItem *item) const;
    void list();
    void listResults();
    void listFolder();
    void enterCurrentFolder();

    std::unique_ptr<SFileListViewPrivate> const d;
};

#endif
