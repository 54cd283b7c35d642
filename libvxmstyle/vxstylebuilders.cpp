#include "vxstyle.h"

#include "imagetransform.h"
#include "imagetransform_p.h"

#include <QtGui/qpainter.h>

#include <cstring>

namespace {

// The nine pieces of one call, in drawing order: centre, the top, bottom,
// left and right edges, then the top-left, bottom-left, top-right and
// bottom-right corners.
enum Piece { Centre, Top, Bottom, Left, Right, TopLeft, BottomLeft, TopRight, BottomRight, Pieces };
constexpr int firstCorner = TopLeft;

struct NineSlice
{
    QRect source[Pieces];
    QRect target[Pieces];
};

NineSlice nineSlice(const QSize &size, const QImage &strip, int frame, int frameCount, int l,
                    int r, int t, int b)
{
    const int sw = strip.width();
    const int fh = frameCount > 0 ? strip.height() / frameCount : 0;
    const int fy = frame * fh;
    const int w = size.width();
    const int h = size.height();
    NineSlice n;
    n.source[Centre] = QRect(l, fy + t, sw - l - r, fh - t - b);
    n.target[Centre] = QRect(l, t, w - l - r, h - t - b);
    n.source[Top] = QRect(l, fy, sw - l - r, t);
    n.target[Top] = QRect(l, 0, w - l - r, t);
    n.source[Bottom] = QRect(l, fy + fh - b, sw - l - r, b);
    n.target[Bottom] = QRect(l, h - b, w - l - r, b);
    n.source[Left] = QRect(0, fy + t, l, fh - t - b);
    n.target[Left] = QRect(0, t, l, h - t - b);
    n.source[Right] = QRect(sw - r, fy + t, r, fh - t - b);
    n.target[Right] = QRect(w - r, t, r, h - t - b);
    n.source[TopLeft] = QRect(0, fy, l, t);
    n.target[TopLeft] = QRect(0, 0, l, t);
    n.source[BottomLeft] = QRect(0, fy + fh - b, l, b);
    n.target[BottomLeft] = QRect(0, h - b, l, b);
    n.source[TopRight] = QRect(sw - r, fy, r, t);
    n.target[TopRight] = QRect(w - r, 0, r, t);
    n.source[BottomRight] = QRect(sw - r, fy + fh - b, r, b);
    n.target[BottomRight] = QRect(w - r, h - b, r, b);
    return n;
}

bool hasArea(const QRect &rect)
{
    return rect.width() > 0 && rect.height() > 0;
}

// A piece is drawn only from pixels the strip has: one that is empty or
// reaches past the strip (a frame number past the end, borders wider than
// the strip) is left out, like a null strip.
bool usable(const QRect &source, const QImage &strip)
{
    return hasArea(source) && strip.rect().contains(source);
}

// Pieces never overlap and every piece copies an opaque source, or lands on
// transparent pixels: then drawing them with SourceOver is a plain copy, and
// the button can be resampled straight into its pixels, premultiplied as the
// pixmap keeps them. Returns a null image when that does not hold.
QImage directButton(const NineSlice &n, const QSize &size, const QImage &strip, int l, int r,
                    int t, int b, const QColor *fill)
{
    const bool opaque = strip.format() == QImage::Format_RGB32;
    if (!opaque && strip.format() != QImage::Format_ARGB32)
        return QImage();
    if (fill && !opaque)
        return QImage();
    if (l < 0 || r < 0 || t < 0 || b < 0 || size.width() < l + r || size.height() < t + b)
        return QImage();

    bool holes = false;
    bool covered = true;
    QRect used; // the strip pixels the pieces are made of
    for (int p = fill ? Top : Centre; p < Pieces; ++p) {
        if (!hasArea(n.target[p]))
            continue;
        if (!usable(n.source[p], strip)) {
            holes = true;
            continue;
        }
        used |= n.source[p];
        if (!VxImageTransform::scaleCovers(n.source[p], n.target[p]))
            covered = false;
    }

    const bool keepOpaque = opaque && !fill && !holes;
    QImage image(size, keepOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    if (fill)
        image.fill(qPremultiply(fill->rgba()));
    else if (holes || !covered)
        std::memset(image.bits(), 0, size_t(image.sizeInBytes()));
    // Opaque strips may carry any top byte; in a result with alpha it must read as opaque.
    const quint32 orMask = opaque ? 0xff000000u : 0u;
    // A strip with alpha is premultiplied first, the rows the pieces use in one
    // go, as the pixmap would have converted the button.
    QImage source = strip;
    int top = 0;
    if (!opaque && !used.isEmpty()) {
        const QImage rows(strip.constScanLine(used.y()), strip.width(), used.height(),
                          strip.bytesPerLine(), QImage::Format_ARGB32);
        source = rows.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        top = used.y();
    }
    for (int p = fill ? Top : Centre; p < Pieces; ++p) {
        if (hasArea(n.target[p]) && usable(n.source[p], strip)) {
            VxImageTransform::scaleInto(source, n.source[p].translated(0, -top), image,
                                        n.target[p], orMask);
        }
    }
    return image;
}

} // namespace

QPixmap VxStyle::generateButton(const QSize &size, const QImage &strip, int frame, int frameCount,
                                int left, int right, int top, int bottom, const QColor *fill)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    const NineSlice n = nineSlice(size, strip, frame, frameCount, left, right, top, bottom);

    QImage direct = directButton(n, size, strip, left, right, top, bottom, fill);
    if (!direct.isNull())
        return QPixmap::fromImage(std::move(direct));

    // Blending or overlapping corners: draw piece by piece.
    QPixmap pixmap(size);
    pixmap.fill(fill ? *fill : QColor(Qt::transparent));
    QPainter painter(&pixmap);
    for (int p = fill ? Top : Centre; p < Pieces; ++p) {
        const QRect &target = n.target[p];
        if (!hasArea(target) || !usable(n.source[p], strip))
            continue;
        const QImage source = strip.copy(n.source[p]);
        if (p >= firstCorner)
            painter.drawImage(target.topLeft(), source);
        else
            painter.drawImage(target.topLeft(), scaleImage(source, target.width(), target.height()));
    }
    return pixmap;
}

QPixmap VxStyle::generateTiledButton(const QSize &size, const QImage &strip, int frame,
                                     int frameCount, int left, int right, int top, int bottom,
                                     const QColor *fill)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    const NineSlice n = nineSlice(size, strip, frame, frameCount, left, right, top, bottom);
    const int sw = strip.width();
    const int fh = frameCount > 0 ? strip.height() / frameCount : 0;
    const bool columns = sw - left != right;
    const bool rows = fh - top != bottom;

    bool draw[Pieces];
    draw[Centre] = !fill && columns && rows;
    draw[Top] = top != 0 && columns;
    draw[Bottom] = bottom != 0 && columns;
    draw[Left] = left != 0 && rows;
    draw[Right] = right != 0 && rows;
    for (int p = firstCorner; p < Pieces; ++p)
        draw[p] = true;

    QPixmap pixmap(size);
    pixmap.fill(fill ? *fill : QColor(Qt::transparent));
    QPainter painter(&pixmap);
    for (int p = Centre; p < Pieces; ++p) {
        const QRect &target = n.target[p];
        if (!draw[p] || !hasArea(target) || !usable(n.source[p], strip))
            continue;
        const QImage source = strip.copy(n.source[p]);
        if (p >= firstCorner)
            painter.drawImage(target.topLeft(), source);
        else
            painter.drawTiledPixmap(target, QPixmap::fromImage(source));
    }
    return pixmap;
}
