/*
 * Resamples 32-bit images by picking the nearest source pixel down and left of each mapped point,
 * without blending, and prepares icon pixmaps. Coordinates are 16.16 fixed point: the upper 16
 * bits select the pixel, the lower 16 carry the fraction. scaleInto scales between rectangles,
 * while scaleImage builds a matrix and lets qt_xForm_helper walk it; both leave a destination
 * pixel untouched when it maps outside the source. Whoever supplies the destination must therefore
 * clear it unless full coverage is known.
 */
#include "imagetransform.h"
#include "imagetransform_p.h"

#include <QtGui/qguiapplication.h>
#include <QtGui/qicon.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qstyle.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace VxImageTransform {

// Rounds half away from zero and clamps to the int range: 1.5 gives 98304, -0.5 gives -32768.
int toFixed(double value)
{
    const double scaled = value * 65536.0;
    const double rounded = scaled >= 0 ? scaled + 0.5 : scaled - 0.5;
    // Written as a negated comparison so that NaN, for which every comparison is false, enters
    // this branch too.
    if (!(rounded < double(INT_MAX)))
        return rounded != rounded ? 0 : INT_MAX; // NaN counts as 0
    if (!(rounded > double(INT_MIN)))
        return INT_MIN;
    return int(rounded);
}

namespace {

// One destination row whose source row is fixed (no shear): the common case
// of every scaling. x runs in wrapping 32-bit arithmetic like the general loop.
inline void copyRow(quint32 *out, int count, const quint32 *sourceRow, quint32 x, quint32 step,
                    quint32 limit, quint32 orMask)
{
    // The step is read as signed, since a mirroring matrix steps backwards, and the sum is made in
    // 64 bits so that it cannot wrap and look valid.
    const qint64 last = qint64(x) + qint64(count - 1) * qint64(qint32(step));
    if (count > 0 && x < limit && last >= 0 && last < qint64(limit)) {
        // Both ends inside and no wrap in between: every pixel is inside.
        for (int i = 0; i < count; ++i, x += step)
            out[i] = sourceRow[x >> 16] | orMask;
        return;
    }
    // Tests pixel by pixel. A negative x has wrapped to a large unsigned value, so the one
    // comparison rejects both sides.
    for (int i = 0; i < count; ++i, x += step) {
        if (x < limit)
            out[i] = sourceRow[x >> 16] | orMask;
    }
}

} // namespace

// Expects 32-bit pixels in both images and rectangles that lie within them; only empty rectangles
// are checked for. The bits of orMask are set in every pixel written, so a mask covering the alpha
// byte makes the result opaque.
void scaleInto(const QImage &source, const QRect &from, QImage &destination, const QRect &to,
               quint32 orMask)
{
    if (from.isEmpty() || to.isEmpty())
        return;
    // Source pixels per destination pixel. Going from 4 to 8 wide gives 32768, so the columns
    // sampled are 0, 0, 1, 1, 2, 2, 3, 3.
    const quint32 stepX = quint32(toFixed(double(from.width()) / to.width()));
    const quint32 stepY = quint32(toFixed(double(from.height()) / to.height()));
    const quint32 limitX = quint32(from.width()) << 16;
    const quint32 limitY = quint32(from.height()) << 16;
    // Points at the top left pixel of from, so x and y below count from 0 within that rectangle.
    const uchar *sourceBase = source.constBits() + qsizetype(from.y()) * source.bytesPerLine()
            + qsizetype(from.x()) * 4;
    const qsizetype sourceStride = source.bytesPerLine();
    const int count = to.width();
    // Every row samples the same columns; when they all lie inside, a row that
    // samples the source row of the row before is a copy of it.
    const bool inside = qint64(count - 1) * qint64(qint32(stepX)) < qint64(limitX);
    const quint32 *previous = nullptr;
    quint32 previousRow = 0;
    quint32 y = 0;
    for (int row = 0; row < to.height(); ++row, y += stepY) {
        if (y >= limitY)
            continue;
        auto *out = reinterpret_cast<quint32 *>(destination.scanLine(to.y() + row)) + to.x();
        const quint32 sourceRow = y >> 16;
        // Pays off when enlarging: from 2 to 4 rows, rows 1 and 3 are copies of rows 0 and 2. The
        // copied pixels have orMask applied already. Without inside, the earlier row might hold
        // untouched pixels that must not be spread.
        if (inside && previous && sourceRow == previousRow) {
            std::memcpy(out, previous, size_t(count) * 4);
            continue;
        }
        const auto *in = reinterpret_cast<const quint32 *>(sourceBase + sourceRow * sourceStride);
        copyRow(out, count, in, 0, stepX, limitX, orMask);
        if (inside) {
            previous = out;
            previousRow = sourceRow;
        }
    }
}

// Tells beforehand whether scaleInto will write every pixel of to. Rounding the step up can
// prevent it: from 1 to 1000 the step 65.536 becomes 66, and 999 * 66 = 65934 lies past the limit
// of 65536, so the last pixels are skipped.
bool scaleCovers(const QRect &from, const QRect &to)
{
    if (from.isEmpty() || to.isEmpty())
        return false;
    const auto covers = [](int fromLength, int toLength) {
        // Must be computed just as scaleInto computes its steps, or the answer would not match
        // what is written.
        const qint64 step = qint32(quint32(toFixed(double(fromLength) / toLength)));
        return qint64(toLength - 1) * step < (qint64(fromLength) << 16);
    };
    return covers(from.width(), to.width()) && covers(from.height(), to.height());
}

} // namespace VxImageTransform

using VxImageTransform::toFixed;

// The matrix maps destination pixels to source pixels, the inverse of the usual drawing direction.
// Each position is reached by adding the matrix steps, not by a multiplication per pixel.
bool qt_xForm_helper(const QTransform &matrix, uchar *destination, int bytesPerRow, int skipBytes,
                     int rowCount, const uchar *source, int sourceBytesPerLine, int sourceWidth,
                     int sourceHeight)
{
    // Unsigned, so that negative values wrap in a defined way: an offset of -1 is 0xFFFF0000,
    // outside any limit, and adding a step of 1 brings it to 0, the first source pixel.
    const quint32 m11 = quint32(toFixed(matrix.m11()));
    const quint32 m12 = quint32(toFixed(matrix.m12()));
    const quint32 m21 = quint32(toFixed(matrix.m21()));
    const quint32 m22 = quint32(toFixed(matrix.m22()));
    const quint32 dx = quint32(toFixed(matrix.dx()));
    const quint32 dy = quint32(toFixed(matrix.dy()));
    const quint32 limitX = quint32(sourceWidth) << 16;
    const quint32 limitY = quint32(sourceHeight) << 16;
    const int pixels = bytesPerRow / 4;

    quint32 rowX = dx;
    quint32 rowY = dy;
    for (int y = 0; y < rowCount; ++y, rowX += m21, rowY += m22) {
        auto *out = reinterpret_cast<quint32 *>(destination);
        // With m12 zero the source row stays the same along a destination row, so one check of
        // rowY serves the whole row.
        if (m12 == 0) {
            if (rowY < limitY) {
                const auto *in = reinterpret_cast<const quint32 *>(
                        source + qsizetype(rowY >> 16) * sourceBytesPerLine);
                VxImageTransform::copyRow(out, pixels, in, rowX, m11, limitX, 0);
            }
        } else {
            quint32 x = rowX;
            quint32 sy = rowY;
            for (int i = 0; i < pixels; ++i, x += m11, sy += m12) {
                if (x < limitX && sy < limitY) {
                    out[i] = reinterpret_cast<const quint32 *>(
                            source + qsizetype(sy >> 16) * sourceBytesPerLine)[x >> 16];
                }
            }
        }
        destination += qsizetype(pixels) * 4 + skipBytes;
    }
    return true;
}

QImage scaleImage(const QImage &source, int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();

    // Raw 32-bit copies keep the meaning of all three 32-bit formats; anything
    // else would be read past its end, so it is converted first.
    QImage input = source;
    switch (source.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        if (!source.isNull()) {
            input = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                    : QImage::Format_RGB32);
        }
        break;
    }
    const QImage::Format format = input.isNull()
            ? (source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32)
            : input.format();

    QImage result(width, height, format);
    if (result.isNull())
        return result;

    const int sourceWidth = input.width();
    const int sourceHeight = input.height();
    const QTransform matrix = QTransform::fromScale(double(sourceWidth) / width,
                                                    double(sourceHeight) / height);
    // Pixels that map outside the source keep the cleared value; skip the
    // clearing only when the last row and column provably map inside.
    const qint64 lastX = qint64(width - 1) * toFixed(matrix.m11());
    const qint64 lastY = qint64(height - 1) * toFixed(matrix.m22());
    // An enlargement whose rounded step overshoots needs the clearing. So does a null source: its
    // size is 0, the test becomes 0 >= 0, and the result is a cleared image of the requested size.
    if (lastX >= (qint64(sourceWidth) << 16) || lastY >= (qint64(sourceHeight) << 16))
        std::memset(result.bits(), 0, size_t(result.sizeInBytes()));
    if (!input.isNull()) {
        qt_xForm_helper(matrix, result.bits(), width * 4, result.bytesPerLine() - width * 4,
                        height, input.constBits(), int(input.bytesPerLine()), sourceWidth,
                        sourceHeight);
    }
    return result;
}

// Adds the translation that brings the smallest mapped corner to the origin. Mirroring a width of
// 4 by -1 maps x = 3 to -3, so 3 is added: pixel 3 lands on 0 and pixel 0 on 3.
QTransform trueMatrix(const QTransform &matrix, int width, int height)
{
    constexpr double nearZero = 0.0001;
    const double right = double(width) - 1;
    const double bottom = double(height) - 1;
    const QPointF corners[] = {
        matrix.map(QPointF(nearZero, nearZero)),
        matrix.map(QPointF(right, nearZero)),
        matrix.map(QPointF(right, bottom)),
        matrix.map(QPointF(nearZero, bottom)),
    };
    double minX = corners[0].x();
    double minY = corners[0].y();
    for (const QPointF &corner : corners) {
        minX = std::min(minX, corner.x());
        minY = std::min(minY, corner.y());
    }
    // The translation is the right-hand factor, so it applies after the matrix, in mapped
    // coordinates.
    return matrix * QTransform::fromTranslate(-minX, -minY);
}

namespace {

// The icon's pixmap at its own stored size, so that nothing is scaled down.
QPixmap smallPixmap(const QIcon &icon, QIcon::Mode mode)
{
    QList<QSize> sizes = icon.availableSizes(mode);
    // A mode without stored pixmaps borrows the Normal sizes, and the icon derives the pixmap. An
    // icon that lists no sizes at all gets the style's small size, or 16 when there is no
    // QApplication to ask for a style.
    if (sizes.isEmpty())
        sizes = icon.availableSizes(QIcon::Normal);
    if (!sizes.isEmpty())
        return icon.pixmap(sizes.first(), mode);
    const QStyle *style = qobject_cast<QApplication *>(QCoreApplication::instance())
            ? QApplication::style()
            : nullptr;
    const int extent = style ? style->pixelMetric(QStyle::PM_SmallIconSize) : 16;
    return icon.pixmap(QSize(extent, extent), mode);
}

} // namespace

QPixmap IconSetPixmap(const QIcon *icon, bool enabled)
{
    if (!icon)
        return QPixmap();
    const QPixmap normal = smallPixmap(*icon, QIcon::Normal);
    if (enabled || normal.isNull())
        return normal;

    // Asked directly rather than through smallPixmap, whose fallback to Normal sizes would hide
    // that the icon has no disabled pixmap of its own.
    const QList<QSize> disabledSizes = icon->availableSizes(QIcon::Disabled);
    if (!disabledSizes.isEmpty())
        return icon->pixmap(disabledSizes.first(), QIcon::Disabled);

    // Pixmaps come back premultiplied; the grey is computed on plain colours.
    QImage grey = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb pixel = line[x];
            // The weights add up to 32, so white stays 255. The next step halves the distance to
            // white: pure red gives 87, then 87 + 168 / 2 = 171, and black ends at 127. Alpha is
            // kept, so the icon's shape does not change.
            int value = (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) / 32;
            value += (255 - value) / 2;
            line[x] = qRgba(value, value, value, qAlpha(pixel));
        }
    }
    QPixmap result = QPixmap::fromImage(grey);
    // Keeps the grey pixmap at the same logical size as the normal one on high-density screens.
    result.setDevicePixelRatio(normal.devicePixelRatio());
    return result;
}
