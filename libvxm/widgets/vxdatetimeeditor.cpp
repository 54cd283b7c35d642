#include "vxdatetimeeditor.h"

#include <vxm/vxdatebutton.h>
#include <vxm/vxdatetimeedit.h>
#include <vxm/vxtimebutton.h>

#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qgridlayout.h>

VxDateTimeEditor::VxDateTimeEditor(QWidget *parent, const char *name, bool twoRows)
    : QWidget(parent), m_twoRows(twoRows)
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    m_dateEdit = new VxDateTimeEdit(VxDateTimeEdit::Date, this);
    m_timeEdit = new VxDateTimeEdit(VxDateTimeEdit::Time, this);
    m_dateButton = new VxDateButton(this);
    m_timeButton = new VxTimeButton(this);

    onlyDate(false);

    connect(m_dateEdit, &VxDateTimeEdit::next, this, &VxDateTimeEditor::next);
    connect(m_timeEdit, &VxDateTimeEdit::prev, this, &VxDateTimeEditor::prev);
    connect(m_dateEdit, qOverload<>(&VxDateTimeEdit::changed), this,
            qOverload<>(&VxDateTimeEditor::changed));
    connect(m_timeEdit, qOverload<>(&VxDateTimeEdit::changed), this,
            qOverload<>(&VxDateTimeEditor::changed));
    connect(m_dateEdit, qOverload<const QDate &>(&VxDateTimeEdit::changed), this,
            qOverload<const QDate &>(&VxDateTimeEditor::changed));
    connect(m_timeEdit, qOverload<const QTime &>(&VxDateTimeEdit::changed), this,
            qOverload<const QTime &>(&VxDateTimeEditor::changed));
    // The buttons' setters emit nothing, so these pairs do not loop.
    connect(m_dateButton, &VxDateButton::dateClicked, this, &VxDateTimeEditor::setDate);
    connect(this, qOverload<const QDate &>(&VxDateTimeEditor::changed), m_dateButton,
            &VxDateButton::setDate);
    connect(m_timeButton, &VxTimeButton::timeClicked, this, &VxDateTimeEditor::setTime);
    connect(this, qOverload<const QTime &>(&VxDateTimeEditor::changed), m_timeButton,
            &VxTimeButton::setTime);
}

VxDateTimeEditor::~VxDateTimeEditor() = default;

QDateTime VxDateTimeEditor::dateTime() const
{
    return VxDateTimeEdit::localDateTime(date(), time());
}

QDate VxDateTimeEditor::date() const
{
    return m_dateEdit->date();
}

QTime VxDateTimeEditor::time() const
{
    // As shown: dateTime() would move a time a daylight-saving gap skips.
    return m_timeEdit->shownTime();
}

VxDateTimeEdit *VxDateTimeEditor::dateEdit() const
{
    return m_dateEdit;
}

VxDateTimeEdit *VxDateTimeEditor::timeEdit() const
{
    return m_timeEdit;
}

void VxDateTimeEditor::useBigIcon(bool big)
{
    m_dateButton->useBigIcon(big);
    m_timeButton->useBigIcon(big);
}

void VxDateTimeEditor::layOut(bool showDate, bool showTime, int spacing)
{
    delete m_layout;
    m_dateEdit->setVisible(showDate);
    m_dateButton->setVisible(showDate);
    m_timeEdit->setVisible(showTime);
    m_timeButton->setVisible(showTime);

    if (m_twoRows) {
        auto *grid = new QGridLayout(this);
        grid->setContentsMargins(1, 1, 1, 1);
        grid->setSpacing(2);
        if (showDate) {
            grid->addWidget(m_dateEdit, 0, 0);
            grid->addWidget(m_dateButton, 0, 1);
        }
        if (showTime) {
            grid->addWidget(m_timeEdit, 1, 0);
            grid->addWidget(m_timeButton, 1, 1);
        }
        m_layout = grid;
    } else {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(spacing);
        if (showDate) {
            row->addWidget(m_dateEdit);
            row->addWidget(m_dateButton);
        }
        if (showTime) {
            row->addWidget(m_timeEdit);
            row->addWidget(m_timeButton);
        }
        m_layout = row;
    }
    updateGeometry();
}

void VxDateTimeEditor::onlyDate(bool on)
{
    int spacing = 3;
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
    m_timeEdit->setDateTime(QDateTime(m_dateEdit->date(), time));
    m_timeButton->setTime(time);
}

void VxDateTimeEditor::setDate(const QDate &date)
{
    m_dateEdit->setDateTime(QDateTime(date, m_timeEdit->shownTime()));
    m_dateButton->setDate(date);
}

void VxDateTimeEditor::setDateTime(const QDateTime &dateTime)
{
    m_dateEdit->setDateTime(dateTime);
    m_timeEdit->setDateTime(dateTime);
    m_timeButton->setTime(dateTime.time());
    m_dateButton->setDate(dateTime.date());
}

void VxDateTimeEditor::setOnlyDate(bool on)
{
    if (on) {
        const QDateTime midnight(m_dateEdit->date(), QTime(0, 0));
        m_dateEdit->setDateTime(midnight);
        m_timeEdit->setDateTime(midnight);
    }
    m_timeEdit->setEnabled(!on);
    m_timeButton->setEnabled(!on);
    setFocusProxy(m_dateEdit);
}

void VxDateTimeEditor::setOnlyTime(bool on)
{
    if (on) {
        // The date a time-only editor carries.
        const QDateTime timeOnly(QDate(1974, 7, 3), m_dateEdit->shownTime());
        m_dateEdit->setDateTime(timeOnly);
        m_timeEdit->setDateTime(timeOnly);
    } else {
        setFocusProxy(m_dateEdit);
    }
    m_dateEdit->setEnabled(!on);
    m_dateButton->setEnabled(!on);
}

void VxDateTimeEditor::setMonthLong(bool on)
{
    m_dateEdit->setMonthLong(on);
}

void VxDateTimeEditor::next()
{
    if (m_timeEdit->isEnabled())
        m_timeEdit->setFocus();
}

void VxDateTimeEditor::prev()
{
    if (m_dateEdit->isEnabled())
        m_dateEdit->setFocus();
}
