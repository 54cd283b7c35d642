// Not part of the vxmstyle API: helpers shared by the image builders.
// May change without notice.

#ifndef VXMSTYLE_IMAGETRANSFORM_P_H
#define VXMSTYLE_IMAGETRANSFORM_P_H

#include <QtCore/qrect.h>
#include <QtGui/qimage.h>

namespace VxImageTransform {

// v x 65536, rounded half away from zero; saturates outside the int range.
int toFixed(double value);

// Nearest-neighbour resize of the 32-bit rectangle `from` of `source` into the
// rectangle `to` of the 32-bit `destination`, with the same fixed-point steps
// as scaleImage(source.copy(from), to.width(), to.height()). Both rectangles
// must lie inside their images. Every copied pixel is ORed with `orMask`.
void scaleInto(const QImage &source, const QRect &from, QImage &destination, const QRect &to,
               quint32 orMask = 0);

// Whether scaleInto(source, from, destination, to) writes every pixel of `to`:
// with the fixed-point steps, the last row and column may map past the source.
bool scaleCovers(const QRect &from, const QRect &to);

} // namespace VxImageTransform

#endif
