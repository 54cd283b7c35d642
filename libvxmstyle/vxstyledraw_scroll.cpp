// Scroll bars and sliders.

#include "vxstyle.h"
#include "vxstyledraw_p.h"

#include <QtWidgets/qstyleoption.h>

using namespace VxStyleDraw;

namespace {

// Arrow frames in slot 0: up 0, down 4, left 8, right 12, each in four looks.
constexpr int arrowUp = 0;
constexpr int arrowDown = 4;
constexpr int arrowLeft = 8;
constexpr int arrowRight = 12;
// The grip picture is square, and its frames are stacked downwards for both orientations.
constexpr int gripExtent = 8;
constexpr int gripInset = 4;
// A slider shorter than this has no room for its grip.
constexpr int gripMinimumSlider = 17;
// The slider handle pictures stack five frames; frame 0 is drawn.
constexpr int handleFrames = 5;
constexpr int grooveThickness = 3;
constexpr int grooveBorder = 2;

// Frame offsets of the arrow and grip pictures for each look.
int arrowLookOffset(ScrollLook look)
{
    // The result is added to an arrow's first frame, or used alone for the grip. No look selects
    // offset 1.
    switch (look) {
    case LookPressed:
        return 2;
    case LookDisabled:
        return 3;
    case LookNormal:
        break;
    }
    return 0;
}

} // namespace

// The rectangles are relative to the bar's own top left corner; drawScrollBarControls() moves them
// to the bar's place. With length 200, b 16, start 60 and sliderLength 40, the parts cover 0-15,
// 16-59, 60-99, 100-183 and 184-199 along the bar, without gap or overlap.
QRect VxStyleDraw::scrollBarControlRect(const VxStyle *style, const QStyleOptionSlider *scrollBar,
                                        int sliderStart, QStyle::SubControl control)
{
    int sliderMin;
    int sliderMax;
    int sliderLength;
    int b;
    style->scrollBarMetrics(scrollBar, sliderMin, sliderMax, sliderLength, b);
    const bool horizontal = scrollBar->orientation == Qt::Horizontal;
    const int length = horizontal ? scrollBar->rect.width() : scrollBar->rect.height();
    const int thickness = horizontal ? scrollBar->rect.height() : scrollBar->rect.width();
    // sliderMax + sliderLength equals length - b, so this limit keeps the slider off the button at
    // the far end.
    const int start = qMin(sliderStart, sliderMax);
    // Lets the cases below reckon along the bar only; each part spans the full thickness.
    auto along = [&](int from, int extent) {
        return horizontal ? QRect(from, 0, extent, thickness) : QRect(0, from, thickness, extent);
    };
    switch (control) {
    case QStyle::SC_ScrollBarAddLine:
        return along(length - b, b);
    case QStyle::SC_ScrollBarSubLine:
        return along(0, b);
    case QStyle::SC_ScrollBarAddPage:
        return along(start + sliderLength, length - b - start - sliderLength);
    // The extent is 0 when the slider touches the first button. Such a rectangle is empty, which
    // callers have to expect.
    case QStyle::SC_ScrollBarSubPage:
        return along(b, start - b);
    case QStyle::SC_ScrollBarSlider:
        return along(start, sliderLength);
    case QStyle::SC_ScrollBarGroove:
        return along(b, length - 2 * b);
    default:
        return QRect();
    }
}

// The one source of the bar's geometry: drawing, hit testing and the slider's start all build on
// it, so that they agree. sliderMin and sliderMax are the first and last pixel at which the slider
// may start, counted from the bar's beginning.
void VxStyle::scrollBarMetrics(const QStyleOptionSlider *scrollBar, int &sliderMin, int &sliderMax,
                               int &sliderLength, int &buttonDim) const
{
    const bool horizontal = scrollBar->orientation == Qt::Horizontal;
    const int length = horizontal ? scrollBar->rect.width() : scrollBar->rect.height();
    // Negative when the bar is shorter than its two buttons. sliderLength then becomes negative
    // too, the slider's rectangle is empty and no slider is drawn.
    const int travel = length - 2 * scrollButtonSize;

    buttonDim = scrollButtonSize;
    sliderMin = scrollButtonSize;
    // With nothing to scroll the slider fills the whole way. This also keeps the divisor below
    // from being 0 when the page step is 0.
    if (scrollBar->maximum == scrollBar->minimum) {
        sliderLength = travel;
    } else {
        // Unsigned as the range control computes it, but in 64 bits so that a
        // large range or page step cannot wrap around.
        const quint64 range = quint64(qint64(scrollBar->maximum) - scrollBar->minimum);
        const quint64 page = quint64(qMax(scrollBar->pageStep, 0));
        // A negative travel would turn into a huge number as unsigned.
        const quint64 room = quint64(qMax(travel, 0));
        // The slider takes the part of the way that one page has of the whole content: room 168,
        // range 100 and page 20 give 168 * 20 / 120 = 28.
        const quint64 share = room * page / (range + page);
        // Never shorter than 17, the length from which the grip is drawn, unless the bar itself
        // has less room.
        sliderLength = share <= 16 ? 17 : int(qMin<quint64>(share, INT_MAX));
        if (sliderLength > travel)
            sliderLength = travel;
    }
    // With length 200, buttons of 16 and a slider of 28, travel is 168 and sliderMax 16 + 168 - 28
    // = 156; the slider then ends at 184, where the last button begins.
    sliderMax = scrollButtonSize + travel - sliderLength;
}

int VxStyle::scrollBarSliderStart(const QStyleOptionSlider *scrollBar) const
{
    int sliderMin;
    int sliderMax;
    int sliderLength;
    int buttonDim;
    scrollBarMetrics(scrollBar, sliderMin, sliderMax, sliderLength, buttonDim);
    // Follows sliderPosition, which moves with a drag even when the value waits for the release.
    // With a range of 0 to 100, position 50 and a slider that may start from 16 to 156, the result
    // is 16 + 70 = 86.
    return sliderMin
            + sliderPositionFromValue(scrollBar->minimum, scrollBar->maximum,
                                      scrollBar->sliderPosition, qMax(sliderMax - sliderMin, 0),
                                      scrollBar->upsideDown);
}

// Draws only the parts named in controls. sliderStart counts from the bar's beginning, as
// scrollBarSliderStart() returns it, and activeControl is the part that looks pressed while the
// bar is sunken.
void VxStyle::drawScrollBarControls(QPainter *painter, const QStyleOptionSlider *scrollBar,
                                    int sliderStart, SubControls controls,
                                    SubControls activeControl) const
{
    const bool horizontal = scrollBar->orientation == Qt::Horizontal;
    const QRect r = scrollBar->rect;
    const int length = horizontal ? r.width() : r.height();
    const int thickness = horizontal ? r.height() : r.width();
    const int b = scrollButtonSize;
    const QPoint origin = r.topLeft();
    auto controlRect = [&](SubControl control) {
        return scrollBarControlRect(this, scrollBar, sliderStart, control).translated(origin);
    };

    const bool enabled = scrollBar->state & State_Enabled;
    const bool pressed = scrollBar->state & State_Sunken;
    auto lookOf = [&](SubControl control) {
        // Disabled comes first, so a disabled bar shows no pressed part even when its state is
        // sunken.
        if (!enabled)
            return LookDisabled;
        return pressed && (activeControl & control) ? LookPressed : LookNormal;
    };

    // The pictures are one button thick; a thicker bar shows the background
    // beside them rather than whatever was there before.
    if (thickness > b) {
        const QRect beside = horizontal ? QRect(0, b, length, thickness - b)
                                        : QRect(b, 0, thickness - b, length);
        painter->fillRect(beside.translated(origin), scrollBar->palette.brush(QPalette::Window));
    }

    const QImage &arrows = slotImage(this, StyleImages::ScrollArrows);
    auto drawArrow = [&](SubControl control, int frame) {
        if (!arrows.isNull()) {
            // The right arrow pressed is frame 12 + 2 = 14, so its source starts at y = 14 * b.
            // The source is always b by b and is not scaled.
            painter->drawImage(controlRect(control).topLeft(), arrows,
                               QRect(0, (frame + arrowLookOffset(lookOf(control))) * b, b, b));
        }
    };
    auto drawPage = [&](SubControl control) {
        const QRect page = controlRect(control);
        // Needed because QPainter takes a source width or height of 0 or less as the rest of the
        // picture, which would paint over the slider and the button.
        if (page.isEmpty())
            return;
        // The shaft and slider strips are indexed by the look's own value, unlike the arrows and
        // the grip, which go through arrowLookOffset(). New looks or reordered values have to fit
        // both.
        const int look = lookOf(control);
        if (horizontal) {
            painter->drawImage(page.topLeft(), slotImage(this, StyleImages::ScrollShaftHorizontal),
                               QRect(0, b * look, page.width(), b));
        } else {
            painter->drawImage(page.topLeft(), slotImage(this, StyleImages::ScrollShaftVertical),
                               QRect(b * look, 0, b, page.height()));
        }
    };

    if (controls & SC_ScrollBarAddLine)
        drawArrow(SC_ScrollBarAddLine, horizontal ? arrowRight : arrowDown);
    if (controls & SC_ScrollBarSubLine)
        drawArrow(SC_ScrollBarSubLine, horizontal ? arrowLeft : arrowUp);
    if (controls & SC_ScrollBarSubPage)
        drawPage(SC_ScrollBarSubPage);
    if (controls & SC_ScrollBarAddPage)
        drawPage(SC_ScrollBarAddPage);

    const QRect slider = controlRect(SC_ScrollBarSlider);
    if ((controls & SC_ScrollBarSlider) && !slider.isEmpty()) {
        const ScrollLook look = lookOf(SC_ScrollBarSlider);
        const int n = horizontal ? slider.width() : slider.height();
        // An odd length gives its extra pixel to the second half: 41 is drawn as 20 and 21.
        const int half = n / 2;
        const QPoint at = slider.topLeft();
        // Half from each end of the strip, so that both caps always show.
        if (horizontal) {
            const QImage &strip = slotImage(this, StyleImages::ScrollThumbHorizontal);
            painter->drawImage(at, strip, QRect(0, b * look, half, b));
            // The source is counted back from the strip's end, so its last pixel lands on the
            // slider's last pixel whatever the length.
            painter->drawImage(at + QPoint(half, 0), strip,
                               QRect(strip.width() - (n - half), b * look, n - half, b));
        } else {
            const QImage &strip = slotImage(this, StyleImages::ScrollThumbVertical);
            painter->drawImage(at, strip, QRect(b * look, 0, b, half));
            painter->drawImage(at + QPoint(0, half), strip,
                               QRect(b * look, strip.height() - (n - half), b, n - half));
        }
        if (n >= gripMinimumSlider) {
            const QImage &grip = slotImage(this,
                                           horizontal ? StyleImages::ScrollThumbGripperHorizontal
                                                      : StyleImages::ScrollThumbGripperVertical);
            // Centred along the slider, at a fixed distance across it: a slider of 40 has its grip
            // at 16.
            const QPoint gripAt = horizontal ? at + QPoint((n - gripExtent) / 2, gripInset)
                                             : at + QPoint(gripInset, (n - gripExtent) / 2);
            if (!grip.isNull()) {
                painter->drawImage(
                        gripAt, grip,
                        QRect(0, arrowLookOffset(look) * gripExtent, gripExtent, gripExtent));
            }
        }
    }
}

// The limits below rise along the bar, so the first one beyond the point names its part. The point
// is in the same coordinates as the bar's rect, while sliderStart counts from the bar's beginning.
QStyle::SubControl VxStyle::scrollBarPointOver(const QStyleOptionSlider *scrollBar, int sliderStart,
                                               const QPoint &point) const
{
    if (!scrollBar->rect.contains(point))
        return SC_None;
    int sliderMin;
    int sliderMax;
    int sliderLength;
    int buttonDim;
    scrollBarMetrics(scrollBar, sliderMin, sliderMax, sliderLength, buttonDim);
    const QPoint local = point - scrollBar->rect.topLeft();
    // The position across the bar no longer matters once the rect contains the point.
    const int pos = scrollBar->orientation == Qt::Horizontal ? local.x() : local.y();
    if (pos < buttonDim)
        return SC_ScrollBarSubLine;
    if (pos < sliderStart)
        return SC_ScrollBarSubPage;
    if (pos < sliderStart + sliderLength)
        return SC_ScrollBarSlider;
    // This sum is where the last button begins, wherever the slider stands now.
    if (pos < sliderMax + sliderLength)
        return SC_ScrollBarAddPage;
    if (pos < sliderMax + sliderLength + buttonDim)
        return SC_ScrollBarAddLine;
    return SC_None;
}

int VxStyle::sliderLength() const
{
    return 11;
}

// Puts the handle unscaled at x, y. tickAbove picks the picture: up or down for a horizontal
// slider, left or right for a vertical one.
void VxStyle::drawSlider(QPainter *painter, int x, int y, int w, int h, const QPalette &palette,
                         Qt::Orientation orientation, bool tickAbove, bool) const
{
    // The pictures need not cover the whole area, so it is cleared first.
    painter->fillRect(x, y, w, h, palette.color(QPalette::Window));
    if (orientation == Qt::Horizontal && h <= 20) {
        // Too low for a whole handle: the top of the down-pointing picture over
        // the bottom of the up-pointing one.
        const QImage &down = slotImage(this, StyleImages::TrackBarDown);
        const QImage &up = slotImage(this, StyleImages::TrackBarUp);
        const int top = h / 2;
        // The lower part takes the odd row: a height of 15 is split into 7 and 8.
        const int bottom = h - top;
        if (!down.isNull())
            painter->drawImage(QPoint(x, y), down, QRect(0, 0, down.width(), top));
        if (!up.isNull()) {
            // Only the last rows of frame 0 are wanted. QRect::bottom() is the last row itself,
            // hence the + 1: for a frame 21 high and 8 rows the source starts at 20 + 1 - 8 = 13.
            const QRect frame = frameRect(up, 0, handleFrames);
            painter->drawImage(QPoint(x, y + top), up,
                               QRect(0, frame.bottom() + 1 - bottom, up.width(), bottom));
        }
        return;
    }
    int slot;
    if (orientation == Qt::Horizontal)
        slot = tickAbove ? StyleImages::TrackBarUp : StyleImages::TrackBarDown;
    else
        slot = tickAbove ? StyleImages::TrackBarLeft : StyleImages::TrackBarRight;
    const QImage &handle = slotImage(this, slot);
    if (!handle.isNull())
        painter->drawImage(QPoint(x, y), handle, frameRect(handle, 0, handleFrames));
}

void VxStyle::drawSliderGroove(QPainter *painter, int x, int y, int w, int h, const QPalette &, int,
                               Qt::Orientation orientation) const
{
    // The groove keeps its thickness and is centred across the slider: in a height of 20 it starts
    // 8 below y.
    const QRect band = orientation == Qt::Vertical
            ? QRect(x + (w - grooveThickness) / 2, y, grooveThickness, h)
            : QRect(x, y + (h - grooveThickness) / 2, w, grooveThickness);
    const QPixmap groove =
            generateButton(band.size(), slotImage(this, StyleImages::SliderTrack), 0, 1,
                           grooveBorder, grooveBorder, grooveBorder, grooveBorder, nullptr);
    if (!groove.isNull())
        painter->drawPixmap(band.topLeft(), groove);
}
