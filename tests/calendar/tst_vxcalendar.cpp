/*
 * Tests the calendar widget from outside: through the widgets of its bar, the cells of its grid,
 * key events and its static date functions. Settings go the way a settings program would send
 * them: the helpers of CalendarTest write the format file and emit a platform signal, on which the
 * application reads it again. The formats and the direction of the digit keys are shared by the
 * whole process, so init() and cleanup() put them back around each row. SignalLog records the
 * signals in one list, which lets the tests check number, order and dates together.
 */
#include "calendartest.h"

#include <vxm/q3spinbox.h>
#include <vxm/vxcalendar.h>
#include <vxm/vxcalendarview.h>
#include <vxm/vxcombobox.h>
#include <vxm/vxmapplication.h>

#include <vxmtest.h>

#include <QtCore/qtranslator.h>
#include <QtWidgets/qlayout.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qmenu.h>
#include <QtWidgets/qtoolbutton.h>
#include <QtWidgets/qwidgetaction.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

using namespace Qt::StringLiterals;

namespace {

// The bar is the first item of the calendar's layout; its widgets in order.
QList<QWidget *> barWidgets(VxCalendar &calendar)
{
    QList<QWidget *> widgets;
    // Relies on the first layout item being a widget with a layout of its own. After a rebuild the
    // list must be fetched again, as the old widgets are gone.
    QLayout *bar = calendar.layout()->itemAt(0)->widget()->layout();
    for (int i = 0; i < bar->count(); ++i)
        widgets.append(bar->itemAt(i)->widget());
    return widgets;
}

// Turns the bar into words that can be compared with a data row. An unexpected widget, or a layout
// item without one, becomes "other" and so fails the comparison.
QStringList barKinds(VxCalendar &calendar)
{
    QStringList kinds;
    for (QWidget *widget : barWidgets(calendar)) {
        if (qobject_cast<QToolButton *>(widget))
            kinds.append(u"arrow"_s);
        else if (qobject_cast<VxComboBox *>(widget))
            kinds.append(u"month"_s);
        else if (qobject_cast<Q3SpinBox *>(widget))
            kinds.append(u"year"_s);
        else
            kinds.append(u"other"_s);
    }
    return kinds;
}

// The arrows stand at the two ends of the bar in every order tested, even when there is nothing
// between them. The result is null if the end widget is not a tool button.
QToolButton *backButton(VxCalendar &calendar)
{
    return qobject_cast<QToolButton *>(barWidgets(calendar).constFirst());
}

QToolButton *forwardButton(VxCalendar &calendar)
{
    return qobject_cast<QToolButton *>(barWidgets(calendar).constLast());
}

// Every signal of a calendar in one list, so that their order shows.
struct SignalLog
{
    // The lambdas hold the address of this log, so it must not be copied or moved and has to live
    // as long as the calendar emits signals.
    explicit SignalLog(VxCalendar *calendar)
    {
        QObject::connect(calendar, &VxCalendar::dateChanged, calendar, [this](const QDate &date) {
            entries.append(u"changed "_s + date.toString(Qt::ISODate));
        });
        QObject::connect(calendar, qOverload<const QDate &>(&VxCalendar::dateClicked), calendar,
                         [this](const QDate &date) {
                             entries.append(u"clicked "_s + date.toString(Qt::ISODate));
                         });
        // The second overload is logged in another form, without padding: 4 June 2024 appears as
        // "clicked 2024 6 4", against "clicked 2024-06-04" from the first.
        QObject::connect(calendar, qOverload<int, int, int>(&VxCalendar::dateClicked), calendar,
                         [this](int year, int month, int day) {
                             entries.append(u"clicked %1 %2 %3"_s.arg(year).arg(month).arg(day));
                         });
    }
    // Builds the entry a test expects, in the same form as the one logged above.
    static QString changed(const QDate &date) { return u"changed "_s + date.toString(Qt::ISODate); }
    QStringList entries;
};

// Keys the calendar lets through arrive here.
class KeyWitness : public QWidget
{
public:
    int keys = 0;

protected:
    // Accepts the event, so the count grows by one for every key press the calendar did not
    // accept.
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};

// Translates only the calendar's context, and marks what it translated.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that this translator has no entry, and the text of other contexts
        // stays as it is.
        if (qstrcmp(context, "VxCalendar") != 0)
            return QString();
        return QString::fromLatin1(sourceText) + u'*';
    }
    // A QTranslator without a loaded catalogue counts as empty, and installTranslator() returns
    // false for an empty one, which would fail translatedNames().
    bool isEmpty() const override { return false; }
};

// The "argument" column of navigation_data() belongs to MonthBox, as an index from 0, and to
// YearBox, as a year. The other actions ignore it.
enum class Action { Back, Forward, MonthBox, YearBox, YearUp, YearDown };

} // namespace

// Needed to carry an Action in a test data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Action)

class TestCalendar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each row. Besides the short order it sets a Sunday start, the default of
    // setShortOrder(), and choice() counts its grid cells on that.
    void init() { QVERIFY(CalendarTest::setShortOrder(273)); }

    // The digit keys' direction is shared by the process: leave it forward.
    void cleanup()
    {
        // A throwaway calendar is enough, since "+" sets the direction for all of them.
        VxCalendar calendar;
        QTest::keyClick(&calendar, Qt::Key_Plus);
    }

    void names_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");

        const char *const months[] = { "January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December" };
        const char *const days[] = { "Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday" };
        for (int i = 0; i < 12; ++i) {
            const QString name = QString::fromLatin1(months[i]);
            QTest::addRow("month %d", i) << u"monthName"_s << i << name;
            // The short names are the first three letters of the full ones: "September" gives
            // "Sep". "May" is the same in both lists.
            QTest::addRow("short month %d", i) << u"shortMonthName"_s << i << name.left(3);
        }
        for (int i = 0; i < 7; ++i) {
            const QString name = QString::fromLatin1(days[i]);
            QTest::addRow("day %d", i) << u"dayName"_s << i << name;
            QTest::addRow("short day %d", i) << u"shortDayName"_s << i << name.left(3);
        }
        for (const QString &function :
             { u"monthName"_s, u"shortMonthName"_s, u"dayName"_s, u"shortDayName"_s }) {
            // The first index past the end: 12 for the two month functions and 7 for the two day
            // functions. Both it and -1 must give an empty name.
            const int past = function.contains("month"_L1, Qt::CaseInsensitive) ? 12 : 7;
            QTest::addRow("%s -1", qPrintable(function)) << function << -1 << QString();
            QTest::addRow("%s %d", qPrintable(function), past) << function << past << QString();
        }
    }

    void names()
    {
        QFETCH(QString, function);
        QFETCH(int, index);
        QFETCH(QString, expected);
        QString name;
        // The row carries the function by name, and a name not matched here ends at
        // shortDayName().
        if (function == "monthName"_L1)
            name = VxCalendar::monthName(index);
        else if (function == "shortMonthName"_L1)
            name = VxCalendar::shortMonthName(index);
        else if (function == "dayName"_L1)
            name = VxCalendar::dayName(index);
        else
            name = VxCalendar::shortDayName(index);
        QCOMPARE(name, expected);
    }

    // Translated on every call, in the context "VxCalendar"; the month box
    // uses the short month names.
    void translatedNames()
    {
        MarkingTranslator translator;
        // From here on the names asked for in the context "VxCalendar" come back with a star.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCOMPARE(VxCalendar::monthName(0), u"January*"_s);
        QCOMPARE(VxCalendar::shortMonthName(11), u"Dec*"_s);
        QCOMPARE(VxCalendar::dayName(6), u"Sunday*"_s);
        QCOMPARE(VxCalendar::shortDayName(0), u"Mon*"_s);
        {
            // Built while the translator is installed, because the month box is filled with the
            // names valid at that time.
            VxCalendar calendar;
            auto *months = calendar.findChild<VxComboBox *>();
            QVERIFY(months);
            QCOMPARE(months->text(0), u"Jan*"_s);
            QCOMPARE(months->text(4), u"May*"_s);
        }
        QCoreApplication::removeTranslator(&translator);
        // The plain name returns at once, which shows that the translated one was not kept.
        QCOMPARE(VxCalendar::monthName(0), u"January"_s);
    }

    void startsToday()
    {
        VxCalendar calendar;
        const QDate today = QDate::currentDate();
        QCOMPARE(calendar.date(), today);
        // The box counts its items from 0, months count from 1.
        QCOMPARE(calendar.findChild<VxComboBox *>()->currentItem(), today.month() - 1);
        QCOMPARE(calendar.findChild<Q3SpinBox *>()->value(), today.year());
    }

    // The bar's order comes from the short date order, at construction and
    // after every change of the formats while the calendar is shown.
    void bar_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("rebuild");
        QTest::addColumn<QStringList>("kinds");

        const QStringList yearFirst = { u"arrow"_s, u"year"_s, u"month"_s, u"arrow"_s };
        const QStringList monthFirst = { u"arrow"_s, u"month"_s, u"year"_s, u"arrow"_s };
        const QStringList arrowsOnly = { u"arrow"_s, u"arrow"_s };
        // Each order is tested twice: set before the calendar is built, and changed while it is
        // shown.
        for (bool rebuild : { false, true }) {
            const char *how = rebuild ? "rebuilt" : "built";
            QTest::addRow("84 %s", how) << 84 << rebuild << yearFirst;
            QTest::addRow("266 %s", how) << 266 << rebuild << monthFirst;
            QTest::addRow("273 %s", how) << 273 << rebuild << monthFirst;
            // An order that is none of the three above, such as 0 or 111, leaves the bar without
            // month and year boxes.
            QTest::addRow("0 %s", how) << 0 << rebuild << arrowsOnly;
            QTest::addRow("111 %s", how) << 111 << rebuild << arrowsOnly;
        }
    }

    void bar()
    {
        QFETCH(int, order);
        QFETCH(bool, rebuild);
        QFETCH(QStringList, kinds);

        // Without "rebuild" the order has to be in place before the constructor runs, since the
        // bar is built there.
        if (!rebuild)
            QVERIFY(CalendarTest::setShortOrder(order));
        VxCalendar calendar;
        calendar.setDate(QDate(2024, 5, 31));
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        if (rebuild) {
            // A different order first, so that the change does rebuild.
            QVERIFY(CalendarTest::setShortOrder(order == 84 ? 273 : 84));
            QVERIFY(CalendarTest::setShortOrder(order));
        }

        QCOMPARE(barKinds(calendar), kinds);
        // Nothing of an earlier bar is left.
        QCOMPARE(calendar.findChildren<QToolButton *>().size(), 2);
        QCOMPARE(calendar.findChildren<VxComboBox *>().size(), kinds.count(u"month"_s));
        QCOMPARE(calendar.findChildren<Q3SpinBox *>().size(), kinds.count(u"year"_s));
        // Widgets added to a parent that is already shown may become visible only when the event
        // loop runs, hence the retries.
        for (QWidget *widget : barWidgets(calendar))
            QTRY_VERIFY(widget->isVisible());

        // Both pointers are null for a bar with arrows alone, so the checks on the boxes are made
        // only where a box exists.
        auto *months = calendar.findChild<VxComboBox *>();
        auto *years = calendar.findChild<Q3SpinBox *>();
        if (months) {
            QCOMPARE(months->count(), 12);
            // Index 4 is May, the month set above.
            QCOMPARE(months->currentItem(), 4);
            QCOMPARE(months->focusPolicy(), Qt::NoFocus);
        }
        if (years) {
            QCOMPARE(years->value(), 2024);
            QCOMPARE(years->minValue(), 1752);
            QCOMPARE(years->maxValue(), 8000);
            QCOMPARE(years->focusPolicy(), Qt::NoFocus);
            // Its editor cannot take the keys away from the calendar either.
            QCOMPARE(years->findChild<QLineEdit *>()->focusPolicy(), Qt::NoFocus);
        }
        for (QToolButton *button : { backButton(calendar), forwardButton(calendar) }) {
            QVERIFY(button->autoRepeat());
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(!button->icon().isNull());
        }
        // Different cache keys mean that the two arrows do not share one icon.
        QVERIFY(backButton(calendar)->icon().cacheKey()
                != forwardButton(calendar)->icon().cacheKey());

        // The arrows step months, once per click, and the boxes follow.
        SignalLog log(&calendar);
        // 31 May goes back to 30 April, as April has no 31st. The shortened day is kept: two steps
        // forward give 30 May and 30 June, not the 31st again.
        backButton(calendar)->click();
        QCOMPARE(log.entries, QStringList{ SignalLog::changed(QDate(2024, 4, 30)) });
        if (months)
            QCOMPARE(months->currentItem(), 3);
        forwardButton(calendar)->click();
        forwardButton(calendar)->click();
        QCOMPARE(calendar.date(), QDate(2024, 6, 30));
        // One entry for each of the three clicks; the boxes that follow along add none.
        QCOMPARE(log.entries.size(), 3);
    }

    // The bar is built again only when a format really changed.
    void barKeptWithoutChange()
    {
        VxCalendar calendar;
        // Compared by address: a bar built again would have a new button. init() has already set
        // 273, so writing it once more changes no format.
        QToolButton *back = backButton(calendar);
        QVERIFY(CalendarTest::setShortOrder(273));
        QCOMPARE(backButton(calendar), back);
    }

    void navigation_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("argument");
        QTest::addColumn<QDate>("expected");

        // A day that the target month lacks becomes that month's last day: 31 March 2004 goes to
        // 29 February, and in 2005 to the 28th.
        QTest::newRow("back to a leap February")
                << QDate(2004, 3, 31) << Action::Back << 0 << QDate(2004, 2, 29);
        QTest::newRow("back to February")
                << QDate(2005, 3, 31) << Action::Back << 0 << QDate(2005, 2, 28);
        QTest::newRow("forward to a leap February")
                << QDate(2004, 1, 31) << Action::Forward << 0 << QDate(2004, 2, 29);
        QTest::newRow("forward to February")
                << QDate(2005, 1, 31) << Action::Forward << 0 << QDate(2005, 2, 28);
        QTest::newRow("back from January")
                << QDate(2024, 1, 15) << Action::Back << 0 << QDate(2023, 12, 15);
        QTest::newRow("forward from December")
                << QDate(2023, 12, 15) << Action::Forward << 0 << QDate(2024, 1, 15);
        // The box index counts from 0, so 1 is February and 11 December.
        QTest::newRow("month box to February")
                << QDate(2024, 1, 31) << Action::MonthBox << 1 << QDate(2024, 2, 29);
        QTest::newRow("month box to December")
                << QDate(2024, 3, 31) << Action::MonthBox << 11 << QDate(2024, 12, 31);
        // Choosing the month already shown still emits dateChanged, with the same date.
        QTest::newRow("month box to the same month")
                << QDate(2024, 3, 31) << Action::MonthBox << 2 << QDate(2024, 3, 31);
        QTest::newRow("year box from 29 February")
                << QDate(2004, 2, 29) << Action::YearBox << 2005 << QDate(2005, 2, 28);
        QTest::newRow("year box up from 29 February")
                << QDate(2004, 2, 29) << Action::YearUp << 0 << QDate(2005, 2, 28);
        QTest::newRow("year box down")
                << QDate(2024, 7, 4) << Action::YearDown << 0 << QDate(2023, 7, 4);
        // The year box's range bounds navigation too: from 14 September 1752,
        // the old date class's first day, to the end of 8000.
        QTest::newRow("back before the first day")
                << QDate(1752, 9, 20) << Action::Back << 0 << QDate(1752, 9, 14);
        // One month on would be 15 January 8001, so the date stops at the last day of 8000.
        QTest::newRow("forward after the last day")
                << QDate(8000, 12, 15) << Action::Forward << 0 << QDate(8000, 12, 31);
        // 10 March 1752 is before the first day and is raised to 14 September. The month box then
        // has to move from March to September as well.
        QTest::newRow("year box to 1752 in March")
                << QDate(2000, 3, 10) << Action::YearBox << 1752 << QDate(1752, 9, 14);
        QTest::newRow("year box to 8000")
                << QDate(2000, 3, 10) << Action::YearBox << 8000 << QDate(8000, 3, 10);
    }

    void navigation()
    {
        QFETCH(QDate, start);
        QFETCH(Action, action);
        QFETCH(int, argument);
        QFETCH(QDate, expected);

        VxCalendar calendar;
        // Set before the log is connected, and setDate() emits nothing anyway, so the log holds
        // the effect of the action alone.
        calendar.setDate(start);
        // init() chose order 273, which gives a bar with both boxes, so neither pointer is null
        // here.
        auto *months = calendar.findChild<VxComboBox *>();
        auto *years = calendar.findChild<Q3SpinBox *>();
        SignalLog log(&calendar);
        switch (action) {
        case Action::Back:
            backButton(calendar)->click();
            break;
        case Action::Forward:
            forwardButton(calendar)->click();
            break;
        case Action::MonthBox:
            // As the box reports a choice from its list.
            Q_EMIT months->activated(argument);
            break;
        case Action::YearBox:
            // Setting the box from code counts as a step by the user: the calendar takes the new
            // year and reports it.
            years->setValue(argument);
            break;
        case Action::YearUp:
            years->stepUp();
            break;
        case Action::YearDown:
            years->stepDown();
            break;
        }
        // Exactly one signal, although the calendar also sets its boxes to the new date. A box
        // that answered that update with a change of its own would add a second entry.
        QCOMPARE(log.entries, QStringList{ SignalLog::changed(expected) });
        QCOMPARE(calendar.date(), expected);
        QCOMPARE(months->currentItem(), expected.month() - 1);
        QCOMPARE(years->value(), expected.year());
    }

    void keys_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected"); // invalid: nothing emitted

        const QDate start(2024, 3, 31);
        const QDate none;
        // Left and Right move by a day, Up and Down by a week and the page keys by a month, with
        // the day cut to the month's length: 31 March goes to 29 February or 30 April.
        QTest::newRow("Left") << start << int(Qt::Key_Left) << QString() << QDate(2024, 3, 30);
        QTest::newRow("Right") << start << int(Qt::Key_Right) << QString() << QDate(2024, 4, 1);
        QTest::newRow("Up") << start << int(Qt::Key_Up) << QString() << QDate(2024, 3, 24);
        QTest::newRow("Down") << start << int(Qt::Key_Down) << QString() << QDate(2024, 4, 7);
        QTest::newRow("Page Up") << start << int(Qt::Key_PageUp) << QString() << QDate(2024, 2, 29);
        QTest::newRow("Page Down")
                << start << int(Qt::Key_PageDown) << QString() << QDate(2024, 4, 30);
        QTest::newRow("Home") << start << int(Qt::Key_Home) << QString() << QDate::currentDate();
        // A digit moves by that many days, forward by default: 31 March and "5" give 5 April.
        QTest::newRow("5") << start << int(Qt::Key_5) << u"5"_s << QDate(2024, 4, 5);
        QTest::newRow("9") << start << int(Qt::Key_9) << u"9"_s << QDate(2024, 4, 9);
        // Moving by 0 days still emits dateChanged, unlike the rows below with an invalid date.
        QTest::newRow("0 keeps the date") << start << int(Qt::Key_0) << u"0"_s << start;
        QTest::newRow("+") << start << int(Qt::Key_Plus) << u"+"_s << none;
        QTest::newRow("letter") << start << int(Qt::Key_A) << u"a"_s << none;
        QTest::newRow("F1") << start << int(Qt::Key_F1) << QString() << none;
        // At the limits the date stays inside the range and the signal is still sent. In the next
        // row 28 December 8000 plus 7 days would be 4 January 8001 and becomes 31 December.
        QTest::newRow("Left on the first day")
                << QDate(1752, 9, 14) << int(Qt::Key_Left) << QString() << QDate(1752, 9, 14);
        QTest::newRow("Down near the last day")
                << QDate(8000, 12, 28) << int(Qt::Key_Down) << QString() << QDate(8000, 12, 31);
    }

    // Keys move the shown date without choosing it; none reaches the parent.
    void keys()
    {
        QFETCH(QDate, start);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QDate, expected);

        KeyWitness parent;
        // Owned by the parent on the stack, which deletes it at the end of the test.
        auto *calendar = new VxCalendar(false, &parent);
        calendar->setDate(start);
        SignalLog log(calendar);
        // Sent directly, so no window has to be shown or have the focus. Qt passes a key event
        // that the widget ignores on to the parent, where KeyWitness would count it.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(calendar, &press);

        QCOMPARE(log.entries,
                 expected.isValid() ? QStringList{ SignalLog::changed(expected) } : QStringList());
        QCOMPARE(calendar->date(), expected.isValid() ? expected : start);
        QCOMPARE(parent.keys, 0);
    }

    // "-" and "+" set the direction of the digit keys for every calendar.
    void digitDirectionIsShared()
    {
        VxCalendar first;
        VxCalendar second;
        const QDate start(2024, 6, 15);
        first.setDate(start);
        second.setDate(start);
        QSignalSpy changed(&first, &VxCalendar::dateChanged);

        QTest::keyClick(&first, Qt::Key_Minus);
        // "-" sets the direction and leaves the date alone.
        QCOMPARE(changed.size(), 0);
        QTest::keyClick(&first, Qt::Key_3);
        QCOMPARE(first.date(), QDate(2024, 6, 12));
        // "-" was pressed in the first calendar, yet the second one goes back too: 15 June less 2
        // days is the 13th.
        QTest::keyClick(&second, Qt::Key_2);
        QCOMPARE(second.date(), QDate(2024, 6, 13));
        // A calendar created after the key press starts with the shared direction as well.
        VxCalendar later;
        later.setDate(start);
        QTest::keyClick(&later, Qt::Key_1);
        QCOMPARE(later.date(), QDate(2024, 6, 14));

        // The same in reverse: "+" in the second calendar turns the first one round, which goes
        // from 12 June to the 16th.
        QTest::keyClick(&second, Qt::Key_Plus);
        QTest::keyClick(&first, Qt::Key_4);
        QCOMPARE(first.date(), QDate(2024, 6, 16));
    }

    // A choice reports the shown date three ways, in this order, and in
    // close-on-click mode closes the parent.
    void choice_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("closeOnClick");
        QTest::addColumn<QString>("parent"); // "widget", "menu" or "none"

        // Four triggers, each with closing off and on, make eight rows with a plain widget as
        // parent.
        for (const QString &trigger : { u"Escape"_s, u"Return"_s, u"Enter"_s, u"pen"_s }) {
            for (bool close : { false, true }) {
                QTest::addRow("%s, %s", qPrintable(trigger), close ? "closing" : "staying")
                        << trigger << close << u"widget"_s;
            }
        }
        QTest::newRow("Escape in a popup menu") << u"Escape"_s << true << u"menu"_s;
        QTest::newRow("pen in a popup menu") << u"pen"_s << true << u"menu"_s;
        // Closing applies to the parent, so without one the calendar itself must stay visible.
        QTest::newRow("Escape without a parent") << u"Escape"_s << true << u"none"_s;
    }

    void choice()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, closeOnClick);
        QFETCH(QString, parent);

        QWidget widget;
        QMenu menu;
        QWidget *holder = parent == "widget"_L1 ? &widget : parent == "menu"_L1 ? &menu : nullptr;
        auto *calendar = new VxCalendar(closeOnClick, holder);
        // Owns the calendar only when it has no parent. With a holder the pointer stays empty,
        // since Qt's ownership deletes the calendar then and a second owner would delete it twice.
        std::unique_ptr<VxCalendar> orphan(holder ? nullptr : calendar);
        calendar->setDate(QDate(2024, 6, 20));
        if (holder == &menu) {
            // As the date button holds it: a widget item that takes the menu's keys.
            auto *item = new QWidgetAction(&menu);
            item->setDefaultWidget(calendar);
            menu.addAction(item);
            menu.setFocusProxy(calendar);
            menu.popup(QPoint(0, 0));
        } else {
            (holder ? holder : calendar)->show();
        }
        // The top-level window is what gets exposed: the holder, or the calendar when it stands
        // alone.
        QVERIFY(QTest::qWaitForWindowExposed(holder ? holder : calendar));

        SignalLog log(calendar);
        QDate chosen(2024, 6, 20);
        // The pen is the one trigger that changes the date; the keys choose the date already
        // shown.
        if (trigger == "pen"_L1) {
            // June 2024 under a Sunday-first week: the 4th is in cell 10.
            auto *view = calendar->findChild<VxCalendarView *>();
            // 1 June 2024 is a Saturday and fills cell 7, the end of the first week row. The 2nd
            // opens the next row in cell 8, which puts the 4th in cell 10.
            const QPoint at = CalendarTest::Grid(*view).cell(10).center();
            QTest::mousePress(view, Qt::LeftButton, {}, at);
            QTest::mouseRelease(view, Qt::LeftButton, {}, at);
            chosen = QDate(2024, 6, 4);
        } else {
            const Qt::Key key = trigger == "Escape"_L1 ? Qt::Key_Escape
                    : trigger == "Return"_L1           ? Qt::Key_Return
                                                       : Qt::Key_Enter;
            QTest::keyClick(calendar, key);
        }

        // dateChanged comes first even for a key, where the date stays the same, and the two forms
        // of dateClicked follow.
        QCOMPARE(log.entries,
                 QStringList({ SignalLog::changed(chosen),
                               u"clicked "_s + chosen.toString(Qt::ISODate),
                               u"clicked %1 %2 %3"_s.arg(chosen.year())
                                       .arg(chosen.month())
                                       .arg(chosen.day()) }));
        QCOMPARE(calendar->date(), chosen);
        if (holder)
            QCOMPARE(holder->isVisible(), !closeOnClick);
        else
            QVERIFY(calendar->isVisible());
    }

    void setDateIsSilent()
    {
        VxCalendar calendar;
        SignalLog log(&calendar);
        calendar.setDate(QDate(1999, 12, 31));
        QCOMPARE(calendar.date(), QDate(1999, 12, 31));
        QCOMPARE(calendar.findChild<VxComboBox *>()->currentItem(), 11);
        QCOMPARE(calendar.findChild<Q3SpinBox *>()->value(), 1999);
        // An invalid date is ignored: the shown date stays and nothing is emitted.
        calendar.setDate(QDate());
        QCOMPARE(calendar.date(), QDate(1999, 12, 31));
        QCOMPARE(log.entries, QStringList());

        // setToday() does report the change, unlike setDate().
        calendar.setToday();
        QCOMPARE(log.entries, QStringList{ SignalLog::changed(QDate::currentDate()) });
    }

    void arithmetic_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("years");
        QTest::addColumn<QDate>("expected");

        QTest::newRow("31 Jan + 1 month, leap")
                << QDate(2004, 1, 31) << 1 << 0 << QDate(2004, 2, 29);
        QTest::newRow("31 Jan + 1 month") << QDate(2005, 1, 31) << 1 << 0 << QDate(2005, 2, 28);
        QTest::newRow("31 Mar - 1 month") << QDate(2004, 3, 31) << -1 << 0 << QDate(2004, 2, 29);
        QTest::newRow("over a year end") << QDate(2023, 11, 30) << 3 << 0 << QDate(2024, 2, 29);
        // 14 months back from February 2024 pass January 2024 and January 2023 and end in December
        // 2022.
        QTest::newRow("back over two year ends")
                << QDate(2024, 2, 15) << -14 << 0 << QDate(2022, 12, 15);
        QTest::newRow("29 Feb + 1 year") << QDate(2004, 2, 29) << 0 << 1 << QDate(2005, 2, 28);
        QTest::newRow("29 Feb - 4 years") << QDate(2004, 2, 29) << 0 << -4 << QDate(2000, 2, 29);
        // 2100 is divisible by 100 but not by 400, so it is no leap year and the 29th becomes the
        // 28th.
        QTest::newRow("29 Feb + 100 years") << QDate(2000, 2, 29) << 0 << 100 << QDate(2100, 2, 28);
    }

    void arithmetic()
    {
        QFETCH(QDate, date);
        QFETCH(int, months);
        QFETCH(int, years);
        QFETCH(QDate, expected);
        // Each row uses one of the two columns and leaves the other at 0. A year count other than
        // 0 selects addYears().
        QCOMPARE(years ? VxCalendar::addYears(date, years) : VxCalendar::addMonths(date, months),
                 expected);
    }

    void weekNumber_data()
    {
        QTest::addColumn<bool>("onMonday");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("week");
        QTest::addColumn<int>("year");

        QTest::newRow("Mon: 29 Dec 2006") << true << QDate(2006, 12, 29) << 52 << 2006;
        // This Monday opens the week that holds Thursday 3 January 2013, so it belongs to week 1
        // of 2013.
        QTest::newRow("Mon: 31 Dec 2012") << true << QDate(2012, 12, 31) << 1 << 2013;
        QTest::newRow("Mon: 1 Jan 2010") << true << QDate(2010, 1, 1) << 53 << 2009;
        QTest::newRow("Mon: 1 Jan 2011") << true << QDate(2011, 1, 1) << 52 << 2010;
        QTest::newRow("Mon: 4 Jan 2010") << true << QDate(2010, 1, 4) << 1 << 2010;
        QTest::newRow("Mon: 1 Jan 2005, old year leap") << true << QDate(2005, 1, 1) << 53 << 2004;
        QTest::newRow("Mon: 1 Jan 2017") << true << QDate(2017, 1, 1) << 52 << 2016;
        QTest::newRow("Mon: 31 Dec 2020") << true << QDate(2020, 12, 31) << 53 << 2020;
        // 1 January 2010 is a Friday. With Sunday weeks, week 1 then begins on the following
        // Sunday, 3 January, and the days before it belong to week 53 of 2009.
        QTest::newRow("Sun: 1 Jan 2010") << false << QDate(2010, 1, 1) << 53 << 2009;
        QTest::newRow("Sun: 2 Jan 2010") << false << QDate(2010, 1, 2) << 53 << 2009;
        QTest::newRow("Sun: 3 Jan 2010") << false << QDate(2010, 1, 3) << 1 << 2010;
        QTest::newRow("Sun: 1 Jan 2011") << false << QDate(2011, 1, 1) << 52 << 2010;
        QTest::newRow("Sun: 30 Dec 2012") << false << QDate(2012, 12, 30) << 1 << 2013;
        QTest::newRow("Sun: 29 Dec 2012") << false << QDate(2012, 12, 29) << 52 << 2012;
        // A Sunday, followed by Monday 1 January 2007, so it is already the first day of week 1 of
        // 2007.
        QTest::newRow("Sun: 31 Dec 2006") << false << QDate(2006, 12, 31) << 1 << 2007;
        QTest::newRow("Sun: 1 Jan 2012, a Sunday") << false << QDate(2012, 1, 1) << 1 << 2012;
    }

    void weekNumber()
    {
        QFETCH(bool, onMonday);
        QFETCH(QDate, date);
        QFETCH(int, week);
        QFETCH(int, year);
        // The week functions take no week start as an argument: they follow the application's
        // formats, which must therefore be set before the call.
        QVERIFY(CalendarTest::setWeekStart(onMonday));
        int gotWeek = 0;
        int gotYear = 0;
        VxCalendar::weekNumber(date, gotWeek, gotYear);
        QCOMPARE(gotWeek, week);
        QCOMPARE(gotYear, year);
    }

    void weekStart_data()
    {
        QTest::addColumn<bool>("onMonday");
        QTest::addColumn<int>("week");
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("expected");

        QTest::newRow("Mon: week 1 of 2010") << true << 1 << 2010 << QDate(2010, 1, 4);
        // The first day of a week can lie in the year before the one that numbers it.
        QTest::newRow("Mon: week 1 of 2013") << true << 1 << 2013 << QDate(2012, 12, 31);
        QTest::newRow("Mon: week 53 of 2009") << true << 53 << 2009 << QDate(2009, 12, 28);
        // Week 1 of 2024 begins on Monday 1 January, and 9 weeks or 63 days later is 4 March.
        QTest::newRow("Mon: week 10 of 2024") << true << 10 << 2024 << QDate(2024, 3, 4);
        QTest::newRow("Sun: week 1 of 2010") << false << 1 << 2010 << QDate(2010, 1, 3);
        QTest::newRow("Sun: week 1 of 2007") << false << 1 << 2007 << QDate(2006, 12, 31);
        QTest::newRow("Sun: week 1 of 2012") << false << 1 << 2012 << QDate(2012, 1, 1);
        // 1 January 2009 is a Thursday, so week 1 begins on Sunday 28 December 2008. 52 weeks or
        // 364 days later is 27 December 2009.
        QTest::newRow("Sun: week 53 of 2009") << false << 53 << 2009 << QDate(2009, 12, 27);
    }

    void weekStart()
    {
        QFETCH(bool, onMonday);
        QFETCH(int, week);
        QFETCH(int, year);
        QFETCH(QDate, expected);
        QVERIFY(CalendarTest::setWeekStart(onMonday));
        // The inverse of weekNumber(): from week and year back to the first day.
        QCOMPARE(VxCalendar::weekStart(week, year), expected);
    }

    // Over many years, every day lies in the week that weekStart() gives for
    // its week number: ISO weeks for a Monday start, and for a Sunday start
    // weeks whose first one holds 1 January when that is a Sunday to a Thursday.
    void weekRulesForEveryDay_data()
    {
        QTest::addColumn<bool>("onMonday");
        QTest::newRow("Monday first") << true;
        QTest::newRow("Sunday first") << false;
    }

    void weekRulesForEveryDay()
    {
        QFETCH(bool, onMonday);
        QVERIFY(CalendarTest::setWeekStart(onMonday));

        // A separate reckoning of the first Sunday week, to check the calendar against. "% 7"
        // makes Sunday 0 and Saturday 6. For 2007 New Year is a Monday, 1, so the week begins one
        // day earlier, on 31 December 2006; for 2010 it is a Friday, 5, so the week begins two
        // days later, on 3 January.
        const auto sundayWeekOne = [](int year) {
            const QDate newYear(year, 1, 1);
            const int fromSunday = newYear.dayOfWeek() % 7;
            return newYear.addDays(fromSunday <= 4 ? -fromSunday : 7 - fromSunday);
        };
        // More than 400 years, the length of the Gregorian cycle, so every combination of leap
        // year and weekday of New Year that can occur is met.
        for (QDate date(1753, 1, 1); date <= QDate(2400, 12, 31); date = date.addDays(1)) {
            int week = 0;
            int year = 0;
            VxCalendar::weekNumber(date, week, year);
            int expectedYear = 0;
            int expectedWeek = 0;
            if (onMonday) {
                // Qt's own weekNumber() follows ISO 8601 and also gives the year the week belongs
                // to.
                expectedWeek = date.weekNumber(&expectedYear);
            } else {
                // Starts one year ahead, because the last days of December can belong to the next
                // year's week 1, and steps back until week 1 begins on or before the date. For 1
                // January 2010 that ends at 2009, whose week 1 begins on 28 December 2008: 369
                // days divided by 7 give 52, and plus 1 makes week 53.
                expectedYear = date.year() + 1;
                while (sundayWeekOne(expectedYear) > date)
                    --expectedYear;
                expectedWeek = int(sundayWeekOne(expectedYear).daysTo(date) / 7) + 1;
            }
            const QDate start = VxCalendar::weekStart(week, year);
            // Besides the numbers, the start of the week must not lie after the date, must be less
            // than 7 days before it and must fall on the chosen first weekday.
            if (week != expectedWeek || year != expectedYear || start > date
                || start.daysTo(date) >= 7 || start.dayOfWeek() != (onMonday ? 1 : 7)) {
                // Ends the test at the first day that does not fit, and names it with both
                // results.
                QFAIL(qPrintable(u"%1: week %2 of %3 from %4, expected week %5 of %6"_s
                                         .arg(date.toString(Qt::ISODate))
                                         .arg(week)
                                         .arg(year)
                                         .arg(start.toString(Qt::ISODate))
                                         .arg(expectedWeek)
                                         .arg(expectedYear)));
            }
        }
    }
};

// The tests need a real VxmApplication, because the CalendarTest helpers emit their signals
// through vxmApp and read the formats back from it.
VXM_TEST_MAIN_WITH(TestCalendar, VxmApplication app("calendar", vxmArgc, argv))

#include "tst_vxcalendar.moc"
