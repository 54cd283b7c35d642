#include <vxm/q3spinbox.h>
#include <vxm/vxcalendar.h>
#include <vxm/vxcalendarview.h>
#include <vxm/vxcombobox.h>

#include <vxmtest.h>

#include <QtTest/qtest.h>

// Without a VxmApplication the calendar falls back to the settings' own
// defaults instead of failing.
class TestCalendarWithoutApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        VxCalendar calendar;
        QCOMPARE(calendar.date(), QDate::currentDate());
        QCOMPARE(VxCalendar::weekStart(1, 2010), QDate(2010, 1, 3));
        QVERIFY(calendar.findChild<VxCalendarView *>());
        // Day-month-year order: both boxes.
        QVERIFY(calendar.findChild<VxComboBox *>());
        QVERIFY(calendar.findChild<Q3SpinBox *>());
        QTest::keyClick(&calendar, Qt::Key_Right);
        QCOMPARE(calendar.date(), QDate::currentDate().addDays(1));
    }
};

VXM_TEST_MAIN(TestCalendarWithoutApplication)

#include "tst_calendarwithoutapplication.moc"
