#ifndef VXM_DIRECTORYVIEW_H
#define VXM_DIRECTORYVIEW_H

#include <vxm/directory.h>
#include <vxm/vxlistview.h>
#include <vxm/vxm_export.h>

#include <QtCore/qstring.h>

/*!
    A one-column tree of folders whose root stands for "/". Folders are
    read when first opened. Paths of nodes end with "/", except "/" itself.
*/
class VXM_EXPORT DirectoryView : public VxListView
{
    Q_OBJECT
public:
    explicit DirectoryView(QWidget *parent = nullptr, const char *name = nullptr);
    ~DirectoryView() override;

    /*! The current node's path when it is selected, else null. */
    QString currentDir() const;

public Q_SLOTS:
    /*!
        Opens the nodes along \a path and makes the deepest one found current
        and visible; the other nodes close.
    */
    void setDir(const QString &path);
    /*! Reads the tree from the disk again, keeping the current folder. */
    void reload();

Q_SIGNALS:
    /*! The user tapped or pressed Return on the node of \a path. */
    void folderSelected(const QString &path);

protected Q_SLOTS:
    void slotFolderSelected(VxListViewItem *item);

protected:
    void changeEvent(QEvent *event) override;
};

#endif
