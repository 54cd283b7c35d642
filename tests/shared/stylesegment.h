#ifndef STYLESEGMENT_H
#define STYLESEGMENT_H

// The style's shared image segment and its lock outlive every process, so the
// tests remove them by the key of the key file they were made with.

#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>

namespace VxmTest {

// The key the style takes in a folder holding this key file, or -1.
inline key_t styleKey(const char *keyFile = "vxmstyle.shm")
{
    return ftok(keyFile, 'm');
}

enum StyleSegmentPart { Segment = 1, Lock = 2 };

// Marks the segment for removal and removes its lock, where they exist; says
// which of them existed. Key -1, every process's key without a key file, is
// left alone.
inline int removeStyleSegment(key_t key)
{
    if (key == -1)
        return 0;
    int found = 0;
    const int segment = shmget(key, 0, 0);
    if (segment >= 0 && shmctl(segment, IPC_RMID, nullptr) == 0)
        found |= Segment;
    const int lock = semget(key, 0, 0);
    if (lock >= 0 && semctl(lock, 0, IPC_RMID) == 0)
        found |= Lock;
    return found;
}

} // namespace VxmTest

#endif
