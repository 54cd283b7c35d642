#include "vximage.h"

#include "applogging_p.h"

#include <vxmstyle/imagetransform.h>

#include <QtCore/qfile.h>
#include <QtGui/qimagereader.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>

#include <sys/stat.h>

#if defined(__x86_64__) || defined(__i386__)
#  include <immintrin.h>
#endif

extern "C" {
#include <jpeglib.h>
// After jpeglib.h: its message list depends on the library's configuration.
#include <jerror.h>
}

// libjpeg reports fatal errors by calling back into jpegErrorExit, which jumps
// back to the setjmp of the JpegDecoder member that called the library. Those
// members hold no object with a destructor, and everything that has one
// (images, buffers, the decoder itself) lives in the calling frames, which the
// jump never leaves.

namespace {

struct JpegErrorManager
{
    jpeg_error_mgr pub;
    jmp_buf jump;
    void (*standardEmitMessage)(j_common_ptr, int);
};

} // namespace

static void jpegErrorExit(j_common_ptr info)
{
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    qCWarning(lcVxmApp, "%s", message);
    longjmp(reinterpret_cast<JpegErrorManager *>(info->err)->jump, 1);
}

static void jpegOutputMessage(j_common_ptr info)
{
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    qCWarning(lcVxmApp, "%s", message);
}

// libjpeg only warns when the stream ends early or its entropy-coded data is
// unreadable, and fills the missing pixels with grey; such a picture is lost
// data, so these warnings fail the call like errors.
static bool losesData(int messageCode)
{
    switch (messageCode) {
    case JWRN_ARITH_BAD_CODE:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_JPEG_EOF:
    case JWRN_MUST_RESYNC:
        return true;
    default:
        return false;
    }
}

static void jpegEmitMessage(j_common_ptr info, int level)
{
    if (level < 0 && losesData(info->err->msg_code)) {
        jpegErrorExit(info);
    }
    reinterpret_cast<JpegErrorManager *>(info->err)->standardEmitMessage(info, level);
}

namespace {

// Qt's image allocation limit, in bytes; 0 for none.
qint64 allocationLimit()
{
    return qint64(QImageReader::allocationLimit()) * 1024 * 1024;
}

bool exceedsAllocationLimit(const char *function, qint64 width, qint64 height, int bytesPerPixel)
{
    const qint64 limit = allocationLimit();
    if (limit == 0 || width * height * bytesPerPixel <= limit) {
        return false;
    }
    qCWarning(lcVxmApp, "VxImage::%s: Rejecting a %lldx%lld image: it exceeds the allocation limit of %d "
             "megabytes",
             function, width, height, QImageReader::allocationLimit());
    return true;
}

const QList<QRgb> &greyTable()
{
    static const QList<QRgb> table = [] {
        QList<QRgb> colors(256);
        for (int i = 0; i < 256; ++i) {
            colors[i] = qRgb(i, i, i);
        }
        return colors;
    }();
    return table;
}

// Turns rows of three-byte pixels (red, green, blue) into 32-bit pixels in
// place, from the right so that no byte is overwritten before it is read:
// pixel x lands on bytes 4x to 4x+3, which hold only pixels x and right of it.
void expandRgbRowsPlain(uchar *bits, qsizetype bytesPerLine, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        uchar *const row = bits + y * bytesPerLine;
        QRgb *const pixels = reinterpret_cast<QRgb *>(row);
        for (int x = width - 1; x >= 0; --x) {
            const uchar *const p = row + 3 * x;
            pixels[x] = qRgb(p[0], p[1], p[2]);
        }
    }
}

#if defined(__x86_64__) || defined(__i386__)
// The same, four pixels a shuffle. The 16 bytes loaded at 3x for pixels x
// to x+3 are all read before bytes 4x to 4x+15 are written; the four extra
// bytes lie below 4x+16, so no block has written them, and inside the row
// (3x+15 < 4 x width once width >= 4).
__attribute__((target("ssse3"))) void expandRgbRowsSsse3(uchar *bits, qsizetype bytesPerLine,
                                                          int width, int height)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
    for (int y = 0; y < height; ++y) {
        uchar *const row = bits + y * bytesPerLine;
        QRgb *const pixels = reinterpret_cast<QRgb *>(row);
        int x = width;
        while (x >= 4) {
            x -= 4;
            const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + 3 * x));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(pixels + x),
                             _mm_or_si128(_mm_shuffle_epi8(in, order), alpha));
        }
        while (x > 0) {
            --x;
            const uchar *const p = row + 3 * x;
            pixels[x] = qRgb(p[0], p[1], p[2]);
        }
    }
}
#endif

void expandRgbRows(uchar *bits, qsizetype bytesPerLine, int width, int height)
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3) {
        expandRgbRowsSsse3(bits, bytesPerLine, width, height);
        return;
    }
#endif
    expandRgbRowsPlain(bits, bytesPerLine, width, height);
}

// What loadJpegROI copies out of every decoded line, in bytes.
struct RegionCopy
{
    uchar *line = nullptr; // one decoded line
    qsizetype lineOffset = 0; // where the copy starts in it
    uchar *result = nullptr;
    qsizetype resultBytesPerLine = 0;
    qsizetype resultOffset = 0; // where the copy lands in a result row
    qsizetype bytes = 0; // per line; 0 copies nothing
    qint64 regionTop = 0; // picture line of result row 0
    JDIMENSION firstLine = 0; // picture lines copied: [firstLine, endLine)
    JDIMENSION endLine = 0;
};

// One decoding call: the open file, the decompressor and its error manager.
// Every member that calls libjpeg sets its own jump target and returns false
// when the library failed; the destructor releases the decompressor and closes
// the file on every path.
class JpegDecoder
{
public:
    explicit JpegDecoder(const QString &fileName)
    {
        std::memset(&info, 0, sizeof info);
        m_file = std::fopen(QFile::encodeName(fileName).constData(), "rb");
        // A folder opens too, but is no file to decode.
        struct stat status;
        if (m_file && (fstat(fileno(m_file), &status) != 0 || S_ISDIR(status.st_mode))) {
            std::fclose(m_file);
            m_file = nullptr;
        }
        if (!m_file) {
            return;
        }
        // The source manager reads 4 KiB at a time; a larger stdio buffer
        // saves most of the system calls on a photograph.
        std::setvbuf(m_file, nullptr, _IOFBF, 64 * 1024);
        info.err = jpeg_std_error(&m_error.pub);
        m_error.pub.error_exit = jpegErrorExit;
        m_error.pub.output_message = jpegOutputMessage;
        m_error.standardEmitMessage = m_error.pub.emit_message;
        m_error.pub.emit_message = jpegEmitMessage;
        m_valid = create();
    }

    ~JpegDecoder()
    {
        if (m_file) {
            jpeg_destroy_decompress(&info);
            std::fclose(m_file);
        }
    }

    bool isValid() const { return m_valid; }

    bool readHeader()
    {
        if (setjmp(m_error.jump)) {
            return false;
        }
        jpeg_read_header(&info, TRUE);
        return true;
    }

    bool start(unsigned int scaleDenominator)
    {
        if (setjmp(m_error.jump)) {
            return false;
        }
        info.scale_num = 1;
        info.scale_denom = scaleDenominator;
        jpeg_start_decompress(&info);
        return true;
    }

    // Decodes every line into the rows of bits; with expandRgb, turns the
    // rows from three-byte into 32-bit pixels as soon as they are decoded,
    // while they are still in the cache.
    bool readAll(uchar *bits, qsizetype bytesPerLine, bool expandRgb)
    {
        if (setjmp(m_error.jump)) {
            return false;
        }
        // Several lines per call let the upsampler write straight into the
        // rows instead of through its spare line.
        constexpr JDIMENSION batch = 16;
        JSAMPROW rows[batch];
        while (info.output_scanline < info.output_height) {
            const JDIMENSION first = info.output_scanline;
            const JDIMENSION count = std::min(batch, info.output_height - first);
            for (JDIMENSION i = 0; i < count; ++i) {
                rows[i] = bits + qsizetype(first + i) * bytesPerLine;
            }
            const JDIMENSION read = jpeg_read_scanlines(&info, rows, count);
            if (expandRgb) {
                expandRgbRows(rows[0], bytesPerLine, int(info.output_width), int(read));
            }
        }
        jpeg_finish_decompress(&info);
        return true;
    }

    // Decodes only the columns [*offset, *offset + *width) from now on; the
    // decoder may move the offset left to a block boundary (and widen the
    // width to match).
    bool crop(JDIMENSION *offset, JDIMENSION *width)
    {
        if (setjmp(m_error.jump)) {
            return false;
        }
        jpeg_crop_scanline(&info, offset, width);
        return true;
    }

    bool readRegion(const RegionCopy &copy)
    {
        if (setjmp(m_error.jump)) {
            return false;
        }
        JSAMPROW line = copy.line;
        if (copy.bytes > 0 && copy.firstLine < copy.endLine) {
            if (copy.firstLine > 0) {
                jpeg_skip_scanlines(&info, copy.firstLine);
            }
            while (info.output_scanline < copy.endLine) {
                const qint64 row = qint64(info.output_scanline) - copy.regionTop;
                jpeg_read_scanlines(&info, &line, 1);
                std::memcpy(copy.result + row * copy.resultBytesPerLine + copy.resultOffset,
                            copy.line + copy.lineOffset, size_t(copy.bytes));
            }
        }
        // The rest of the stream is still decoded, so that damage below the
        // region fails the call. Skipping skips only the pixel work; but
        // skipping up to the last line would stop reading the stream, so the
        // last line is read.
        const JDIMENSION remaining = info.output_height - info.output_scanline;
        if (remaining > 1) {
            jpeg_skip_scanlines(&info, remaining - 1);
        }
        if (remaining > 0) {
            jpeg_read_scanlines(&info, &line, 1);
        }
        jpeg_finish_decompress(&info);
        return true;
    }

    jpeg_decompress_struct info;

private:
    bool create()
    {
        if (setjmp(m_error.jump)) {
            return false;
        }
        jpeg_create_decompress(&info);
        // A damaged header can claim a picture of gigabytes, which a
        // progressive stream would make the library allocate (and clear)
        // before reading a single pixel.
        info.mem->max_memory_to_use = long(std::min<qint64>(allocationLimit(),
                                                            std::numeric_limits<long>::max()));
        jpeg_stdio_src(&info, m_file);
        return true;
    }

    JpegErrorManager m_error = {};
    FILE *m_file = nullptr;
    bool m_valid = false;

    Q_DISABLE_COPY_MOVE(JpegDecoder)
};

QImage::Format formatForDepth(int depth, VxImage::Endian bitOrder)
{
    switch (depth) {
    case 1:
        return bitOrder == VxImage::LittleEndian ? QImage::Format_MonoLSB : QImage::Format_Mono;
    case 8:
        return QImage::Format_Indexed8;
    case 16:
        return QImage::Format_RGB16;
    case 32:
        return QImage::Format_RGB32;
    default:
        return QImage::Format_Invalid;
    }
}

// v truncated toward zero, saturated to [-INT_MAX, INT_MAX] (so that std::abs is safe).
int truncatedToInt(double v)
{
    const double t = std::trunc(v);
    if (t >= double(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (t <= -double(std::numeric_limits<int>::max())) {
        return -std::numeric_limits<int>::max();
    }
    return int(t);
}

// v rounded half away from zero, saturated to [-INT_MAX, INT_MAX].
int roundedToInt(double v)
{
    return truncatedToInt(v + std::copysign(0.5, v));
}

} // namespace

VxImage::VxImage(const QImage &image) : QImage(image) { }

VxImage::VxImage(const QSize &size, int depth, int colorCount, Endian bitOrder)
    : QImage(size, formatForDepth(depth, bitOrder))
{
    if (!isNull() && (depth == 1 || depth == 8)) {
        setColorCount(colorCount);
    }
}

bool VxImage::jpegInfo(const QString &fileName, int &width, int &height)
{
    JpegDecoder decoder(fileName);
    if (!decoder.isValid() || !decoder.readHeader()) {
        return false;
    }
    width = int(decoder.info.image_width);
    height = int(decoder.info.image_height);
    return true;
}

bool VxImage::loadScaledJpeg(const QString &fileName, int maxWidth, int maxHeight)
{
    JpegDecoder decoder(fileName);
    if (!decoder.isValid() || !decoder.readHeader()) {
        return false;
    }
    const int imageWidth = int(decoder.info.image_width);
    const int imageHeight = int(decoder.info.image_height);

    // A limit of 0 would divide by zero below; it limits nothing.
    unsigned int reduction = 1;
    const bool limitWidth = maxWidth != 0;
    const bool limitHeight = maxHeight != 0;
    if ((limitWidth && imageWidth > maxWidth) || (limitHeight && imageHeight > maxHeight)) {
        int s;
        if (limitWidth && limitHeight) {
            s = std::min(imageWidth / maxWidth, imageHeight / maxHeight);
        } else {
            s = limitWidth ? imageWidth / maxWidth : imageHeight / maxHeight;
        }
        if (s > 1) {
            reduction = unsigned(s);
        }
    }
    if (!decoder.start(reduction)) {
        return false;
    }

    const int width = int(decoder.info.output_width);
    const int height = int(decoder.info.output_height);
    const int components = decoder.info.output_components;
    if (components != 1 && components != 3 && components != 4) {
        *this = VxImage();
        return true;
    }
    const bool grey = components == 1;
    if (exceedsAllocationLimit("loadScaledJpeg", width, height, grey ? 1 : 4)) {
        return false;
    }
    QImage result(width, height, grey ? Format_Indexed8 : Format_RGB32);
    if (result.isNull()) {
        return false;
    }
    if (grey) {
        result.setColorTable(greyTable());
    }
    uchar *const bits = result.bits();
    const qsizetype bytesPerLine = result.bytesPerLine();
    if (!decoder.readAll(bits, bytesPerLine, components == 3)) {
        return false;
    }
    *this = std::move(result);
    return true;
}

bool VxImage::loadJpegROI(const QString &fileName, int x, int y, unsigned int width,
                          unsigned int height, unsigned int scale)
{
    if (scale == 0) {
        return false;
    }
    JpegDecoder decoder(fileName);
    if (!decoder.isValid() || !decoder.readHeader() || !decoder.start(scale)) {
        return false;
    }
    const qint64 pictureWidth = decoder.info.output_width;
    const qint64 pictureHeight = decoder.info.output_height;
    const int components = decoder.info.output_components;

    // 64 bits throughout: x + width and y + height overflow int.
    qint64 left = x;
    qint64 copyWidth = width;
    qint64 landing = 0;
    if (left < 0) {
        copyWidth += left;
        landing = -left;
        left = 0;
    }
    if (left > pictureWidth || y > pictureHeight) {
        return false;
    }
    const bool grey = components == 1;
    if (width > unsigned(std::numeric_limits<int>::max())
        || height > unsigned(std::numeric_limits<int>::max())
        || exceedsAllocationLimit("loadJpegROI", width, height, grey ? 1 : 4)) {
        return false;
    }
    // Like loadScaledJpeg: the copy below assumes at most four bytes a pixel.
    if (components != 1 && components != 3 && components != 4) {
        *this = VxImage();
        return true;
    }
    copyWidth = std::min(copyWidth, pictureWidth - left);

    RegionCopy copy;
    copy.regionTop = y;
    copy.firstLine = JDIMENSION(std::clamp<qint64>(y, 0, pictureHeight));
    copy.endLine = JDIMENSION(std::clamp<qint64>(qint64(y) + height, 0, pictureHeight));

    // Only the columns around the region are decoded. The margin of one
    // block column on each side keeps the upsampler's edge handling away
    // from the region, so its pixels equal those of a full decode.
    JDIMENSION decodedLeft = JDIMENSION(left);
    if (copyWidth > 0) {
        const qint64 margin = qint64(decoder.info.min_DCT_scaled_size)
                * decoder.info.max_h_samp_factor;
        decodedLeft = JDIMENSION(std::max<qint64>(left - margin, 0));
        JDIMENSION decodedWidth = JDIMENSION(
                std::min<qint64>(left + copyWidth + margin, pictureWidth) - decodedLeft);
        if (!decoder.crop(&decodedLeft, &decodedWidth)) {
            return false;
        }
    }

    QImage result(int(width), int(height), grey ? Format_Indexed8 : Format_RGB32);
    if (width > 0 && height > 0 && result.isNull()) {
        return false;
    }
    if (grey) {
        result.setColorTable(greyTable());
    }
    // What the picture does not cover is black, not whatever memory held.
    if (!result.isNull()) {
        std::memset(result.bits(), 0, size_t(result.sizeInBytes()));
    }
    QByteArray line(qsizetype(decoder.info.output_width) * components, Qt::Uninitialized);

    copy.line = reinterpret_cast<uchar *>(line.data());
    copy.lineOffset = (left - decodedLeft) * components;
    copy.result = result.isNull() ? nullptr : result.bits();
    copy.resultBytesPerLine = result.bytesPerLine();
    copy.resultOffset = landing * components;
    copy.bytes = copy.result ? std::max<qint64>(copyWidth, 0) * components : 0;
    if (!decoder.readRegion(copy)) {
        return false;
    }
    if (components == 3 && !result.isNull()) {
        expandRgbRows(result.bits(), result.bytesPerLine(), result.width(), result.height());
    }
    *this = std::move(result);
    return true;
}

QSize VxImage::scaleSize(const QSize &size, ScaleMode mode) const
{
    // Without a width or a height there is no aspect ratio to keep (and the
    // ratio below would divide by zero); QSize::scaled answers the same.
    if (mode == ScaleFree || width() == 0 || height() == 0) {
        return size;
    }
    const double ratio = double(width()) / double(height());
    const int targetWidth = truncatedToInt(size.height() * ratio);
    switch (mode) {
    case ScaleMin:
        if (targetWidth <= size.width()) {
            return QSize(targetWidth, size.height());
        }
        return QSize(size.width(), truncatedToInt(size.width() / ratio));
    case ScaleMax:
        if (targetWidth >= size.width()) {
            return QSize(targetWidth, size.height());
        }
        return QSize(size.width(), truncatedToInt(size.width() / ratio));
    default:
        return QSize(targetWidth, size.height());
    }
}

VxImage VxImage::smoothScale(const QSize &size, ScaleMode mode) const
{
    if (isNull()) {
        return *this;
    }
    const QSize target = scaleSize(size, mode);
    if (target == this->size()) {
        return copy();
    }
    // Qt 2's 32-bit images are RGB32 or ARGB32 (with an alpha buffer); Qt 6
    // scales alpha images into premultiplied ones.
    const Format format32 = hasAlphaChannel() ? Format_ARGB32 : Format_RGB32;
    const QImage source = depth() == 32 ? QImage(*this) : convertToFormat(format32);
    QImage scaled = source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(format32);
    if (scaled.isNull() || depth() == 32 || depth() == 16 || hasAlphaChannel() || !allGray()) {
        return scaled;
    }
    // Back to 8 bits: every pixel is grey, so its grey byte is its index in
    // the 256-step table.
    QImage grey = scaled.convertToFormat(Format_Grayscale8);
    grey.reinterpretAsFormat(Format_Indexed8);
    grey.setColorTable(greyTable());
    return grey;
}

VxImage VxImage::smoothScale(int width, int height, ScaleMode mode) const
{
    return smoothScale(QSize(width, height), mode);
}

VxImage VxImage::xForm(const QTransform &matrix) const
{
    if (isNull()) {
        return copy();
    }
    // qt_xForm_helper copies raw 32-bit words, so premultiplied or other
    // 32-bit layouts are converted too.
    if (format() != Format_RGB32 && format() != Format_ARGB32) {
        const VxImage converted(convertToFormat(hasAlphaChannel() ? Format_ARGB32 : Format_RGB32));
        return converted.xForm(matrix);
    }
    const int sourceWidth = width();
    const int sourceHeight = height();
    // Qualified: QImage::trueMatrix, which maps other corners, would hide it.
    const QTransform mat = ::trueMatrix(matrix, sourceWidth, sourceHeight);

    int resultWidth;
    int resultHeight;
    if (mat.m12() == 0 && mat.m21() == 0) {
        if (mat.m11() == 1 && mat.m22() == 1) {
            return *this;
        }
        resultWidth = std::abs(roundedToInt(mat.m11() * sourceWidth));
        resultHeight = std::abs(roundedToInt(mat.m22() * sourceHeight));
    } else {
        // mapRect maps the rectangle's outer corners and rounds the bounds.
        const QRect bounds = mat.mapRect(QRect(0, 0, sourceWidth, sourceHeight));
        resultWidth = bounds.width();
        resultHeight = bounds.height();
    }
    bool invertible = false;
    const QTransform inverse = mat.inverted(&invertible);
    if (resultWidth == 0 || resultHeight == 0 || !invertible) {
        return VxImage();
    }

    QImage result(resultWidth, resultHeight, format());
    if (result.isNull()) {
        return VxImage();
    }
    // Not fill(0): Qt makes RGB32 fills opaque, and what maps outside the
    // source must stay transparent black.
    std::memset(result.bits(), 0, size_t(result.sizeInBytes()));
    qt_xForm_helper(inverse, result.bits(), int(result.bytesPerLine()), 0, resultHeight,
                    constBits(), int(bytesPerLine()), sourceWidth, sourceHeight);
    return result;
}
