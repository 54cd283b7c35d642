#include "vxtimebutton.h"

#include <vxm/vxicon.h>
#include <vxm/vxtimeedit.h>

#include <QtWidgets/qmenu.h>
#include <QtWidgets/qwidgetaction.h>

using namespace Qt::StringLiterals;

VxTimeButton::VxTimeButton(QWidget *parent, const char *name) : VxPushButton(parent, name)
{
    useBigIcon(false);
    m_menu = new QMenu(this);
    m_pendingTime = QTime::currentTime();
    connect(m_menu, &QMenu::aboutToHide, this, &VxTimeButton::menuHide);
    connect(this, &QAbstractButton::pressed, this, &VxTimeButton::popup);
}

VxTimeButton::~VxTimeButton() = default;

void VxTimeButton::useBigIcon(bool big)
{
    setIcon(VxIcon::icon(big ? u"clock"_s : u"timeselector"_s, false));
}

void VxTimeButton::setTime(const QTime &time)
{
    if (m_timeEdit)
        m_timeEdit->setTime(time);
    else
        m_pendingTime = time;
}

void VxTimeButton::popup()
{
    if (!m_timeEdit) {
        m_timeEdit = new VxTimeEdit(m_menu);
        m_timeEdit->setTime(m_pendingTime);
        auto *item = new QWidgetAction(m_menu);
        item->setDefaultWidget(m_timeEdit);
        m_menu->addAction(item);
        m_menu->setFocusProxy(m_timeEdit);
        connect(m_timeEdit, &VxTimeEdit::timeClicked, this, &VxTimeButton::timeClicked);
    }
    m_timeEdit->setFocus();
    m_menu->popup(mapToGlobal(QPoint(0, height())));
}

void VxTimeButton::menuHide()
{
    setDown(false);
}
