/*
 * Compares the edit's texts with what the application's translator gives for the same sources. A
 * missing translation comes back as its source and would make both sides equal, so the tests first
 * require the translated words to differ from the English ones.
 */
#include <vxm/vxcalendar.h>
#include <vxm/vxdatetimeedit.h>

#include "datetimetest.h"

#include <QtTest/qtest.h>

using namespace Qt::StringLiterals;

// Run with LANG=de: the edit's texts come from the German catalogue in its
// own context.
class TestDateTimeTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(qEnvironmentVariable("LANG"), u"de"_s);
        DateTimeTest::writeFormats({ 266, u'/', false });
    }

    void texts()
    {
        const auto tr = [](const char *source) {
            return QCoreApplication::translate("VxDateTimeEdit", source);
        };
        for (const char *source : { "None", "day(s)", "hour(s)", "minute(s)" })
            QVERIFY2(tr(source) != QLatin1String(source), source);

        VxDateTimeEdit duration(VxDateTimeEdit::Duration);
        // The duration counts from the first of the month, so day 3 shows as 02.
        duration.setDateTime(QDateTime(QDate(2004, 5, 3), QTime(3, 15)));
        QCOMPARE(duration.text(),
                 u"02 "_s + tr("day(s)") + u" 03 "_s + tr("hour(s)") + u" 15 "_s + tr("minute(s)"));
        duration.setDateTime(QDateTime());
        QCOMPARE(duration.text(), tr("None"));

        VxDateTimeEdit date(VxDateTimeEdit::Date);
        date.setMonthLong(true);
        date.setDateTime(QDateTime(QDate(2004, 5, 10), QTime(0, 0)));
        // Months count from 0, so 4 is May; an untranslated name would also pass the comparison
        // below.
        QVERIFY(VxCalendar::monthName(4) != u"May"_s);
        QCOMPARE(date.text(), VxCalendar::monthName(4) + u"/10/2004"_s);
    }
};

VXM_TEST_MAIN_WITH(TestDateTimeTranslations, VxmApplication app("test", vxmArgc, argv))
#include "tst_datetimetranslations.moc"
