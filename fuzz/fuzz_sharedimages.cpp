// Fuzz target for the shared image segment's record reader: the input is the
// segment after its theme-id header, read record by record as the style reads
// it (GetImageFromSharedMemory, one record per image slot).
//
// Besides not crashing: a record that is refused leaves the image and the
// cursor alone; an accepted one moves the cursor past exactly its own bytes
// and builds an image whose every pixel lies inside the segment.

#include "fuzzer.h"

#include <vxmstyle/styleimages.h>

#include "vxstyle_p.h"

#include <QtGui/qimage.h>

#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A buffer of exactly the input's size (on the heap, so that AddressSanitizer
    // sees a read past its end); the segment is writable, as attached.
    std::unique_ptr<uchar[]> segment(new uchar[size ? size : 1]);
    if (size)
        std::memcpy(segment.get(), data, size);
    uchar *cursor = segment.get();
    const uchar *const end = segment.get() + size;

    const QImage untouched(1, 1, QImage::Format_RGB32);
    for (int slot = 0; slot < StyleImages::SlotCount; ++slot) {
        QImage image = untouched;
        uchar *const before = cursor;
        if (!VxSharedImages::GetImageFromSharedMemory(&cursor, end, image)) {
            Fuzz::check(cursor == before, "a refused record moved the cursor");
            Fuzz::check(image.cacheKey() == untouched.cacheKey(), "a refused record changed the image");
            break;
        }
        Fuzz::check(cursor > before && cursor <= end, "the cursor left the segment");
        qint32 width;
        qint32 height;
        std::memcpy(&width, before, 4);
        std::memcpy(&height, before + 4, 4);
        Fuzz::check(cursor - before == 12 + qint64(width) * height * 4,
                    "the cursor did not move past exactly one record");
        if (image.isNull())
            continue;
        Fuzz::check(image.width() == width && image.height() == height,
                    "the image has another size than its record");
        Fuzz::check(image.depth() == 32, "a shared image that is not 32 bits per pixel");
        const uchar *first = image.constBits();
        Fuzz::check(first == before + 12, "the image does not lie over its record");
        Fuzz::check(first + image.sizeInBytes() <= end, "the image reaches past the segment");
        // Read every pixel: a wrong stride or size shows up here.
        quint32 sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                sum += line[x];
        }
        (void)sum;
        // A copy (as the style makes when it converts a picture) reads them too.
        (void)image.copy(0, 0, std::min(image.width(), 4), std::min(image.height(), 4));
    }
    return 0;
}
