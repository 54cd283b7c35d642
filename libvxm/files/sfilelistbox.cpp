#include "sfilelistbox.h"

#include "filelisting_p.h"
#include "vxfileview.h"

#include <QtCore/qcoreevent.h>
#include <QtCore/qfileinfo.h>

SFileListBox::SFileListBox(VxFileView *view, QWidget *parent, const char *name)
    : VxListBox(parent, name), m_view(view)
{
    setRowMode(FitToHeight);
    setVariableWidth(true);
    setDragEnabled(false);
    connect(this, &VxListBox::clicked, this, &SFileListBox::itemClicked);
}

SFileListBox::~SFileListBox() = default;

bool SFileListBox::setDir(const QString &path)
{
    clear();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    m_dir = path;
    // Entries are named after the folder actually listed, which differs
    // from the stored path when a file's path was set.
    m_listed = VxFileListing::folderOf(path);
    list();
    return true;
}

bool SFileListBox::reload()
{
    return setDir(m_dir);
}

QString SFileListBox::dir() const
{
    return m_dir;
}

QString SFileListBox::pathOf(const VxListBoxItem *item) const
{
    return QFileInfo(m_listed + item->text()).absoluteFilePath();
}

QString SFileListBox::currentPath() const
{
    const VxListBoxItem *current = item(currentItem());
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
    const QString &folder = m_listed;
    const QDir::SortFlags sort(m_view->sortMode());
    VxFileListing::EntryReader reader(folder);
    const VxFileListing::Listing listing(folder, m_view, sort, m_view->showDirs(),
                                         !m_view->onlyDirs(), reader);
    for (const VxFileListing::Entry &entry : listing.folders)
        new FileListBoxItem(this, entry);
    for (const VxFileListing::Entry &entry : listing.files)
        new FileListBoxItem(this, entry);
}
