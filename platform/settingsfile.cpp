#include "settingsfile.h"

#include <QtCore/qdeadlinetimer.h>
#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qloggingcategory.h>
#include <QtCore/qrandom.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace Qtopia::SettingsFile {

namespace {

Q_LOGGING_CATEGORY(lcSettingsFile, "qpe.settings")

// How long a save waits for its turn. Waiters are served in turn, so the wait
// is the queue ahead: a busy SD card takes up to a second per sync, a save
// syncs twice, and 16 applications saving one file at once queue for some
// 30 s. Twice that; a holder stopped for longer makes the save fail rather
// than go ahead without the lock (its commit would throw that save away).
constexpr int lockWaitMs = 60000;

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

// One wait for a blocking flock(). flock() takes no time-out and a signal to
// cut it short would need a handler of the application's, so a thread of its
// own waits with a descriptor of its own; a caller that gave up has closed
// its descriptor, and closing this one then lets the lock go at once.
struct LockWait
{
    std::mutex mutex;
    std::condition_variable finished;
    int fd = -1;
    bool done = false;
    int error = 0;
};

void *waitForLock(void *argument)
{
    const std::unique_ptr<std::shared_ptr<LockWait>> handed(
            static_cast<std::shared_ptr<LockWait> *>(argument));
    const std::shared_ptr<LockWait> wait = *handed;
    int result;
    do
        result = ::flock(wait->fd, LOCK_EX);
    while (result != 0 && errno == EINTR);
    const int error = result == 0 ? 0 : errno;
    ::close(wait->fd);
    {
        const std::lock_guard<std::mutex> guard(wait->mutex);
        wait->done = true;
        wait->error = error;
    }
    wait->finished.notify_one();
    return nullptr;
}

// 0 once the lock on fd is held, else an errno value: ETIMEDOUT when the
// deadline came first.
int lockWithin(int fd, const QDeadlineTimer &deadline)
{
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return 0;
    if (errno != EWOULDBLOCK)
        return errno;

    auto wait = std::make_shared<LockWait>();
    wait->fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (wait->fd < 0)
        return errno;
    auto *argument = new std::shared_ptr<LockWait>(wait);
    pthread_attr_t attributes;
    ::pthread_attr_init(&attributes);
    ::pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    ::pthread_attr_setstacksize(&attributes, 64 * 1024);
    // The application's signals are not for this thread.
    sigset_t all;
    sigset_t previous;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    pthread_t thread;
    const int created = ::pthread_create(&thread, &attributes, waitForLock, argument);
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ::pthread_attr_destroy(&attributes);
    if (created != 0) {
        delete argument;
        ::close(wait->fd);
        return created;
    }
    std::unique_lock<std::mutex> guard(wait->mutex);
    const auto until = std::chrono::steady_clock::now()
            + std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0));
    if (!wait->finished.wait_until(guard, until, [&] { return wait->done; }))
        return ETIMEDOUT;
    return wait->error;
}

// Whether fd is still the file at path: a holder before may have moved it.
bool isAtPath(int fd, const QByteArray &path)
{
    struct stat held;
    struct stat named;
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0
            && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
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

bool canHoldGroup(QStringView group)
{
    return !group.contains(u'\n') && !group.contains(u'\r') && !group.contains(u']');
}

bool canHoldKey(QStringView key)
{
    return canHoldValue(key) && !key.contains(u'=') && !key.trimmed().startsWith(u'[');
}

bool canHoldValue(QStringView value)
{
    return !value.contains(u'\n') && !value.contains(u'\r');
}

int openLockFile(const QByteArray &path, int flags, mode_t mode)
{
    int fd;
    do
        fd = ::open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    struct stat info;
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

qint64 lockHolder(int fd)
{
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return 0;
    QFile locks(u"/proc/locks"_s);
    if (!locks.open(QIODevice::ReadOnly))
        return 0;
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; a waiter's line has
    // "->" after the number.
    const QByteArray device = QByteArray::number(major(info.st_dev), 16).rightJustified(2, '0')
            + ':' + QByteArray::number(minor(info.st_dev), 16).rightJustified(2, '0') + ':'
            + QByteArray::number(quint64(info.st_ino));
    // Read to its end: the file claims a size of 0.
    const QList<QByteArray> lines = locks.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 6 && fields.at(1) == "FLOCK" && fields.at(5) == device)
            return fields.at(4).toLongLong();
    }
    return 0;
}

int SaveLock::waitBound()
{
    bool ok = false;
    const int wait = qEnvironmentVariableIntValue("VXM_SAVE_LOCK_WAIT_MS", &ok);
    return ok && wait > 0 && wait < lockWaitMs ? wait : lockWaitMs;
}

SaveLock::SaveLock(const QString &fileName)
    : m_fileName(fileName), m_path(QFile::encodeName(fileName) + ".lock")
{
    const QDeadlineTimer deadline(waitBound());
    bool movedAside = false;
    // Each round that fails comes after another process moved or removed the
    // file; the bound is only against someone doing that at will.
    for (int round = 0; round < 1000; ++round) {
        bool created = true;
        int fd = openLockFile(m_path, O_WRONLY | O_CREAT | O_EXCL);
        if (fd < 0 && errno == EEXIST) {
            created = false;
            fd = openLockFile(m_path, O_WRONLY);
            if (fd < 0 && errno == ENOENT)
                continue; // moved in between
            if (fd < 0) {
                // A lock file nobody can use would leave every save unlocked
                // or failing; it goes once, and a new one takes its place.
                if (movedAside || !moveAside(errno, deadline))
                    return;
                movedAside = true;
                continue;
            }
        }
        if (fd < 0) {
            // A missing or read-only folder: no save can succeed there.
            fail(errno, "cannot make its lock file");
            return;
        }
        const int error = lockWithin(fd, deadline);
        if (error == 0 && isAtPath(fd, m_path)) {
            m_fd = fd;
            return;
        }
        if (error == 0) {
            ::close(fd);
            continue;
        }
        if (error == ENOLCK || error == EOPNOTSUPP) {
            // Nobody holds a lock here; a lock file we made goes again.
            if (created)
                ::unlink(m_path.constData());
            ::close(fd);
            m_error = error;
            m_unsupported = true;
            return;
        }
        if (error == ETIMEDOUT) {
            const qint64 holder = lockHolder(fd);
            m_error = error;
            if (holder > 0)
                qCWarning(lcSettingsFile,
                          "cannot save %s: process %lld holds its lock for more than %d s; "
                          "the file is left unchanged",
                          qPrintable(m_fileName), holder, waitBound() / 1000);
            else
                qCWarning(lcSettingsFile,
                          "cannot save %s: another process holds its lock for more than %d s; "
                          "the file is left unchanged",
                          qPrintable(m_fileName), waitBound() / 1000);
        } else {
            fail(error, "cannot lock it");
        }
        ::close(fd);
        return;
    }
    fail(EAGAIN, "its lock file keeps changing");
}

SaveLock::~SaveLock()
{
    // The file stays: removing it would send every waiter back to open a new
    // one, where whoever comes first wins instead of whoever waited longest.
    if (m_fd >= 0)
        ::close(m_fd);
}

void SaveLock::fail(int error, const char *what)
{
    m_error = error;
    qCWarning(lcSettingsFile, "cannot save %s: %s (%s); the file is left unchanged",
              qPrintable(m_fileName), what, std::strerror(error));
}

bool SaveLock::moveAside(int openError, const QDeadlineTimer &deadline)
{
    // One process at a time looks and moves, under a lock on the folder, or
    // a second one could move away the fresh lock file that the first made
    // and holds. Where the folder cannot be locked, the look goes on alone.
    const QByteArray folder = folderOf(m_path);
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int folderLocked = folderFd < 0 ? errno : lockWithin(folderFd, deadline);
    auto done = [&](bool result) {
        if (folderFd >= 0)
            ::close(folderFd);
        return result;
    };
    if (folderLocked == ETIMEDOUT) {
        fail(ETIMEDOUT, "its folder stays locked");
        return done(false);
    }
    // Someone else may have put a fresh lock file in its place meanwhile.
    const int fresh = openLockFile(m_path, O_WRONLY);
    if (fresh >= 0 || errno == ENOENT) {
        if (fresh >= 0)
            ::close(fresh);
        return done(true);
    }

    const QByteArray base = m_path + ".aside-" + QByteArray::number(::getpid()) + '-';
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray aside = base
                + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        int renamed = ::renameat2(AT_FDCWD, m_path.constData(), AT_FDCWD, aside.constData(),
                                  RENAME_NOREPLACE);
        if (renamed != 0 && errno == EINVAL) // a file system without it; the name is unique enough
            renamed = ::rename(m_path.constData(), aside.constData());
        if (renamed == 0) {
            qCWarning(lcSettingsFile,
                      "%s could not serve as the lock of %s (%s); moved aside to %s",
                      m_path.constData(), qPrintable(m_fileName), std::strerror(openError),
                      aside.constData());
            return done(true);
        }
        if (errno == EEXIST)
            continue;
        if (errno == ENOENT)
            return done(true); // gone meanwhile
        const int error = errno;
        m_error = openError;
        qCWarning(lcSettingsFile,
                  "cannot save %s: %s cannot serve as its lock (%s) nor be moved aside (%s); "
                  "the file is left unchanged",
                  qPrintable(m_fileName), m_path.constData(), std::strerror(openError),
                  std::strerror(error));
        return done(false);
    }
    fail(EEXIST, "no name is free to move its lock file aside");
    return done(false);
}

} // namespace Qtopia::SettingsFile
