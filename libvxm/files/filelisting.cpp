#include "filelisting_p.h"

#include "mime.h"
#include "vxfileview.h"

#include <vxm/vxlistview.h>

#include <QtGui/qfontmetrics.h>
#include <QtGui/qpainter.h>
#include <QtGui/qpalette.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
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
    entry.isFile = S_ISREG(info.st_mode);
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

EntryReader::EntryReader(const QString &folder) : m_realUid(::getuid())
{
    // QDateTime reads the time zone afresh for every conversion; once per
    // listing is enough for the dates of its entries.
    ::tzset();
    if (folder.isEmpty())
        return;
    m_folder = QDir(folder).path();
    m_folderSlash = m_folder.endsWith(u'/') ? m_folder : m_folder + u'/';
    // Looking names up in the open folder saves walking its path each time.
    m_folderFd = ::open(QFile::encodeName(m_folder).constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

EntryReader::~EntryReader()
{
    if (m_folderFd >= 0)
        ::close(m_folderFd);
}

Entry EntryReader::read(const QFileInfo &info)
{
    const QString path = info.filePath();
    const QString name = info.fileName();
    const bool inFolder = m_folderFd >= 0 && !name.isEmpty() && info.path() == m_folder;
    Entry entry = inFolder ? read(path, m_folderFd, QFile::encodeName(name))
                           : read(path, AT_FDCWD, QFile::encodeName(path));
    entry.fileName = name;
    return entry;
}

Entry EntryReader::read(const QString &path)
{
    return read(path, AT_FDCWD, QFile::encodeName(path));
}

Entry EntryReader::read(const QString &path, int folder, const QByteArray &name)
{
    Entry entry;
    entry.filePath = path;
    entry.fileName = path.mid(path.lastIndexOf(u'/') + 1);
    read(folder, name.constData(), &entry);
    return entry;
}

// False when nothing is there.
bool EntryReader::read(int folder, const char *name, Entry *entry)
{
    struct stat info;
    if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (S_ISLNK(info.st_mode)) {
        entry->isSymLink = true;
        // A link whose target is gone describes nothing.
        if (::fstatat(folder, name, &info, 0) != 0)
            return true;
    }
    describe(*entry, info);
    // The user's own rights, as the system grants them (superuser, ACLs);
    // an owner may read what the owner's bits let read, so the common case
    // needs no second look.
    entry->isReadable = (info.st_uid == m_realUid && (info.st_mode & S_IRUSR))
            || ::faccessat(folder, name, R_OK, 0) == 0;
    // Without any execute bit nobody may run a file; folders never ask.
    entry->isExecutable = !entry->isDir && (info.st_mode & 0111)
            && ::faccessat(folder, name, X_OK, 0) == 0;
    return true;
}

QDate EntryReader::modifiedDate(const Entry &entry) const
{
    if (!entry.hasModified)
        return QDate();
    // The C library's local time, which QDateTime uses too.
    const time_t seconds = time_t(entry.modified >= 0 ? entry.modified / 1000
                                                      : -((-entry.modified + 999) / 1000));
    struct tm local;
    if (!::localtime_r(&seconds, &local))
        return entry.lastModified().date();
    return QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

QString EntryReader::pathOf(const Entry &entry) const
{
    return entry.filePath.isEmpty() ? m_folderSlash + entry.fileName : entry.filePath;
}

QString EntryReader::owner(const Entry &entry)
{
    auto it = m_owners.constFind(entry.ownerId);
    if (it == m_owners.constEnd())
        it = m_owners.insert(entry.ownerId, QFileInfo(pathOf(entry)).owner());
    return *it;
}

QString EntryReader::group(const Entry &entry)
{
    auto it = m_groups.constFind(entry.groupId);
    if (it == m_groups.constEnd())
        it = m_groups.insert(entry.groupId, QFileInfo(pathOf(entry)).group());
    return *it;
}

Listing::Listing(const QString &folder, const VxFileView *view, QDir::SortFlags sort,
                 bool withFolders, bool withFiles, EntryReader &reader)
{
    if (readDirectly(folder, view, sort, withFolders, withFiles, reader))
        return;
    if (withFolders) {
        const QFileInfoList entries = VxFileListing::folders(folder, view, sort);
        folders.reserve(entries.size());
        for (const QFileInfo &info : entries)
            folders.append(reader.read(info));
    }
    if (withFiles) {
        const QFileInfoList entries = VxFileListing::files(folder, view, sort);
        files.reserve(entries.size());
        for (const QFileInfo &info : entries)
            files.append(reader.read(info));
    }
}

namespace {

// QDir's order for the sort flags readDirectly() takes: by name, by time
// (newest first) or by size (largest first), equal ones by name; Reversed
// turns it all round. An unknown time makes no difference, as in QDir.
struct EntryOrder
{
    int by;
    bool reversed;

    bool operator()(const Entry &a, const Entry &b) const
    {
        qint64 r = 0;
        if (by == QDir::Time) {
            if (a.hasModified && b.hasModified)
                r = b.modified - a.modified;
        } else if (by == QDir::Size) {
            r = b.size - a.size;
        }
        if (r == 0)
            r = a.fileName.compare(b.fileName);
        return reversed ? r > 0 : r < 0;
    }
};

} // namespace

// One pass over the folder with one stat per entry, instead of QDir's
// QFileInfo for each: for the options the file view normally has (every
// file, sorted by name, time or size, or not at all); false for others.
bool Listing::readDirectly(const QString &folder, const VxFileView *view, QDir::SortFlags sort,
                           bool withFolders, bool withFiles, EntryReader &reader)
{
    const int by = sort & QDir::SortByMask;
    if ((sort & ~(QDir::SortByMask | QDir::Reversed)) || view->mask() != QLatin1String("*"))
        return false;
    if (reader.m_folderFd < 0 || QDir(folder).path() != reader.m_folder)
        return false;
    // Anything unusual about the folder is left to QDir.
    const int fd = ::dup(reader.m_folderFd);
    if (fd < 0)
        return false;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    // The copy shares the folder's read position.
    ::rewinddir(dir);
    const bool hidden = view->showHidden();
    while (const dirent *item = ::readdir(dir)) {
        const char *name = item->d_name;
        if (name[0] == '.' && (!hidden || !name[1] || (name[1] == '.' && !name[2])))
            continue;
        // Where readdir tells the type, skip what this listing leaves out unread.
        if ((item->d_type == DT_DIR && !withFolders)
            || (item->d_type == DT_REG && !withFiles)) {
            continue;
        }
        Entry entry;
        if (!reader.read(reader.m_folderFd, name, &entry)) {
            // An entry that cannot be looked at (a folder we may read but
            // not search, or one just removed): QDir knows what to show.
            ::closedir(dir);
            folders.clear();
            files.clear();
            return false;
        }
        entry.fileName = QFile::decodeName(name);
        // Neither, as in QDir: links to nothing, devices, sockets and pipes.
        if (entry.isDir) {
            if (withFolders)
                folders.append(std::move(entry));
        } else if (entry.isFile) {
            if (withFiles)
                files.append(std::move(entry));
        }
    }
    ::closedir(dir);
    if (by != QDir::Unsorted) {
        const EntryOrder order{ by, bool(sort & QDir::Reversed) };
        std::sort(folders.begin(), folders.end(), order);
        std::sort(files.begin(), files.end(), order);
    }
    return true;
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
