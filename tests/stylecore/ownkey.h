#pragma once

// The style's shared image segment and lock under the key of a folder's
// ftok file, as the library computes it from its working folder.

#include <QtCore/qbytearray.h>
#include <QtCore/qfile.h>
#include <QtCore/qstring.h>

#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>

namespace OwnKey {

inline constexpr char fileName[] = "vxmstyle.shm";

inline key_t keyIn(const QString &folder)
{
    return ftok(QFile::encodeName(folder + u'/' + QLatin1String(fileName)).constData(), 'm');
}

// Marks the segment for removal and removes the lock; neither need exist.
inline void removeSegment(key_t key)
{
    const int segment = shmget(key, 0, 0);
    if (segment >= 0)
        shmctl(segment, IPC_RMID, nullptr);
    const int lock = semget(key, 0, 0);
    if (lock >= 0)
        semctl(lock, 0, IPC_RMID);
}

} // namespace OwnKey
