#include "filelisting_p.h"

#include "mime.h"
#include "vxfileview.h"

#include <vxm/vxlistview.h>

#include <QtGui/qfontmetrics.h>
#include <QtGui/qpainter.h>
#include <QtGui/qpalette.h>

#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace VxFileListing {

QString folderOf(const QString &path)
{
    QString stripped = path;
    while (stripped.size() > 1 && stripped.endsWith(u'/'))
        stripped.chop(1);
    const QFileInfo info(stripped);
    QString folder = info.isDir() ? stripped : info.path();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

namespace {

QDir::Filters hiddenFilter(const VxFileView *view)
{
    return view->showHidden() ? QDir::Hidden : QDir::Filters();
}

} // namespace

QFileInfoList folders(const QString &folder, const VxFileView *view, QDir::SortFlags sort)
{
    const QDir dir(folder, QString(), QDir::IgnoreCase, QDir::AllEntries);
    QFileInfoList entries = dir.entryInfoList(QDir::Dirs | hiddenFilter(view), sort);
    entries.removeIf([](const QFileInfo &info) {
        const QString name = info.fileName();
        return name == QLatin1String(".") || name == QLatin1String("..");
    });
    return entries;
}

QFileInfoList files(const QString &folder, const VxFileView *view, QDir::SortFlags sort)
{
    const QDir dir(folder, QString(), QDir::IgnoreCase, QDir::AllEntries);
    const QDir::Filters filter = QDir::Files | hiddenFilter(view);
    const QString mask = view->mask();
    if (mask == QLatin1String("*"))
        return dir.entryInfoList(filter, sort);
    return dir.entryInfoList(QDir::nameFiltersFromString(mask), filter, sort);
}

QString linkText(const QString &path)
{
    std::error_code error;
    const std::filesystem::path target =
            std::filesystem::read_symlink(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    if (error)
        return QString();
    return QFile::decodeName(QByteArray::fromStdString(target.string()));
}

namespace {

void describe(Entry &entry, const struct stat &info)
{
    entry.size = info.st_size;
    // As QFileInfo has it: whole milliseconds, and none at the epoch itself.
    entry.modified = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    entry.hasModified = entry.modified != 0;
    entry.isDir = S_ISDIR(info.st_mode);
    entry.permissions = info.st_mode & 0777;
    entry.ownerId = info.st_uid;
    entry.groupId = info.st_gid;
}

} // namespace

QDateTime Entry::lastModified() const
{
    return hasModified ? QDateTime::fromMSecsSinceEpoch(modified, Qt::UTC).toLocalTime()
                       : QDateTime();
}

Entry EntryReader::read(const QFileInfo &info)
{
    Entry entry = read(info.filePath());
    entry.fileName = info.fileName();
    return entry;
}

Entry EntryReader::read(const QString &path)
{
    Entry entry;
    entry.filePath = path;
    entry.fileName = path.mid(path.lastIndexOf(u'/') + 1);
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::lstat(native.constData(), &info) != 0)
        return entry;
    if (S_ISLNK(info.st_mode)) {
        entry.isSymLink = true;
        // A link whose target is gone describes nothing.
        if (::stat(native.constData(), &info) != 0)
            return entry;
    }
    describe(entry, info);
    // The user's own rights, as the system grants them (superuser, ACLs).
    entry.isReadable = ::access(native.constData(), R_OK) == 0;
    // Without any execute bit nobody may run a file; folders never ask.
    entry.isExecutable = !entry.isDir && (info.st_mode & 0111)
            && ::access(native.constData(), X_OK) == 0;
    return entry;
}

QString EntryReader::owner(const Entry &entry)
{
    auto it = m_owners.constFind(entry.ownerId);
    if (it == m_owners.constEnd())
        it = m_owners.insert(entry.ownerId, QFileInfo(entry.filePath).owner());
    return *it;
}

QString EntryReader::group(const Entry &entry)
{
    auto it = m_groups.constFind(entry.groupId);
    if (it == m_groups.constEnd())
        it = m_groups.insert(entry.groupId, QFileInfo(entry.filePath).group());
    return *it;
}

QString EntryReader::shared(const QString &text)
{
    auto it = m_texts.constFind(text);
    if (it == m_texts.constEnd())
        it = m_texts.insert(text, text);
    return *it;
}

int drawPicture(QPainter *painter, int x, int y, const QPixmap *picture, bool link, bool locked)
{
    const QPixmap shown = picture ? *picture : QPixmap();
    painter->drawPixmap(x, y, shown);
    const int bottom = y + shown.height();
    if (link) {
        if (const QPixmap *mark = Mime::get()->link())
            painter->drawPixmap(x, bottom - mark->height(), *mark);
    }
    if (locked) {
        if (const QPixmap *mark = Mime::get()->lock())
            painter->drawPixmap(x + shown.width() - mark->width(), bottom - mark->height(), *mark);
    }
    return shown.width();
}

bool refitPictures(const QFont &font)
{
    Mime *mime = Mime::get();
    const int before = mime->iconSize();
    mime->init(QFontMetrics(font));
    return mime->iconSize() != before;
}

void paintRowBackground(QPainter *painter, const QPalette &palette, const VxListViewItem *item,
                        int column, int width)
{
    const int h = item->height();
    const VxListView *view = item->listView();
    painter->fillRect(0, 0, width, h, palette.brush(QPalette::Base));
    if (item->isSelected() && (column == 0 || (view && view->allColumnsShowFocus()))) {
        painter->fillRect(0, 0, width, h, palette.brush(QPalette::Highlight));
        painter->setPen(palette.color(QPalette::HighlightedText));
    } else {
        painter->setPen(palette.color(QPalette::Text));
    }
}

int rowHeight(const VxListView *view)
{
    const int fontHeight = view ? QFontMetrics(view->font()).height() : 0;
    return qMax(Mime::get()->iconSize() + 1, fontHeight + 2);
}

QString fromFirstSlash(const QString &path)
{
    if (path.startsWith(u'/'))
        return path;
    const qsizetype slash = path.indexOf(u'/');
    return slash < 0 ? QString() : path.mid(slash);
}

} // namespace VxFileListing
