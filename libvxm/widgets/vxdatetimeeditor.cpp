/*
 * Joins two edits and two picker buttons into one date-and-time value that is stored nowhere else:
 * the date is read from the date edit and the time from the time edit. Picker clicks go through
 * setDate() or setTime() into an edit, the edits' changed() signals are forwarded as the editor's
 * own, and those in turn update the buttons. layOut() decides which widgets are visible, while
 * setOnlyDate() and setOnlyTime() change values and enabled states and leave the layout alone. The
 * constructor creates the children before it lays them out and connects them.
 */
#include "vxdatetimeeditor.h"

#include <vxm/vxdatebutton.h>
#include <vxm/vxdatetimeedit.h>
#include <vxm/vxtimebutton.h>

#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qgridlayout.h>

class VxDateTimeEditorPrivate
{
public:
    bool twoRows = false;
    QLayout *layout = nullptr;
    VxDateTimeEdit *dateEdit = nullptr;
    VxDateTimeEdit *timeEdit = nullptr;
    VxDateButton *dateButton = nullptr;
    VxTimeButton *timeButton = nullptr;
};

VxDateTimeEditor::VxDateTimeEditor(QWidget *parent, const char *name, bool twoRows)
    : QWidget(parent), d(std::make_unique<VxDateTimeEditorPrivate>())
{
    d->twoRows = twoRows;
    if (name)
        setObjectName(QString::fromLatin1(name));

    d->dateEdit = new VxDateTimeEdit(VxDateTimeEdit::Date, this);
    d->timeEdit = new VxDateTimeEdit(VxDateTimeEdit::Time, this);
    d->dateButton = new VxDateButton(this);
    d->timeButton = new VxTimeButton(this);

    // With false this shows both pairs. It needs all four widgets, since layOut() uses them
    // without a null check.
    onlyDate(false);

    connect(d->dateEdit, &VxDateTimeEdit::next, this, &VxDateTimeEditor::next);
    connect(d->timeEdit, &VxDateTimeEdit::prev, this, &VxDateTimeEditor::prev);
    connect(d->dateEdit, qOverload<>(&VxDateTimeEdit::changed), this,
            qOverload<>(&VxDateTimeEditor::changed));
    connect(d->timeEdit, qOverload<>(&VxDateTimeEdit::changed), this,
            qOverload<>(&VxDateTimeEditor::changed));
    connect(d->dateEdit, qOverload<const QDate &>(&VxDateTimeEdit::changed), this,
            qOverload<const QDate &>(&VxDateTimeEditor::changed));
    connect(d->timeEdit, qOverload<const QTime &>(&VxDateTimeEdit::changed), this,
            qOverload<const QTime &>(&VxDateTimeEditor::changed));
    // The buttons' setters emit nothing, so these pairs do not loop.
    connect(d->dateButton, &VxDateButton::dateClicked, this, &VxDateTimeEditor::setDate);
    connect(this, qOverload<const QDate &>(&VxDateTimeEditor::changed), d->dateButton,
            &VxDateButton::setDate);
    connect(d->timeButton, &VxTimeButton::timeClicked, this, &VxDateTimeEditor::setTime);
    connect(this, qOverload<const QTime &>(&VxDateTimeEditor::changed), d->timeButton,
            &VxTimeButton::setTime);
}

VxDateTimeEditor::~VxDateTimeEditor() = default;

QDateTime VxDateTimeEditor::dateTime() const
{
    // A shown 02:30 that the date skips comes back as 03:30 here, while time() still gives 02:30.
    return VxDateTimeEdit::localDateTime(date(), time());
}

QDate VxDateTimeEditor::date() const
{
    return d->dateEdit->date();
}

QTime VxDateTimeEditor::time() const
{
    // As shown: dateTime() would move a time a daylight-saving gap skips.
    return d->timeEdit->shownTime();
}

VxDateTimeEdit *VxDateTimeEditor::dateEdit() const
{
    return d->dateEdit;
}

VxDateTimeEdit *VxDateTimeEditor::timeEdit() const
{
    return d->timeEdit;
}

void VxDateTimeEditor::useBigIcon(bool big)
{
    d->dateButton->useBigIcon(big);
    d->timeButton->useBigIcon(big);
}

void VxDateTimeEditor::layOut(bool showDate, bool showTime, int spacing)
{
    // A widget holds one layout at a time, so the old one must go before a new one is made on this
    // widget. Deleting a layout leaves its widgets alive. The first call deletes a null pointer,
    // which does nothing.
    delete d->layout;
    d->dateEdit->setVisible(showDate);
    d->dateButton->setVisible(showDate);
    d->timeEdit->setVisible(showTime);
    d->timeButton->setVisible(showTime);

    if (d->twoRows) {
        auto *grid = new QGridLayout(this);
        grid->setContentsMargins(1, 1, 1, 1);
        grid->setSpacing(2);
        if (showDate) {
            grid->addWidget(d->dateEdit, 0, 0);
            grid->addWidget(d->dateButton, 0, 1);
        }
        if (showTime) {
            grid->addWidget(d->timeEdit, 1, 0);
            grid->addWidget(d->timeButton, 1, 1);
        }
        d->layout = grid;
    } else {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(spacing);
        if (showDate) {
            row->addWidget(d->dateEdit);
            row->addWidget(d->dateButton);
        }
        if (showTime) {
            row->addWidget(d->timeEdit);
            row->addWidget(d->timeButton);
        }
        d->layout = row;
    }
    updateGeometry();
}

void VxDateTimeEditor::onlyDate(bool on)
{
    int spacing = 3;
    // The gap between the widgets matches the surrounding layout's; 3 applies without a parent or
    // a parent layout. Two-row mode ignores it.
    if (const QWidget *parent = parentWidget(); parent && parent->layout())
        spacing = parent->layout()->spacing();
    layOut(true, !on, spacing);
}

void VxDateTimeEditor::onlyTime(bool on)
{
    layOut(!on, true, 2);
}

void VxDateTimeEditor::setTime(const QTime &time)
{
    d->timeEdit->setDateTime(QDateTime(d->dateEdit->date(), time));
    // The button is set directly as well, because an edit given an invalid value emits no
    // changed() and the button would keep its old time.
    d->timeButton->setTime(time);
}

void VxDateTimeEditor::setDate(const QDate &date)
{
    d->dateEdit->setDateTime(QDateTime(date, d->timeEdit->shownTime()));
    d->dateButton->setDate(date);
}

void VxDateTimeEditor::setDateTime(const QDateTime &dateTime)
{
    // Each edit given a valid value emits changed(), so a listener hears it twice, the first time
    // with the new date and the old time.
    d->dateEdit->setDateTime(dateTime);
    d->timeEdit->setDateTime(dateTime);
    d->timeButton->setTime(dateTime.time());
    d->dateButton->setDate(dateTime.date());
}

void VxDateTimeEditor::setOnlyDate(bool on)
{
    if (on) {
        // Both edits get midnight, so neither keeps the old time of day; switching off leaves
        // 00:00 in place.
        const QDateTime midnight(d->dateEdit->date(), QTime(0, 0));
        d->dateEdit->setDateTime(midnight);
        d->timeEdit->setDateTime(midnight);
    }
    d->timeEdit->setEnabled(!on);
    d->timeButton->setEnabled(!on);
    setFocusProxy(d->dateEdit);
}

void VxDateTimeEditor::setOnlyTime(bool on)
{
    if (on) {
        // The date a time-only editor carries.
        const QDateTime timeOnly(QDate(1974, 7, 3), d->dateEdit->shownTime());
        d->dateEdit->setDateTime(timeOnly);
        d->timeEdit->setDateTime(timeOnly);
    } else {
        setFocusProxy(d->dateEdit);
    }
    d->dateEdit->setEnabled(!on);
    d->dateButton->setEnabled(!on);
}

void VxDateTimeEditor::setMonthLong(bool on)
{
    d->dateEdit->setMonthLong(on);
}

void VxDateTimeEditor::next()
{
    // A time edit disabled by setOnlyDate() is passed over, and the focus stays in the date edit.
    if (d->timeEdit->isEnabled())
        d->timeEdit->setFocus();
}

void VxDateTimeEditor::prev()
{
    if (d->dateEdit->isEnabled())
        d->dateEdit->setFocus();
}
