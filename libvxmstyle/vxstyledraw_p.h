// Not part of the vxmstyle API: helpers shared by the drawing files of
// VxStyle. May change without notice.

#ifndef VXMSTYLE_VXSTYLEDRAW_P_H
#define VXMSTYLE_VXSTYLEDRAW_P_H

#include "styleimages.h"
#include "vxstyle.h"

#include <QtGui/qcolor.h>
#include <QtGui/qimage.h>
#include <QtGui/qpainter.h>
#include <QtWidgets/qstyle.h>

class QStyleOptionSlider;

namespace VxStyleDraw {

// Entries of the style's colour list.
enum ColorEntry {
    FrameColor = 0, // flat frames, combo-box outline
    GroupBoxTitleColor = 1,
    PopupFrameColor = 2,
    ActiveItemFill = 3,
    ActiveItemOutline = 4, // the theme's Highlight
    CheckedItemFill = 5,
};

// Fixed shades of popup menus, the same in every theme.
constexpr QColor menuItemFill(252, 252, 249);
constexpr QColor menuSeparator(197, 194, 184);

// The scroll bar's arrow buttons and the start of the slider's travel.
constexpr int scrollButtonSize = 17;
// Looks of the scroll-bar strips: row or column in slots 1 to 4.
enum ScrollLook { LookNormal = 0, LookPressed = 1, LookDisabled = 2 };

/*
    The rectangle of one scroll-bar control, in the bar's own coordinates, for
    a slider that starts at sliderStart (lowered to the slider maximum). The
    drawing, the hit test and Qt's geometry requests all take it from here, so
    they agree. An unknown control gives an empty rectangle.
*/
QRect scrollBarControlRect(const VxStyle *style, const QStyleOptionSlider *scrollBar,
                           int sliderStart, QStyle::SubControl control);

// The combo box's button: 17 wide at the right, two pixels in from the outline.
inline QRect comboArrowRect(int x, int y, int w, int h)
{
    return QRect(QPoint(x + w - 19, y + 2), QPoint(x + w - 3, y + h - 3));
}

inline const QImage &slotImage(const VxStyle *style, int slot)
{
    static const QImage none;
    const StyleImages *images = style->images();
    return images ? images->image(slot) : none;
}

// Colour entry n, or the palette's text colour while the list is still empty
// (a style not yet polished for the application).
inline QColor themeColor(const VxStyle *style, ColorEntry entry, const QPalette &palette)
{
    const QList<QColor> colors = style->colors();
    return entry < colors.size() ? colors.at(entry) : palette.color(QPalette::WindowText);
}

// One frame of a strip whose frames are stacked vertically.
inline QRect frameRect(const QImage &strip, int frame, int frameCount)
{
    const int height = frameCount > 0 ? strip.height() / frameCount : 0;
    return QRect(0, frame * height, strip.width(), height);
}

// A Qt 2 one-pixel outline covering exactly w x h pixels, with the painter's
// current brush inside.
inline void drawOutline(QPainter *painter, int x, int y, int w, int h, const QColor &color)
{
    if (w <= 0 || h <= 0)
        return;
    const QPen pen = painter->pen();
    painter->setPen(color);
    painter->drawRect(x, y, w - 1, h - 1);
    painter->setPen(pen);
}

inline void drawOutline(QPainter *painter, int x, int y, int w, int h, const QColor &color,
                        const QColor &fill)
{
    if (w <= 0 || h <= 0)
        return;
    painter->fillRect(x, y, w, h, fill);
    // The fill is given, so whatever brush the painter holds stays out of it.
    const QBrush brush = painter->brush();
    painter->setBrush(Qt::NoBrush);
    drawOutline(painter, x, y, w, h, color);
    painter->setBrush(brush);
}

} // namespace VxStyleDraw

#endif
