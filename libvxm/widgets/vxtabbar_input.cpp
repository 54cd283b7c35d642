// Pen and key input of the tab bar: choosing tabs, the scroll arrows with
// auto-repeat, the close and right buttons, reordering by dragging along the
// strip and the signals by which a tab is dragged out of the bar.

#include "vxtabbar.h"
#include "vxtabbar_p.h"

#include <QtCore/qpointer.h>
#include <QtGui/qevent.h>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// The first repeat comes quickly; once the pen moves over an arrow it slows
// down, so that a hand that wavers does not race through the tabs.
constexpr auto initialRepeat = 250ms;
constexpr auto movedRepeat = 500ms;

} // namespace

// Widget points in strip coordinates, the inverse of the turn the strip is drawn
// with (thickness: the strip's): the strip runs down the widget at Left and Right,
// and across it the side meeting the pages is the strip's bottom, so that the
// buttons are hit where they are drawn.
static QPoint toStrip(VxTabBar::TabPosition pos, int thickness, const QPoint &p)
{
    switch (pos) {
    case VxTabBar::Top:
        break;
    case VxTabBar::Bottom:
        return { p.x(), thickness - 1 - p.y() };
    case VxTabBar::Left:
        return p.transposed();
    case VxTabBar::Right:
        return { p.y(), thickness - 1 - p.x() };
    }
    return p;
}

int VxTabBar::tabByPos(const QPoint &widgetPos) const
{
    const QPoint p = toStrip(d->position, rh(), widgetPos);
    if (p.x() < startPos()) {
        // The leading torn edge reaches the hidden neighbour.
        return prevTab(d->firstVisibleId, false);
    }
    if (p.x() >= rw() - d->buttonsWidth) {
        return -1;
    }
    const int first = d->indexOf(d->firstVisibleId);
    if (first < 0) {
        return -1;
    }
    // The tabs' own stretches do not overlap; only the current tab reaches 2 px
    // into each neighbour. Of the tabs holding the point, the first in list order wins.
    const int along = p.x() - startPos() + d->widthBefore(first);
    const int candidates[] = { d->indexOf(d->currentId), d->indexAtOffset(along) };
    int hit = -1;
    for (const int index : candidates) {
        if (index >= first && index < count() && (hit < 0 || index < hit)
            && d->rectAt(index, first).contains(p)) {
            hit = index;
        }
    }
    return hit < 0 ? -1 : d->at(size_t(hit))->id;
}

void VxTabBar::checkButtons(const QPoint &widgetPos)
{
    const QPoint p = toStrip(d->position, rh(), widgetPos);
    const int b0 = rw() - d->buttonsWidth;
    const int aw = d->arrowWidth;
    const int y0 = (rh() - 11) / 2 + 2;
    const auto hit = [&](int x1, int x2) {
        return QRect(b0 + x1, y0, x2 - x1 + 1, 3 * d->u).contains(p);
    };
    d->leftHeld = d->isHiddenLeft() && hit(10, aw + 14);
    d->rightHeld = d->isHiddenRight() && hit(aw + 15, 2 * aw + 19);
    d->closeHeld = d->closeButton && hit(2 * aw + 20, 3 * aw + 24);
}

void VxTabBar::mousePressEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    d->pressedId = tabByPos(pos);
    if (!isTabEnabled(d->pressedId)) {
        d->pressedId = -1;
    }
    if (e->button() == Qt::RightButton) {
        if (d->pressedId != -1) {
            setCurrentTab(d->pressedId);
        }
        return;
    }
    d->dragging = false;
    checkButtons(pos);
    if (d->leftHeld || d->rightHeld) {
        update();
        d->repeatTimer->start(initialRepeat);
    } else if (d->closeHeld) {
        update();
    }
    // The pressed tab shows as current at once; it is chosen on release.
    const int before = d->currentId;
    const bool shown = setCurrentTabInternal(d->pressedId);
    d->provisionalCurrent = shown && d->pressedId != before;
    d->currentBeforePress = before;
}

void VxTabBar::mouseMoveEvent(QMouseEvent *e)
{
    // Moves without a button come only if someone turned on mouse tracking.
    if (e->buttons() == Qt::RightButton || e->buttons() == Qt::NoButton) {
        return;
    }
    const QPoint pos = e->position().toPoint();
    if (!rect().contains(pos)) {
        if (!d->dragging) {
            d->dragging = true;
            Q_EMIT startTabDrag(d->pressedId, e);
        } else {
            Q_EMIT continueTabDrag(e);
        }
        return;
    }
    if (d->dragging) {
        d->dragging = false;
        Q_EMIT cancelTabDrag(e);
    }

    const bool wasLeft = d->leftHeld;
    const bool wasRight = d->rightHeld;
    const bool wasClose = d->closeHeld;
    checkButtons(pos);
    if (d->leftHeld || d->rightHeld) {
        d->repeatTimer->start(movedRepeat);
    } else {
        d->repeatTimer->stop();
    }
    if (wasLeft != d->leftHeld || wasRight != d->rightHeld || wasClose != d->closeHeld) {
        update();
    }

    if (d->pressedId == -1) {
        return;
    }
    const int target = tabByPos(pos);
    if (target == -1 || target == d->pressedId) {
        return;
    }

    // Move the pressed tab to the target's place, and keep it there only when the
    // pen still lies on it: a narrow tab over a wide one must get near its end first.
    // Reordering leaves the hidden flags as they were.
    d->settleBreaks();
    const int oldFirstVisible = d->firstVisibleId;
    if (d->pressedId == d->firstVisibleId) {
        d->firstVisibleId = nextTab(d->pressedId, false);
    } else if (target == d->firstVisibleId) {
        d->firstVisibleId = d->pressedId;
    }
    const int from = d->indexOf(d->pressedId);
    const int to = d->indexOf(target);
    const auto move = [this](int a, int b) {
        const auto first = d->tabs.begin();
        if (a < b) {
            std::rotate(first + a, first + a + 1, first + b + 1);
        } else {
            std::rotate(first + b, first + a, first + a + 1);
        }
        d->markWidthsStale();
    };
    move(from, to);
    if (tabByPos(pos) != d->pressedId) {
        move(to, from);
        d->firstVisibleId = oldFirstVisible;
        return;
    }
    update();
    Q_EMIT changeTabsOrder(from, to);
}

void VxTabBar::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton) {
        Q_EMIT tabRightButtonPressed(d->pressedId, e->globalPosition().toPoint());
        d->pressedId = -1;
        return;
    }
    d->repeatTimer->stop();
    // A receiver of the drop or the close may delete the bar.
    const QPointer<VxTabBar> alive(this);
    if (d->dragging) {
        // The drop ends the gesture: a button pressed before the drag is not held any more.
        if (d->leftHeld || d->rightHeld || d->closeHeld) {
            d->leftHeld = d->rightHeld = d->closeHeld = false;
            update();
        }
        Q_EMIT finishTabDrag(e);
        if (alive) {
            d->settleProvisionalCurrent();
        }
        return;
    }
    if (d->leftHeld) {
        d->leftHeld = false;
        update();
        scrollRight();
    }
    if (d->rightHeld) {
        d->rightHeld = false;
        update();
        scrollLeft();
    }
    if (d->closeHeld) {
        d->closeHeld = false;
        update();
        Q_EMIT closeTab(d->currentId);
        if (alive) {
            d->settleProvisionalCurrent();
        }
        return;
    }
    if (d->find(d->pressedId)) {
        setCurrentTab(d->pressedId);
    }
    d->pressedId = -1;
}

void VxTabBar::breakTimeout()
{
    if (d->leftHeld) {
        update();
        scrollRight();
    }
    if (d->rightHeld) {
        update();
        scrollLeft();
    }
}

void VxTabBar::keyPressEvent(QKeyEvent *e)
{
    int target;
    switch (e->key()) {
    case Qt::Key_Home:
        target = firstTab(true);
        break;
    case Qt::Key_End:
        target = lastTab(true);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        target = prevTab(d->currentId, true);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        target = nextTab(d->currentId, true);
        break;
    default:
        e->ignore();
        return;
    }
    e->accept();
    if (target != -1 && target != d->currentId) {
        setCurrentTab(target);
    }
}
