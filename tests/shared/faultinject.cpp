/*
 * Stands between the process and the C library's file calls, forwarding each call to the next
 * definition of the same name unless a fault applies. Opening a file decides whether its
 * descriptor is marked as faulty and zeroes its byte counts; later calls consult that mark, and
 * close() drops it. The fault list is parsed again on use, so changing it affects descriptors that
 * are already open, while the path match stays as it was at opening.
 */
#include "faultinject.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Per-descriptor state; plain atomics so that calls made before main() or from
// other threads need no construction and no lock.
constexpr int MaxFds = 1 << 16;
// Indexed by descriptor; static storage starts as zero, so a descriptor that did not come through
// the open calls here is unmarked.
std::atomic<bool> g_matches[MaxFds];
// Counts bytes transferred since opening, not the file position, so seeking back does not lower
// it.
std::atomic<long long> g_read[MaxFds];
std::atomic<long long> g_written[MaxFds];

// Guards the array accesses; descriptors from 65536 up pass through without faults.
bool validFd(int fd) { return fd >= 0 && fd < MaxFds; }

// Compares bytes, not path components: the prefix /tmp/a also matches /tmp/ab. An empty prefix
// matches nothing, although strncmp() over zero characters would call it equal.
bool pathMatches(const char *path)
{
    const char *prefix = std::getenv("VXM_FAULT_PATH");
    if (!path || !prefix || !*prefix)
        return false;
    return std::strncmp(path, prefix, std::strlen(prefix)) == 0;
}

// The value of "name" or "name:N" in VXM_FAULT: -1 when absent, N (0 without
// a number) when present.
long long faultValue(const char *name)
{
    const char *faults = std::getenv("VXM_FAULT");
    if (!faults)
        return -1;
    const size_t length = std::strlen(name);
    for (const char *p = faults; *p;) {
        const char *end = std::strchr(p, ',');
        if (!end)
            end = p + std::strlen(p);
        // The name must fill the entry or be followed by a colon. With "read:512,nolock", "read"
        // finds the colon and atoll() stops at the comma, giving 512; "nolock" fails on the first
        // entry, matches the second and gives 0.
        if (size_t(end - p) >= length && std::strncmp(p, name, length) == 0
                && (p + length == end || p[length] == ':'))
            return p + length == end ? 0 : std::atoll(p + length + 1);
        p = *end ? end + 1 : end;
    }
    return -1;
}

bool fdFault(int fd, const char *name)
{
    // The range check must come first, as it protects the array. Zero counts as present, since
    // faults without a number have that value.
    return validFd(fd) && g_matches[fd].load() && faultValue(name) >= 0;
}

template<typename F>
F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool refuseOpen(const char *path, int flags)
{
    // Read-write opens are refused too. O_TMPFILE consists of several bits, one shared with
    // O_DIRECTORY, so the whole mask is compared.
    return (flags & O_ACCMODE) != O_WRONLY && (flags & O_TMPFILE) != O_TMPFILE
            && pathMatches(path) && faultValue("open-read") >= 0;
}

int opened(int fd, const char *path)
{
    // The system reuses descriptor numbers, so the counts of an earlier file must be cleared. A
    // failed open gives -1, which skips this and keeps errno for the caller.
    if (validFd(fd)) {
        g_matches[fd] = pathMatches(path);
        g_read[fd] = 0;
        g_written[fd] = 0;
    }
    return fd;
}

mode_t modeArgument(int flags, va_list args)
{
    // Reading an argument the caller did not pass is undefined, hence the test of the flags first.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(args, int)) : 0;
}

} // namespace

// Call this before the tested code opens its file: a descriptor opened earlier keeps the mark it
// got then.
void FaultInject::set(const QString &pathPrefix, const QByteArray &faults)
{
    qputenv("VXM_FAULT_PATH", pathPrefix.toLocal8Bit());
    qputenv("VXM_FAULT", faults);
}

void FaultInject::clear()
{
    qunsetenv("VXM_FAULT_PATH");
    qunsetenv("VXM_FAULT");
}

// The project builds with hidden visibility; these must reach the other libraries.
#define INTERPOSE extern "C" __attribute__((visibility("default")))

namespace {

// The four open calls: refused as the faults say, else the real call, whose
// descriptor is then matched against the faulty path.
template<typename Call>
int interposedOpen(const char *path, int flags, Call call)
{
    if (refuseOpen(path, flags)) {
        errno = EACCES;
        return -1;
    }
    return opened(call(), path);
}

} // namespace

// The mode argument, present only when the flags create a file.
#define MODE_ARGUMENT(flags) \
    va_list args; \
    va_start(args, flags); \
    const mode_t mode = modeArgument(flags, args); \
    va_end(args)

INTERPOSE int open(const char *path, int flags, ...)
{
    MODE_ARGUMENT(flags);
    static auto real = next<int (*)(const char *, int, ...)>("open");
    return interposedOpen(path, flags, [&] { return real(path, flags, mode); });
}

// Code built for 64-bit file offsets may call the 64 names, so these need definitions of their
// own.
INTERPOSE int open64(const char *path, int flags, ...)
{
    MODE_ARGUMENT(flags);
    static auto real = next<int (*)(const char *, int, ...)>("open64");
    return interposedOpen(path, flags, [&] { return real(path, flags, mode); });
}

INTERPOSE int openat(int dirfd, const char *path, int flags, ...)
{
    MODE_ARGUMENT(flags);
    static auto real = next<int (*)(int, const char *, int, ...)>("openat");
    // The path is matched as given; dirfd plays no part in the match.
    return interposedOpen(path, flags, [&] { return real(dirfd, path, flags, mode); });
}

INTERPOSE int openat64(int dirfd, const char *path, int flags, ...)
{
    MODE_ARGUMENT(flags);
    static auto real = next<int (*)(int, const char *, int, ...)>("openat64");
    return interposedOpen(path, flags, [&] { return real(dirfd, path, flags, mode); });
}

INTERPOSE int close(int fd)
{
    // The mark goes before the real close, because afterwards another thread may be given the same
    // number and its new mark would be wiped.
    if (validFd(fd))
        g_matches[fd] = false;
    static auto real = next<int (*)(int)>("close");
    return real(fd);
}

namespace {

// Reads and writes: once the named fault's byte count is through, every
// further call fails with \a error; the call that reaches it is cut short.
template<typename Call>
ssize_t limitedTransfer(int fd, size_t count, const char *fault, int error,
                        std::atomic<long long> *done, Call call)
{
    // With write:10, two writes of 6 bytes transfer 6 and then 4, and a third fails with ENOSPC.
    // With a limit of 0 the first call fails.
    if (fdFault(fd, fault)) {
        const long long limit = faultValue(fault);
        const long long sofar = done[fd].load();
        if (sofar >= limit) {
            errno = error;
            return -1;
        }
        count = size_t(std::min<long long>(count, limit - sofar));
    }
    const ssize_t result = call(count);
    // Bytes are counted even while no fault applies, so a limit set later includes what has passed
    // since opening.
    if (result > 0 && validFd(fd))
        done[fd] += result;
    return result;
}

} // namespace

INTERPOSE ssize_t read(int fd, void *buffer, size_t count)
{
    static auto real = next<ssize_t (*)(int, void *, size_t)>("read");
    return limitedTransfer(fd, count, "read", EIO, g_read,
                           [&](size_t n) { return real(fd, buffer, n); });
}

INTERPOSE ssize_t write(int fd, const void *buffer, size_t count)
{
    static auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    return limitedTransfer(fd, count, "write", ENOSPC, g_written,
                           [&](size_t n) { return real(fd, buffer, n); });
}

INTERPOSE int fsync(int fd)
{
    if (fdFault(fd, "fsync")) {
        errno = EIO;
        return -1;
    }
    static auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

INTERPOSE int fdatasync(int fd)
{
    // Shares the "fsync" entry, so code cannot escape the fault by choosing the other call.
    if (fdFault(fd, "fsync")) {
        errno = EIO;
        return -1;
    }
    static auto real = next<int (*)(int)>("fdatasync");
    return real(fd);
}

INTERPOSE int flock(int fd, int operation)
{
    if (fdFault(fd, "nolock")) {
        errno = ENOLCK;
        return -1;
    }
    static auto real = next<int (*)(int, int)>("flock");
    return real(fd, operation);
}

static bool isLockCommand(int cmd)
{
    // Lock queries count as well as requests, so F_GETLK also fails under "nolock".
    return cmd == F_SETLK || cmd == F_SETLKW || cmd == F_GETLK
#ifdef F_OFD_SETLK
            || cmd == F_OFD_SETLK || cmd == F_OFD_SETLKW || cmd == F_OFD_GETLK
#endif
            ;
}

using Fcntl = int (*)(int, int, ...);

static int forwardFcntl(Fcntl real, int fd, int cmd, va_list args)
{
    // Every fcntl argument is an int or a pointer; both travel in one register.
    void *argument = va_arg(args, void *);
    if (isLockCommand(cmd) && fdFault(fd, "nolock")) {
        errno = ENOLCK;
        return -1;
    }
    return real(fd, cmd, argument);
}

INTERPOSE int fcntl(int fd, int cmd, ...)
{
    va_list args;
    va_start(args, cmd);
    static auto real = next<Fcntl>("fcntl");
    // The result is held back so that va_end() runs in the function that called va_start().
    const int result = forwardFcntl(real, fd, cmd, args);
    va_end(args);
    return result;
}

INTERPOSE int fcntl64(int fd, int cmd, ...)
{
    va_list args;
    va_start(args, cmd);
    static auto real = next<Fcntl>("fcntl64");
    const int result = forwardFcntl(real, fd, cmd, args);
    va_end(args);
    return result;
}

