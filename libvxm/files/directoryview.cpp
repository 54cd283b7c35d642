#include "directoryview.h"

#include "filelisting_p.h"
#include "mime.h"

#include <QtCore/qcoreevent.h>
#include <QtCore/qfileinfo.h>
#include <QtGui/qfontmetrics.h>

DirectoryView::DirectoryView(QWidget *parent, const char *name) : VxListView(parent, name)
{
    Mime::get()->init(QFontMetrics(font()));
    addColumn(QString(), -1);
    setHeaderHidden(true);
    // Every row shares one height rule.
    setUniformRowHeights(true);
    connect(this, &VxListView::clicked, this, &DirectoryView::slotFolderSelected);
    connect(this, &VxListView::returnPressed, this, &DirectoryView::slotFolderSelected);
    reload();
}

DirectoryView::~DirectoryView() = default;

QString DirectoryView::currentDir() const
{
    const auto *current = static_cast<const Directory *>(currentItem());
    if (!current || !current->isSelected())
        return QString();
    return QFileInfo(current->fullName()).filePath();
}

void DirectoryView::reload()
{
    const QString current = currentDir();
    clear();
    new Directory(this);
    if (!current.isEmpty())
        setDir(current);
}

void DirectoryView::setDir(const QString &path)
{
    ensureSorted();
    QTreeWidgetItemIterator it(this);
    if (*it)
        ++it;
    for (; *it; ++it)
        static_cast<Directory *>(*it)->setOpen(false);

    const QStringList parts = VxFileListing::fromFirstSlash(path).split(u'/', Qt::SkipEmptyParts);

    auto *root = static_cast<Directory *>(firstChild());
    if (!root)
        return;
    root->setOpen(true);
    VxListViewItem *deepest = root;
    VxListViewItem *start = root;
    for (const QString &part : parts) {
        VxListViewItem *item = start;
        while (item && item->text(0) != part)
            item = item->itemBelow();
        if (!item)
            break;
        item->setOpen(true);
        deepest = item;
        start = item->itemBelow();
    }
    setCurrentItem(deepest);
    ensureItemVisible(deepest);
}

void DirectoryView::slotFolderSelected(VxListViewItem *item)
{
    if (!item)
        return;
    auto *folder = static_cast<Directory *>(item);
    folder->setOpen(!folder->isOpen());
    Q_EMIT folderSelected(QFileInfo(folder->fullName()).filePath());
}

void DirectoryView::changeEvent(QEvent *event)
{
    VxListView::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    if (!VxFileListing::refitPictures(font()))
        return;
    // The pictures changed size in place; the rows' heights follow them.
    ensureSorted();
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        static_cast<VxListViewItem *>(*it)->setup();
    doItemsLayout();
}
