#include "calendartest.h"

#include <vxm/vxcalendar.h>

#include <QtTest/qtest.h>

class TestCalendar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void placeholder() { QVERIFY(true); }
};

VXM_TEST_MAIN_WITH(TestCalendar, VxmApplication app("calendar", vxmArgc, argv))

#include "tst_vxcalendar.moc"
