// An LD_PRELOAD shim that makes syncs as slow as a busy SD card's, for the
// tests of saves that contend for a lock and for measuring them by hand:
//
//   LD_PRELOAD=libvxmslowsyscalls.so VXM_SLOW_SYNC_MS=900 program...
//
// VXM_SLOW_SYNC_MS=N  fsync() and fdatasync() sleep N ms before syncing
// VXM_STOP_IN_SYNC=1  the first of them stops the process (SIGSTOP) first,
//                     so that it holds whatever it holds until SIGCONT
//
// A test program that links faultinject.cpp passes its syncs on to these.

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <atomic>

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

namespace {

std::atomic<bool> g_stopped{ false };

void beforeSync()
{
    const int saved = errno;
    const char *stop = std::getenv("VXM_STOP_IN_SYNC");
    if (stop && *stop && !g_stopped.exchange(true))
        ::kill(::getpid(), SIGSTOP);
    if (const char *delay = std::getenv("VXM_SLOW_SYNC_MS")) {
        const long milliseconds = std::atol(delay);
        struct timespec rest = { milliseconds / 1000, (milliseconds % 1000) * 1000000 };
        while (::nanosleep(&rest, &rest) != 0 && errno == EINTR) { }
    }
    errno = saved;
}

template<typename F> F next(const char *name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" __attribute__((visibility("default"))) int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    beforeSync();
    return real(fd);
}

extern "C" __attribute__((visibility("default"))) int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    beforeSync();
    return real(fd);
}
