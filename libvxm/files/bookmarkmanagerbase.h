#ifndef VXM_BOOKMARKMANAGERBASE_H
#define VXM_BOOKMARKMANAGERBASE_H

#include <vxm/vxm_export.h>
#include <vxm/vxlistview.h>
#include <vxm/vxpushbutton.h>

#include <QtWidgets/qdialog.h>

#include <memory>

class QGridLayout;
class BookmarkManagerBasePrivate;

/*!
    The bookmark manager's form: the list of folders, the up, down and
    remove buttons and Go. Its slots only report that they are not
    implemented; BookmarkManager completes it.
*/
class VXM_EXPORT BookmarkManagerBase : public QDialog
{
    Q_OBJECT
public:
    /*! Builds the form; without \a name it is named "BookmarkManagerBase". */
    explicit BookmarkManagerBase(QWidget *parent = nullptr, const char *name = nullptr,
                                 bool modal = false, Qt::WindowFlags flags = {});
    ~BookmarkManagerBase() override;

    VxListView *list = nullptr;
    VxPushButton *btnUp = nullptr;
    VxPushButton *btnDown = nullptr;
    VxPushButton *btnRemove = nullptr;
    VxPushButton *btnGo = nullptr;

protected:
    QGridLayout *gridLayout = nullptr;

protected Q_SLOTS:
    virtual void doDown();
    virtual void doGo();
    virtual void doRemove();
    virtual void doUp();
    virtual void currentChanged(VxListViewItem *item);

private:
    std::unique_ptr<BookmarkManagerBasePrivate> const d;
    Q_DISABLE_COPY_MOVE(BookmarkManagerBase)
};

#endif
