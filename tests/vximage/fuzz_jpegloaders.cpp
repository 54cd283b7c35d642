// Fuzz target for VxImage's three JPEG loaders. Built with -fsanitize=fuzzer
// it is a libFuzzer target; otherwise fuzz/replay.cpp's main() runs every
// file named on its command line, or found in the folders named there,
// through the same entry point.
//
// Besides not crashing, the loaders must keep their promises, checked here:
// a failed call leaves the image as it was, and no decoder succeeds on a file
// whose header jpegInfo could not read, nor returns more than the picture.

#include <vxm/vximage.h>

#include <QtCore/qfile.h>
#include <QtCore/qtemporarydir.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

// An image the loaders must leave alone when they fail.
VxImage sentinel()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(0xff123456);
    return image;
}

void checkLoad(bool loaded, const VxImage &image, qint64 sentinelKey, bool headerRead)
{
    if (!loaded) {
        check(image.cacheKey() == sentinelKey, "a failed load changed the image");
    } else {
        check(headerRead, "a decoder succeeded on a file without a readable header");
    }
}

const QString &inputPath()
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("input.jpg"));
    return path;
}

void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) { }

struct Region
{
    int x;
    int y;
    unsigned int width;
    unsigned int height;
    unsigned int scale;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qInstallMessageHandler(quietMessages);
    {
        QFile file(inputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size)) {
            std::abort();
        }
    }
    const QString &path = inputPath();

    int width = -1;
    int height = -1;
    const bool headerRead = VxImage::jpegInfo(path, width, height);
    check(headerRead ? width > 0 && height > 0 : width == -1 && height == -1,
          "jpegInfo wrote a size it did not read");

    for (const QSize &limit : { QSize(64, 64), QSize(0, 0), QSize(1, INT_MAX) }) {
        VxImage image = sentinel();
        const qint64 key = image.cacheKey();
        const bool loaded = image.loadScaledJpeg(path, limit.width(), limit.height());
        checkLoad(loaded, image, key, headerRead);
        if (loaded && !image.isNull()) {
            check(image.width() <= width && image.height() <= height,
                  "loadScaledJpeg returned more than the picture");
        }
    }

    static const Region regions[] = {
        { 0, 0, 16, 16, 1 },
        { -5, 7, 40, 24, 2 },
        { 3, -3, 8, 8, 8 },
        { INT_MIN, INT_MIN, UINT_MAX, UINT_MAX, 1 },
        { INT_MIN, 0, unsigned(INT_MAX), 1, 1 },
        { 0, INT_MIN, 4, 4, 3 },
    };
    for (const Region &region : regions) {
        VxImage image = sentinel();
        const qint64 key = image.cacheKey();
        const bool loaded = image.loadJpegROI(path, region.x, region.y, region.width,
                                              region.height, region.scale);
        checkLoad(loaded, image, key, headerRead);
        if (loaded && !image.isNull()) {
            check(image.width() == int(region.width) && image.height() == int(region.height),
                  "loadJpegROI returned a size other than the region's");
        }
    }
    return 0;
}
