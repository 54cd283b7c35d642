#ifndef VXM_BOOKMARKMANAGER_H
#define VXM_BOOKMARKMANAGER_H

#include <vxm/bookmarkmanagerbase.h>

#include <QtCore/qstringlist.h>

#include <memory>

class BookmarkManagerPrivate;

/*!
    The modal dialog in which the user orders and prunes a list of bookmarked
    folders, or picks one to go to. The caller owns the list: it reads
    bookmarks() and goBookmark() after exec(); the dialog stores nothing.
*/
class VXM_EXPORT BookmarkManager : public BookmarkManagerBase
{
    Q_OBJECT
public:
    /*! Lists \a bookmarks in their order and shows itself maximized. */
    explicit BookmarkManager(const QStringList &bookmarks, QWidget *parent = nullptr,
                             const char *name = nullptr);
    ~BookmarkManager() override;

    /*! The paths in their present order, after any moves and removals. */
    QStringList bookmarks() const;
    /*! The path picked with Go; the null string when none was. */
    QString goBookmark() const;

protected Q_SLOTS:
    void currentChanged(VxListViewItem *item) override;
    void doDown() override;
    void doUp() override;
    void doRemove() override;
    void doGo() override;

private:
    std::unique_ptr<BookmarkManagerPrivate> const d;
};

#endif
