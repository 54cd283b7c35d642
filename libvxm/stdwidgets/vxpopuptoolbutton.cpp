#include "vxpopuptoolbutton_p.h"

#include <QtCore/qtimer.h>
#include <QtGui/qevent.h>

VxPopupToolButton::VxPopupToolButton(QWidget *parent) : QToolButton(parent) { }

void VxPopupToolButton::setPopup(QMenu *popup, int delay)
{
    if (m_popup)
        disconnect(m_popup, nullptr, this, nullptr);
    m_popup = popup;
    m_delay = delay;
    if (m_popup)
        connect(m_popup, &QMenu::aboutToHide, this, [this] { setDown(false); });
}

void VxPopupToolButton::mousePressEvent(QMouseEvent *event)
{
    QToolButton::mousePressEvent(event);
    if (m_popup && event->button() == Qt::LeftButton && isDown())
        QTimer::singleShot(m_delay, this, &VxPopupToolButton::openPopup);
}

void VxPopupToolButton::openPopup()
{
    // Released before the delay ran out: that was a click.
    if (!m_popup || !isDown() || !isEnabled())
        return;
    m_popup->popup(mapToGlobal(QPoint(0, height())));
}
