#include "settingsfile.h"

#include <QtCore/qdeadlinetimer.h>
#include <QtCore/qdir.h>
#include <QtCore/qfile.h>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace Qtopia::SettingsFile {

namespace {

// Long enough for any number of applications saving at once on slow flash,
// short enough that a stopped holder only delays a save.
constexpr int lockTimeoutMs = 10000;

QString passwordHome()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(size_t(size), '\0');
    for (;;) {
        struct passwd entry;
        struct passwd *found = nullptr;
        const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || !found || !found->pw_dir)
            return QString();
        return QFile::decodeName(found->pw_dir);
    }
}

void pause(int milliseconds)
{
    struct timespec time = { 0, long(milliseconds) * 1000 * 1000 };
    ::nanosleep(&time, nullptr);
}

} // namespace

QString homeFolder()
{
    QString home = qEnvironmentVariable("HOME");
    // Without HOME the files would go to /, shared by every user.
    if (home.isEmpty())
        home = passwordHome();
    return home.isEmpty() ? u"/"_s : QDir::cleanPath(home);
}

QString folder()
{
    return QDir::cleanPath(homeFolder() + "/Settings"_L1);
}

QString path(const QString &name)
{
    return folder() + u'/' + name + ".conf"_L1;
}

ReadResult readAll(const QString &fileName, QByteArray *bytes)
{
    bytes->clear();
    const QByteArray name = QFile::encodeName(fileName);
    int fd;
    do
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;

    struct stat info;
    qsizetype capacity = 4096;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= capacity)
        capacity = qsizetype(info.st_size) + 1; // one more, to see the end in one pass
    QByteArray data(capacity, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == data.size())
            data.resize(data.size() * 2);
        const ssize_t count = ::read(fd, data.data() + size, size_t(data.size() - size));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            // What was read so far is not the file: a caller must not take
            // it for the whole and write it back.
            ::close(fd);
            return ReadResult::Failed;
        }
        if (count == 0)
            break;
        size += count;
    }
    ::close(fd);
    data.resize(size);
    *bytes = std::move(data);
    return ReadResult::Read;
}

Parsed parse(const QByteArray &bytes)
{
    Parsed result;
    const qsizetype bom = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // A line feed decodes to itself, also after bytes that are not UTF-8, so
    // line ends lead back to the bytes of a rejected line.
    result.text = QString::fromUtf8(QByteArrayView(bytes).sliced(bom));
    const QStringView text = result.text;

    QString current;
    bool inGroup = false;
    auto endGroup = [&](qsizetype end) {
        if (inGroup)
            result.groups[current].end = end;
    };

    qsizetype start = 0;
    qsizetype byte = bom;
    for (;;) {
        const qsizetype lineFeed = text.indexOf(u'\n', start);
        const qsizetype end = lineFeed < 0 ? text.size() : lineFeed;
        const QStringView line = text.sliced(start, end - start).trimmed();
        if (line.startsWith(u'[')) {
            endGroup(start);
            QStringView name = line.sliced(1);
            if (name.endsWith(u']'))
                name.chop(1);
            current = name.toString();
            inGroup = true;
            result.groups.insert(current, { end, end });
        } else if (!line.isEmpty() && !(inGroup && line.contains(u'='))) {
            endGroup(start);
            result.rejectedAt = byte;
            result.rejectedEntry = line.contains(u'=');
            return result;
        }
        if (lineFeed < 0)
            break;
        start = lineFeed + 1;
        byte = bytes.indexOf('\n', byte) + 1;
    }
    endGroup(text.size());
    result.lastGroup = current;
    result.hasLastGroup = inGroup;
    return result;
}

void parseEntries(QStringView lines, Entries &entries)
{
    qsizetype start = 0;
    while (start <= lines.size()) {
        qsizetype end = lines.indexOf(u'\n', start);
        if (end < 0)
            end = lines.size();
        const QStringView line = lines.sliced(start, end - start).trimmed();
        start = end + 1;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue; // a blank line
        // Written files are sorted: a hint at the end makes each insertion cheap.
        entries.insert(entries.cend(), line.first(equals).trimmed().toString(),
                       line.sliced(equals + 1).trimmed().toString());
    }
}

SaveLock::SaveLock(const QString &fileName) : m_path(QFile::encodeName(fileName) + ".lock")
{
    const QDeadlineTimer deadline(lockTimeoutMs);
    int wait = 1;
    bool created = false;
    for (;;) {
        if (m_fd < 0) {
            // Write-only: the lock is all it is opened for.
            m_fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            created = m_fd >= 0;
            if (m_fd < 0 && errno == EEXIST) {
                m_fd = ::open(m_path.constData(), O_WRONLY | O_CLOEXEC);
                if (m_fd < 0 && errno == ENOENT)
                    continue; // released in between
            }
            if (m_fd < 0 && errno == EINTR)
                continue;
            if (m_fd < 0) {
                m_error = errno;
                return;
            }
        }
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before may have removed the file while we waited for
            // it: only the file still at the path counts.
            struct stat held;
            struct stat named;
            if (::fstat(m_fd, &held) == 0 && ::stat(m_path.constData(), &named) == 0
                && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
                return;
            ::close(m_fd);
            m_fd = -1;
            continue;
        }
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK || deadline.hasExpired()) {
            // Where locks do not work at all nobody holds it: a lock file we
            // made goes again. One held past the wait belongs to its holder.
            if (created && error != EWOULDBLOCK)
                ::unlink(m_path.constData());
            ::close(m_fd);
            m_fd = -1;
            m_error = error == EWOULDBLOCK ? ETIMEDOUT : error;
            m_lockingFailed = true;
            return;
        }
        pause(wait);
        wait = qMin(wait * 2, 8);
    }
}

SaveLock::~SaveLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that nobody locks a file already gone.
    ::unlink(m_path.constData());
    ::close(m_fd);
}

} // namespace Qtopia::SettingsFile
