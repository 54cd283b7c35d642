/*
 * Checks how TimeString writes a time of day and how DateFormat behaves when it is copied,
 * compared, put in a QVariant and streamed. A slot whose name ends in _data fills a table, and Qt
 * Test then runs the slot of the same name without the suffix once per row. The other slots run
 * once and build their own values. The expected strings are spelled out in full, so a change of
 * padding, marks or separators shows up as a failed row.
 */
#include <qpe/timestring.h>

#include <vxmtest.h>

#include <QtCore/qdatastream.h>
#include <QtCore/qdatetime.h>
#include <QtCore/qvariant.h>
#include <QtTest/qtest.h>

using namespace Qt::StringLiterals;

class TestTimeString : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void timeString_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("ampm");
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<QString>("expected");

        QTest::newRow("midnight, 24 h") << QTime(0, 0) << false << false << u"00:00"_s;
        // The 12-hour clock has no hour zero: hour 0 reads 12 AM, hour 12 reads 12 PM, and 13 in a
        // later row becomes 01 PM.
        QTest::newRow("midnight, 12 h") << QTime(0, 0) << true << false << u"12:00 AM"_s;
        QTest::newRow("noon, 12 h") << QTime(12, 0) << true << false << u"12:00 PM"_s;
        QTest::newRow("evening, 24 h") << QTime(21, 5) << false << false << u"21:05"_s;
        QTest::newRow("evening, 12 h") << QTime(21, 5) << true << false << u"09:05 PM"_s;
        QTest::newRow("morning, 12 h") << QTime(9, 5) << true << false << u"09:05 AM"_s;
        QTest::newRow("seconds, 24 h") << QTime(7, 8, 9) << false << true << u"07:08:09"_s;
        QTest::newRow("seconds, 12 h") << QTime(13, 8, 9) << true << true << u"01:08:09 PM"_s;
        // 23:59:59.999 has to be cut, not rounded, or the text would show a time past the last
        // second of the day.
        QTest::newRow("milliseconds dropped")
                << QTime(23, 59, 59, 999) << false << true << u"23:59:59"_s;
        // QString equality treats null and empty strings alike, so this row accepts either for an
        // invalid time.
        QTest::newRow("invalid") << QTime() << true << false << QString();
    }

    void timeString()
    {
        QFETCH(QTime, time);
        QFETCH(bool, ampm);
        QFETCH(bool, seconds);
        QFETCH(QString, expected);
        QCOMPARE(TimeString::timeString(time, ampm, seconds), expected);
    }

    // The time picker labels its hours by cutting ":mm" out of a whole hour.
    void hourLabels_data()
    {
        QTest::addColumn<bool>("ampm");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("24 h") << false << QStringList{ u"00"_s, u"01"_s, u"02"_s, u"03"_s, u"04"_s,
                                                       u"05"_s, u"06"_s, u"07"_s, u"08"_s, u"09"_s,
                                                       u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s,
                                                       u"15"_s, u"16"_s, u"17"_s, u"18"_s, u"19"_s,
                                                       u"20"_s, u"21"_s, u"22"_s, u"23"_s };
        QTest::newRow("12 h") << true
                              << QStringList{ u"12 AM"_s, u"01 AM"_s, u"02 AM"_s, u"03 AM"_s,
                                              u"04 AM"_s, u"05 AM"_s, u"06 AM"_s, u"07 AM"_s,
                                              u"08 AM"_s, u"09 AM"_s, u"10 AM"_s, u"11 AM"_s,
                                              u"12 PM"_s, u"01 PM"_s, u"02 PM"_s, u"03 PM"_s,
                                              u"04 PM"_s, u"05 PM"_s, u"06 PM"_s, u"07 PM"_s,
                                              u"08 PM"_s, u"09 PM"_s, u"10 PM"_s, u"11 PM"_s };
    }

    void hourLabels()
    {
        QFETCH(bool, ampm);
        QFETCH(QStringList, labels);
        QStringList got;
        for (int hour = 0; hour < 24; ++hour) {
            const QString text = TimeString::timeString(QTime(hour, 0), ampm, false);
            // The cut relies on a two-digit hour: "09:00 AM" has ":00" at positions 2 to 4 and
            // leaves "09 AM". An unpadded "9:00 AM" stops here, at the hour that broke the rule,
            // before a wrong label is built.
            QCOMPARE(text.mid(2, 3), u":00"_s);
            // remove() edits its string in place, so it works on a copy of the const text.
            got << QString(text).remove(2, 3);
        }
        QCOMPARE(got, labels);
    }

    // The marks stay English whatever the default locale says.
    void marksIgnoreLocale()
    {
        // A default-constructed QLocale takes on the current default, which is what has to be put
        // back.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = TimeString::timeString(QTime(15, 30), true, false);
        // The default is restored before the comparison because a failing QCOMPARE returns from
        // the function and would leave German set for later tests.
        QLocale::setDefault(saved);
        QCOMPARE(text, u"03:30 PM"_s);
    }

    // A date format is a value: copies compare equal, assignment replaces
    // all three fields, and each field takes part in the comparison.
    void dateFormatIsAValue()
    {
        const DateFormat defaults;
        QCOMPARE(defaults.separator(), u'/');
        QCOMPARE(defaults.shortOrder(), DateFormat::MonthDayYear);
        QCOMPARE(defaults.longOrder(), DateFormat::DayMonthYear);

        const DateFormat german(u'.', DateFormat::DayMonthYear, DateFormat::DayMonthYear);
        DateFormat copy(german);
        QVERIFY(copy == german);
        QVERIFY(copy != defaults);
        copy = defaults;
        QVERIFY(copy == defaults);
        // Assigning to the copy must not reach back into the format it was copied from.
        QCOMPARE(german.separator(), u'.');
        QCOMPARE(german.shortOrder(), DateFormat::DayMonthYear);

        // The separator differs here; the next two checks keep '/' and change the short order,
        // then the long order alone, so a comparison that skips a field fails on its own line.
        QVERIFY(DateFormat(u'-') != defaults);
        QVERIFY(DateFormat(u'/', DateFormat::YearMonthDay) != defaults);
        QVERIFY(DateFormat(u'/', DateFormat::MonthDayYear, DateFormat::YearMonthDay) != defaults);

        // value() returns a default-constructed DateFormat when the types do not match; that
        // differs from german, so a failed conversion cannot pass.
        const QVariant variant = QVariant::fromValue(german);
        QVERIFY(variant.value<DateFormat>() == german);
    }

    // What the system channel carries: a format written and read back is the same.
    void dateFormatStreams()
    {
        const DateFormat format(u'-', DateFormat::YearMonthDay, DateFormat::MonthDayYear);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << format;
        }
        // The defaults differ from the written format in all three fields, so a field that was not
        // read back shows up in the comparison.
        DateFormat read;
        QDataStream in(bytes);
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(read == format);

        // A short read leaves the target alone.
        DateFormat untouched;
        // The stream shares the data of the shortened array, so the temporary may go at the end of
        // this line.
        QDataStream truncated(bytes.left(4));
        truncated >> untouched;
        QVERIFY(truncated.status() != QDataStream::Ok);
        // This holds if reading fills the target after the whole format has arrived, not field by
        // field.
        QVERIFY(untouched == DateFormat());
    }
};

VXM_TEST_MAIN(TestTimeString)
#include "tst_timestring.moc"
