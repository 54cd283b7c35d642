/*
 * Opens a menu holding a time picker when the button is pressed and passes the picker's choices on
 * as its own signal. The first popup builds the picker; until then setTime stores its value in
 * pendingTime, which starts as the time of construction and seeds the picker. Later calls go
 * straight to the picker.
 */
#include "vxtimebutton.h"

#include <vxm/vxicon.h>
#include <vxm/vxtimeedit.h>

#include <QtWidgets/qmenu.h>
#include <QtWidgets/qwidgetaction.h>

using namespace Qt::StringLiterals;

class VxTimeButtonPrivate
{
public:
    QMenu *menu = nullptr;
    VxTimeEdit *timeEdit = nullptr;
    QTime pendingTime;
};

VxTimeButton::VxTimeButton(QWidget *parent, const char *name)
    : VxPushButton(parent, name), d(std::make_unique<VxTimeButtonPrivate>())
{
    useBigIcon(false);
    d->menu = new QMenu(this);
    d->pendingTime = QTime::currentTime();
    connect(d->menu, &QMenu::aboutToHide, this, &VxTimeButton::menuHide);
    connect(this, &QAbstractButton::pressed, this, &VxTimeButton::popup);
}

VxTimeButton::~VxTimeButton() = default;

void VxTimeButton::useBigIcon(bool big)
{
    setIcon(VxIcon::icon(big ? u"clock"_s : u"timeselector"_s, false));
}

void VxTimeButton::setTime(const QTime &time)
{
    if (d->timeEdit)
        d->timeEdit->setTime(time);
    else
        d->pendingTime = time;
}

void VxTimeButton::popup()
{
    if (!d->timeEdit) {
        d->timeEdit = new VxTimeEdit(d->menu);
        d->timeEdit->setTime(d->pendingTime);
        auto *item = new QWidgetAction(d->menu);
        item->setDefaultWidget(d->timeEdit);
        d->menu->addAction(item);
        d->menu->setFocusProxy(d->timeEdit);
        connect(d->timeEdit, &VxTimeEdit::timeClicked, this, &VxTimeButton::timeClicked);
    }
    d->timeEdit->setFocus();
    d->menu->popup(mapToGlobal(QPoint(0, height())));
}

void VxTimeButton::menuHide()
{
    // The open popup receives the mouse release that would normally raise the button, so it is
    // raised here.
    setDown(false);
}
