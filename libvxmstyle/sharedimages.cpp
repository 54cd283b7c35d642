#include "vxstyle_p.h"
#include "vxstylelogging_p.h"

#include <QtCore/qdebug.h>
#include <QtGui/qimage.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <unistd.h>

namespace VxStyleState {

int styleId = 0;
QString styleName;
key_t shmKey = ftok(shmKeyFile, 'm');
int sharedImagesSize = 0;

} // namespace VxStyleState

using namespace VxStyleState;

namespace VxSharedImages {

namespace {

constexpr int headerBytes = 4;
constexpr int recordHeaderBytes = 12;
// Building the set decodes 26 pictures; on a slow handheld that takes a few
// seconds at most. A holder that is stuck longer is not waited for.
constexpr time_t lockTimeoutSeconds = 10;

// The key is easy to predict, so another user may have made the segment or the
// lock first. Records are checked once and then read in place: only what this
// user alone can write is used, and nothing of another user's is removed.
bool ownAndPrivate(const ipc_perm &perm, const char *role, const char *what)
{
    const uid_t self = geteuid();
    if (perm.uid != self || perm.cuid != self) {
        qCDebug(lcVxmStyle, "%s %s belongs to user %u, made by user %u, using private images.",
                role, what, uint(perm.uid), uint(perm.cuid));
        return false;
    }
    if (perm.mode & 022) {
        qCDebug(lcVxmStyle, "%s %s is writable by others (mode %03o), using private images.", role,
                what, uint(perm.mode & 0777));
        return false;
    }
    return true;
}

// Reads the segment's status; true when it is ours alone. role is the side
// ("[client]" or "[server]") for the log.
bool ownSegment(int id, shmid_ds *status, const char *role)
{
    if (shmctl(id, IPC_STAT, status) < 0) {
        qCDebug(lcVxmStyle, "%s Cannot get main ram memory status.", role);
        return false;
    }
    return ownAndPrivate(status->shm_perm, role, "Main ram memory");
}

} // namespace

Lock::Lock()
{
    m_semaphore = semget(shmKey, 1, IPC_CREAT | 0600);
    if (m_semaphore < 0) {
        qCDebug(lcVxmStyle, "[client] Cannot get the shared memory lock.");
        return;
    }
    // The caller defines semctl()'s argument union.
    union
    {
        int value;
        semid_ds *status;
    } argument;
    semid_ds status = {};
    argument.status = &status;
    if (semctl(m_semaphore, 0, IPC_STAT, argument) < 0) {
        qCDebug(lcVxmStyle, "[client] Cannot get the shared memory lock's status.");
        return;
    }
    if (!ownAndPrivate(status.sem_perm, "[client]", "Shared memory lock"))
        return;
    // Wait until nobody holds it, then take it; both in one step. A new
    // semaphore starts at 0 on Linux, so no one has to initialise it.
    sembuf take[2] = {};
    take[0].sem_num = 0;
    take[0].sem_op = 0;
    take[1].sem_num = 0;
    take[1].sem_op = 1;
    take[1].sem_flg = SEM_UNDO;
    timespec timeout = {};
    timeout.tv_sec = lockTimeoutSeconds;
    int result;
    do {
        result = semtimedop(m_semaphore, take, 2, &timeout);
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
        qCDebug(lcVxmStyle, "[client] Shared memory stays locked by another process.");
        return;
    }
    m_locked = true;
}

Lock::~Lock()
{
    if (!m_locked)
        return;
    sembuf release = {};
    release.sem_num = 0;
    release.sem_op = -1;
    release.sem_flg = SEM_UNDO;
    semop(m_semaphore, &release, 1);
}

uchar *TryFindSharedMemory(qsizetype *recordBytes)
{
    const int id = shmget(shmKey, 0, 0);
    if (id < 0) {
        qCDebug(lcVxmStyle, "[client] Cannot find main shared memory.");
        return nullptr;
    }
    shmid_ds status;
    if (!ownSegment(id, &status, "[client]"))
        return nullptr;
    // Never attached, so never written: its zeros would read as theme 0 with
    // 25 null images. Left so by a writer that failed or died right after
    // creating it.
    if (status.shm_atime == 0) {
        qCDebug(lcVxmStyle, "[client] Main ram memory was never filled, recreate images...");
        return nullptr;
    }
    void *address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void *>(-1)) {
        qCDebug(lcVxmStyle, "[client] Can't attach to main ram memory.");
        return nullptr;
    }
    qCDebug(lcVxmStyle, "[client] Have it...");
    if (status.shm_segsz < size_t(headerBytes)) {
        qCDebug(lcVxmStyle, "[client] Main ram memory is too small for its header.");
        return nullptr;
    }
    qint32 found;
    std::memcpy(&found, address, sizeof found);
    if (found != styleId) {
        qCDebug(lcVxmStyle, "[client] Found style id %d, need %d, recreate images...", found, styleId);
        shmctl(id, IPC_RMID, nullptr);
        return nullptr;
    }
    *recordBytes = qsizetype(status.shm_segsz) - headerBytes;
    return static_cast<uchar *>(address) + headerBytes;
}

uchar *TryCreateSharedMemory(qint32 **header)
{
    const int id = shmget(shmKey, size_t(sharedImagesSize) + headerBytes, IPC_CREAT | 0600);
    if (id < 0) {
        qCDebug(lcVxmStyle, "[server] Cannot allocate main ram shared memory.");
        return nullptr;
    }
    // An existing segment is opened, not made: it may be another user's.
    shmid_ds status;
    if (!ownSegment(id, &status, "[server]"))
        return nullptr;
    void *address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void *>(-1)) {
        qCDebug(lcVxmStyle, "[server] Cannot attach to main ram shared memory.");
        return nullptr;
    }
    // Marked before anything else happens: a new segment reads as theme 0,
    // and a writer that dies from here on must not leave it trusted.
    *header = static_cast<qint32 *>(address);
    **header = fillingMark;
    qCDebug(lcVxmStyle, "[server] Have it...");
    return static_cast<uchar *>(address) + headerBytes;
}

void PutImageInSharedMemory(uchar **cursor, const QImage *image)
{
    const qint32 width = image->width();
    const qint32 height = image->height();
    const quint8 alpha = image->hasAlphaChannel() ? 1 : 0;
    uchar *record = *cursor;
    std::memcpy(record, &width, 4);
    std::memcpy(record + 4, &height, 4);
    record[8] = alpha;
    record[9] = record[10] = record[11] = 0;
    const qsizetype bytes = image->isNull() ? 0 : image->sizeInBytes();
    if (bytes > 0)
        std::memcpy(record + recordHeaderBytes, image->constBits(), size_t(bytes));
    *cursor = record + recordHeaderBytes + bytes;
}

bool GetImageFromSharedMemory(uchar **cursor, const uchar *end, QImage &image)
{
    uchar *record = *cursor;
    if (end - record < recordHeaderBytes)
        return false;
    qint32 width;
    qint32 height;
    std::memcpy(&width, record, 4);
    std::memcpy(&height, record + 4, 4);
    const quint8 alpha = record[8];
    // Rows must be addressable with an int stride, as QImage requires.
    if (width < 0 || height < 0 || width > INT_MAX / 4 || alpha > 1)
        return false;
    const qint64 bytes = qint64(width) * height * 4;
    if (bytes > end - record - recordHeaderBytes)
        return false;
    uchar *pixels = record + recordHeaderBytes;
    if (width == 0 || height == 0) {
        image = QImage();
    } else {
        // Over the shared pixels, read-only: a write would detach a private copy.
        image = QImage(static_cast<const uchar *>(pixels), width, height, qsizetype(width) * 4,
                       alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
    *cursor = pixels + bytes;
    return true;
}

} // namespace VxSharedImages
