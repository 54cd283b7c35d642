// Not part of the vxmstyle API: the style's process-wide state and the
// shared image segment. May change without notice.

#ifndef VXMSTYLE_VXSTYLE_P_H
#define VXMSTYLE_VXSTYLE_P_H

#include <vxmstyle/vxmstyle_export.h>

#include <QtCore/qstring.h>

#include <sys/types.h>

class QImage;

namespace VxStyleState {

// One copy per process, shared by every VxStyle.
extern int styleId;             // theme of the last constructed style: 0, 1 or 2
extern QString styleName;       // its name, used in every theme picture path
extern key_t shmKey;            // key of the shared image segment, fixed at load
extern int sharedImagesSize;    // bytes of the 25 image records

// The fixed relative name whose ftok() gives shmKey, looked up in the working folder.
inline constexpr char shmKeyFile[] = "vxmstyle.shm";

} // namespace VxStyleState

namespace VxSharedImages {

// Header value while the records are being written: matches no theme, so a
// segment whose writer died half-way is never trusted.
inline constexpr qint32 fillingMark = -1;

// Serialises finding, creating and filling the segment between processes
// (a System V semaphore under the same key, released by the kernel if the
// holder dies). Without the lock, nothing may touch the segment. A lock or
// segment that another user made, owns or may write is never used.
class Lock
{
public:
    Lock();
    ~Lock();
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;
    bool isLocked() const { return m_locked; }

private:
    int m_semaphore = -1;
    bool m_locked = false;
};

// The reader: the first record of an attached segment stamped with styleId,
// or null. *recordBytes receives the bytes from there to the segment's end.
uchar *TryFindSharedMemory(qsizetype *recordBytes);

// The writer: creates or opens a segment of sharedImagesSize + 4 bytes,
// attaches it, marks it as being filled and returns where the first record
// goes, or null. *header receives the address of the theme-id header.
uchar *TryCreateSharedMemory(qint32 **header);

// Writes one record at *cursor and moves the cursor past it.
void PutImageInSharedMemory(uchar **cursor, const QImage *image);

// Builds image over the record at *cursor, without copying its pixels, and
// moves the cursor past it. False, with image and cursor untouched, when the
// record does not fit before end or is not a record at all. Exported for the
// fuzz target only.
VXMSTYLE_EXPORT bool GetImageFromSharedMemory(uchar **cursor, const uchar *end, QImage &image);

} // namespace VxSharedImages

#endif
