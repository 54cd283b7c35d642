#pragma once

#include <vxm/vxtabbar.h>

#include <QtGui/qevent.h>
#include <QtGui/qfontmetrics.h>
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
