#include "vxdatebutton.h"

#include <vxm/vxcalendar.h>
#include <vxm/vxicon.h>

#include <QtWidgets/qmenu.h>
#include <QtWidgets/qwidgetaction.h>

using namespace Qt::StringLiterals;

class VxDateButtonPrivate
{
public:
    QMenu *menu = nullptr;
    VxCalendar *calendar = nullptr;
    QDate pendingDate = QDate::currentDate();
};

VxDateButton::VxDateButton(QWidget *parent, const char *name)
    : VxPushButton(parent, name), d(std::make_unique<VxDateButtonPrivate>())
{
    useBigIcon(false);
    d->menu = new QMenu(this);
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
    if (d->calendar)
        d->calendar->setDate(date);
    else
        d->pendingDate = date;
}

void VxDateButton::popup()
{
    if (!d->calendar) {
        d->calendar = new VxCalendar(true, d->menu);
        d->calendar->setDate(d->pendingDate);
        auto *item = new QWidgetAction(d->menu);
        item->setDefaultWidget(d->calendar);
        d->menu->addAction(item);
        d->menu->setFocusProxy(d->calendar);
        connect(d->calendar, &VxCalendar::dateChanged, this, &VxDateButton::dateClicked);
    }

    QDate date = d->calendar->date();
    Q_EMIT aboutToShow(date);
    d->calendar->setDate(date);

    // Without the focus the keys would go to the menu, and Escape close it.
    d->calendar->setFocus();
    d->menu->popup(mapToGlobal(QPoint(0, height())));
}
