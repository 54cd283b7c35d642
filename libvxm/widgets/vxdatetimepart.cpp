/*
 * Holds one field's number and translates it to and from a working date and time. set() reads the
 * number out of a date and time; stepping and typing change the number and then call
 * updateValue(), which writes it back into the working copy. set() has to come before either, as
 * the limits for days depend on the working date. The owner is asked for its two display flags and
 * is not changed here.
 */
#include "vxdatetimepart.h"

#include <vxm/vxcalendar.h>
#include <vxm/vxdatetimeedit.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int YearDigits = 4;
constexpr int FieldDigits = 2;

int daysInMonth(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

// The hour on a 12-hour clock: 0 and 12 read 12.
int clockHour(int hour)
{
    if (hour > 12)
        return hour - 12;
    return hour == 0 ? 12 : hour;
}

} // namespace

class VxDateTimePartPrivate
{
public:
    VxDateTimePartPrivate(VxDateTimePart::Type type, VxDateTimeEdit *owner)
        : type(type), owner(owner)
    { }

    VxDateTimePart::Type type;
    VxDateTimeEdit *owner;
    QDate date;
    // A null QTime reports -1 for hour, minute and second, so the time starts at a real 00:00.
    QTime time{ 0, 0 };
    int value = 0;
    int digitsTyped = 0;
    // Kept apart from the date's own day, so 31 January stepped to February gives 28 or 29, and
    // stepped on to March gives 31 again.
    int rememberedDay = 0;
    // Read for Hour12 only, whose number from 1 to 12 does not tell the half of the day.
    bool pm = false;
};

VxDateTimePart::VxDateTimePart(Type type, VxDateTimeEdit *owner)
    : d(std::make_unique<VxDateTimePartPrivate>(type, owner))
{ }

VxDateTimePart::~VxDateTimePart() = default;

// A part stays a plain value: a copy carries every field and shares nothing.
VxDateTimePart::VxDateTimePart(const VxDateTimePart &other)
    : d(std::make_unique<VxDateTimePartPrivate>(*other.d))
{ }

VxDateTimePart &VxDateTimePart::operator=(const VxDateTimePart &other)
{
    *d = *other.d;
    return *this;
}

VxDateTimePart::Type VxDateTimePart::type() const
{
    return d->type;
}

QDate VxDateTimePart::date() const
{
    return d->date;
}

QTime VxDateTimePart::time() const
{
    return d->time;
}

int VxDateTimePart::shownValue() const
{
    return d->type == Days ? d->value - 1 : d->value;
}

bool VxDateTimePart::isDurationAllDay() const
{
    return d->owner && d->owner->isDurationAllDay();
}

QString VxDateTimePart::text() const
{
    if (d->type == AmPm)
        return d->value ? u"PM"_s : u"AM"_s;
    if (d->type == Month && d->owner && d->owner->isMonthsLong())
        return VxCalendar::monthName(d->value - 1);
    return QString::number(shownValue())
            .rightJustified(d->type == Year ? YearDigits : FieldDigits, u'0');
}

int VxDateTimePart::minValue() const
{
    switch (d->type) {
    case Hour:
    case Minute:
    case Second:
    case AmPm:
        return 0;
    case Year:
        // There is no year 0 in the calendar the dates are kept in: a year
        // part there would leave the edit without a valid date.
        return 1;
    case Month:
    case Days:
        return isDurationAllDay() ? 2 : 1;
    case Day:
    case Hour12:
        return 1;
    }
    return 0;
}

int VxDateTimePart::maxValue() const
{
    switch (d->type) {
    case Hour:
        return 23;
    case Minute:
    case Second:
        return 59;
    case Year:
        return 9999;
    case Month:
    case Hour12:
        return 12;
    case Day:
    case Days:
        // A null date has 0 days, so nothing can be typed into a day field before set(). For Days
        // the shown limit is one lower: 30 in a 31-day month.
        return d->date.daysInMonth();
    case AmPm:
        return 1;
    }
    return 0;
}

int VxDateTimePart::am_pmHour(int hour12, bool am)
{
    // 12 AM is hour 0, 12 PM is hour 12 and 9 PM is hour 21.
    if (am)
        return hour12 == 12 ? 0 : hour12;
    return hour12 == 12 ? 12 : hour12 + 12;
}

void VxDateTimePart::set(const QDateTime &dateTime, int day)
{
    d->date = dateTime.date();
    d->time = dateTime.time();
    d->rememberedDay = day;
    d->pm = d->time.hour() > 11;
    switch (d->type) {
    case Hour:
        d->value = d->time.hour();
        break;
    case Minute:
        d->value = d->time.minute();
        break;
    case Second:
        d->value = d->time.second();
        break;
    case Year:
        d->value = d->date.year();
        break;
    case Month:
        d->value = d->date.month();
        break;
    case Day:
    case Days:
        d->value = d->date.day();
        break;
    case Hour12:
        d->value = clockHour(d->time.hour());
        break;
    case AmPm:
        d->value = d->pm ? 1 : 0;
        break;
    }
}

void VxDateTimePart::updateValue()
{
    int hour = d->time.hour();
    int minute = d->time.minute();
    int second = d->time.second();
    switch (d->type) {
    case Hour:
        hour = d->value;
        break;
    case Minute:
        minute = d->value;
        break;
    case Second:
        second = d->value;
        break;
    case Year: {
        const int month = d->date.month();
        // Lowering the day keeps the date valid: 29 February 2024 moved to 2023 becomes 28
        // February. rememberedDay stays 29, so moving back to 2024 restores it.
        d->date = QDate(d->value, month, qMin(d->rememberedDay, daysInMonth(d->value, month)));
        break;
    }
    case Month: {
        const int year = d->date.year();
        d->date = QDate(year, d->value, qMin(d->rememberedDay, daysInMonth(year, d->value)));
        break;
    }
    case Day:
    case Days:
        d->date = QDate(d->date.year(), d->date.month(), d->value);
        break;
    case Hour12:
        hour = am_pmHour(d->value, !d->pm);
        break;
    case AmPm:
        // Keeps the clock reading and changes the half of the day: 21:00 reads 9, which with AM
        // gives 09:00.
        hour = am_pmHour(clockHour(hour), d->value == 0);
        break;
    }
    d->time = QTime(hour, minute, second, 0);
}

void VxDateTimePart::stepUp()
{
    switch (d->type) {
    case Hour12:
        if (d->value == 11 && d->pm) {
            // 11 PM is the last hour of the day.
        } else if (d->value == 12) {
            d->value = 1;
        } else if (++d->value == 12) {
            // 11 AM goes to 12 PM: the half of the day changes on reaching 12, not on going from
            // 12 to 1.
            d->pm = !d->pm;
        }
        break;
    case AmPm:
        d->value = d->value ? 0 : 1;
        break;
    default:
        d->value = qMin(d->value + 1, maxValue());
        break;
    }
    updateValue();
}

void VxDateTimePart::stepDown()
{
    switch (d->type) {
    case Hour12:
        if (d->value == 12 && !d->pm) {
            // 12 AM is the first hour of the day.
        } else if (d->value == 1) {
            d->value = 12;
        } else if (d->value == 12) {
            d->pm = false;
            d->value = 11;
        } else {
            --d->value;
        }
        break;
    case AmPm:
        d->value = d->value ? 0 : 1;
        break;
    default:
        d->value = qMax(d->value - 1, minValue());
        break;
    }
    updateValue();
}

void VxDateTimePart::init()
{
    d->digitsTyped = 0;
}

bool VxDateTimePart::insert(int ch)
{
    if (ch < '0' || ch > '9')
        return false;
    const int digit = ch - '0';

    int candidate;
    if (d->type == Year) {
        // The digit overwrites its place in the year as shown, zero-filled
        // so that a year below 1000 still reads as a number; a leading 1
        // means 19xx.
        QString year = QString::number(d->value).rightJustified(YearDigits, u'0');
        // Typing 2004 over 1987 passes through 2987, 2087 and 2007, which are all within the
        // limits. Typing 1 over 2004 gives 1904.
        if (d->digitsTyped < year.size())
            year[d->digitsTyped] = QChar(ch);
        if (d->digitsTyped == 0 && ch == '1')
            year[1] = u'9';
        bool isNumber = false;
        candidate = year.toInt(&isNumber);
        if (!isNumber)
            candidate = 0;
    } else {
        candidate = d->digitsTyped == 0 ? digit : shownValue() * 10 + digit;
    }

    const int stored = d->type == Days ? candidate + 1 : candidate;
    // A refused digit changes neither the number nor the digit count. A 0 typed first into a month
    // is dropped this way, and the 5 of 05 then fills the field.
    if (stored < minValue() || stored > maxValue())
        return false;
    d->value = stored;
    ++d->digitsTyped;
    updateValue();

    const int largestShown = d->type == Days ? maxValue() - 1 : maxValue();
    // A field is also done when no further digit could fit: month 3 would need 30 or more, while
    // month 1 waits for a second digit. This test also ends a field shown as a month name, whose
    // text length is not a digit count.
    const bool complete = d->digitsTyped == text().size()
            || (d->type != Year && shownValue() * 10 > largestShown);
    if (!complete)
        return false;
    d->digitsTyped = 0;
    return true;
}
