// Buttons, frames, indicators, combo boxes, tabs and the two public painters
// that the widgets never call themselves.

#include "vxstyle.h"
#include "vxstyledraw_p.h"

#include <QtGui/qaction.h>
#include <QtWidgets/qdrawutil.h>
#include <QtWidgets/qstyleoption.h>
#include <QtWidgets/qwidget.h>

using namespace VxStyleDraw;

namespace {

// Push-button strip: 0 normal, 2 pressed or on, 3 disabled, 4 default.
constexpr int buttonFrames = 5;
constexpr int buttonNormal = 0;
constexpr int buttonPressed = 2;
constexpr int buttonDisabled = 3;
constexpr int buttonDefault = 4;

// Tool-button strip: 1 raised, 4 sunken.
constexpr int toolFrames = 6;
constexpr int toolRaised = 1;
constexpr int toolSunken = 4;
constexpr int toolBorder = 4;

// Check and radio strips hold the usual four looks per state.
constexpr int indicatorExtent = 13;
// Added to a state's first frame (0, 4 or 8). The look between normal and pressed, offset 1, is
// never requested here.
constexpr int indicatorPressedOffset = 2;
constexpr int indicatorDisabledOffset = 3;

// Combo-button strips: the four looks.
constexpr int comboFrames = 4;
constexpr int comboPressed = 2;
constexpr int comboDisabled = 3;
constexpr int comboBorder = 3;

// Clears the whole w x h area to the Window colour, then copies one 13 x 13 look to its top left
// corner without scaling. With the 14 x 14 area that both size functions report, one column at the
// right and one row at the bottom stay background. A missing strip leaves just the cleared area.
void drawIndicatorFrame(QPainter *painter, int x, int y, int w, int h, const QPalette &palette,
                        const QImage &strip, int frame)
{
    painter->fillRect(x, y, w, h, palette.color(QPalette::Window));
    if (strip.isNull())
        return;
    painter->drawImage(QPoint(x, y), strip,
                       QRect(0, frame * indicatorExtent, indicatorExtent, indicatorExtent));
}

// Lets generateButton build a face of the wanted size from the tool-button strip, with a border of
// 4 on every side. The frame must be an index below toolFrames.
void drawToolBarButtonFrame(const VxStyle *style, QPainter *painter, int x, int y, int w, int h,
                            int frame)
{
    painter->drawPixmap(x, y,
                        VxStyle::generateButton(QSize(w, h),
                                                slotImage(style, StyleImages::ToolBarButtons),
                                                frame, toolFrames, toolBorder, toolBorder,
                                                toolBorder, toolBorder, nullptr));
}

// Disabled wins over pressed, so a disabled indicator that is held down still looks disabled. The
// result is added to the first frame of the state: checked and disabled gives 4 + 3 = 7, which
// starts at strip row 91.
int indicatorLookOffset(bool down, bool enabled)
{
    if (!enabled)
        return indicatorDisabledOffset;
    return down ? indicatorPressedOffset : 0;
}

} // namespace

// The look comes from the strip alone; the palette and the fill brush are ignored.
void VxStyle::drawButton(QPainter *painter, int x, int y, int w, int h, const QPalette &,
                         bool sunken, const QBrush *) const
{
    drawToolBarButtonFrame(this, painter, x, y, w, h, sunken ? toolSunken : toolRaised);
}

void VxStyle::drawBevelButton(QPainter *painter, int x, int y, int w, int h,
                              const QPalette &palette, bool sunken, const QBrush *) const
{
    // Through the style, so that a proxy over this style sees the request.
    QStyleOption option;
    option.rect = QRect(x, y, w, h);
    option.palette = palette;
    // The request is always marked enabled, because the signature has no way to pass a disabled
    // state.
    option.state = State_Enabled | (sunken ? State_Sunken : State_Raised);
    proxy()->drawPrimitive(PE_PanelButtonBevel, &option, painter, nullptr);
}

// A raised button gets a frame only when the caller passes a fill equal to the palette's Window
// brush; with another fill, or none, nothing is painted. A sunken button gets its frame whatever
// the fill. A negative x suppresses drawing altogether.
void VxStyle::drawToolButton(QPainter *painter, int x, int y, int w, int h, const QPalette &palette,
                             bool sunken, const QBrush *fill) const
{
    if (x < 0)
        return;
    int frame;
    if (sunken)
        frame = toolSunken;
    else if (fill && *fill == palette.brush(QPalette::Window))
        frame = toolRaised;
    else
        return;
    drawToolBarButtonFrame(this, painter, x, y, w, h, frame);
}

// Chooses between three frames. Widgets registered in flatWidgets get a one-pixel outline, and
// sunken, lineWidth and fill are then ignored. Other panels with a line width below 2 go to Qt's
// shade panel. The rest get the rounded two-pixel frame below, which stays two pixels thick even
// for a larger lineWidth.
void VxStyle::drawPanel(QPainter *painter, int x, int y, int w, int h, const QPalette &palette,
                        bool sunken, int lineWidth, const QBrush *fill, const QWidget *widget) const
{
    if (widget && flatWidgets.contains(static_cast<const QObject *>(widget))) {
        drawOutline(painter, x, y, w, h, themeColor(this, FrameColor, palette));
        return;
    }
    if (lineWidth < 2) {
        qDrawShadePanel(painter, x, y, w, h, palette, sunken, lineWidth, fill);
        return;
    }

    // The fill stays inside the two-pixel frame: a 10 x 10 panel fills 6 x 6.
    if (fill)
        painter->fillRect(x + 2, y + 2, w - 4, h - 4, *fill);
    // The frame is drawn with several pens, so the caller's pen is kept and put back at the end.
    const QPen pen = painter->pen();
    // Last column and row inside the panel: x = 0 and w = 10 give 9. The lines below include both
    // end points.
    const int right = x + w - 1;
    const int bottom = y + h - 1;

    // Outer dark line. Each side stops two pixels short of the corner, and the single point one
    // pixel in on both axes joins neighbouring sides diagonally.
    painter->setPen(palette.color(QPalette::Dark));
    painter->drawLine(x, y + 2, x, bottom - 2);
    painter->drawLine(x + 2, y, right - 2, y);
    painter->drawLine(right, y + 2, right, bottom - 2);
    painter->drawLine(x + 2, bottom, right - 2, bottom);
    painter->drawPoint(x + 1, y + 1);
    painter->drawPoint(x + 1, bottom - 1);
    painter->drawPoint(right - 1, y + 1);
    painter->drawPoint(right - 1, bottom - 1);

    // Inner bevel, top and left. Swapping Light and Mid between this pair and the bottom and right
    // pair is the whole difference between raised and sunken.
    painter->setPen(palette.color(sunken ? QPalette::Mid : QPalette::Light));
    painter->drawLine(x + 1, y + 2, x + 1, bottom - 2);
    painter->drawLine(x + 2, y + 1, right - 2, y + 1);

    painter->setPen(palette.color(sunken ? QPalette::Light : QPalette::Mid));
    painter->drawLine(right - 1, y + 2, right - 1, bottom - 2);
    painter->drawLine(x + 2, bottom - 1, right - 2, bottom - 1);

    // The corners show the background, which rounds the panel.
    painter->setPen(palette.color(QPalette::Window));
    painter->drawLine(x, y, x + 1, y);
    painter->drawLine(x, bottom, x + 1, bottom);
    painter->drawLine(right - 1, y, right, y);
    painter->drawLine(right - 1, bottom, right, bottom);
    painter->drawPoint(x, y + 1);
    painter->drawPoint(x, bottom - 1);
    painter->drawPoint(right, y + 1);
    painter->drawPoint(right, bottom - 1);

    painter->setPen(pen);
}

// Draws an outline only; the line width and the fill are ignored. This drawOutline overload paints
// with the painter's current brush inside, so a caller that wants the interior untouched must hold
// no brush.
void VxStyle::drawPopupPanel(QPainter *painter, int x, int y, int w, int h, const QPalette &palette,
                             int, const QBrush *) const
{
    drawOutline(painter, x, y, w, h, themeColor(this, PopupFrameColor, palette));
}

QSize VxStyle::exclusiveIndicatorSize() const
{
    return QSize(14, 14);
}

// Frames 0 to 3 are the looks of the unselected button, 4 to 7 those of the selected one. Selected
// and pressed gives 4 + 2 = 6, which starts at strip row 78.
void VxStyle::drawExclusiveIndicator(QPainter *painter, int x, int y, int w, int h,
                                     const QPalette &palette, bool on, bool down,
                                     bool enabled) const
{
    const int frame = (on ? 4 : 0) + indicatorLookOffset(down, enabled);
    drawIndicatorFrame(painter, x, y, w, h, palette, slotImage(this, StyleImages::RadioButton),
                       frame);
}

QSize VxStyle::indicatorSize() const
{
    return QSize(14, 14);
}

// The strip holds three groups of four looks: unchecked from 0, checked from 4, partially checked
// from 8. Partially checked and disabled gives 8 + 3 = 11, the last frame used.
void VxStyle::drawIndicator(QPainter *painter, int x, int y, int w, int h, const QPalette &palette,
                            Qt::CheckState state, bool down, bool enabled) const
{
    int base = 0;
    if (state == Qt::Checked)
        base = 4;
    else if (state == Qt::PartiallyChecked)
        base = 8;
    drawIndicatorFrame(painter, x, y, w, h, palette, slotImage(this, StyleImages::CheckBox),
                       base + indicatorLookOffset(down, enabled));
}

// Paints in layers: the outline with its Base interior covers the whole box, so it has to come
// first; the button face and then the glyph go on top.
void VxStyle::drawComboButton(QPainter *painter, int x, int y, int w, int h,
                              const QPalette &palette, bool sunken, bool, bool enabled,
                              const QBrush *) const
{
    drawOutline(painter, x, y, w, h, themeColor(this, FrameColor, palette),
                palette.color(QPalette::Base));

    // For a box at 0, 0 of 100 x 20 this spans columns 81 to 97 and rows 2 to 17.
    const QRect button = comboArrowRect(x, y, w, h);
    // Disabled wins over sunken. The same index selects the look in both the face strip and the
    // glyph strip, so the two strips must order their looks alike.
    int frame = 0;
    if (!enabled)
        frame = comboDisabled;
    else if (sunken)
        frame = comboPressed;
    const QPixmap face = generateButton(button.size(), slotImage(this, StyleImages::ComboButton),
                                        frame, comboFrames, comboBorder, comboBorder, comboBorder,
                                        comboBorder, nullptr);
    if (!face.isNull())
        painter->drawPixmap(button.topLeft(), face);

    const QImage &glyph = slotImage(this, StyleImages::ComboButtonGlyph);
    if (glyph.isNull())
        return;
    // The glyph strip is divided by its own height, so its looks can have any size; the chosen one
    // is centred on the button and not scaled. It is drawn even when no face could be made.
    const int glyphHeight = glyph.height() / comboFrames;
    const QPoint centre = button.center();
    painter->drawImage(QPoint(centre.x() - glyph.width() / 2, centre.y() - glyphHeight / 2), glyph,
                       QRect(0, frame * glyphHeight, glyph.width(), glyphHeight));
}

// The area left of the arrow button, inset two pixels from the outline. At x = 0 and w = 100 it
// ends at column 80, just before the button that comboArrowRect starts at 81. Change the two
// together, or they will overlap or leave a gap.
QRect VxStyle::comboButtonRect(int x, int y, int w, int h) const
{
    return QRect(QPoint(x + 2, y + 2), QPoint(x + w - 20, y + h - 3));
}

QRect VxStyle::comboButtonFocusRect(int x, int y, int w, int h) const
{
    return comboButtonRect(x, y, w, h);
}

// A flat button is just filled with the Button brush, whatever its state. Otherwise the first
// match decides: disabled, then pressed or on, then default, then normal. A pressed default button
// therefore shows the pressed look.
void VxStyle::drawPushButton(const QStyleOptionButton *button, QPainter *painter) const
{
    const QRect r = button->rect;
    if (button->features & QStyleOptionButton::Flat) {
        painter->fillRect(r, button->palette.button());
        return;
    }
    int frame = buttonNormal;
    if (!(button->state & State_Enabled))
        frame = buttonDisabled;
    else if (button->state & (State_Sunken | State_On))
        frame = buttonPressed;
    else if (button->features & QStyleOptionButton::DefaultButton)
        frame = buttonDefault;
    const QPixmap face = generateButton(r.size(), slotImage(this, StyleImages::Button), frame,
                                        buttonFrames, 8, 8, 9, 9, nullptr);
    if (!face.isNull())
        painter->drawPixmap(r.topLeft(), face);
}

// Contents do not move when a button is pressed. Both outputs are always written, so callers need
// not initialise them.
void VxStyle::getButtonShift(int &x, int &y) const
{
    x = 0;
    y = 0;
}

int VxStyle::defaultFrameWidth() const
{
    return 1;
}

// Draws the shape of one tab, without its label. North and south tabs are painted here; a selected
// tab is filled over the edge it shares with the page, while an unselected one is drawn smaller
// and keeps the line there. The pen is left changed on return.
void VxStyle::drawTab(QPainter *painter, const QStyleOptionTab *tab, const QWidget *tabBar) const
{
    const bool selected = tab->state & State_Selected;
    const QPalette &palette = tab->palette;
    // Inclusive edges. The unselected branches move them inward, and the outline drawn after the
    // branch follows the moved values.
    int x1 = tab->rect.left();
    int y1 = tab->rect.top();
    int x2 = tab->rect.right();
    int y2 = tab->rect.bottom();

    switch (tab->shape) {
    case QTabBar::RoundedNorth:
        painter->setPen(palette.color(QPalette::Light));
        // The page's top line is drawn first at full width. The selected fill reaches down to y2
        // and covers it between the tab's sides; the unselected fill stops at y2 - 1 and leaves it
        // visible.
        painter->drawLine(x1, y2, x2, y2);
        if (x1 == 0 && tabBar)
            painter->drawPoint(0, tabBar->height() - 1);
        if (selected) {
            painter->setPen(palette.color(QPalette::Window));
            painter->drawLine(x1 + 2, y1 + 1, x2 - 2, y1 + 1);
            painter->fillRect(QRect(QPoint(x1 + 1, y1 + 2), QPoint(x2 - 1, y2)),
                              palette.brush(QPalette::Window));
        } else {
            // An unselected tab is two pixels narrower on each side and two pixels lower; y2
            // stays, so it still stands on the line.
            x1 += 2;
            y1 += 2;
            x2 -= 2;
            painter->setPen(palette.color(QPalette::Button));
            painter->drawLine(x1 + 2, y1 + 1, x2 - 2, y1 + 1);
            painter->fillRect(QRect(QPoint(x1 + 1, y1 + 2), QPoint(x2 - 1, y2 - 1)),
                              palette.brush(QPalette::Button));
            // The lower half darkens toward the page.
            const int n = (y2 - y1 + 1) / 2;
            const QColor button = palette.color(QPalette::Button);
            int factor = 100;
            // The factor compounds in integer steps: with n = 10 it goes 101, 104, 108 and on. The
            // rows run from y2 - n + 1 to y2 - 1, so the line at y2 is not overpainted.
            for (int i = 1; i < n; ++i) {
                factor = factor * (100 + (15 * i) / n) / 100;
                painter->setPen(button.darker(factor));
                painter->drawLine(x1 + 1, y2 - n + i, x2 - 1, y2 - n + i);
            }
        }
        painter->setPen(palette.color(QPalette::Light));
        painter->drawLine(x1, y2 - 1, x1, y1 + 2);
        painter->drawPoint(x1 + 1, y1 + 1);
        painter->drawLine(x1 + 2, y1, x2 - 2, y1);
        painter->setPen(palette.color(QPalette::Dark));
        painter->drawPoint(x2 - 1, y1 + 1);
        painter->drawLine(x2, y1 + 2, x2, y2 - 1);
        break;

    case QTabBar::RoundedSouth:
        if (selected) {
            painter->setPen(palette.color(QPalette::Window));
            painter->drawLine(x1 + 2, y2 - 1, x2 - 2, y2 - 1);
            painter->fillRect(QRect(QPoint(x1 + 1, y1), QPoint(x2 - 1, y2 - 2)),
                              palette.brush(QPalette::Active, QPalette::Window));
        } else {
            painter->setPen(palette.color(QPalette::Dark));
            // Drawn before the inset so that the line along the page spans the tab's full width.
            // The selected branch omits it and fills from y1, which opens the tab to the page.
            painter->drawLine(x1, y1, x2, y1);
            x1 += 2;
            x2 -= 2;
            y2 -= 2;
            painter->setPen(palette.color(QPalette::Button));
            painter->drawLine(x1 + 2, y2 - 1, x2 - 2, y2 - 1);
            painter->fillRect(QRect(QPoint(x1 + 1, y1 + 1), QPoint(x2 - 1, y2 - 2)),
                              palette.brush(QPalette::Active, QPalette::Button));
        }
        painter->setPen(palette.color(QPalette::Dark));
        painter->drawLine(x2, y1, x2, y2 - 2);
        painter->drawPoint(x2 - 1, y2 - 1);
        painter->drawLine(x2 - 2, y2, x1 + 2, y2);
        painter->setPen(palette.color(QPalette::Light));
        painter->drawLine(x1, y1 + 1, x1, y2 - 2);
        painter->drawPoint(x1 + 1, y2 - 1);
        if (x1 == 0)
            painter->drawPoint(0, 0);
        break;

    default:
        // The explicit base-class call handles the remaining shapes without entering any
        // drawControl override of this class again.
        QProxyStyle::drawControl(CE_TabBarTabShape, tab, painter, tabBar);
        break;
    }
}

// Splits the handle into a flat Mid body and a raised strip three pixels thick at its far end. A
// horizontal handle 10 wide at x = 0 has its body in columns 1 to 5 and the strip in 6 to 8, which
// leaves a one-pixel margin on both sides.
void VxStyle::drawToolBarHandle(QPainter *painter, const QRect &r, Qt::Orientation orientation,
                                bool, const QPalette &palette, bool) const
{
    painter->save();
    painter->setPen(palette.color(QPalette::Mid));
    painter->setBrush(palette.brush(QPalette::Mid));
    QRect body;
    QRect edge;
    if (orientation == Qt::Horizontal) {
        body = QRect(r.x() + 1, r.y() + 1, r.width() - 5, r.height() - 2);
        edge = QRect(body.right() + 1, body.y(), 3, body.height());
    } else {
        body = QRect(r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 5);
        edge = QRect(body.x(), body.bottom() + 1, body.width(), 3);
    }
    // A handle of 5 pixels or less along its length leaves no body. The rectangle is reduced by
    // one because a one-pixel pen makes drawRect cover one more column and row.
    if (body.isValid())
        painter->drawRect(body.adjusted(0, 0, -1, -1));
    qDrawShadePanel(painter, edge, palette, false, 1, nullptr);
    painter->restore();
}

void VxStyle::drawMenuBarItem(QPainter *painter, int x, int y, int w, int h, const QAction *item,
                              const QPalette &palette, bool enabled, bool active) const
{
    // Filled before the null check, so a call without an item still paints the background. The
    // fill reaches one pixel beyond the item on every side.
    painter->fillRect(x - 1, y - 1, w + 2, h + 2,
                      palette.color(active ? QPalette::Highlight : QPalette::Button));
    if (!item)
        return;
    const QRect r(x, y, w, h);
    constexpr int flags =
            Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine | Qt::TextDontClip;
    // The icon is used only when there is no text; an item with both shows its text alone.
    if (item->text().isEmpty() && !item->icon().isNull()) {
        const int extent = proxy()->pixelMetric(PM_SmallIconSize);
        const QPixmap pixmap = item->icon().pixmap(QSize(extent, extent),
                                                   enabled ? QIcon::Normal : QIcon::Disabled);
        proxy()->drawItemPixmap(painter, r, flags, pixmap);
        return;
    }
    proxy()->drawItemText(painter, r, flags, palette, enabled, item->text(),
                          active ? QPalette::HighlightedText : QPalette::ButtonText);
}
