/*
 * Shows one folder's entries as list box items and turns items back into paths. setDir() stores
 * the path and the folder it resolves to, then list() creates the items; reload() and a tap on a
 * folder go through setDir() too. An item holds only a name, so its path depends on the folder
 * stored by the last successful setDir().
 */
#include "sfilelistbox.h"

#include "filelisting_p.h"
#include "vxfileview.h"

#include <QtCore/qcoreevent.h>
#include <QtCore/qfileinfo.h>

class SFileListBoxPrivate
{
public:
    explicit SFileListBoxPrivate(VxFileView *view) : view(view) { }

    VxFileView *view;
    QString dir;
    QString listed;
};

SFileListBox::SFileListBox(VxFileView *view, QWidget *parent, const char *name)
    : VxListBox(parent, name), d(std::make_unique<SFileListBoxPrivate>(view))
{
    setRowMode(FitToHeight);
    setVariableWidth(true);
    setDragEnabled(false);
    connect(this, &VxListBox::clicked, this, &SFileListBox::itemClicked);
}

SFileListBox::~SFileListBox() = default;

bool SFileListBox::setDir(const QString &path)
{
    // Emptied before the check: a bad path leaves no items, while dir keeps the last good path for
    // reload().
    clear();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    d->dir = path;
    // Entries are named after the folder actually listed, which differs
    // from the stored path when a file's path was set.
    d->listed = VxFileListing::folderOf(path);
    list();
    return true;
}

bool SFileListBox::reload()
{
    return setDir(d->dir);
}

QString SFileListBox::dir() const
{
    return d->dir;
}

QString SFileListBox::pathOf(const VxListBoxItem *item) const
{
    // Joined without a separator, so the listed folder has to end in "/".
    return QFileInfo(d->listed + item->text()).absoluteFilePath();
}

QString SFileListBox::currentPath() const
{
    const VxListBoxItem *current = item(currentItem());
    // An item can be current without being selected, and then it does not count.
    if (!current || !current->isSelected())
        return QString();
    return pathOf(current);
}

QStringList SFileListBox::selectedPaths() const
{
    QStringList paths;
    for (int i = 0; i < count(); ++i) {
        const VxListBoxItem *entry = item(i);
        if (entry && entry->isSelected())
            paths.append(pathOf(entry));
    }
    return paths;
}

void SFileListBox::itemClicked(VxListBoxItem *item)
{
    if (!item)
        return;
    // Taken before setDir(), which clears the list and this item with it.
    const QString path = pathOf(item);
    if (!QFileInfo(path).isDir())
        return;
    setDir(path);
    Q_EMIT dirChanged(path);
}

void SFileListBox::changeEvent(QEvent *event)
{
    // The items' widths change with the font; the list box lays them out
    // again in its own handling.
    if (event->type() == QEvent::FontChange) {
        for (int i = 0; i < count(); ++i) {
            if (auto *entry = dynamic_cast<FileListBoxItem *>(item(i)))
                entry->m_textWidth = -1;
        }
    }
    VxListBox::changeEvent(event);
}

void SFileListBox::list()
{
    const QString &folder = d->listed;
    const QDir::SortFlags sort(d->view->sortMode());
    VxFileListing::EntryReader reader(folder);
    const VxFileListing::Listing listing(folder, d->view, sort, d->view->showDirs(),
                                         !d->view->onlyDirs(), reader);
    // Creation order is list order, so the folders' loop has to run first.
    for (const VxFileListing::Entry &entry : listing.folders)
        new FileListBoxItem(this, entry);
    for (const VxFileListing::Entry &entry : listing.files)
        new FileListBoxItem(this, entry);
}
