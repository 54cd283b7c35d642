#include "vxdatebutton.h"

#include <vxm/vxcalendar.h>
#include <vxm/vxicon.h>

#include <QtWidgets/qmenu.h>
#include <QtWidgets/qwidgetaction.h>

using namespace Qt::StringLiterals;

VxDateButton::VxDateButton(QWidget *parent, const char *name)
    : VxPushButton(parent, name), m_pendingDate(QDate::currentDate())
{
    useBigIcon(false);
    m_menu = new QMenu(this);
    connect(this, &QAbstractButton::clicked, this, &VxDateButton::popup);
}

VxDateButton::~VxDateButton() = default;

void VxDateButton::useBigIcon(bool big)
{
    setIcon(VxIcon::icon(big ? u"clock"_s : u"dateselector"_s, false));
}

void VxDateButton::setDate(const QDate &date)
{
    if (!date.isValid())
        return;
    if (m_calendar)
        m_calendar->setDate(date);
    else
        m_pendingDate = date;
}

void VxDateButton::popup()
{
    if (!m_calendar) {
        m_calendar = new VxCalendar(true, m_menu);
        m_calendar->setDate(m_pendingDate);
        auto *item = new QWidgetAction(m_menu);
        item->setDefaultWidget(m_calendar);
        m_menu->addAction(item);
        m_menu->setFocusProxy(m_calendar);
        connect(m_calendar, &VxCalendar::dateChanged, this, &VxDateButton::dateClicked);
    }

    QDate date = m_calendar->date();
    Q_EMIT aboutToShow(date);
    m_calendar->setDate(date);

    // Without the focus the keys would go to the menu, and Escape close it.
    m_calendar->setFocus();
    m_menu->popup(mapToGlobal(QPoint(0, height())));
}
