#include "bookmarkmanager.h"

#include "sorteditem.h"

#include <vxm/vxicon.h>
#include <vxm/vxlistview.h>
#include <vxm/vxpushbutton.h>
#include <vxmstyle/vxdesktop.h>

#include <QtWidgets/qheaderview.h>

class BookmarkManagerPrivate
{
public:
    QString chosen;
};

BookmarkManager::BookmarkManager(const QStringList &bookmarks, QWidget *parent,
                                 const char *name)
    : BookmarkManagerBase(parent, name, true), d(std::make_unique<BookmarkManagerPrivate>())
{
    list->setHeaderHidden(true);
    // Wider than any screen, so a path is never cut short; there is no
    // horizontal scroll bar to reach the rest.
    const QSize desktop = vxDesktopSize();
    list->setColumnWidth(0, qMax(desktop.width(), desktop.height()));
    list->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    list->setSorting(0, true);

    btnGo->setIcon(VxIcon::icon(QStringLiteral("forward")));
    btnUp->setIcon(VxIcon::icon(QStringLiteral("up")));
    btnDown->setIcon(VxIcon::icon(QStringLiteral("down")));
    btnRemove->setIcon(VxIcon::icon(QStringLiteral("remove")));

    const QPixmap picture = VxIcon::pixmap(QStringLiteral("bookmark"));
    for (const QString &path : bookmarks) {
        auto *item = new SortedItem(list, path);
        item->setPixmap(0, picture);
    }

    if (VxListViewItem *first = list->firstChild())
        list->setCurrentItem(first);
    else
        currentChanged(nullptr);

    showMaximized();
}

BookmarkManager::~BookmarkManager() = default;

QStringList BookmarkManager::bookmarks() const
{
    QStringList paths;
    for (VxListViewItem *item = list->firstChild(); item; item = item->nextSibling())
        paths.append(item->text(0));
    return paths;
}

QString BookmarkManager::goBookmark() const
{
    return d->chosen;
}

void BookmarkManager::currentChanged(VxListViewItem *item)
{
    btnRemove->setEnabled(item);
    btnGo->setEnabled(item);
    if (!item) {
        btnUp->setEnabled(false);
        btnDown->setEnabled(false);
        return;
    }
    list->setSelected(item, true);
    list->ensureItemVisible(item);
    btnUp->setEnabled(item->itemAbove());
    btnDown->setEnabled(item->itemBelow());
}

void BookmarkManager::doDown()
{
    VxListViewItem *item = list->currentItem();
    if (auto *sorted = dynamic_cast<SortedItem *>(item)) {
        sorted->down();
        currentChanged(item);
    }
}

void BookmarkManager::doUp()
{
    VxListViewItem *item = list->currentItem();
    if (auto *sorted = dynamic_cast<SortedItem *>(item)) {
        sorted->up();
        currentChanged(item);
    }
}

void BookmarkManager::doRemove()
{
    if (auto *sorted = dynamic_cast<SortedItem *>(list->currentItem())) {
        sorted->remove();
        currentChanged(list->currentItem());
    }
}

void BookmarkManager::doGo()
{
    if (VxListViewItem *item = list->currentItem()) {
        d->chosen = item->text(0);
        accept();
    }
}
