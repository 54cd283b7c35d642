#pragma once

#include <vxm/vxtabbar.h>

#include <QtGui/qevent.h>
#include <QtGui/qfontmetrics.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>

// Opens the bar's shared geometry to the tests.
class TestBar : public VxTabBar
{
public:
    using VxTabBar::VxTabBar;
    using VxTabBar::breakTimeout;
    using VxTabBar::buttonsWidth;
    using VxTabBar::clearString;
    using VxTabBar::rh;
    using VxTabBar::rw;
    using VxTabBar::scrollLeft;
    using VxTabBar::scrollRight;
    using VxTabBar::startPos;
    using VxTabBar::tabByPos;
    using VxTabBar::tabLimit;
    using VxTabBar::tabRect;

    // Ids in list order.
    QList<int> order() const
    {
        QList<int> ids;
        for (int id = firstTab(false); id != -1; id = nextTab(id, false))
            ids.append(id);
        return ids;
    }
    // The tab drawn first: tabs before it have empty rectangles.
    int firstVisible() const
    {
        for (int id : order()) {
            if (!tabRect(id).isEmpty())
                return id;
        }
        return -1;
    }
};

// The strip's tabs as their cached widths place them, added up tab by tab from
// the first visible one, and the tab a press at strip x lands on: before the
// strip the hidden neighbour, in the button area none, else the first tab in
// list order whose rectangle (the current one 2 px wider at either end) holds x.
struct ModelStrip
{
    explicit ModelStrip(const TestBar &bar) : bar(bar), ids(bar.order())
    {
        const int first = int(ids.indexOf(bar.firstVisible()));
        int x = bar.startPos();
        for (int i = 0; i < ids.size(); ++i) {
            const VxTab *t = bar.tab(ids[i]);
            if (first < 0 || i < first) {
                rects.append(QRect());
            } else if (t->id == bar.currentTab()) {
                rects.append(QRect(x - 2, 0, t->width + 4, bar.rh()));
            } else {
                rects.append(QRect(x, 0, t->width, bar.rh()));
            }
            if (first >= 0 && i >= first)
                x += t->width;
        }
    }
    int tabAt(int x) const
    {
        if (x < bar.startPos())
            return bar.prevTab(bar.firstVisible(), false);
        if (x >= bar.rw() - bar.buttonsWidth())
            return -1;
        for (int i = 0; i < ids.size(); ++i) {
            if (rects[i].contains(x, 0))
                return ids[i];
        }
        return -1;
    }
    const TestBar &bar;
    QList<int> ids; // in list order
    QList<QRect> rects;
};

// The button area's sizes for a font height, as the bar derives them.
struct Buttons
{
    explicit Buttons(int fh, bool close = false)
        : u(fh / 3 - 1), v(u - u / 2), aw(2 * u + v - 1),
          width(2 * aw + 20 + (close ? 2 * u + 5 : 0))
    {
    }
    int u;
    int v;
    int aw;
    int width;
};

inline bool isVertical(VxTabBar::TabPosition pos)
{
    return pos == VxTabBar::Left || pos == VxTabBar::Right;
}

// A widget size for a strip of the given length and thickness.
inline QSize stripSize(VxTabBar::TabPosition pos, int length, int thickness)
{
    return isVertical(pos) ? QSize(thickness, length) : QSize(length, thickness);
}

// Where a point of the strip's margin, torn edge or buttons lands on the widget
// (ph: strip thickness). Tabs land the same way at every position but Left,
// where a tab is mirrored within its slot.
inline QPoint stripToWidget(VxTabBar::TabPosition pos, int ph, int x, int y)
{
    switch (pos) {
    case VxTabBar::Top:
        return { x, y };
    case VxTabBar::Bottom:
        return { x, ph - 1 - y };
    case VxTabBar::Left:
        return { y, x };
    case VxTabBar::Right:
        return { ph - 1 - y, x };
    }
    return { x, y };
}

// The bar's tab rectangles, and the tab under every point along the middle of
// the strip, are the model's.
inline void comparePlaces(const TestBar &bar)
{
    const ModelStrip model(bar);
    for (int i = 0; i < model.ids.size(); ++i)
        QCOMPARE(bar.tabRect(model.ids[i]), model.rects[i]);
    for (int x = 0; x < bar.rw(); ++x) {
        const QPoint p = stripToWidget(bar.tabPosition(), bar.rh(), x, bar.rh() / 2);
        const int expected = model.tabAt(x);
        QVERIFY2(bar.tabByPos(p) == expected,
                 qPrintable(QStringLiteral("strip x %1: tab %2, not %3")
                                    .arg(x)
                                    .arg(bar.tabByPos(p))
                                    .arg(expected)));
    }
}

// Sends one mouse event to a widget directly, as the window system would after
// a press: moves and the release go to the pressed widget wherever the pen is.
inline void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void press(QWidget *w, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, button, button);
}

inline void move(QWidget *w, const QPoint &pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

inline void release(QWidget *w, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}
