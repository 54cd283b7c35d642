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

VxDateTimePart::VxDateTimePart(Type type, VxDateTimeEdit *owner) : m_type(type), m_owner(owner) { }

bool VxDateTimePart::isDurationAllDay() const
{
    return m_owner && m_owner->isDurationAllDay();
}

QString VxDateTimePart::text() const
{
    if (m_type == AmPm)
        return m_value ? u"PM"_s : u"AM"_s;
    if (m_type == Month && m_owner && m_owner->isMonthsLong())
        return VxCalendar::monthName(m_value - 1);
    return QString::number(shownValue())
            .rightJustified(m_type == Year ? YearDigits : FieldDigits, u'0');
}

int VxDateTimePart::minValue() const
{
    switch (m_type) {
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
    switch (m_type) {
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
        return m_date.daysInMonth();
    case AmPm:
        return 1;
    }
    return 0;
}

int VxDateTimePart::am_pmHour(int hour12, bool am)
{
    if (am)
        return hour12 == 12 ? 0 : hour12;
    return hour12 == 12 ? 12 : hour12 + 12;
}

void VxDateTimePart::set(const QDateTime &dateTime, int day)
{
    m_date = dateTime.date();
    m_time = dateTime.time();
    m_rememberedDay = day;
    m_pm = m_time.hour() > 11;
    switch (m_type) {
    case Hour:
        m_value = m_time.hour();
        break;
    case Minute:
        m_value = m_time.minute();
        break;
    case Second:
        m_value = m_time.second();
        break;
    case Year:
        m_value = m_date.year();
        break;
    case Month:
        m_value = m_date.month();
        break;
    case Day:
    case Days:
        m_value = m_date.day();
        break;
    case Hour12:
        m_value = clockHour(m_time.hour());
        break;
    case AmPm:
        m_value = m_pm ? 1 : 0;
        break;
    }
}

void VxDateTimePart::updateValue()
{
    int hour = m_time.hour();
    int minute = m_time.minute();
    int second = m_time.second();
    switch (m_type) {
    case Hour:
        hour = m_value;
        break;
    case Minute:
        minute = m_value;
        break;
    case Second:
        second = m_value;
        break;
    case Year: {
        const int month = m_date.month();
        m_date = QDate(m_value, month, qMin(m_rememberedDay, daysInMonth(m_value, month)));
        break;
    }
    case Month: {
        const int year = m_date.year();
        m_date = QDate(year, m_value, qMin(m_rememberedDay, daysInMonth(year, m_value)));
        break;
    }
    case Day:
    case Days:
        m_date = QDate(m_date.year(), m_date.month(), m_value);
        break;
    case Hour12:
        hour = am_pmHour(m_value, !m_pm);
        break;
    case AmPm:
        hour = am_pmHour(clockHour(hour), m_value == 0);
        break;
    }
    m_time = QTime(hour, minute, second, 0);
}

void VxDateTimePart::stepUp()
{
    switch (m_type) {
    case Hour12:
        if (m_value == 11 && m_pm) {
            // 11 PM is the last hour of the day.
        } else if (m_value == 12) {
            m_value = 1;
        } else if (++m_value == 12) {
            m_pm = !m_pm;
        }
        break;
    case AmPm:
        m_value = m_value ? 0 : 1;
        break;
    default:
        m_value = qMin(m_value + 1, maxValue());
        break;
    }
    updateValue();
}

void VxDateTimePart::stepDown()
{
    switch (m_type) {
    case Hour12:
        if (m_value == 12 && !m_pm) {
            // 12 AM is the first hour of the day.
        } else if (m_value == 1) {
            m_value = 12;
        } else if (m_value == 12) {
            m_pm = false;
            m_value = 11;
        } else {
            --m_value;
        }
        break;
    case AmPm:
        m_value = m_value ? 0 : 1;
        break;
    default:
        m_value = qMax(m_value - 1, minValue());
        break;
    }
    updateValue();
}

void VxDateTimePart::init()
{
    m_digitsTyped = 0;
}

bool VxDateTimePart::insert(int ch)
{
    if (ch < '0' || ch > '9')
        return false;
    const int digit = ch - '0';

    int candidate;
    if (m_type == Year) {
        // The digit overwrites its place in the year as shown, zero-filled
        // so that a year below 1000 still reads as a number; a leading 1
        // means 19xx.
        QString year = QString::number(m_value).rightJustified(YearDigits, u'0');
        if (m_digitsTyped < year.size())
            year[m_digitsTyped] = QChar(ch);
        if (m_digitsTyped == 0 && ch == '1')
            year[1] = u'9';
        bool isNumber = false;
        candidate = year.toInt(&isNumber);
        if (!isNumber)
            candidate = 0;
    } else {
        candidate = m_digitsTyped == 0 ? digit : shownValue() * 10 + digit;
    }

    const int stored = m_type == Days ? candidate + 1 : candidate;
    if (stored < minValue() || stored > maxValue())
        return false;
    m_value = stored;
    ++m_digitsTyped;
    updateValue();

    const int largestShown = m_type == Days ? maxValue() - 1 : maxValue();
    const bool complete =
            m_digitsTyped == text().size() || (m_type != Year && shownValue() * 10 > largestShown);
    if (!complete)
        return false;
    m_digitsTyped = 0;
    return true;
}
