/*
 * Draws the pictures of a widget style once per colour theme and writes them as PNG files. Two
 * static tables drive it: one holds the colours of a theme, the other pairs a file name part with
 * a function from theme to image, and writeThemePictures() runs through their combinations.
 * Drawings with several looks hand a callback to frames(), which gives it a painter, a frame index
 * and that frame's rectangle; the index then selects a look, a state or a direction. Rectangles
 * and gradients use coordinates of the whole strip, so a drawing that leaves out the frame's top
 * is clipped away in later frames.
 */
#include "themepictures.h"

#include <QtCore/qdir.h>
#include <QtGui/qimage.h>
#include <QtGui/qbrush.h>
#include <QtGui/qpainter.h>
#include <QtGui/qpainterpath.h>

#include <cstdio>
#include <functional>
#include <vector>

// Every picture is a strip of equal frames stacked top to bottom. The style
// cuts them with a nine-slice rule: corners are copied, edges and centres are
// stretched (nearest neighbour) or tiled. So every edge row or column is kept
// constant along its length, all shading lives in the borders, and the centre
// is flat; curved corners are antialiased into alpha.
//
// The scroll-bar arrows and shafts end up in opaque composites, so they are
// drawn opaque, their rounded corners blended into the shaft colour.

namespace {

// Frame indexes are cast straight to this type, so the order of the values is the order of the
// frames in the strips. fourLooks() yields the first four; DefaultButton is reached by button()
// alone, through its fifth frame.
enum Look { Normal, Hot, Pressed, Disabled, DefaultButton };

// The rows in themes() fill this aggregate by position. After the name the fields are all QColor,
// so moving one without the same change in each row still compiles and shifts the colours.
struct Theme
{
    const char *name;
    QColor window;
    QColor border, borderDisabled;
    QColor faceTop, faceMid, faceBottom;
    QColor pressedTop, pressedMid, pressedBottom;
    QColor disabledFace;
    QColor hot, defaultRing;
    QColor accentPale, accentLight, accent, accentDark;
    QColor glyph, glyphDisabled;
    QColor check, boxBorder;
    QColor shaft, shaftEdge, shaftPressed;
    QColor trackBorder;
    QColor chunkLight, chunk, chunkDark;
    QColor groupBorder;
};

QColor c(const char *name) { return QColor(QLatin1String(name)); }

const std::vector<Theme> &themes()
{
    static const std::vector<Theme> list = {
        { "HOMESTEAD", c("#ECE9D8"),
          c("#4B5C2C"), c("#C4C2B2"),
          c("#FFFFFF"), c("#F6F5EE"), c("#DCD9C5"),
          c("#D6D3BD"), c("#E6E4D6"), c("#F4F3EC"),
          c("#F5F4EA"),
          c("#E3A63A"), c("#93A070"),
          c("#F1F4E6"), c("#D5DEB5"), c("#93A070"), c("#5E6B3C"),
          c("#4C5A2B"), c("#B9B7A6"),
          c("#4F7A1F"), c("#69794A"),
          c("#F3F3EA"), c("#DEDED0"), c("#D0D5B8"),
          c("#7D8A5A"),
          c("#D3E3A2"), c("#8BA552"), c("#5E7A2C"),
          c("#C6C9A9") },
        { "BLUE", c("#ECE9D8"),
          c("#003C74"), c("#C9C7BA"),
          c("#FFFFFF"), c("#F5F4EF"), c("#D6D0C5"),
          c("#CFCBBF"), c("#E3E0D6"), c("#F3F2EC"),
          c("#F5F4EA"),
          c("#F8B330"), c("#316AC5"),
          c("#E8EFFD"), c("#C1D3FB"), c("#316AC5"), c("#1B4FA3"),
          c("#4D6185"), c("#C9C7BA"),
          c("#21A121"), c("#1C5180"),
          c("#F4F3EE"), c("#E3E1D9"), c("#C8D6F2"),
          c("#686868"),
          c("#BCE8BC"), c("#36B336"), c("#1F8A1F"),
          c("#D0D0BF") },
        { "METALLIC", c("#E0DFE3"),
          c("#6F7283"), c("#C6C5CA"),
          c("#FFFFFF"), c("#F3F3F6"), c("#CFCFD8"),
          c("#C9C9D2"), c("#DCDCE3"), c("#F2F2F5"),
          c("#F2F2F4"),
          c("#E8A93A"), c("#9A9DAE"),
          c("#F6F6F8"), c("#E5E6EC"), c("#B2B4BF"), c("#777A8C"),
          c("#3F4150"), c("#B6B5BB"),
          c("#45506E"), c("#767A8E"),
          c("#F3F3F5"), c("#DFDFE4"), c("#D2D3DC"),
          c("#7D7F8E"),
          c("#E4E6EF"), c("#A4A8BC"), c("#6E7287"),
          c("#BFBFC7") },
    };
    return list;
}

// A transparent strip of frames.
QImage newStrip(int w, int frameHeight, int frames)
{
    QImage img(w, frameHeight * frames, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Shading along one axis over [from, to): a gradient in the first and last
// bands and one flat colour between them, so the centre stretches without
// banding. (A gradient with two equal stops still wobbles by one level.)
struct Shade
{
    // Absolute positions in the strip along the axis, with the band widths below measured inwards
    // from them. For from 1, to 23 and bands of 8, the gradients cover 1 to 9 and 15 to 23, and 9
    // to 15 stays flat.
    qreal from, to;
    int firstBand, lastBand;
    QColor a, mid, b;
    Qt::Orientation axis;
};

Shade borderedGradient(qreal top, qreal bottom, int topBorder, int bottomBorder,
                       const QColor &a, const QColor &mid, const QColor &b)
{
    return { top, bottom, topBorder, bottomBorder, a, mid, b, Qt::Vertical };
}

Shade horizontalGradient(qreal left, qreal right, int leftBorder, int rightBorder,
                         const QColor &a, const QColor &mid, const QColor &b)
{
    return { left, right, leftBorder, rightBorder, a, mid, b, Qt::Horizontal };
}

// Lays the flat middle colour over the whole area first, then paints the two end bands over it.
// Both gradients meet the middle at exactly that colour, so no step shows where a band stops.
void fillShaded(QPainter &p, const QPainterPath &area, const Shade &s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(s.mid);
    p.drawPath(area);
    // Widened by a pixel on each side so that a slice cuts the area along the shading axis only
    // and does not touch its other edges.
    const QRectF bounds = area.boundingRect().adjusted(-1, -1, 1, 1);
    const bool vertical = s.axis == Qt::Vertical;
    auto band = [&](qreal start, qreal end, const QColor &c0, const QColor &c1) {
        if (end <= start)
            return;
        QPainterPath slice;
        slice.addRect(vertical ? QRectF(bounds.left(), start, bounds.width(), end - start)
                               : QRectF(start, bounds.top(), end - start, bounds.height()));
        QLinearGradient g = vertical ? QLinearGradient(0, start, 0, end)
                                     : QLinearGradient(start, 0, end, 0);
        g.setColorAt(0, c0);
        g.setColorAt(1, c1);
        p.setBrush(g);
        p.drawPath(area.intersected(slice));
    };
    // The clamps keep each band between from and to when the range is shorter than a band. If the
    // two overlap, the last band is painted on top.
    band(s.from, qMin(s.to, s.from + s.firstBand), s.a, s.mid);
    band(qMax(s.from, s.to - s.lastBand), s.to, s.mid, s.b);
}

void fillShaded(QPainter &p, const QRectF &rect, const Shade &s)
{
    QPainterPath path;
    path.addRect(rect);
    fillShaded(p, path, s);
}

QPainterPath roundedPath(const QRectF &r, qreal radius)
{
    QPainterPath path;
    if (radius <= 0)
        path.addRect(r);
    else
        path.addRoundedRect(r, radius, radius);
    return path;
}

// A filled rounded box: a one-pixel border and a face inside it.
void box(QPainter &p, const QRectF &r, qreal radius, const QColor &border, const QBrush &face)
{
    // The border is not a stroke but a full shape in the border colour, mostly covered by a face
    // one pixel smaller. A translucent face would let the border colour through. The face's radius
    // is one less, which keeps both corner arcs concentric.
    p.setPen(Qt::NoPen);
    p.setBrush(border);
    p.drawPath(roundedPath(r, radius));
    p.setBrush(face);
    p.drawPath(roundedPath(r.adjusted(1, 1, -1, -1), qMax<qreal>(0, radius - 1)));
}

void box(QPainter &p, const QRectF &r, qreal radius, const QColor &border, const Shade &face)
{
    p.setPen(Qt::NoPen);
    p.setBrush(border);
    p.drawPath(roundedPath(r, radius));
    fillShaded(p, roundedPath(r.adjusted(1, 1, -1, -1), qMax<qreal>(0, radius - 1)), face);
}

void box(QPainter &p, const QRectF &r, qreal radius, const QColor &border, const QColor &face)
{
    box(p, r, radius, border, QBrush(face));
}

// A ring of the given width just inside a rounded box's border.
void innerRing(QPainter &p, const QRectF &r, qreal radius, qreal width, const QColor &colour)
{
    // Two nested outlines under the odd-even rule leave just the space between them filled. With
    // width 2 the ring covers the second and third pixel from the edge, next to the border.
    QPainterPath path = roundedPath(r.adjusted(1, 1, -1, -1), qMax<qreal>(0, radius - 1));
    path.addPath(roundedPath(r.adjusted(1 + width, 1 + width, -1 - width, -1 - width),
                             qMax<qreal>(0, radius - 1 - width)));
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// Linear blend of the four channels: t 0 gives a, t 1 gives b. From #003C74 to #ECE9D8 at 0.55,
// red goes to 236 * 0.55 = 130 and green to 60 + 173 * 0.55 = 155. Callers keep t between 0 and 1,
// the range in which no channel leaves its limits.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// Runs draw(painter, look index, frame rect) once per frame.
using FrameDraw = std::function<void(QPainter &, int, const QRect &)>;

QImage frames(int w, int fh, int count, const FrameDraw &draw)
{
    QImage img = newStrip(w, fh, count);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        // Save and restore undo the pen, brush, clip and render hints a callback sets, so one
        // frame cannot affect the next. The clip stops antialiased edges and wide strokes from
        // reaching into a neighbouring frame.
        p.save();
        p.setClipRect(0, i * fh, w, fh);
        draw(p, i, QRect(0, i * fh, w, fh));
        p.restore();
    }
    return img;
}

// The face of a push-button-like control in one of the four looks.
void buttonFace(QPainter &p, const Theme &t, const QRectF &r, qreal radius, Look look,
                int topBorder, int bottomBorder)
{
    // r is a QRectF, whose bottom is top plus height, so these two are the inner edges of the
    // one-pixel border. A QRect's bottom() is one less, which is why code that works on a QRect
    // directly uses other offsets.
    const qreal top = r.top() + 1, bottom = r.bottom() - 1;
    switch (look) {
    case Pressed:
        // The caller's border counts include the outline, hence the minus one: a border of 9 means
        // one pixel of outline and 8 of shading.
        box(p, r, radius, t.border,
            borderedGradient(top, bottom, topBorder - 1, bottomBorder - 1,
                             t.pressedTop, t.pressedMid, t.pressedBottom));
        break;
    case Disabled:
        box(p, r, radius, t.borderDisabled, t.disabledFace);
        break;
    default:
        box(p, r, radius, t.border,
            borderedGradient(top, bottom, topBorder - 1, bottomBorder - 1,
                             t.faceTop, t.faceMid, t.faceBottom));
        if (look == Hot)
            innerRing(p, r, radius, 2, t.hot);
        else if (look == DefaultButton)
            innerRing(p, r, radius, 2, withAlpha(t.defaultRing, 200));
        break;
    }
}

// An accent-coloured button (combo box, spin box, scroll-bar arrows).
void accentButton(QPainter &p, const Theme &t, const QRectF &r, qreal radius, Look look,
                  int topBorder, int bottomBorder)
{
    const qreal top = r.top() + 1, bottom = r.bottom() - 1;
    QColor border = mix(t.accentDark, t.accentLight, 0.35);
    switch (look) {
    // Pressed runs from the darker colour at the top to the lighter at the bottom, the reverse of
    // the other shaded looks, which makes the button look sunken.
    case Pressed:
        box(p, r, radius, t.accentDark,
            borderedGradient(top, bottom, topBorder - 1, bottomBorder - 1,
                             mix(t.accent, t.accentLight, 0.3), mix(t.accent, t.accentLight, 0.55),
                             t.accentLight));
        break;
    case Disabled:
        box(p, r, radius, t.borderDisabled, t.disabledFace);
        break;
    case Hot:
        box(p, r, radius, t.accentDark,
            borderedGradient(top, bottom, topBorder - 1, bottomBorder - 1,
                             Qt::white, t.accentPale, t.accentLight));
        break;
    default:
        box(p, r, radius, border,
            borderedGradient(top, bottom, topBorder - 1, bottomBorder - 1,
                             t.accentPale, t.accentLight, mix(t.accentLight, t.accent, 0.45)));
        break;
    }
}

// The values index the angle table in chevron() and the groups of four frames in
// scrollArrowGlyphs(), so their order is fixed by both.
enum Direction { Up, Down, Left, Right };

void chevron(QPainter &p, const QRectF &r, Direction dir, const QColor &colour, qreal thickness)
{
    // An open arrow head pointing up, turned for the other directions.
    p.save();
    // Drawing happens around the origin, so the rotation turns the arrow about the centre of r. Qt
    // rotates clockwise for positive angles, so 270 turns up into left and 90 turns it into right.
    p.translate(r.center());
    static const qreal angle[] = { 0, 180, 270, 90 };
    p.rotate(angle[dir]);
    // For a sideways arrow the rotated axes swap, so width and height are exchanged to keep the
    // arrow inside r.
    const qreal w = (dir == Up || dir == Down) ? r.width() : r.height();
    const qreal h = (dir == Up || dir == Down) ? r.height() : r.width();
    // Outer edge from the left foot over the tip to the right foot, then
    // back along the inner edge, one stroke thickness lower.
    const qreal foot = h / 4 + thickness / 2;
    // For an 8 by 6 box and thickness 2 the feet lie at 6 / 4 + 1 = 2.5, the outer tip at -1.5 - 1
    // + 0.5 = -2 and the inner tip at 0, all relative to the centre.
    QPolygonF poly;
    poly << QPointF(-w / 2, foot) << QPointF(0, -h / 4 - thickness / 2 + 0.5)
         << QPointF(w / 2, foot) << QPointF(w / 2 - thickness, foot)
         << QPointF(0, -h / 4 + thickness / 2 + 0.5) << QPointF(-w / 2 + thickness, foot);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(poly);
    p.restore();
}

void triangle(QPainter &p, const QRectF &r, Direction dir, const QColor &colour)
{
    QPolygonF poly;
    switch (dir) {
    case Up:
        poly << QPointF(r.left(), r.bottom()) << QPointF(r.center().x(), r.top())
             << QPointF(r.right(), r.bottom());
        break;
    case Down:
        poly << QPointF(r.left(), r.top()) << QPointF(r.right(), r.top())
             << QPointF(r.center().x(), r.bottom());
        break;
    case Left:
        poly << QPointF(r.right(), r.top()) << QPointF(r.left(), r.center().y())
             << QPointF(r.right(), r.bottom());
        break;
    case Right:
        poly << QPointF(r.left(), r.top()) << QPointF(r.right(), r.center().y())
             << QPointF(r.left(), r.bottom());
        break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(poly);
}

// Drops the state or direction part of a frame index and keeps the look: frame 13 gives 13 % 4 =
// 1, Hot.
Look fourLooks(int frame) { return Look(frame % 4); }

QColor glyphColour(const Theme &t, Look look)
{
    if (look == Disabled)
        return t.glyphDisabled;
    if (look == Pressed)
        return t.accentDark.darker(115);
    return t.glyph;
}

// --- the pictures ---------------------------------------------------------

QImage button(const Theme &t)
{
    // 5 looks; borders 8, 8, 9, 9.
    return frames(32, 24, 5, [&](QPainter &p, int i, const QRect &r) {
        buttonFace(p, t, r, 3, Look(i), 9, 9);
    });
}

QImage toolbarButtons(const Theme &t)
{
    // 0 flat, 1 raised, 2 pressed, 3 disabled, 4 sunken (on), 5 sunken and hot.
    return frames(16, 16, 6, [&](QPainter &p, int i, const QRect &r) {
        const QRectF frame = r;
        switch (i) {
        case 1:
            // Here r is a QRect, so r.bottom() is already one less than the frame's lower edge: in
            // the first frame the shading spans 1 to 15 of 16, inside the outline.
            box(p, frame, 2, mix(t.border, t.window, 0.55),
                borderedGradient(r.top() + 1, r.bottom(), 3, 3, t.faceTop, t.faceMid, t.faceBottom));
            break;
        // Frames 2 and 4 come out identical. Frame 5 has a stronger border, with t 0.2 instead of
        // 0.45, and a translucent ring.
        case 2:
        case 4:
        case 5:
            box(p, frame, 2, mix(t.border, t.window, i == 5 ? 0.2 : 0.45),
                borderedGradient(r.top() + 1, r.bottom(), 3, 3, t.pressedTop, t.pressedMid,
                                 t.pressedBottom));
            if (i == 5)
                innerRing(p, frame, 2, 1, withAlpha(t.hot, 160));
            break;
        // Frames 0 and 3 draw nothing and stay transparent, so whatever lies behind the button
        // shows.
        default:
            break;
        }
    });
}

void indicatorBox(QPainter &p, const Theme &t, const QRectF &r, Look look, bool round)
{
    QColor border = look == Disabled ? t.borderDisabled : t.boxBorder;
    QBrush face;
    if (look == Disabled) {
        face = QBrush(t.disabledFace);
    } else {
        // The diagonal gradient ends halfway, so the shade sits in the top left corner and the
        // rest is one colour. Pressed has the darker corner in all three themes.
        QLinearGradient g(r.topLeft(), r.bottomRight());
        QColor a = look == Pressed ? t.pressedBottom : QColor(Qt::white);
        QColor b = look == Pressed ? t.pressedTop : mix(t.faceBottom, Qt::white, 0.3);
        g.setColorAt(0, b);
        g.setColorAt(0.5, a);
        g.setColorAt(1, a);
        face = g;
    }
    p.setPen(Qt::NoPen);
    if (round) {
        p.setBrush(border);
        p.drawEllipse(r);
        p.setBrush(face);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        if (look == Hot) {
            p.setBrush(Qt::NoBrush);
            // Centred 2.3 pixels in, a 1.6 wide pen covers 1.5 to 3.1 pixels from the edge, so the
            // outline stays visible around the ring.
            p.setPen(QPen(t.hot, 1.6));
            p.drawEllipse(r.adjusted(2.3, 2.3, -2.3, -2.3));
        }
    } else {
        box(p, r, 0, border, face);
        if (look == Hot)
            innerRing(p, r, 0, 2, withAlpha(t.hot, 220));
    }
}

QImage checkBox(const Theme &t)
{
    // off 0-3, on 4-7, no change 8-11.
    return frames(13, 13, 12, [&](QPainter &p, int i, const QRect &r) {
        const Look look = fourLooks(i);
        indicatorBox(p, t, r, look, false);
        const QColor mark = look == Disabled ? t.glyphDisabled : t.check;
        // i / 4 is the check state and i % 4 the look; frames 0 to 3 match neither branch and
        // remain an empty box.
        if (i >= 4 && i < 8) {
            // A bold tick, three pixels thick.
            QPainterPath tick;
            const QPointF o = r.topLeft();
            tick.moveTo(o + QPointF(3, 5.5));
            tick.lineTo(o + QPointF(5.5, 8));
            tick.lineTo(o + QPointF(10, 3.5));
            p.setBrush(Qt::NoBrush);
            // Both strokes run at 45 degrees, where a 2.2 wide pen measures 2.2 * 1.41 = 3.1
            // pixels vertically.
            p.setPen(QPen(mark, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p.drawPath(tick);
        } else if (i >= 8) {
            p.setPen(Qt::NoPen);
            p.setBrush(look == Disabled ? t.glyphDisabled : mix(t.check, Qt::white, 0.25));
            p.drawRect(QRectF(r.left() + 3, r.top() + 3, 7, 7));
        }
    });
}

QImage radioButton(const Theme &t)
{
    // off 0-3, on 4-7.
    return frames(13, 13, 8, [&](QPainter &p, int i, const QRect &r) {
        const Look look = fourLooks(i);
        indicatorBox(p, t, r, look, true);
        if (i >= 4) {
            QColor dot = look == Disabled ? t.glyphDisabled : t.check;
            // The dot's centre is at 6.5, 6.5 in the frame; the gradient starts a pixel up and
            // left of it, which puts a highlight there. Beyond the radius of 3.2 the last stop's
            // colour continues.
            QRadialGradient g(r.left() + 5.5, r.top() + 5.5, 3.2);
            g.setColorAt(0, mix(dot, Qt::white, 0.45));
            g.setColorAt(1, dot);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(QRectF(r.left() + 3.5, r.top() + 3.5, 6, 6));
        }
    });
}

QImage comboButton(const Theme &t)
{
    // The four looks; borders 3.
    return frames(17, 20, 4, [&](QPainter &p, int i, const QRect &r) {
        accentButton(p, t, r, 2, fourLooks(i), 3, 3);
    });
}

QImage comboButtonGlyph(const Theme &t)
{
    return frames(9, 9, 4, [&](QPainter &p, int i, const QRect &r) {
        chevron(p, QRectF(r.left() + 0.5, r.top() + 1.5, 8, 6), Down, glyphColour(t, fourLooks(i)), 2);
    });
}

QImage sliderTrack(const Theme &t)
{
    // A groove drawn three pixels thick: dark top-left, light bottom-right.
    QImage img = newStrip(8, 6, 1);
    QPainter p(&img);
    p.fillRect(0, 0, 8, 6, mix(t.window, Qt::white, 0.2));
    p.fillRect(0, 0, 8, 1, mix(t.trackBorder, t.window, 0.3));
    p.fillRect(0, 0, 1, 6, mix(t.trackBorder, t.window, 0.3));
    // Painted after the dark edges, so the bottom left and top right corner pixels end up white.
    p.fillRect(0, 5, 8, 1, Qt::white);
    p.fillRect(7, 0, 1, 6, Qt::white);
    p.fillRect(1, 1, 6, 4, mix(t.window, t.trackBorder, 0.15));
    p.end();
    return img;
}

// Slider handles: 5 frames (normal, hot, pressed, disabled, focused), the
// point at one end. Drawn pointing up, then turned.
QImage trackbarUp(const Theme &t, int w, int h)
{
    return frames(w, h, 5, [&](QPainter &p, int i, const QRect &r) {
        // The fifth frame is the focused handle and borrows the hot look; a plain cast would give
        // DefaultButton, which gets the normal band colour below.
        const Look look = i == 4 ? Hot : Look(i);
        // Height of the tip in pixels, half the width: 5.5 for a handle 11 wide, so its slopes run
        // at about 45 degrees.
        const qreal point = w / 2.0;
        QPainterPath outline;
        const QRectF b = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
        outline.moveTo(b.left(), b.bottom() - 1);
        outline.lineTo(b.left(), b.top() + point);
        outline.lineTo(b.center().x(), b.top());
        outline.lineTo(b.right(), b.top() + point);
        outline.lineTo(b.right(), b.bottom() - 1);
        outline.quadTo(b.right(), b.bottom(), b.right() - 1, b.bottom());
        outline.lineTo(b.left() + 1, b.bottom());
        outline.quadTo(b.left(), b.bottom(), b.left(), b.bottom() - 1);
        QLinearGradient g(r.left(), 0, r.right() + 1, 0);
        if (look == Disabled) {
            g.setColorAt(0, t.disabledFace);
            g.setColorAt(1, t.disabledFace);
        } else if (look == Pressed) {
            g.setColorAt(0, t.pressedMid);
            g.setColorAt(1, t.pressedBottom);
        } else {
            g.setColorAt(0, Qt::white);
            g.setColorAt(1, t.faceBottom);
        }
        p.setBrush(g);
        p.setPen(QPen(look == Disabled ? t.borderDisabled : t.border.lighter(120), 1));
        p.drawPath(outline);
        // A coloured band across the flat end, as on the theme's buttons.
        const QColor band = look == Disabled ? t.borderDisabled
                            : look == Hot    ? t.hot
                                             : t.accent;
        p.setPen(Qt::NoPen);
        p.setBrush(band);
        // r.bottom() is the last row, so the band takes the two rows just above the bottom
        // outline: rows 19 and 20 of 0 to 21 in a 22 pixel frame.
        p.drawRect(QRectF(r.left() + 1, r.bottom() - 2, w - 2, 2));
    });
}

QImage turned(const QImage &strip, int frameCount, int degrees)
{
    const int fw = strip.width(), fh = strip.height() / frameCount;
    QTransform rot;
    rot.rotate(degrees);
    // Each frame is turned by itself, so the frames keep their order from top to bottom. A strip
    // of 11 by 110 with 5 frames has frames of 11 by 22; a quarter turn makes them 22 by 11 and
    // the result 22 by 55. Quarter and half turns move whole pixels, so nothing is blurred.
    QImage first = strip.copy(0, 0, fw, fh).transformed(rot);
    QImage out = newStrip(first.width(), first.height(), frameCount);
    QPainter p(&out);
    for (int i = 0; i < frameCount; ++i)
        p.drawImage(0, i * first.height(), strip.copy(0, i * fh, fw, fh).transformed(rot));
    return out;
}

QImage groupBox(const Theme &t)
{
    // Tiled with borders 4; the centre is filled with the background by the style.
    QImage img = newStrip(12, 12, 1);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The radii 3 and 2 differ by the ring's one-pixel width, so the ring stays even round the
    // corners, which fit inside the 4 pixel borders. The inside stays transparent.
    QPainterPath ring = roundedPath(QRectF(0, 0, 12, 12), 3);
    ring.addPath(roundedPath(QRectF(1, 1, 10, 10), 2));
    ring.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(t.groupBorder);
    p.drawPath(ring);
    p.end();
    return img;
}

QImage progressTrack(const Theme &t)
{
    // Borders 4, 4, 3, 3.
    QImage img = newStrip(16, 12, 1);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    box(p, QRectF(0, 0, 16, 12), 3, t.trackBorder,
        borderedGradient(1, 11, 2, 2, mix(t.window, Qt::white, 0.3), Qt::white,
                         mix(t.window, Qt::white, 0.5)));
    p.end();
    return img;
}

QImage progressChunk(const Theme &t)
{
    // One block and a transparent gap, tiled along the bar; borders 0, 0, 6, 5.
    QImage img = newStrip(10, 13, 1);
    QPainter p(&img);
    // The block takes x 1 to 9, which leaves one clear column on each side and so a gap of two
    // pixels between tiled blocks. The bands of 6 and 5 leave rows 6 and 7 flat.
    fillShaded(p, QRectF(1, 0, 8, 13), borderedGradient(0, 13, 6, 5, t.chunkLight, t.chunk, t.chunkDark));
    p.end();
    return img;
}

QImage spinBackground(const Theme &t)
{
    return frames(16, 12, 4, [&](QPainter &p, int i, const QRect &r) {
        accentButton(p, t, r, 2, fourLooks(i), 4, 4);
    });
}

QImage spinGlyph(const Theme &t, Direction dir)
{
    return frames(7, 4, 4, [&](QPainter &p, int i, const QRect &r) {
        triangle(p, r, dir, glyphColour(t, fourLooks(i)));
    });
}

// --- scroll bars -------------------------------------------------------------

QImage scrollArrows(const Theme &t)
{
    // Up 0-3, down 4-7, left 8-11, right 12-15; the glyphs come separately.
    return frames(17, 17, 16, [&](QPainter &p, int i, const QRect &r) {
        // Covers the frame before the button is drawn, so no pixel stays transparent and save()
        // can write the strip without alpha.
        p.fillRect(r, t.shaft);
        accentButton(p, t, r, 2.5, fourLooks(i), 3, 3);
    });
}

QImage scrollArrowGlyphs(const Theme &t)
{
    return frames(9, 9, 16, [&](QPainter &p, int i, const QRect &r) {
        const Direction dir = Direction(i / 4);
        chevron(p, QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), dir, glyphColour(t, fourLooks(i)), 2.2);
    });
}

QColor shaftColour(const Theme &t, Look look)
{
    switch (look) {
    case Pressed: return t.shaftPressed;
    case Disabled: return t.window;
    case Hot: return mix(t.shaft, t.accentPale, 0.6);
    default: return t.shaft;
    }
}

QImage scrollShaftHorizontal(const Theme &t)
{
    // Four rows of 17, constant along x so they tile.
    return frames(8, 17, 4, [&](QPainter &p, int i, const QRect &r) {
        const QColor base = shaftColour(t, fourLooks(i));
        // There is no outline here, so the shading runs over the full 17 pixels and the bands are
        // the whole 3 pixel borders. r is a QRect, so the lower edge is bottom() + 1.
        fillShaded(p, QRectF(r), borderedGradient(r.top(), r.bottom() + 1, 3, 3, mix(base, t.shaftEdge, 0.7),
                                       base, mix(base, Qt::white, 0.6)));
    });
}

QImage scrollShaftVertical(const Theme &t)
{
    return frames(17, 17, 4, [&](QPainter &p, int i, const QRect &r) {
        const QColor base = shaftColour(t, fourLooks(i));
        fillShaded(p, QRectF(r), horizontalGradient(r.left(), r.right() + 1, 3, 3, mix(base, t.shaftEdge, 0.7),
                                         base, mix(base, Qt::white, 0.6)));
    });
}

void thumbFace(QPainter &p, const Theme &t, const QRectF &r, Look look, bool horizontal)
{
    QColor border, a, mid, b;
    switch (look) {
    case Pressed:
        border = t.accentDark;
        a = mix(t.accent, t.accentLight, 0.35);
        mid = mix(t.accent, t.accentLight, 0.6);
        b = t.accentLight;
        break;
    case Disabled:
        border = t.borderDisabled;
        a = mid = b = t.disabledFace;
        break;
    default:
        border = look == Hot ? t.accentDark : mix(t.accentDark, t.accentLight, 0.3);
        a = look == Hot ? QColor(Qt::white) : t.accentPale;
        mid = look == Hot ? t.accentPale : t.accentLight;
        b = mix(t.accentLight, t.accent, 0.5);
        break;
    }
    // Shading runs across the thumb, so it tiles along its length.
    const Shade g = horizontal ? borderedGradient(r.top() + 1, r.bottom() - 1, 4, 4, a, mid, b)
                                   : horizontalGradient(r.left() + 1, r.right() - 1, 4, 4, a, mid, b);
    // The shading lies one pixel inside r on both ends, where box() puts the face. For a thumb 15
    // pixels across it spans 1 to 14, with gradients on 1 to 5 and 10 to 14.
    box(p, r, 3, border, g);
}

QImage scrollThumbHorizontal(const Theme &t)
{
    // Rows of 15: a 4-pixel cap, a 14-pixel middle from x 4, a 4-pixel cap.
    return frames(22, 15, 4, [&](QPainter &p, int i, const QRect &r) {
        thumbFace(p, t, r, fourLooks(i), true);
    });
}

QImage scrollThumbVertical(const Theme &t)
{
    return frames(15, 22, 4, [&](QPainter &p, int i, const QRect &r) {
        thumbFace(p, t, r, fourLooks(i), false);
    });
}

QImage gripper(const Theme &t, bool horizontal)
{
    // Four short ridges across the thumb's length: light over dark.
    return frames(8, 8, 4, [&](QPainter &p, int i, const QRect &r) {
        const Look look = fourLooks(i);
        const QColor dark = look == Disabled ? t.borderDisabled
                            : look == Pressed ? t.accentDark.darker(120)
                                              : mix(t.accentDark, t.accent, 0.3);
        const QColor light = look == Disabled ? t.disabledFace
                             : look == Pressed ? t.accentPale
                                               : QColor(Qt::white);
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int k = 0; k < 4; ++k) {
            // Each ridge is a light line at o and a dark one at o + 1, shifted by one pixel along
            // its length. With o at 0, 2, 4 and 6 they fill the 8 pixels exactly; the light line
            // covers 1 to 6 and the dark one 2 to 7.
            const int o = 2 * k;
            if (horizontal) {
                p.fillRect(r.left() + o, r.top() + 1, 1, 6, light);
                p.fillRect(r.left() + o + 1, r.top() + 2, 1, 6, dark);
            } else {
                p.fillRect(r.left() + 1, r.top() + o, 6, 1, light);
                p.fillRect(r.left() + 2, r.top() + o + 1, 6, 1, dark);
            }
        }
    });
}

// A name that ends up in the file name, with the function that draws it. std::function takes both
// plain functions and the lambdas that bind extra arguments.
struct Picture
{
    const char *name;
    std::function<QImage(const Theme &)> draw;
};

const std::vector<Picture> &pictures()
{
    // The names are part of the output paths and of themePictureNames(), so changing one renames
    // the files written.
    static const std::vector<Picture> list = {
        { "SCROLLARROWS", scrollArrows },
        { "SCROLLARROWGLYPHS", scrollArrowGlyphs },
        { "SCROLLSHAFTHORIZONTAL", scrollShaftHorizontal },
        { "SCROLLSHAFTVERTICAL", scrollShaftVertical },
        { "SCROLLTHUMBHORIZONTAL", scrollThumbHorizontal },
        { "SCROLLTHUMBVERTICAL", scrollThumbVertical },
        { "SCROLLTHUMBGRIPPERHORIZONTAL", [](const Theme &t) { return gripper(t, true); } },
        { "SCROLLTHUMBGRIPPERVERTICAL", [](const Theme &t) { return gripper(t, false); } },
        { "BUTTON", button },
        { "TOOLBARBUTTONS", toolbarButtons },
        { "CHECKBOX13", checkBox },
        { "RADIOBUTTON13", radioButton },
        { "COMBOBUTTON", comboButton },
        { "COMBOBUTTONGLYPH", comboButtonGlyph },
        { "SLIDERTRACK", sliderTrack },
        { "TRACKBARDOWN13", [](const Theme &t) { return turned(trackbarUp(t, 11, 22), 5, 180); } },
        { "TRACKBARUP13", [](const Theme &t) { return trackbarUp(t, 11, 22); } },
        { "TRACKBARRIGHT13", [](const Theme &t) { return turned(trackbarUp(t, 11, 22), 5, 90); } },
        { "TRACKBARLEFT13", [](const Theme &t) { return turned(trackbarUp(t, 11, 22), 5, 270); } },
        { "GROUPBOX", groupBox },
        { "PROGRESSTRACKVERT", progressTrack },
        { "PROGRESSCHUNK", progressChunk },
        { "SPINBUTTONBACKGROUNDUP", spinBackground },
        { "SPINUPGLYPH", [](const Theme &t) { return spinGlyph(t, Up); } },
        { "SPINBUTTONBACKGROUNDDOWN", spinBackground },
        { "SPINDOWNGLYPH", [](const Theme &t) { return spinGlyph(t, Down); } },
    };
    return list;
}

bool save(const QImage &img, const QString &path)
{
    // Straight alpha on disk; opaque strips go out without an alpha channel.
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    // One translucent pixel is enough to keep the alpha channel, and the outer condition ends the
    // scan at the first one found. Reading a line as QRgb relies on the ARGB32 conversion above.
    bool opaque = true;
    for (int y = 0; y < out.height() && opaque; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(out.constScanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (qAlpha(line[x]) != 255) {
                opaque = false;
                break;
            }
        }
    }
    if (opaque)
        out = out.convertToFormat(QImage::Format_RGB32);
    if (!out.save(path, "PNG")) {
        std::fprintf(stderr, "vxm-datagen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

QStringList themeNames()
{
    QStringList names;
    for (const Theme &t : themes())
        names << QLatin1String(t.name);
    return names;
}

QStringList themePictureNames()
{
    QStringList names;
    for (const Picture &pic : pictures())
        names << QLatin1String(pic.name);
    return names;
}

bool writeThemePictures(const QString &dataDir)
{
    // The first failure ends the run, and files written before it stay on disk.
    for (const Theme &t : themes()) {
        const QString theme = QLatin1String(t.name);
        const QString dir = dataDir + QLatin1String("/pics/vxm/style/") + theme;
        if (!QDir().mkpath(dir)) {
            std::fprintf(stderr, "vxm-datagen: cannot create %s\n", qPrintable(dir));
            return false;
        }
        for (const Picture &pic : pictures()) {
            // Theme BLUE and picture BUTTON give pics/vxm/style/BLUE/BLUE_BUTTON_BMP.png below the
            // data folder.
            const QString path = dir + QLatin1Char('/') + theme + QLatin1Char('_')
                                 + QLatin1String(pic.name) + QLatin1String("_BMP.png");
            if (!save(pic.draw(t), path))
                return false;
        }
    }
    return true;
}
