// Painting of the tab bar. Every piece is drawn into the scratch image as part
// of a horizontal strip whose baseline (the side meeting the pages) is at the
// bottom, then copied to the widget turned for the bar's position.

#include "vxtabbar.h"
#include "vxtabbar_p.h"

#include <QtGui/qpainter.h>
#include <QtWidgets/qdrawutil.h>
#include <QtWidgets/qstyle.h>

#include <algorithm>

namespace {

struct LineColours
{
    QColor start; // left edge of a tab
    QColor end;   // right edge of a tab
    QColor top;
    QColor base;
};

LineColours stripColours(const QPalette &pal, QPalette::ColorGroup g, VxTabBar::TabPosition pos)
{
    const QColor light = pal.color(g, QPalette::Light);
    const QColor dark = pal.color(g, QPalette::Dark);
    const bool lightTop = pos == VxTabBar::Top || pos == VxTabBar::Left;
    return { light, dark, lightTop ? light : dark, lightTop ? light : dark };
}

LineColours tabColours(const QPalette &pal, QPalette::ColorGroup g, VxTabBar::TabPosition pos)
{
    const QColor light = pal.color(g, QPalette::Light);
    const QColor dark = pal.color(g, QPalette::Dark);
    switch (pos) {
    case VxTabBar::Top:
        return { light, dark, light, light };
    case VxTabBar::Bottom:
        return { light, dark, dark, dark };
    case VxTabBar::Left:
        // The tab image is turned by -90 degrees, so its left edge ends up at the far end.
        return { dark, light, light, light };
    case VxTabBar::Right:
        break;
    }
    return { light, dark, dark, dark };
}

// Maps strip coordinates of the scratch image (source x sx shown at strip
// position dpos) to the widget, for the margin, torn edge and button area.
// Continuous coordinates, so that pixel squares map onto pixel squares.
QTransform pieceTransform(VxTabBar::TabPosition pos, int ph, int dpos, int sx)
{
    const int shift = dpos - sx;
    switch (pos) {
    case VxTabBar::Top:
        break;
    case VxTabBar::Bottom:
        return QTransform(1, 0, 0, -1, shift, ph); // mirrored top to bottom
    case VxTabBar::Left:
        return QTransform(0, 1, 1, 0, 0, shift); // (x, y) lands at (y, x)
    case VxTabBar::Right:
        return QTransform(0, 1, -1, 0, ph, shift); // (x, y) lands at (ph-1-y, x)
    }
    return QTransform::fromTranslate(shift, 0);
}

// The same for a tab image copied to [dpos, dpos + len). At Bottom the tab is
// drawn mirrored already; at Left it is turned by -90 degrees, so it reads from
// the bottom of its slot and its source offset counts from its far end.
QTransform tabTransform(VxTabBar::TabPosition pos, int ph, int dpos, int drawLength, int sx)
{
    switch (pos) {
    case VxTabBar::Top:
    case VxTabBar::Bottom:
        break;
    case VxTabBar::Left:
        return QTransform(0, -1, 1, 0, 0, dpos + drawLength + sx);
    case VxTabBar::Right:
        return QTransform(0, 1, -1, 0, ph, dpos - sx);
    }
    return QTransform::fromTranslate(dpos - sx, 0);
}

// Draws the strip's pieces other than the tabs (the leading margin, the tail,
// the torn edge before the buttons and the button area) into the scratch image
// and copies each, turned, onto the widget.
class StripPainter
{
public:
    StripPainter(QWidget *bar, VxTabBarPrivate *d, QPalette::ColorGroup group, int stripLength,
                 int limit)
        : d(d), wp(bar), sp(&d->scratch), pal(bar->palette()), group(group),
          enabled(bar->isEnabled()), pos(d->position), ph(d->scratch.height()),
          length(stripLength), limit(limit)
    {
        background = pal.color(group, QPalette::Window);
        barBackground = d->flat ? background.lighter(150) : background;
        lines = stripColours(pal, group, pos);
        // Pieces are copied, not blended: the widget has no background to blend onto.
        wp.setCompositionMode(QPainter::CompositionMode_Source);
        sp.setFont(bar->font());
        sp.setPen(pal.color(group, QPalette::WindowText));
        sp.setBackground(background);
    }

    int leadingMargin(int startPos);
    void tab(int drawPos, int drawLength, int length, int cut);
    void tail(int x);
    void tornEdge(bool torn, bool afterCurrent);
    void buttons(int count);

    VxTabBarPrivate *const d;
    QPainter wp; // on the widget
    QPainter sp; // on the scratch image
    const QPalette pal;
    const QPalette::ColorGroup group;
    const bool enabled;
    const VxTabBar::TabPosition pos;
    const int ph;
    const int length;
    const int limit;
    QColor background;
    QColor barBackground;
    LineColours lines;

private:
    QColor role(QPalette::ColorRole r) const { return pal.color(group, r); }
    void line(const QColor &c, int x1, int y1, int x2, int y2)
    {
        sp.setPen(c);
        sp.drawLine(x1, y1, x2, y2);
    }
    // The wave pattern from (x, y) down the strip, once for every 12 px that fit.
    void wave(const QColor &c, int x, int y)
    {
        sp.setPen(c);
        for (int k = 0; 6 + 12 * k < ph; ++k) {
            sp.drawPoints(d->wave.translated(x, y + 12 * k));
        }
    }
    void copyPiece(int dpos, int pieceLength)
    {
        wp.setTransform(pieceTransform(pos, ph, dpos, 0));
        const QRectF source(0, 0, pieceLength, ph);
        wp.drawImage(source, d->scratch, source);
    }
};

// Returns the margin's length.
int StripPainter::leadingMargin(int startPos)
{
    int margin;
    if (d->isHiddenLeft()) {
        // The torn end of the tab scrolled off before; the current tab covers 2 px
        // of it, when it is drawn first (no tab is drawn while neither is set).
        margin = d->currentId != -1 && d->currentId == d->firstVisibleId ? 5 : 7;
        sp.fillRect(0, 0, margin, ph, barBackground);
        wave(role(QPalette::Light), 0, 6);
        if (!d->flat) {
            line(lines.top, 1, 5, margin - 1, 5);
            line(lines.end, margin - 1, 5, margin - 1, ph - 2);
        }
        line(lines.base, 0, ph - 1, margin - 1, ph - 1);
    } else {
        margin = startPos;
        sp.fillRect(0, 0, margin, ph, barBackground);
        line(lines.base, 0, ph - 1, margin - 1, ph - 1);
    }
    if (margin > 0) {
        copyPiece(0, margin);
    }
    return margin;
}

// Copies a tab drawn into the scratch image to [drawPos, drawPos + length),
// leaving out the first \a cut pixels of its image.
void StripPainter::tab(int drawPos, int drawLength, int copyLength, int cut)
{
    wp.setTransform(tabTransform(pos, ph, drawPos, drawLength, cut));
    const QRectF source(pos == VxTabBar::Left ? drawLength + cut - copyLength : cut, 0,
                        copyLength, ph);
    wp.drawImage(source, d->scratch, source);
}

// From the last tab drawn to the limit, directly on the widget.
void StripPainter::tail(int x)
{
    if (x < limit) {
        wp.setTransform(pieceTransform(pos, ph, x, 0));
        wp.fillRect(0, 0, limit - x, ph, barBackground);
        wp.fillRect(0, ph - 1, limit - x, 1, lines.base);
    }
}

// The 5 px at the limit: a dark wavy edge where a tab is cut off.
void StripPainter::tornEdge(bool torn, bool afterCurrent)
{
    const QColor dark = role(QPalette::Dark);
    if (torn && afterCurrent) {
        // The current tab reaches into the edge; its face shows from row 3 down.
        sp.fillRect(0, 0, 5, 3, barBackground);
        sp.fillRect(0, 3, 5, ph - 3, background);
        if (!d->flat) {
            line(lines.base, 3, ph - 1, 4, ph - 1);
        }
        wave(dark, 2, 3);
        line(lines.top, 0, 3, 2, 3);
    } else if (torn) {
        sp.fillRect(0, 0, 5, ph, barBackground);
        wave(dark, 2, 5);
        if (!d->flat) {
            line(lines.top, 0, 5, 2, 5);
            line(lines.base, 0, ph - 1, 4, ph - 1);
        }
    } else {
        sp.fillRect(0, 0, 5, ph, barBackground);
        line(lines.base, 0, ph - 1, 5, ph - 1);
    }
    copyPiece(limit, 5);
}

// Scroll arrows and the close button, in an area shaped like a tab with a cut corner.
void StripPainter::buttons(int count)
{
    const int bw = d->buttonsWidth;
    sp.fillRect(0, 0, bw, ph, barBackground);
    if (d->isHiddenLeft() || d->isHiddenRight() || d->closeButton) {
        if (!d->flat) {
            line(lines.end, bw - 1, 3, bw - 1, ph - 1);
            line(lines.top, bw - 2, 3, 5, 3);
            line(lines.top, 5, 3, 3, 5);
            line(lines.start, 3, 5, 3, ph - 1);
            line(lines.base, 3, ph - 1, 0, ph - 1);
        } else {
            line(lines.base, 0, ph - 1, d->scratch.width() - 1, ph - 1);
        }
        const int y0 = (ph - 11) / 2 + 2;
        const int aw = d->arrowWidth;
        const auto shape = [this](bool active) {
            const QColor c = active && enabled ? role(QPalette::WindowText) : role(QPalette::Mid);
            sp.setPen(c);
            sp.setBrush(c);
        };
        // A held button is drawn 1 px further right and down.
        shape(d->isHiddenLeft());
        const int leftShift = d->leftHeld ? 1 : 0;
        sp.drawPolygon(d->leftArrow.translated(10 + leftShift, y0 + leftShift));
        shape(d->isHiddenRight());
        const int rightShift = d->rightHeld ? 1 : 0;
        sp.drawPolygon(d->rightArrow.translated(aw + 15 + rightShift, y0 + rightShift));
        if (d->closeButton) {
            shape(count > 0);
            const int closeShift = d->closeHeld ? 1 : 0;
            sp.drawLines(d->closeCross.translated(2 * aw + 20 + closeShift,
                                                  y0 + (d->u + 1) / 2 + closeShift));
        }
        sp.setBrush(Qt::NoBrush);
    } else {
        // Nothing to scroll and no close button: the area keeps its length, without arrows.
        line(lines.base, 0, ph - 1, bw - 1, ph - 1);
    }
    copyPiece(length - bw, bw);
}

} // namespace

void VxTabBar::paintEvent(QPaintEvent *)
{
    // The strip follows the position even when it changed without a resize.
    d->setScratchHeight(rh());
    const int limit = tabLimit();
    StripPainter strip(this, d.get(), colorGroup(), rw(), limit);

    strip.leadingMargin(startPos());

    // Tabs. The current tab is drawn 2 px wider at either end, over its neighbours,
    // which are drawn 2 px shorter.
    const TabPosition pos = d->position;
    const int current = d->currentId;
    const int prev = prevTab(current, false);
    const int next = tabRect(current).isEmpty() ? -1 : nextTab(current, false);
    int x = startPos();
    bool lastWasCurrent = false;
    const int first = d->indexOf(d->firstVisibleId);
    for (size_t i = first < 0 ? d->tabs.size() : size_t(first); i < d->tabs.size(); ++i) {
        const VxTab *t = d->at(i);
        int drawPos = x;
        int drawLength = t->width;
        if (t->id == current) {
            drawPos = x - CurrentTabOverhang;
            drawLength = currentTabWidth(t->width);
        } else if (t->id == prev || t->id == next) {
            drawLength = t->width - 2;
            if (t->id == next) {
                drawPos = x + 2;
            }
        }
        strip.sp.fillRect(d->scratch.rect(), strip.barBackground);
        QPalette tabPalette = strip.pal;
        tabPalette.setCurrentColorGroup(t->enabled ? strip.group : QPalette::Disabled);
        drawTab(strip.sp, tabPalette, t);

        const int length = std::min(drawLength, limit - drawPos);
        if (length > 0) {
            // The part under the current tab is left out: the start of the next
            // tab, or at Left, where images are turned, the start of the previous one.
            const int cut = (pos == Left ? t->id == prev : t->id == next) ? 2 : 0;
            strip.tab(drawPos, drawLength, length, cut);
        }
        lastWasCurrent = t->id == current;
        x += t->width;
        if (x > (lastWasCurrent ? limit - 2 : limit)) {
            break;
        }
    }

    strip.tail(lastWasCurrent ? x + 2 : x);
    strip.tornEdge(tabRect(lastTab(false)).right() >= limit, lastWasCurrent);
    strip.buttons(count());
}

void VxTabBar::drawTab(QPainter &p, const QPalette &pal, const VxTab *t)
{
    const QPalette::ColorGroup group = pal.currentColorGroup();
    const bool enabledLook = t->enabled && isEnabled();
    const bool current = t->id == d->currentId;
    const int w = t->width + (current ? 4 : 0);
    const int top = current ? 3 : 5; // the current tab rises 2 px higher
    const int ph = d->scratch.height();
    const QRect area(0, 0, d->scratch.width(), ph);
    const LineColours colours = tabColours(pal, group, d->position);
    const QColor background = pal.color(group, QPalette::Window);

    // At Bottom the frame hangs from the top of the strip: mirrored row by row.
    const bool mirror = d->position == Bottom;
    const auto rowOf = [&](int y) { return mirror ? ph - 1 - y : y; };
    const auto line = [&](const QColor &c, int x1, int y1, int x2, int y2) {
        p.setPen(c);
        p.drawLine(x1, rowOf(y1), x2, rowOf(y2));
    };
    const auto fill = [&](QRect r, const QColor &c) {
        r &= area;
        if (mirror) {
            r.moveTop(ph - r.y() - r.height());
        }
        p.fillRect(r, c);
    };

    p.save();
    int x0 = 3;
    if (d->flat && !current) {
        fill(QRect(0, top, w, ph), background.lighter(150));
        const int separator = d->position == Left ? 0 : w - 1;
        line(pal.color(group, QPalette::Midlight).darker(120), separator, top, separator, ph - 2);
    } else {
        fill(QRect(0, top, w, ph), background);
        line(colours.top, w - 1, top, 0, top);
        line(colours.start, 0, top, 0, ph - 1);
        line(colours.end, w - 1, ph - 1, w - 1, top);
        if (d->grip) {
            // Mirrored as a whole, so that the ends of the shading turn with the frame;
            // aliased lines, unlike fills, map row for row through y -> ph - 1 - y.
            if (mirror) {
                p.setTransform(QTransform(1, 0, 0, -1, 0, ph - 1));
            }
            qDrawShadeLine(&p, 6, top + 3, 6, ph - 3, pal, false, 1, 0);
            qDrawShadeLine(&p, 9, top + 3, 9, ph - 3, pal, false, 1, 0);
            p.resetTransform();
            x0 = 12;
        }
    }
    if (!current) {
        // The current tab has no baseline: it opens into the page.
        line(colours.base, 0, ph - 1, w - 1, ph - 1);
    }
    p.restore();

    p.save();
    if (mirror) {
        p.translate(0, -3);
    }
    if (d->icons && !t->icon.isNull()) {
        x0 += 2;
        const QIcon::Mode mode = !enabledLook ? QIcon::Disabled
                                              : (current ? QIcon::Active : QIcon::Normal);
        const QPixmap pm = VxTabBarPaint::smallPixmap(t->icon, mode);
        p.drawPixmap(x0, (ph - pm.height() + 4) / 2, pm);
        x0 += pm.width();
    }
    x0 += 3;
    if (current && d->boldCurrent) {
        QFont bold = font();
        bold.setWeight(QFont::Bold);
        p.setFont(bold);
    }
    QPalette labelPalette = pal;
    if (!current) {
        labelPalette.setColor(group, QPalette::WindowText,
                              pal.color(group, QPalette::Dark).darker(200));
    }
    const int tw = p.fontMetrics().horizontalAdvance(clearString(t->label));
    style()->drawItemText(&p, QRect(x0, top, tw + 1, ph - 5 - top),
                          Qt::AlignLeft | Qt::AlignBottom | Qt::TextShowMnemonic, labelPalette,
                          enabledLook, t->label, QPalette::WindowText);
    if (enabledLook && current && hasFocus()) {
        p.setPen(pal.color(group, QPalette::Mid));
        p.setBrush(Qt::NoBrush);
        p.drawRect(x0 - 2, top + 3, tw + 4, ph - top - 6); // outline tw + 5 by ph - top - 5
    }
    p.restore();
}
