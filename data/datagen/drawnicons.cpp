/*
 * Paints small pictures and a splash image from code with QPainter. A request by name is looked up
 * in a table of drawing functions; the one found paints on a transparent square whose painter is
 * scaled so that 16 units span the image, whatever its pixel size. The drawing functions build on
 * a few shared helpers for strokes, squares, pages and text. Most of these leave their pen and
 * brush set on the painter, so a drawing has to set both again before its own shapes. The splash
 * works in pixels and borrows one of the grid drawings under a scale of its own.
 */
#include "drawnicons.h"

#include <QtGui/qbrush.h>
#include <QtGui/qfont.h>
#include <QtGui/qpainter.h>
#include <QtGui/qpainterpath.h>

#include <functional>
#include <map>

// Drawn on a 16-unit grid, in the colours of the icon theme the other
// pictures come from, so they sit beside them. One-unit lines lie on
// half units: crisp at 16 and 32 pixels.

namespace {

namespace colour {
const QColor butter(0xED, 0xD4, 0x00), butterDark(0xC4, 0xA0, 0x00);
const QColor green(0x8A, 0xE2, 0x34), greenDark(0x4E, 0x9A, 0x06);
const QColor sky(0x72, 0x9F, 0xCF), blue(0x34, 0x65, 0xA4), blueDark(0x20, 0x4A, 0x87);
const QColor red(0xCC, 0x00, 0x00), redDark(0xA4, 0x00, 0x00);
const QColor chocolate(0xE9, 0xB9, 0x6E);
// The greys run from light to dark as the number rises: low ones fill paper and highlights, high
// ones draw outlines and text.
const QColor alu1(0xEE, 0xEE, 0xEC), alu2(0xD3, 0xD7, 0xCF), alu3(0xBA, 0xBD, 0xB6);
const QColor alu4(0x88, 0x8A, 0x85), alu5(0x55, 0x57, 0x53), alu6(0x2E, 0x34, 0x36);
}

QPen pen(const QColor &c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void line(QPainter &p, QPointF a, QPointF b, const QColor &c, qreal width)
{
    p.setPen(pen(c, width));
    p.drawLine(a, b);
}

void square(QPainter &p, const QRectF &r, const QColor &fill)
{
    // Without a pen the fill covers exactly the given rectangle; an outline would add half its
    // width on every side.
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(r);
}

void page(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, colour::alu1);
    p.setPen(pen(colour::alu4, 1));
    p.setBrush(g);
    p.drawRect(r);
}

// Draws centred bold text. The size is given in grid units and turned into whole device pixels: in
// a 32-pixel icon the scale is 2, so 7.5 becomes 15. Taking the scale from m11 holds for an even
// scale without rotation.
void text(QPainter &p, const QRectF &r, const QString &s, qreal pixelSize, const QColor &c)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    p.save();
    // Fonts are placed in device pixels, so undo the grid's scale for them.
    const qreal s2 = p.transform().m11();
    f.setPixelSize(qMax(1, qRound(pixelSize * s2)));
    // Mapped while the grid transform is still in force; after the reset below, the rectangle
    // would land in the wrong place.
    const QRectF device = p.transform().mapRect(r);
    p.resetTransform();
    p.setFont(f);
    p.setPen(c);
    p.drawText(device, Qt::AlignCenter, s);
    p.restore();
}

void tick(QPainter &p)
{
    QPainterPath path;
    path.moveTo(3, 8.5);
    path.lineTo(6.5, 12);
    path.lineTo(13, 4.5);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice, 3.6 wide in dark green and then 1.6 wide in light green,
    // which leaves a dark rim one unit wide on both sides.
    p.setPen(pen(colour::greenDark, 3.6));
    p.drawPath(path);
    p.setPen(pen(colour::green, 1.6));
    p.drawPath(path);
}

// Also painted by drawnSplash at three times the size, so it must stay in grid units and not rely
// on the image's dimensions.
void logo(QPainter &p)
{
    QLinearGradient g(0, 1, 0, 15);
    g.setColorAt(0, colour::sky);
    g.setColorAt(1, colour::blueDark);
    p.setPen(pen(colour::blueDark, 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    QPainterPath v;
    v.moveTo(4.5, 4.5);
    v.lineTo(8, 11.5);
    v.lineTo(11.5, 4.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(Qt::white, 2));
    p.drawPath(v);
}

void magnifier(QPainter &p, bool plus)
{
    // The handle goes first so that the lens painted afterwards hides its rounded inner end.
    line(p, QPointF(10.5, 10.5), QPointF(14, 14), colour::alu6, 3);
    // The gradient's centre lies one unit up and left of the lens centre at 6.5, which puts the
    // highlight off the middle.
    QRadialGradient g(5.5, 5.5, 5);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xDC, 0xE8, 0xF5));
    p.setPen(pen(colour::alu5, 1.5));
    p.setBrush(g);
    p.drawEllipse(QPointF(6.5, 6.5), 4.75, 4.75);
    line(p, QPointF(4.5, 6.5), QPointF(8.5, 6.5), colour::blueDark, 1.5);
    if (plus)
        line(p, QPointF(6.5, 4.5), QPointF(6.5, 8.5), colour::blueDark, 1.5);
}

void sortArrow(QPainter &p)
{
    line(p, QPointF(3.5, 1.5), QPointF(3.5, 11), colour::blue, 1.5);
    QPolygonF head;
    // The head starts at 10 while the shaft runs to 11, so the two overlap without a gap. The
    // arrow stays left of 7, leaving the rest to the sort drawings.
    head << QPointF(0.5, 10) << QPointF(6.5, 10) << QPointF(3.5, 14.5);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::blue);
    p.drawPolygon(head);
}

void sortName(QPainter &p)
{
    sortArrow(p);
    text(p, QRectF(7, 0, 9, 8), QStringLiteral("A"), 7.5, colour::alu6);
    text(p, QRectF(7, 8, 9, 8), QStringLiteral("Z"), 7.5, colour::alu6);
}

void sortSize(QPainter &p)
{
    sortArrow(p);
    square(p, QRectF(8, 2, 3, 3), colour::alu4);
    square(p, QRectF(8, 6.5, 5, 3), colour::alu5);
    square(p, QRectF(8, 11, 7.5, 3), colour::alu6);
}

// Draws a clock of radius r around c. Hands and shading scale with r, while stroke widths and the
// centre dot stay nearly fixed. Above a radius of 5 it gets a thicker rim and four hour marks: the
// 6.75 clock has them, the 4 of sortDate would be too crowded.
void clockFace(QPainter &p, QPointF c, qreal r)
{
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, colour::alu2);
    p.setPen(pen(colour::alu5, r > 5 ? 1.2 : 1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    if (r > 5) {
        for (int i = 0; i < 4; ++i) {
            // Each mark is defined at twelve o'clock and turned about the centre in quarter turns.
            // For r = 6.75 it runs from 5.45 to 4.55 units out.
            QTransform t;
            t.translate(c.x(), c.y());
            t.rotate(90 * i);
            line(p, t.map(QPointF(0, -r + 1.3)), t.map(QPointF(0, -r + 2.2)), colour::alu4, 1);
        }
    }
    line(p, c, c + QPointF(0, -r * 0.62), colour::alu6, 1.2);
    line(p, c, c + QPointF(r * 0.5, r * 0.22), colour::alu6, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::red);
    p.drawEllipse(c, 0.9, 0.9);
}

void sortDate(QPainter &p)
{
    sortArrow(p);
    clockFace(p, QPointF(11.5, 8), 4);
}

void listPage(QPainter &p, bool columns)
{
    page(p, QRectF(1.5, 1.5, 13, 13));
    for (int row = 0; row < 3; ++row) {
        // Rows start at 4, 7.5 and 11. The bullets are two units high and begin half a unit
        // earlier, which centres the one-unit text line on them.
        const qreal y = 4 + row * 3.5;
        if (columns) {
            for (int col = 0; col < 2; ++col) {
                // Columns start at 3 and 9; the second one's text ends at 14, just where the
                // page's border begins.
                const qreal x = 3 + col * 6;
                square(p, QRectF(x, y - 0.5, 2, 2), colour::blue);
                square(p, QRectF(x + 2.5, y, 2.5, 1), colour::alu5);
            }
        } else {
            square(p, QRectF(3, y - 0.5, 2, 2), colour::blue);
            square(p, QRectF(6, y, 7, 1), colour::alu5);
        }
    }
}

// The colour action paints its current colour into the bottom-right corner
// (6 x 4 of 16), so the glyphs keep clear of it.
void swatch(QPainter &p, const QColor &fill)
{
    p.setPen(pen(colour::alu5, 1));
    p.setBrush(fill);
    // With its one-unit outline this covers 10 to 16 across and 12 to 16 down, exactly the
    // reserved corner.
    p.drawRect(QRectF(10.5, 12.5, 5, 3));
}

void colorText(QPainter &p)
{
    text(p, QRectF(0, 0, 11, 13), QStringLiteral("A"), 12, colour::alu6);
    swatch(p, Qt::black);
}

void colorLine(QPainter &p)
{
    // A pencil, point down-left.
    QTransform t;
    t.translate(5.5, 6.5);
    t.rotate(45);
    p.save();
    // Passing true combines the rotation with the grid scale; replacing the transform would draw
    // the pencil in raw pixels. The tip at (0, 5.5) ends up near (1.6, 10.4).
    p.setTransform(t, true);
    p.setPen(pen(colour::butterDark, 1));
    p.setBrush(colour::butter);
    p.drawRect(QRectF(-1.75, -6, 3.5, 8));
    QPolygonF tip;
    tip << QPointF(-1.75, 2) << QPointF(1.75, 2) << QPointF(0, 5.5);
    p.setBrush(colour::chocolate);
    p.drawPolygon(tip);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::alu6);
    QPolygonF lead;
    // Shares its point with the wooden tip and is slightly narrower than it at the same height, so
    // wood still shows along the edges.
    lead << QPointF(-0.7, 4) << QPointF(0.7, 4) << QPointF(0, 5.5);
    p.drawPolygon(lead);
    p.restore();
    swatch(p, Qt::black);
}

void colorFill(QPainter &p)
{
    // A tipped paint bucket with a drop.
    QPolygonF bucket;
    bucket << QPointF(1.5, 6) << QPointF(6.5, 1) << QPointF(11, 5.5) << QPointF(6, 10.5);
    QLinearGradient g(1.5, 1, 11, 10.5);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, colour::alu3);
    p.setPen(pen(colour::alu5, 1));
    p.setBrush(g);
    p.drawPolygon(bucket);
    line(p, QPointF(6.5, 1), QPointF(4, 3.5), colour::alu5, 1);
    p.setPen(pen(colour::blueDark, 0.8));
    p.setBrush(colour::blue);
    p.drawEllipse(QPointF(12.5, 8), 1.4, 1.8);
    swatch(p, Qt::white);
}

void pdf(QPainter &p)
{
    QPainterPath sheet;
    sheet.moveTo(2.5, 0.5);
    sheet.lineTo(10.5, 0.5);
    sheet.lineTo(13.5, 3.5);
    sheet.lineTo(13.5, 15.5);
    sheet.lineTo(2.5, 15.5);
    sheet.closeSubpath();
    QLinearGradient g(2, 0, 14, 16);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, colour::alu1);
    p.setPen(pen(colour::alu4, 1));
    p.setBrush(g);
    p.drawPath(sheet);
    // Lines at 3, 5 and 7; the first is 6 wide instead of 7.5, keeping it away from the cut
    // corner.
    for (int i = 0; i < 3; ++i)
        square(p, QRectF(4.5, 3 + 2 * i, 6 + (i == 0 ? 0 : 1.5), 1), colour::alu3);
    square(p, QRectF(1, 9, 14, 5), colour::red);
    square(p, QRectF(1, 13, 14, 1), colour::redDark);
    // The label needs an image of at least 24 pixels, where 4.2 units come to 6 pixels. At 16
    // pixels it would be 4 and unreadable, so the red band stands alone.
    if (p.transform().m11() >= 1.5)
        text(p, QRectF(1, 9, 14, 4.5), QStringLiteral("PDF"), 4.2, Qt::white);
}

// The file views draw these over an entry's picture, corner on corner, so
// all but the mark stays transparent: the link's in the lower left, the
// lock's in the lower right.
void linkOverlay(QPainter &p)
{
    p.setPen(pen(colour::alu5, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 8.5, 7, 7), 1, 1);
    QPainterPath arrow;
    arrow.moveTo(2.5, 13.5);
    arrow.quadTo(2.5, 10.5, 5.5, 10.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(colour::blueDark, 1.2));
    p.drawPath(arrow);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::blueDark);
    p.drawPolygon(QPolygonF({ QPointF(4.5, 8.9), QPointF(7, 10.5), QPointF(4.5, 12.1) }));
}

void lockOverlay(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(colour::alu5, 1.4));
    // Arc angles count in sixteenths of a degree, so 180 * 16 is the upper half circle. It ends at
    // (10, 11) and (14, 11), where the two short lines carry it down to the body.
    p.drawArc(QRectF(10, 9, 4, 4), 0, 180 * 16);
    p.drawLine(QPointF(10, 11), QPointF(10, 11.5));
    p.drawLine(QPointF(14, 11), QPointF(14, 11.5));
    p.setPen(pen(colour::butterDark, 1));
    p.setBrush(colour::butter);
    p.drawRect(QRectF(8.5, 11.5, 7, 4));
}

using Draw = std::function<void(QPainter &)>;

// The function type takes plain drawing functions as well as lambdas that fix an extra argument,
// such as the plus of the magnifier. The map is built on the first call and lives until exit, so
// iterators into it stay valid.
const std::map<QString, Draw> &drawings()
{
    static const std::map<QString, Draw> map = {
        { QStringLiteral("tick"), tick },
        { QStringLiteral("linkoverlay"), linkOverlay },
        { QStringLiteral("lockoverlay"), lockOverlay },
        { QStringLiteral("logo"), logo },
        { QStringLiteral("zoomin"), [](QPainter &p) { magnifier(p, true); } },
        { QStringLiteral("zoomout"), [](QPainter &p) { magnifier(p, false); } },
        { QStringLiteral("sortname"), sortName },
        { QStringLiteral("sortsize"), sortSize },
        { QStringLiteral("sortdate"), sortDate },
        { QStringLiteral("viewdetailed"), [](QPainter &p) { listPage(p, false); } },
        { QStringLiteral("viewmulticolumn"), [](QPainter &p) { listPage(p, true); } },
        { QStringLiteral("colortext"), colorText },
        { QStringLiteral("colorline"), colorLine },
        { QStringLiteral("colorfill"), colorFill },
        { QStringLiteral("clock"), [](QPainter &p) { clockFace(p, QPointF(8, 8), 6.75); } },
        { QStringLiteral("pdf"), pdf },
    };
    return map;
}

} // namespace

QImage drawnIcon(const QString &name, int size)
{
    const auto it = drawings().find(name);
    // An unknown name gives a null image, which callers can tell by isNull(). Names must match
    // exactly, including case.
    if (it == drawings().end())
        return QImage();
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is blended onto
    // it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 16.0, size / 16.0);
    it->second(p);
    // Painting has to be finished before the image is converted. The premultiplied format suits
    // QPainter's blending; callers get plain ARGB32.
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage drawnSplash(const QString &applicationName)
{
    const int w = 200, h = 80;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, colour::sky);
    bg.setColorAt(1, colour::blueDark);
    p.setPen(QPen(colour::blueDark, 1));
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 8, 8);
    // A soft highlight over the upper half.
    QLinearGradient gloss(0, 0, 0, h / 2);
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(2, 2, w - 4, h / 2), 7, 7);

    p.save();
    p.translate(12, 16);
    // The 16-unit logo becomes 48 pixels, from 16 to 64 down, centred in the height of 80. It ends
    // at 60 across, before the text at 70.
    p.scale(3, 3);
    logo(p);
    p.restore();

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setBold(true);
    title.setPixelSize(24);
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 70));
    // The shadow, one pixel right and down, must be drawn before the white text that covers it.
    // The box is 124 pixels wide and does not wrap, so long names do not fit.
    p.drawText(QRectF(71, 13, w - 76, 34), Qt::AlignLeft | Qt::AlignVCenter, applicationName);
    p.setPen(Qt::white);
    p.drawText(QRectF(70, 12, w - 76, 34), Qt::AlignLeft | Qt::AlignVCenter, applicationName);

    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(11);
    p.setFont(sub);
    p.setPen(QColor(255, 255, 255, 220));
    p.drawText(QRectF(70, 46, w - 76, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Vxm toolkit"));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}
