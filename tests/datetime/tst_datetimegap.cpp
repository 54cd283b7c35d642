#include <vxm/vxdatetimeedit.h>
#include <vxm/vxdatetimeeditor.h>
#include <vxm/qspinwidget.h>

#include "datetimetest.h"

#include <QtTest/qtest.h>

using namespace Qt::StringLiterals;

// Runs in Europe/Berlin, where clocks went from 02:00 to 03:00 on 31 March
// 2024 and from 03:00 back to 02:00 on 27 October 2024.
class TestDateTimeGap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
        // Without the zone data every time would exist and nothing be tested.
        QCOMPARE(QDateTime(QDate(2024, 7, 1), QTime(12, 0)).offsetFromUtc(), 7200);
        QVERIFY(!QDateTime(QDate(2024, 3, 31), QTime(2, 30)).isValid());
        DateTimeTest::applyFormats({ 266, u'/', false });
    }

    void shownTimes_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("shown");
        QTest::addColumn<QDateTime>("value");

        const QDate spring(2024, 3, 31);
        const QDate autumn(2024, 10, 27);
        QTest::newRow("in the gap") << spring << QTime(2, 30) << QDateTime(spring, QTime(3, 30));
        QTest::newRow("gap start") << spring << QTime(2, 0) << QDateTime(spring, QTime(3, 0));
        QTest::newRow("last minute of the gap")
                << spring << QTime(2, 59, 59) << QDateTime(spring, QTime(3, 59, 59));
        QTest::newRow("just before the gap")
                << spring << QTime(1, 59) << QDateTime(spring, QTime(1, 59));
        QTest::newRow("gap end") << spring << QTime(3, 0) << QDateTime(spring, QTime(3, 0));
        QTest::newRow("repeated hour") << autumn << QTime(2, 30) << QDateTime(autumn, QTime(2, 30));
    }

    // A time that exists comes back as it is; one the change skips comes
    // back as far past the gap, valid.
    void shownTimes()
    {
        QFETCH(QDate, date);
        QFETCH(QTime, shown);
        QFETCH(QDateTime, value);
        QVERIFY(value.isValid());
        // Handed over as a wall time: a local value in the gap is invalid.
        const QDateTime wall(date, shown, Qt::UTC);

        VxDateTimeEdit edit(VxDateTimeEdit::Time);
        edit.setDateTime(wall);
        QCOMPARE(edit.text(), shown.toString(u"hh:mm"_s));
        QVERIFY(edit.dateTime().isValid());
        // As wall times: in the repeated hour either reading is right.
        QCOMPARE(edit.dateTime().date(), value.date());
        QCOMPARE(edit.dateTime().time(), value.time());

        VxDateTimeEditor editor;
        editor.setDate(date);
        editor.setTime(shown);
        QCOMPARE(editor.timeEdit()->text(), shown.toString(u"hh:mm"_s));
        QCOMPARE(editor.date(), date);
        QCOMPARE(editor.time(), shown);
        QVERIFY(editor.dateTime().isValid());
        QCOMPARE(editor.dateTime().date(), value.date());
        QCOMPARE(editor.dateTime().time(), value.time());

        // Another day keeps the time as shown.
        editor.setDate(date.addDays(1));
        QCOMPARE(editor.time(), shown);
        QCOMPARE(editor.dateTime().time(), shown);
    }

    // Stepping into the gap gives a valid value too.
    void stepIntoGap()
    {
        VxDateTimeEdit edit(VxDateTimeEdit::Time);
        edit.setDateTime(QDateTime(QDate(2024, 3, 31), QTime(1, 30)));
        auto *spin = edit.findChild<QSpinWidget *>();
        QVERIFY(spin);
        spin->stepUp();
        QCOMPARE(edit.text(), u"02:30"_s);
        QVERIFY(edit.dateTime().isValid());
        QCOMPARE(edit.dateTime(), QDateTime(QDate(2024, 3, 31), QTime(3, 30)));
    }
};

VXM_TEST_MAIN_WITH(TestDateTimeGap, VxmApplication app("test", vxmArgc, argv))

#include "tst_datetimegap.moc"
