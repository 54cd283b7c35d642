/*
 * Tests a single field of a date and time edit, such as an hour, a month or an AM/PM mark, without
 * any window input. A part is given a date and time, is stepped or typed into, and then holds the
 * changed value, which the tests read back with working(). As an edit would, the tests hand that
 * value back with set() after each change, together with the day of the month to remember. Most
 * tests are tables whose rows give a starting value, the input and the expected outcome.
 */
#include <vxm/vxdatetimepart.h>

#include <vxm/vxcalendar.h>
#include <vxm/vxdatetimeedit.h>
#include <vxm/vxmapplication.h>

#include <vxmtest.h>

#include <QtTest/qtest.h>

using namespace Qt::StringLiterals;

// Lets the tables hold a column of this type. The macro has to stand outside any namespace and
// before the first use.
Q_DECLARE_METATYPE(VxDateTimePart::Type)

namespace {

// Flags of the owning edit that the parts read.
enum Flag { NoFlags = 0, AllDay = 1, MonthNames = 2 };

// An edit in duration mode with the wanted flags set, which exists to be pointed to by a part. The
// tests declare it before the part, so it lives longer than the pointer to it.
struct Owner
{
    explicit Owner(int flags) : edit(VxDateTimeEdit::Duration)
    {
        // The flags are separate bits, so each test with & gives zero or non-zero and turns into
        // the bool wanted here.
        edit.setDurationAllDay(flags & AllDay);
        edit.setMonthLong(flags & MonthNames);
    }
    VxDateTimeEdit edit;
};

QDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0)
{
    // UTC has no daylight saving, so each hour of each day exists and no expected time is shifted.
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC);
}

// For rows about the time alone; the day is fixed and has no influence on them.
QDateTime timeAt(int hour, int minute = 0, int second = 0, int ms = 0)
{
    return at(2004, 5, 10, hour, minute, second, ms);
}

QDateTime working(const VxDateTimePart &part)
{
    // Puts the part's date and time together in UTC, as at() does, so the two can be compared
    // directly.
    return QDateTime(part.date(), part.time(), Qt::UTC);
}

} // namespace

// The tables name the kind of part in their first column, so one test body serves them all. Each
// row builds a new part, and no typed digits are left over from the row before.
class TestVxDateTimePart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void text_data()
    {
        QTest::addColumn<VxDateTimePart::Type>("type");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("text");

        QTest::newRow("hour zero-filled") << VxDateTimePart::Hour << timeAt(5, 7) << 0 << u"05"_s;
        QTest::newRow("minute") << VxDateTimePart::Minute << timeAt(5, 7) << 0 << u"07"_s;
        QTest::newRow("second") << VxDateTimePart::Second << timeAt(5, 7, 9) << 0 << u"09"_s;
        QTest::newRow("year") << VxDateTimePart::Year << at(2004, 5, 10) << 0 << u"2004"_s;
        // Years are filled with zeros to four digits, so 999 shows as 0999.
        QTest::newRow("year below 1000")
                << VxDateTimePart::Year << at(999, 5, 10) << 0 << u"0999"_s;
        QTest::newRow("month number") << VxDateTimePart::Month << at(2004, 5, 10) << 0 << u"05"_s;
        QTest::newRow("month name")
                << VxDateTimePart::Month << at(2004, 5, 10) << int(MonthNames) << u"May"_s;
        QTest::newRow("day") << VxDateTimePart::Day << at(2004, 5, 9) << 0 << u"09"_s;
        // A day count is kept in the day of the month, one higher than what is shown: the 1st
        // stands for no days and the 3rd for two.
        QTest::newRow("days on the 1st") << VxDateTimePart::Days << at(2004, 5, 1) << 0 << u"00"_s;
        QTest::newRow("days on the 3rd") << VxDateTimePart::Days << at(2004, 5, 3) << 0 << u"02"_s;
        // On the 12-hour clock both hour 0 and hour 12 read 12, and only the mark tells them
        // apart.
        QTest::newRow("midnight hour") << VxDateTimePart::Hour12 << timeAt(0) << 0 << u"12"_s;
        QTest::newRow("midnight mark") << VxDateTimePart::AmPm << timeAt(0) << 0 << u"AM"_s;
        QTest::newRow("noon hour") << VxDateTimePart::Hour12 << timeAt(12) << 0 << u"12"_s;
        QTest::newRow("noon mark") << VxDateTimePart::AmPm << timeAt(12) << 0 << u"PM"_s;
        QTest::newRow("11 PM hour") << VxDateTimePart::Hour12 << timeAt(23) << 0 << u"11"_s;
        QTest::newRow("11 PM mark") << VxDateTimePart::AmPm << timeAt(23) << 0 << u"PM"_s;
        QTest::newRow("11 AM mark") << VxDateTimePart::AmPm << timeAt(11, 59) << 0 << u"AM"_s;
        QTest::newRow("1 AM hour") << VxDateTimePart::Hour12 << timeAt(1) << 0 << u"01"_s;
    }

    void text()
    {
        QFETCH(VxDateTimePart::Type, type);
        QFETCH(QDateTime, value);
        QFETCH(int, flags);
        QFETCH(QString, text);
        Owner owner(flags);
        VxDateTimePart part(type, &owner.edit);
        // The second argument is the day to remember for later month and year changes; here it is
        // simply the day of the value.
        part.set(value, value.date().day());
        QCOMPARE(part.text(), text);
        if (flags & MonthNames)
            QCOMPARE(part.text(), VxCalendar::monthName(value.date().month() - 1));
    }

    void am_pmHour_data()
    {
        QTest::addColumn<int>("hour12");
        QTest::addColumn<bool>("am");
        QTest::addColumn<int>("hour");
        // 12 counts as the zero of its half of the day: 12 AM is hour 0 and 12 PM is hour 12.
        // Other hours are taken as they are for AM and raised by 12 for PM, so 1 PM is 13.
        QTest::newRow("12 AM") << 12 << true << 0;
        QTest::newRow("1 AM") << 1 << true << 1;
        QTest::newRow("11 AM") << 11 << true << 11;
        QTest::newRow("12 PM") << 12 << false << 12;
        QTest::newRow("1 PM") << 1 << false << 13;
        QTest::newRow("11 PM") << 11 << false << 23;
    }

    void am_pmHour()
    {
        QFETCH(int, hour12);
        QFETCH(bool, am);
        QFETCH(int, hour);
        // Called without a part, since the conversion depends on its two arguments alone.
        QCOMPARE(VxDateTimePart::am_pmHour(hour12, am), hour);
    }

    void steps_data()
    {
        QTest::addColumn<VxDateTimePart::Type>("type");
        QTest::addColumn<QDateTime>("value");
        // The day the user last meant, which can be higher than the day in value when a short
        // month has cut it.
        QTest::addColumn<int>("rememberedDay");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("steps"); // '+' up, '-' down
        QTest::addColumn<QDateTime>("result");
        QTest::addColumn<QString>("text");

        using P = VxDateTimePart;
        QTest::newRow("hour up") << P::Hour << timeAt(21, 5) << 10 << 0 << u"+"_s << timeAt(22, 5)
                                 << u"22"_s;
        // Steps stop at the ends of a field. They neither wrap round to 0 nor carry into the next
        // field.
        QTest::newRow("hour stops at 23")
                << P::Hour << timeAt(23, 5) << 10 << 0 << u"+"_s << timeAt(23, 5) << u"23"_s;
        QTest::newRow("hour stops at 0")
                << P::Hour << timeAt(0, 5) << 10 << 0 << u"-"_s << timeAt(0, 5) << u"00"_s;
        QTest::newRow("minute stops at 59")
                << P::Minute << timeAt(9, 59) << 10 << 0 << u"+"_s << timeAt(9, 59) << u"59"_s;
        QTest::newRow("minute down")
                << P::Minute << timeAt(9, 1) << 10 << 0 << u"--"_s << timeAt(9, 0) << u"00"_s;
        QTest::newRow("second stops at 59") << P::Second << timeAt(9, 1, 59) << 10 << 0 << u"+"_s
                                            << timeAt(9, 1, 59) << u"59"_s;
        // A step clears the milliseconds but keeps the seconds: 9:01:02.500 becomes 9:02:02.
        QTest::newRow("milliseconds go") << P::Minute << timeAt(9, 1, 2, 500) << 10 << 0 << u"+"_s
                                         << timeAt(9, 2, 2) << u"02"_s;

        // The 12-hour field steps through the whole day, so its ends are 12 AM and 11 PM and not
        // the ends of one half.
        QTest::newRow("12 AM is the first hour")
                << P::Hour12 << timeAt(0, 30) << 10 << 0 << u"-"_s << timeAt(0, 30) << u"12"_s;
        QTest::newRow("11 PM is the last hour")
                << P::Hour12 << timeAt(23, 30) << 10 << 0 << u"+"_s << timeAt(23, 30) << u"11"_s;
        // Crossing noon changes the mark as well: 11 is followed by 12, which is already PM.
        QTest::newRow("11 AM up to 12 PM")
                << P::Hour12 << timeAt(11) << 10 << 0 << u"+"_s << timeAt(12) << u"12"_s;
        QTest::newRow("12 PM down to 11 AM")
                << P::Hour12 << timeAt(12) << 10 << 0 << u"-"_s << timeAt(11) << u"11"_s;
        QTest::newRow("1 PM down to 12 PM")
                << P::Hour12 << timeAt(13) << 10 << 0 << u"-"_s << timeAt(12) << u"12"_s;
        QTest::newRow("12 AM up to 1 AM")
                << P::Hour12 << timeAt(0, 15) << 10 << 0 << u"+"_s << timeAt(1, 15) << u"01"_s;
        QTest::newRow("12 PM up to 1 PM")
                << P::Hour12 << timeAt(12, 15) << 10 << 0 << u"+"_s << timeAt(13, 15) << u"01"_s;
        QTest::newRow("1 AM down to 12 AM")
                << P::Hour12 << timeAt(1) << 10 << 0 << u"-"_s << timeAt(0) << u"12"_s;
        // Goes through 11 AM and 12 PM to 1 PM, hours 10, 11, 12 and 13, so the order holds
        // although the shown number falls from 12 to 1.
        QTest::newRow("10 AM up twice to 12 PM, up to 1 PM")
                << P::Hour12 << timeAt(10) << 10 << 0 << u"+++"_s << timeAt(13) << u"01"_s;
        QTest::newRow("2 PM down thrice to 11 AM")
                << P::Hour12 << timeAt(14) << 10 << 0 << u"---"_s << timeAt(11) << u"11"_s;

        // With two values there is no end to stop at: up and down both switch to the other half.
        // The hour moves by twelve and the minutes stay, so 12:30 becomes 0:30.
        QTest::newRow("PM to AM at noon")
                << P::AmPm << timeAt(12, 30) << 10 << 0 << u"+"_s << timeAt(0, 30) << u"AM"_s;
        QTest::newRow("AM to PM at midnight")
                << P::AmPm << timeAt(0, 30) << 10 << 0 << u"+"_s << timeAt(12, 30) << u"PM"_s;
        QTest::newRow("PM to AM afternoon")
                << P::AmPm << timeAt(13, 15) << 10 << 0 << u"-"_s << timeAt(1, 15) << u"AM"_s;
        QTest::newRow("AM to PM morning")
                << P::AmPm << timeAt(9, 5) << 10 << 0 << u"-"_s << timeAt(21, 5) << u"PM"_s;

        // 2004 is a leap year, so the last day of February is the 29th.
        QTest::newRow("day stops at the month's end")
                << P::Day << at(2004, 2, 29) << 29 << 0 << u"+"_s << at(2004, 2, 29) << u"29"_s;
        QTest::newRow("day stops at 1")
                << P::Day << at(2004, 2, 1) << 1 << 0 << u"-"_s << at(2004, 2, 1) << u"01"_s;
        QTest::newRow("day up") << P::Day << at(2004, 4, 29) << 29 << 0 << u"++"_s
                                << at(2004, 4, 30) << u"30"_s;
        // February has no 31st, so the day is cut to the last one there is, the 29th in 2004 and
        // the 28th in 2005.
        QTest::newRow("31 January to leap February")
                << P::Month << at(2004, 1, 31) << 31 << 0 << u"+"_s << at(2004, 2, 29) << u"02"_s;
        QTest::newRow("31 January to February")
                << P::Month << at(2005, 1, 31) << 31 << 0 << u"+"_s << at(2005, 2, 28) << u"02"_s;
        // The day cut to 29 in February returns to 31 in March, because the remembered day and not
        // the cut one is applied at each step.
        QTest::newRow("on to 31 March")
                << P::Month << at(2004, 1, 31) << 31 << 0 << u"++"_s << at(2004, 3, 31) << u"03"_s;
        QTest::newRow("month stops at 12")
                << P::Month << at(2004, 12, 5) << 5 << 0 << u"+"_s << at(2004, 12, 5) << u"12"_s;
        QTest::newRow("month stops at 1")
                << P::Month << at(2004, 1, 5) << 5 << 0 << u"-"_s << at(2004, 1, 5) << u"01"_s;
        // The value is on the 29th, but 31 is remembered, so January shows what was meant at
        // first.
        QTest::newRow("month keeps the remembered day")
                << P::Month << at(2004, 2, 29) << 31 << 0 << u"-"_s << at(2004, 1, 31) << u"01"_s;
        QTest::newRow("29 February a year on")
                << P::Year << at(2004, 2, 29) << 29 << 0 << u"+"_s << at(2005, 2, 28) << u"2005"_s;
        // 2005 cuts the day to the 28th; stepping back restores the 29th from the remembered day.
        QTest::newRow("and back to 29 February")
                << P::Year << at(2004, 2, 29) << 29 << 0 << u"+-"_s << at(2004, 2, 29) << u"2004"_s;
        QTest::newRow("year stops at 9999")
                << P::Year << at(9999, 6, 1) << 1 << 0 << u"+"_s << at(9999, 6, 1) << u"9999"_s;
        // There is no year 0, so the field ends at 1.
        QTest::newRow("year stops at 1")
                << P::Year << at(1, 6, 1) << 1 << 0 << u"-"_s << at(1, 6, 1) << u"0001"_s;

        // No days is the 1st of the month, and the field cannot go below it. The hour 3 is left as
        // it is.
        QTest::newRow("days stop at none")
                << P::Days << at(2004, 5, 1, 3) << 1 << 0 << u"-"_s << at(2004, 5, 1, 3) << u"00"_s;
        // An all-day duration lasts at least one day. Two days, kept as 3 May, step down to one,
        // kept as 2 May, and the further presses change nothing.
        QTest::newRow("days stop at one in all-day mode")
                << P::Days << at(2004, 5, 3) << 3 << int(AllDay) << u"---"_s << at(2004, 5, 2)
                << u"01"_s;
        QTest::newRow("days up") << P::Days << at(2004, 5, 1) << 1 << 0 << u"++"_s << at(2004, 5, 3)
                                 << u"02"_s;
    }

    void steps()
    {
        QFETCH(VxDateTimePart::Type, type);
        QFETCH(QDateTime, value);
        QFETCH(int, rememberedDay);
        QFETCH(int, flags);
        QFETCH(QString, steps);
        QFETCH(QDateTime, result);
        QFETCH(QString, text);
        Owner owner(flags);
        VxDateTimePart part(type, &owner.edit);
        part.set(value, rememberedDay);
        // The edit hands every change back to the part.
        for (const QChar step : steps) {
            if (step == u'+')
                part.stepUp();
            else
                part.stepDown();
            // The remembered day is handed back unchanged each time. Passing the part's current
            // day instead would make a day cut by February permanent.
            part.set(working(part), rememberedDay);
        }
        QCOMPARE(working(part), result);
        // Checked on its own for every row, including those that stop at a limit, so that a
        // difference in the milliseconds is easy to recognise.
        QCOMPARE(part.time().msec(), 0);
        QCOMPARE(part.text(), text);
    }

    void typing_data()
    {
        QTest::addColumn<VxDateTimePart::Type>("type");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QStringList>("texts"); // after each digit
        // One mark for each digit typed. True from insert() means the number is finished and no
        // further digit can belong to it.
        QTest::addColumn<QString>("complete"); // 'c' where insert() returned true
        QTest::addColumn<QDateTime>("result");

        using P = VxDateTimePart;
        // Typing 1 sets the century to 19 at once and keeps the last two digits, giving 1904. The
        // 9 confirms it, 8 replaces the tens for 1984, and 5 the units for 1985.
        QTest::newRow("year 1985 over 2004")
                << P::Year << at(2004, 5, 10) << 0 << u"1985"_s
                << QStringList{ u"1904"_s, u"1904"_s, u"1984"_s, u"1985"_s } << u"---c"_s
                << at(1985, 5, 10);
        // Three digits leave the year unfinished but already valid: the untyped last digit of 2004
        // remains, so 201 gives 2014.
        QTest::newRow("year 201 over 2004")
                << P::Year << at(2004, 5, 10) << 0 << u"201"_s
                << QStringList{ u"2004"_s, u"2004"_s, u"2014"_s } << u"---"_s << at(2014, 5, 10);
        // A first 0 clears the century, turning 2004 into 0004; the digits after it replace one
        // place each.
        QTest::newRow("year 0123 over 2004")
                << P::Year << at(2004, 5, 10) << 0 << u"0123"_s
                << QStringList{ u"0004"_s, u"0104"_s, u"0124"_s, u"0123"_s } << u"---c"_s
                << at(123, 5, 10);
        // The century comes from the typed 1 and not from the old value, so the steps are the same
        // as over 2004.
        QTest::newRow("year 1985 over 0004")
                << P::Year << at(4, 5, 10) << 0 << u"1985"_s
                << QStringList{ u"1904"_s, u"1904"_s, u"1984"_s, u"1985"_s } << u"---c"_s
                << at(1985, 5, 10);
        // The fourth 0 would make the year 0, so it is ignored and the last place stays open. The
        // 1 after it then completes the year 1.
        QTest::newRow("no year 0")
                << P::Year << at(2004, 5, 10) << 0 << u"00001"_s
                << QStringList{ u"0004"_s, u"0004"_s, u"0004"_s, u"0004"_s, u"0001"_s }
                << u"----c"_s << at(1, 5, 10);
        // The day is cut only when the last digit reaches 2005. The earlier digits leave the year
        // at 2004, where 29 February exists.
        QTest::newRow("year keeps 29 February where it can")
                << P::Year << at(2004, 2, 29) << 0 << u"2005"_s
                << QStringList{ u"2004"_s, u"2004"_s, u"2004"_s, u"2005"_s } << u"---c"_s
                << at(2005, 2, 28);
        // There is no day 0, so the shown 10 stays after the first digit, yet the 0 counts as
        // typed and the 5 completes 05.
        QTest::newRow("leading 0 of a day ignored")
                << P::Day << at(2004, 5, 10) << 0 << u"05"_s << QStringList{ u"10"_s, u"05"_s }
                << u"-c"_s << at(2004, 5, 5);
        // No month has a day from 40 on, so a second digit cannot follow.
        QTest::newRow("4 completes a day") << P::Day << at(2004, 5, 10) << 0 << u"4"_s
                                           << QStringList{ u"04"_s } << u"c"_s << at(2004, 5, 4);
        // Depends on the month: 30 is too high for February, so 3 is complete here, while in May,
        // in the next row, it waits for 0 or 1.
        QTest::newRow("3 completes a February day")
                << P::Day << at(2004, 2, 10) << 0 << u"3"_s << QStringList{ u"03"_s } << u"c"_s
                << at(2004, 2, 3);
        // After 3, a 2 would make 32. It is dropped without ending the number, so the 1 still
        // joins the 3.
        QTest::newRow("day 32 ignored, then 31")
                << P::Day << at(2004, 5, 10) << 0 << u"321"_s
                << QStringList{ u"03"_s, u"03"_s, u"31"_s } << u"--c"_s << at(2004, 5, 31);
        QTest::newRow("month 13 ignored, then 12")
                << P::Month << at(2004, 5, 10) << 0 << u"132"_s
                << QStringList{ u"01"_s, u"01"_s, u"12"_s } << u"--c"_s << at(2004, 12, 10);
        // A month from 20 on does not exist, so 2 stands alone.
        QTest::newRow("2 completes a month") << P::Month << at(2004, 5, 10) << 0 << u"2"_s
                                             << QStringList{ u"02"_s } << u"c"_s << at(2004, 2, 10);
        // Names are for display only. Typing still works by number, and the first 1 shows January
        // until the second makes it 11.
        QTest::newRow("month by name takes digits")
                << P::Month << at(2004, 5, 10) << int(MonthNames) << u"11"_s
                << QStringList{ u"January"_s, u"November"_s } << u"-c"_s << at(2004, 11, 10);
        // The same rule as for days: 24 is refused, the 2 stays open, and 3 makes 23.
        QTest::newRow("hour 24 ignored, then 23")
                << P::Hour << timeAt(9, 5) << 0 << u"243"_s
                << QStringList{ u"02"_s, u"02"_s, u"23"_s } << u"--c"_s << timeAt(23, 5);
        QTest::newRow("6 completes a minute") << P::Minute << timeAt(9, 5) << 0 << u"6"_s
                                              << QStringList{ u"06"_s } << u"c"_s << timeAt(9, 6);
        QTest::newRow("minute 59") << P::Minute << timeAt(9, 5) << 0 << u"59"_s
                                   << QStringList{ u"05"_s, u"59"_s } << u"-c"_s << timeAt(9, 59);
        // The 0 is ignored because this clock has no hour 0. Then 1 and 11 are read within the
        // afternoon, which the value 14:05 set, so the result is 23:05.
        QTest::newRow("12-hour hour keeps PM")
                << P::Hour12 << timeAt(14, 5) << 0 << u"011"_s
                << QStringList{ u"02"_s, u"01"_s, u"11"_s } << u"--c"_s << timeAt(23, 5);
        // 12 in the morning half is hour 0, so 9:05 ends as 0:05.
        QTest::newRow("12-hour hour 12 AM")
                << P::Hour12 << timeAt(9, 5) << 0 << u"12"_s << QStringList{ u"01"_s, u"12"_s }
                << u"-c"_s << timeAt(0, 5);
        QTest::newRow("1 is PM") << P::AmPm << timeAt(9, 5) << 0 << u"1"_s << QStringList{ u"PM"_s }
                                 << u"c"_s << timeAt(21, 5);
        // 0 switches to AM but does not count as complete, while 1 for PM does.
        QTest::newRow("0 is AM") << P::AmPm << timeAt(21, 5) << 0 << u"0"_s
                                 << QStringList{ u"AM"_s } << u"-"_s << timeAt(9, 5);
        // The digits mean the count as it is shown: 5 days are kept as the 6th.
        QTest::newRow("days typed as shown") << P::Days << at(2004, 5, 1) << 0 << u"5"_s
                                             << QStringList{ u"05"_s } << u"c"_s << at(2004, 5, 6);
        // A count of 0 is allowed outside all-day mode and shows at once; the 2 then completes it
        // as two days, kept as 3 May.
        QTest::newRow("days 0 then 2")
                << P::Days << at(2004, 5, 9) << 0 << u"02"_s << QStringList{ u"00"_s, u"02"_s }
                << u"-c"_s << at(2004, 5, 3);
        // In all-day mode the 0 is refused, so the 8 days of 9 May stay. The 1 is taken but left
        // open, as a second digit could follow.
        QTest::newRow("no day count 0 in all-day mode")
                << P::Days << at(2004, 5, 9) << int(AllDay) << u"01"_s
                << QStringList{ u"08"_s, u"01"_s } << u"--"_s << at(2004, 5, 2);
    }

    void typing()
    {
        QFETCH(VxDateTimePart::Type, type);
        QFETCH(QDateTime, value);
        QFETCH(int, flags);
        QFETCH(QString, digits);
        QFETCH(QStringList, texts);
        QFETCH(QString, complete);
        QFETCH(QDateTime, result);
        Owner owner(flags);
        VxDateTimePart part(type, &owner.edit);
        part.set(value, value.date().day());
        // Starts with no digits pending, as typingStartsAgain() checks in detail.
        part.init();
        QString completions;
        QStringList shown;
        for (const QChar digit : digits) {
            completions += part.insert(digit.unicode()) ? u'c' : u'-';
            // Typing goes on across this set() call: the digits typed so far must survive it, or
            // each digit would start a new number.
            part.set(working(part), value.date().day());
            // Read after every digit, so the table checks the steps in between and not the final
            // number alone.
            shown << part.text();
        }
        QCOMPARE(shown, texts);
        QCOMPARE(completions, complete);
        QCOMPARE(working(part), result);
    }

    // After a complete number, or init(), the next digit starts a new one.
    void typingStartsAgain()
    {
        // A minute works without an owning edit here, so null is passed.
        VxDateTimePart part(VxDateTimePart::Minute, nullptr);
        part.set(timeAt(9, 5), 10);
        // 7 can only be a whole number of minutes, so it is complete and the 3 after it starts a
        // new one instead of making 73.
        QVERIFY(part.insert('7'));
        QCOMPARE(part.text(), u"07"_s);
        QVERIFY(!part.insert('3'));
        QCOMPARE(part.text(), u"03"_s);
        // Drops the pending 3. Without it the 4 would be read as its second digit and give 34.
        part.init();
        QVERIFY(!part.insert('4'));
        QCOMPARE(part.text(), u"04"_s);
        QVERIFY(part.insert('2'));
        QCOMPARE(part.text(), u"42"_s);
        // Not a digit: nothing happens.
        QVERIFY(!part.insert('x'));
        QCOMPARE(part.text(), u"42"_s);
    }

    // A copy is a value of its own: it carries the digits typed so far.
    void copiesAreValues()
    {
        VxDateTimePart part(VxDateTimePart::Minute, nullptr);
        part.set(timeAt(9, 5), 10);
        // Leaves the number open on purpose: only a pending digit can show whether a copy carries
        // the typing along.
        QVERIFY(!part.insert('4'));

        VxDateTimePart copy(part);
        QCOMPARE(copy.type(), VxDateTimePart::Minute);
        QCOMPARE(working(copy), working(part));
        // The copy joins its 2 to the copied 4 and reaches 42, while the part it came from stays
        // at 04.
        QVERIFY(copy.insert('2'));
        QCOMPARE(copy.text(), u"42"_s);
        QCOMPARE(part.text(), u"04"_s);

        // Starts as another kind of part with no owner, to show that assignment replaces the type
        // together with the value and the pending digit.
        VxDateTimePart assigned(VxDateTimePart::Hour, nullptr);
        assigned = part;
        QCOMPARE(assigned.type(), VxDateTimePart::Minute);
        // The original is still waiting after its 4, so the assigned part gets 41, untouched by
        // the 2 typed into the first copy.
        QVERIFY(assigned.insert('1'));
        QCOMPARE(assigned.text(), u"41"_s);
        QCOMPARE(part.text(), u"04"_s);
    }

    void limits_data()
    {
        QTest::addColumn<VxDateTimePart::Type>("type");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        using P = VxDateTimePart;
        QTest::newRow("hour") << P::Hour << timeAt(1) << 0 << 0 << 23;
        QTest::newRow("year") << P::Year << at(2004, 2, 1) << 0 << 1 << 9999;
        // In all-day mode the lowest month is 2 instead of 1, as the next row expects.
        QTest::newRow("month") << P::Month << at(2004, 2, 1) << 0 << 1 << 12;
        QTest::newRow("month, all-day") << P::Month << at(2004, 2, 1) << int(AllDay) << 2 << 12;
        // The upper limit follows the month of the value: 29 for February 2004 and 30 for April.
        QTest::newRow("day in leap February") << P::Day << at(2004, 2, 1) << 0 << 1 << 29;
        QTest::newRow("day in April") << P::Day << at(2004, 4, 1) << 0 << 1 << 30;
        // The limits of a day count are in days of the month, not in the shown count: 1 stands for
        // none, and in all-day mode 2 stands for one day.
        QTest::newRow("days") << P::Days << at(2004, 1, 1) << 0 << 1 << 31;
        QTest::newRow("days, all-day") << P::Days << at(2004, 1, 1) << int(AllDay) << 2 << 31;
        // These are the limits of the shown number. Stepping still covers the whole day, as the
        // 12-hour rows of steps_data() check.
        QTest::newRow("12-hour") << P::Hour12 << timeAt(1) << 0 << 1 << 12;
        // 0 is AM and 1 is PM, the same digits that can be typed into the field.
        QTest::newRow("mark") << P::AmPm << timeAt(1) << 0 << 0 << 1;
    }

    void limits()
    {
        QFETCH(VxDateTimePart::Type, type);
        QFETCH(QDateTime, value);
        QFETCH(int, flags);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        Owner owner(flags);
        VxDateTimePart part(type, &owner.edit);
        // The limits can depend on the value's month, so it has to be set before they are read.
        part.set(value, 1);
        QCOMPARE(part.minValue(), minimum);
        QCOMPARE(part.maxValue(), maximum);
    }
};

// The moc output included next needs the complete class above it, so it stays at the end.
VXM_TEST_MAIN_WITH(TestVxDateTimePart, VxmApplication app("test", vxmArgc, argv))
#include "tst_vxdatetimepart.moc"
