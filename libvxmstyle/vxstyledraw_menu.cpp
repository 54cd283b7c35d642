// Popup-menu items.

#include "vxstyle.h"
#include "vxstyledraw_p.h"

#include "imagetransform.h"

#include <QtGui/qpolygon.h>
#include <QtWidgets/qmenu.h>
#include <QtWidgets/qstyleoption.h>

using namespace VxStyleDraw;

namespace {

// The check column is at least this wide, whatever the icons.
constexpr int minimumCheckColumn = 24;
constexpr int textGap = 5;
constexpr int separatorWidth = 10;
constexpr int arrowOrTabWidth = 12;
constexpr int itemMarginWidth = 14;
constexpr int accelGap = 16;

// With TextShowMnemonic an ampersand in the text underlines the next character instead of being
// drawn.
constexpr int textFlags =
        Qt::TextSingleLine | Qt::TextDontClip | Qt::AlignVCenter | Qt::TextShowMnemonic;

// An icon column of up to 20 gives the minimum: 16 + 4 = 20 is raised to 24, while 22 gives 26.
int checkColumnWidth(int maxpmw)
{
    return qMax(maxpmw + 4, minimumCheckColumn);
}

// Reads through the pointer, so a null item has to be ruled out first.
bool isSeparator(const QStyleOptionMenuItem *item)
{
    return item->menuItemType == QStyleOptionMenuItem::Separator;
}

// The shape's points are offsets from the centre. The line is not closed, so a shape must repeat
// its first point if it needs that edge.
void drawPolylineAround(QPainter *painter, const QPoint &centre, const QPolygon &shape)
{
    painter->drawPolyline(shape.translated(centre));
}

} // namespace

void VxStyle::polishPopupMenu(QWidget *popup)
{
    // Makes the popup receive mouse moves while no button is held.
    popup->setMouseTracking(true);
}

// Width needed besides the text itself. A plain item with maxpmw = 16 gives 8 + 22 + 14 = 44, and
// a submenu arrow or a tab makes it 56. An item with both gets the 12 only once. The item must not
// be null.
int VxStyle::extraPopupMenuItemWidth(bool, int maxpmw, const QStyleOptionMenuItem *item,
                                     const QFontMetrics &) const
{
    int w = isSeparator(item) ? separatorWidth : 0;
    if (item->text.contains(QLatin1Char('\t'))
        || item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        w += arrowOrTabWidth;
    }
    if (maxpmw < minimumCheckColumn)
        w += minimumCheckColumn - maxpmw;
    if (maxpmw != 0)
        w += maxpmw + 6;
    return w + itemMarginWidth;
}

// A separator is 3 high. With a font height of 16, a text item gives 16 + 8 + 1 = 25; an icon 22
// high raises that to 22 + 4 + 1 = 27.
int VxStyle::popupMenuItemHeight(bool, const QStyleOptionMenuItem *item,
                                 const QFontMetrics &fontMetrics) const
{
    if (isSeparator(item))
        return 2 + 1;
    // The small normal pixmap, the one an enabled item draws. An action with an
    // icon and no text is the item that shows only a pixmap.
    const QPixmap icon = item->icon.isNull() ? QPixmap() : IconSetPixmap(&item->icon, true);
    int h = item->text.isEmpty() && !icon.isNull() ? icon.height() + 4 : fontMetrics.height() + 8;
    if (!icon.isNull() && icon.height() + 4 >= h)
        h = icon.height() + 4;
    return h + 1;
}

// Paints in layers, each over the last: column backgrounds, active highlight, check box, icon or
// check mark, text, submenu arrow. A null item yields just the empty row.
void VxStyle::drawPopupMenuItem(QPainter *painter, bool, int maxpmw, int tab,
                                const QStyleOptionMenuItem *item, const QPalette &palette,
                                bool active, bool enabled, int x, int y, int w, int h) const
{
    const QPalette::ColorGroup cg = QPalette::Active;
    const int c = checkColumnWidth(maxpmw);
    // Square of side c - 4, centred vertically in the row. With h = 25 and c = 24 it is 20 x 20
    // and starts at y + 2.
    const QRect checkBox(x + 2, y + (h + 4 - c) / 2, c - 4, c - 4);
    const int textX = x + c + textGap;
    // What remains for the label after the check column, the gap and the tab column: w = 200, c =
    // 24 and tab = 40 leave 132.
    const int textWidth = w - (c + textGap) - tab + 1;

    painter->fillRect(x, y, c, h, palette.brush(cg, QPalette::Window));
    painter->fillRect(x + c, y, w - c, h, menuItemFill);
    if (!item)
        return;

    const QPen pen = painter->pen();
    if (isSeparator(item)) {
        painter->setPen(menuSeparator);
        painter->drawLine(x + c + 8, y + h / 2, x + w, y + h / 2);
        painter->setPen(pen);
        return;
    }

    const bool checked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
    // A disabled item gets no highlight even when it is active. The highlight spans the check
    // column too, so it must precede the check box.
    if (active && enabled) {
        drawOutline(painter, x + 1, y + 1, w - 2, h - 2,
                    themeColor(this, ActiveItemOutline, palette),
                    themeColor(this, ActiveItemFill, palette));
    }
    if (checked) {
        const QColor outline = themeColor(this, ActiveItemOutline, palette);
        if (enabled) {
            drawOutline(painter, checkBox.x(), checkBox.y(), checkBox.width(), checkBox.height(),
                        outline, themeColor(this, CheckedItemFill, palette));
        } else {
            drawOutline(painter, checkBox.x(), checkBox.y(), checkBox.width(), checkBox.height(),
                        outline);
        }
    } else if (!active) {
        // Replaces the Window fill of the check column for plain rows. Active rows skip this,
        // since it would erase the left part of the highlight.
        painter->fillRect(x, y, c, h, palette.brush(cg, QPalette::Button));
    }

    const QPixmap icon = item->icon.isNull() ? QPixmap() : IconSetPixmap(&item->icon, enabled);
    if (!icon.isNull()) {
        painter->setPen(palette.color(cg, QPalette::Text));
        const QRect column(x, y, c, h);
        // Device-independent size, so that a high-resolution pixmap is centred by the space it
        // takes on screen.
        const QSize size = icon.deviceIndependentSize().toSize();
        QRect target(QPoint(0, 0), size);
        target.moveCenter(column.center());
        painter->drawPixmap(target.topLeft(), icon);
    } else if (checked) {
        static const QPolygon checkMark(
                { { -3, 0 }, { -1, 2 }, { 3, -2 }, { 3, -1 }, { -1, 3 }, { -3, 1 } });
        painter->setPen(palette.color(cg, enabled ? QPalette::ButtonText : QPalette::Mid));
        drawPolylineAround(painter, checkBox.center(), checkMark);
    }

    const QColor textColor = enabled ? palette.color(cg, QPalette::ButtonText)
                                     : palette.color(QPalette::Disabled, QPalette::Text);
    painter->setPen(textColor);
    QString text = item->text;
    if (!text.isEmpty()) {
        // Text after the first tab goes into its own column, which ends 16 pixels before the right
        // edge. It has to be drawn before truncate cuts it off and leaves the label.
        const qsizetype tabAt = text.indexOf(QLatin1Char('\t'));
        if (tabAt >= 0) {
            painter->drawText(QRect(x + w - tab - accelGap, y + 2, tab, h - 4), textFlags,
                              text.mid(tabAt + 1));
            text.truncate(tabAt);
        }
        painter->drawText(QRect(textX, y + 2, textWidth, h - 4), textFlags, text);
    }

    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        const int d = (h - 4) / 2;
        const QRect square(x + w - d - 8, y + h / 2 - d / 2, d, d);
        // The strokes run down a column of five pixels, then one of three, then to the tip, which
        // gives a solid triangle pointing right.
        static const QPolygon arrow({ { -1, -2 }, { -1, 2 }, { 0, -1 }, { 0, 1 }, { 1, 0 } });
        painter->setPen(palette.color(cg, enabled ? QPalette::ButtonText : QPalette::Mid));
        drawPolylineAround(painter, square.center(), arrow);
    }
    painter->setPen(pen);
}
