#ifndef VXMSTYLE_IMAGETRANSFORM_H
#define VXMSTYLE_IMAGETRANSFORM_H

#include <vxmstyle/vxmstyle_export.h>

#include <QtGui/qimage.h>
#include <QtGui/qpixmap.h>
#include <QtGui/qtransform.h>

class QIcon;

/*!
    Nearest-neighbour resize of the 32-bit image \a source to \a width x
    \a height. The result has the source's alpha channel (Format_ARGB32 or
    Format_RGB32); a width or height of zero or less gives a null image.
*/
VXMSTYLE_EXPORT QImage scaleImage(const QImage &source, int width, int height);

/*!
    Fills \a rowCount destination rows from a 32-bit source through \a matrix,
    which maps destination positions to source positions, in 16.16 fixed point.

    Each row gets \a bytesPerRow bytes (4 per pixel), then \a skipBytes are
    skipped. A destination pixel that maps outside the \a sourceWidth x
    \a sourceHeight source is left as it was. Always returns true.
*/
VXMSTYLE_EXPORT bool qt_xForm_helper(const QTransform &matrix, uchar *destination,
                                     int bytesPerRow, int skipBytes, int rowCount,
                                     const uchar *source, int sourceBytesPerLine,
                                     int sourceWidth, int sourceHeight);

/*!
    \a matrix followed by the translation that moves a \a width x \a height
    image, transformed by it, to start at the origin.
*/
VXMSTYLE_EXPORT QTransform trueMatrix(const QTransform &matrix, int width, int height);

/*!
    The small pixmap of \a icon to show for a menu item: the normal one when
    \a enabled, otherwise the icon's own disabled pixmap or, when it has none,
    a lightened grey copy of the normal one. A null icon pointer gives a null
    pixmap.
*/
VXMSTYLE_EXPORT QPixmap IconSetPixmap(const QIcon *icon, bool enabled);

#endif
