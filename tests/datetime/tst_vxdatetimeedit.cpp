/*
 * Drives a VxDateTimeEdit through its line edit with key presses and taps, and checks the
 * resulting text, selection, signals and value. The formats belong to the whole application and
 * outlast a test, so each test sets its own before it builds an edit. firstReadBuildsOnce() only
 * writes them to the file and has to stay the first slot, since Qt Test runs slots in the order of
 * declaration and later tests load the formats. Tests that need focus use Window, whose recorder
 * also tells which keys the edit let through.
 */
#include <vxm/vxdatetimeedit.h>

#include <vxm/vxcalendar.h>
#include <vxm/qspinwidget.h>

#include "datetimetest.h"

#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qmenu.h>

using namespace Qt::StringLiterals;
using DateTimeTest::Formats;

// Lets the type be a column of the test tables, which store their values as metatypes.
Q_DECLARE_METATYPE(VxDateTimeEdit::Type)

namespace {

QDateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// Keys and taps go to this child because it is the edit's focus proxy and shows the text. The
// callers use the result without a null check.
QLineEdit *lineEditOf(const VxDateTimeEdit *edit)
{
    return edit->findChild<QLineEdit *>();
}

// Counts the key presses that get past the edit to its window.
class KeyRecorder : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt offers a key press that a widget doesn't accept to its parent, so a key arrives here
        // only after the line edit and the edit have both passed it on.
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(event)->key();
        // False lets the event go on to the window, so recording changes nothing.
        return false;
    }
    QList<int> keys;
};

// An edit in a window with a second field to move the focus to.
struct Window
{
    explicit Window(VxDateTimeEdit::Type type)
    {
        auto *layout = new QVBoxLayout(&window);
        // The window owns both fields, so the pointers are valid as long as this struct is.
        edit = new VxDateTimeEdit(type, &window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.installEventFilter(&recorder);
        window.resize(220, 80);
    }

    // Shows the window (which makes the edit ready) and focuses the edit.
    bool showFocused()
    {
        window.show();
        // A widget has the focus only while its window is active, so this wait has to come before
        // setFocus() and the check at the end.
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        edit->setFocus();
        // Also handles the event the edit posts when it is shown, after which the 12-hour layout
        // can apply.
        QCoreApplication::processEvents();
        return lineEditOf(edit)->hasFocus();
    }

    QString selected() const { return lineEditOf(edit)->selectedText(); }
    int selectionStart() const { return lineEditOf(edit)->selectionStart(); }

    QWidget window;
    VxDateTimeEdit *edit = nullptr;
    QLineEdit *other = nullptr;
    KeyRecorder recorder;
};

// Takes tokens separated by spaces: a single character is sent as that character, a longer token
// is read as a key name. "Right 4 2" is the right arrow, then 4, then 2. A failed check in here
// leaves only this function, so the calling test goes on to its own comparisons.
void press(QWidget *widget, const QString &keys)
{
    const QStringList tokens = keys.split(u' ', Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        if (token.size() == 1) {
            QTest::keyClick(widget, token.at(0).toLatin1());
            continue;
        }
        const QKeySequence sequence(token);
        QVERIFY2(sequence.count() == 1, qPrintable(token));
        QTest::keyClick(widget, sequence[0].key(), sequence[0].keyboardModifiers());
    }
}

// The middle of field index of the edit's text, as the edit lays it out:
// right-aligned in its line edit.
int fieldCentre(const VxDateTimeEdit *edit, const QStringList &fields, int index)
{
    const QFontMetrics metrics = edit->fontMetrics();
    int x = lineEditOf(edit)->width() - metrics.horizontalAdvance(edit->text()) - 1;
    for (int i = 0; i < index; ++i)
        x += metrics.horizontalAdvance(fields.at(i));
    return x + metrics.horizontalAdvance(fields.at(index)) / 2;
}

} // namespace

class TestVxDateTimeEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // First: nothing in this process has read the formats. The edit's first
    // read loads them and announces the load from inside the call; the
    // fields must still be built once.
    void firstReadBuildsOnce()
    {
        // Written without the announcement that applyFormats() makes, so that the formats are
        // still unread when the edit is constructed.
        DateTimeTest::writeFormats({ 273, u'.', false });
        QSignalSpy settings(vxmApp, &VxmApplication::dateTimeSettingChanged);
        VxDateTimeEdit edit(VxDateTimeEdit::Date);
        // Checked straight after the constructor: the one load happened inside it.
        QCOMPARE(settings.size(), 1);
        edit.setDateTime(at(2004, 5, 10));
        QCOMPARE(edit.text(), u"10.05.2004"_s);
    }

    void layout_data()
    {
        QTest::addColumn<VxDateTimeEdit::Type>("type");
        QTest::addColumn<int>("order");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<bool>("ampm");
        QTest::addColumn<bool>("inMenu");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("text");

        using E = VxDateTimeEdit;
        // The day differs from the month and the hour is past noon, so a wrong field order or a
        // wrong clock shows in the text.
        const QDateTime may10 = at(2004, 5, 10, 21, 5);
        QTest::newRow("date 266") << E::Date << 266 << QChar(u'/') << false << false << may10
                                  << u"05/10/2004"_s;
        QTest::newRow("date 273") << E::Date << 273 << QChar(u'/') << false << false << may10
                                  << u"10/05/2004"_s;
        QTest::newRow("date 84") << E::Date << 84 << QChar(u'-') << false << false << may10
                                 << u"2004-05-10"_s;
        // 100 is an order without a layout: the value is valid, yet there are no fields and the
        // text is empty.
        QTest::newRow("date, other order")
                << E::Date << 100 << QChar(u'/') << false << false << may10 << QString();
        // A null separator is written as an empty setting, and the fields then run together.
        QTest::newRow("date, no separator")
                << E::Date << 84 << QChar() << false << false << may10 << u"20040510"_s;
        // The 12-hour setting is on here to show that it leaves a date alone.
        QTest::newRow("date in a menu")
                << E::Date << 273 << QChar(u'.') << true << true << may10 << u"10.05.2004"_s;
        QTest::newRow("24-hour time")
                << E::Time << 266 << QChar(u'/') << false << false << may10 << u"21:05"_s;
        // The same setting as in the next row, but outside a menu the edit keeps to 24 hours until
        // it has been shown; readyOnceShown() follows that change.
        QTest::newRow("12-hour time, not yet shown")
                << E::Time << 266 << QChar(u'/') << true << false << may10 << u"21:05"_s;
        QTest::newRow("12-hour time in a menu")
                << E::Time << 266 << QChar(u'/') << true << true << may10 << u"09:05 PM"_s;
        // Hour 0 has to read as 12 AM, not 00.
        QTest::newRow("12-hour midnight in a menu") << E::Time << 266 << QChar(u'/') << true << true
                                                    << at(2004, 5, 10) << u"12:00 AM"_s;
        QTest::newRow("24-hour time in a menu")
                << E::Time << 266 << QChar(u'/') << false << true << may10 << u"21:05"_s;
        // The number of days is the day of the month less one, so 3 May at 03:15 is 02 days, 03
        // hours and 15 minutes. The first of a month stands for no days.
        QTest::newRow("duration") << E::Duration << 266 << QChar(u'/') << true << true
                                  << at(2004, 5, 3, 3, 15)
                                  << u"02 day(s) 03 hour(s) 15 minute(s)"_s;
        // 3 is the one value beside the enumerators that a Type can hold (the
        // smallest bit-field for 0..2 has two bits); anything larger is undefined.
        QTest::newRow("other type: duration")
                << E::Type(3) << 266 << QChar(u'/') << false << false << at(2004, 5, 1, 0, 0)
                << u"00 day(s) 00 hour(s) 00 minute(s)"_s;
        QTest::newRow("invalid value")
                << E::Date << 266 << QChar(u'/') << false << false << QDateTime() << u"None"_s;
    }

    void layout()
    {
        QFETCH(VxDateTimeEdit::Type, type);
        QFETCH(int, order);
        QFETCH(QChar, separator);
        QFETCH(bool, ampm);
        QFETCH(bool, inMenu);
        QFETCH(QDateTime, value);
        QFETCH(QString, text);
        DateTimeTest::applyFormats({ order, separator, ampm });
        QMenu menu;
        QWidget plain;
        // Any depth inside the menu counts.
        auto *holder = new QWidget(inMenu ? static_cast<QWidget *>(&menu) : &plain);
        // Declared after its parents, the edit is destroyed first and takes itself out of the
        // holder, which would otherwise delete an object on the stack.
        VxDateTimeEdit edit(type, holder);
        edit.setDateTime(value);
        QCOMPARE(edit.text(), text);
        // The line edit is what the user sees, so it is compared as well as the edit's own text().
        QCOMPARE(lineEditOf(&edit)->text(), text);
    }

    // Outside a menu the 12-hour layout waits until the edit has been shown
    // and the event it posts then has been handled.
    void readyOnceShown()
    {
        DateTimeTest::applyFormats({ 266, u'/', true });
        QWidget window;
        auto *edit = new VxDateTimeEdit(VxDateTimeEdit::Time, &window);
        edit->setDateTime(at(2004, 5, 10, 21, 5));
        QCOMPARE(edit->text(), u"21:05"_s);
        window.show();
        // show() has only posted the event so far, so the layout is still the 24-hour one.
        QCOMPARE(edit->text(), u"21:05"_s);
        // Delivers only events of type 1001 posted to this edit, which ties the change of layout
        // to that one event and not to anything else that showing a window sets off.
        QCoreApplication::sendPostedEvents(edit, 1001);
        QCOMPARE(edit->text(), u"09:05 PM"_s);

        // From then on it follows the setting both ways.
        window.hide();
        // The edit is hidden now, and no events are handled before the comparison: the text has to
        // follow within applyFormats().
        DateTimeTest::applyFormats({ 266, u'/', false });
        QCOMPARE(edit->text(), u"21:05"_s);
        window.show();
        QCoreApplication::processEvents();
        DateTimeTest::applyFormats({ 266, u'/', true });
        QCOMPARE(edit->text(), u"09:05 PM"_s);
    }

    // New settings rebuild the fields and make the first one current.
    void rebuildOnSettingsChange()
    {
        DateTimeTest::applyFormats({ 84, u'-', false });
        Window w(VxDateTimeEdit::Date);
        w.edit->setDateTime(at(2004, 5, 10));
        QVERIFY(w.showFocused());
        press(lineEditOf(w.edit), u"Right Right"_s);
        QCOMPARE(w.selected(), u"10"_s);
        // In 2004-05-10 the day starts after "2004-" and "05-", at 5 + 3 = 8.
        QCOMPARE(w.selectionStart(), 8);

        DateTimeTest::applyFormats({ 273, u'.', false });
        QCOMPARE(w.edit->text(), u"10.05.2004"_s);
        QCOMPARE(w.selected(), u"10"_s);
        // The selected text is "10" before and after the change; only the start, 8 and then 0,
        // shows that the selection moved to the new first field.
        QCOMPARE(w.selectionStart(), 0);
        // The day is current: Up steps the day.
        press(lineEditOf(w.edit), u"Up"_s);
        QCOMPARE(w.edit->text(), u"11.05.2004"_s);
    }

    // The nexts and prevs columns count the next() and prev() signals a row expects. These
    // announce that the user wants to leave the edit past its last or before its first field.
    // Dates use order 266, so their fields are month, day, year.
    void keys_data()
    {
        QTest::addColumn<VxDateTimeEdit::Type>("type");
        QTest::addColumn<bool>("ampm");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("nexts");
        QTest::addColumn<int>("prevs");

        using E = VxDateTimeEdit;
        const QDateTime may10 = at(2004, 5, 10, 21, 5);
        // 12 completes the month and moves to the day, 25 completes the day and moves to the year,
        // and 1999 completes the last field: the year stays selected and next() is sent once.
        QTest::newRow("typing a whole date") << E::Date << false << may10 << u"1 2 2 5 1 9 9 9"_s
                                             << u"12/25/1999"_s << u"1999"_s << 1 << 0;
        QTest::newRow("a complete month moves on")
                << E::Date << false << may10 << u"1 2"_s << u"12/10/2004"_s << u"10"_s << 0 << 0;
        // The 1 sets January and waits for a second digit. 3 would make month 13, so it is dropped
        // and the month stays current.
        QTest::newRow("a month waits for 0 to 2")
                << E::Date << false << may10 << u"1 3"_s << u"01/10/2004"_s << u"01"_s << 0 << 0;
        // No day starts with 4 as its first of two digits, so 4 completes the day at once. The 2
        // and 0 then go to the year, which keeps showing 2004 while it has two of its four digits.
        QTest::newRow("a day then the year") << E::Date << false << may10 << u"Right 4 2 0"_s
                                             << u"05/04/2004"_s << u"2004"_s << 0 << 0;
        // The first Right reaches the minutes; the second has no field to go to, so it sends
        // next() and leaves the selection.
        QTest::newRow("Right on the last field")
                << E::Time << false << may10 << u"Right Right"_s << u"21:05"_s << u"05"_s << 1 << 0;
        QTest::newRow("Left on the first field")
                << E::Time << false << may10 << u"Left"_s << u"21:05"_s << u"21"_s << 0 << 1;
        QTest::newRow("Right and Left")
                << E::Time << false << may10 << u"Right Left"_s << u"21:05"_s << u"21"_s << 0 << 0;
        // 7 can't begin a two-digit minute, so it completes the field, and as this is the last one
        // next() follows.
        QTest::newRow("completing the last field")
                << E::Time << false << may10 << u"Right 7"_s << u"21:07"_s << u"07"_s << 1 << 0;
        QTest::newRow("Up steps the hour")
                << E::Time << false << may10 << u"Up"_s << u"22:05"_s << u"22"_s << 0 << 0;
        QTest::newRow("Down steps the minute")
                << E::Time << false << may10 << u"Right Down"_s << u"21:04"_s << u"04"_s << 0 << 0;
        // The hour stays at 23 and the minute at 59: a step neither wraps around nor carries into
        // another field.
        QTest::newRow("steps stop at the limits")
                << E::Time << false << at(2004, 5, 10, 23, 59) << u"Up Right Up Up"_s << u"23:59"_s
                << u"59"_s << 0 << 0;
        // These keys are swallowed as well as ignored, since keys() also requires that none of
        // them reaches the window.
        QTest::newRow("other keys do nothing")
                << E::Time << false << may10 << u"Return Enter Backspace Delete A Home End Space"_s
                << u"21:05"_s << u"21"_s << 0 << 0;
        // The first four digits fill the hour and the minute, and the fifth goes to the mark. With
        // 0 the row ends on AM without next(); with 1, in the following row, it ends on PM and
        // sends next().
        QTest::newRow("a whole 12-hour time")
                << E::Time << true << may10 << u"0 9 3 0 0"_s << u"09:30 AM"_s << u"AM"_s << 0 << 0;
        QTest::newRow("PM completes the time")
                << E::Time << true << may10 << u"1 0 1 5 1"_s << u"10:15 PM"_s << u"PM"_s << 1 << 0;
        // The step goes from 11 to 12 on the 24-hour clock, so the mark changes along with the
        // hour.
        QTest::newRow("noon by the hour") << E::Time << true << at(2004, 5, 10, 11, 0) << u"Up"_s
                                          << u"12:00 PM"_s << u"12"_s << 0 << 0;
        // From 21:05 the hour goes to 9 and the minute stays.
        QTest::newRow("the mark moves the hour by 12")
                << E::Time << true << may10 << u"Right Right Up"_s << u"09:05 AM"_s << u"AM"_s << 0
                << 0;
        // 23 fills the days and 15 the hours, which leaves the minutes current and untouched.
        QTest::newRow("days and hours wait for a second digit")
                << E::Duration << false << at(2004, 5, 1) << u"2 3 1 5"_s
                << u"23 day(s) 15 hour(s) 00 minute(s)"_s << u"00"_s << 0 << 0;
        QTest::newRow("duration typed")
                << E::Duration << false << at(2004, 5, 1) << u"0 2 0 3 1 5"_s
                << u"02 day(s) 03 hour(s) 15 minute(s)"_s << u"15"_s << 1 << 0;
        // The typed day is kept across months that are too short for it.
        QTest::newRow("sticky typed day")
                << E::Date << false << at(2004, 1, 15) << u"Right 3 1 Left Left Up Up"_s
                << u"03/31/2004"_s << u"03"_s << 0 << 0;
    }

    void keys()
    {
        QFETCH(VxDateTimeEdit::Type, type);
        QFETCH(bool, ampm);
        QFETCH(QDateTime, value);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(int, nexts);
        QFETCH(int, prevs);
        DateTimeTest::applyFormats({ 266, u'/', ampm });
        Window w(type);
        QVERIFY(w.showFocused());
        QCoreApplication::processEvents(); // the 12-hour layout, if set
        // Set after the edit is ready, so the keys start from this value in the final layout.
        w.edit->setDateTime(value);
        // The spies are made after the setup, so they count only what the keys cause.
        QSignalSpy next(w.edit, &VxDateTimeEdit::next);
        QSignalSpy prev(w.edit, &VxDateTimeEdit::prev);
        press(lineEditOf(w.edit), keys);
        QCOMPARE(w.edit->text(), text);
        QCOMPARE(w.selected(), selected);
        QCOMPARE(next.size(), nexts);
        QCOMPARE(prev.size(), prevs);
        QCOMPARE(w.recorder.keys, QList<int>());
        // next() and prev() are requests only: the edit itself doesn't move the focus, even in
        // rows that send them.
        QVERIFY(lineEditOf(w.edit)->hasFocus());
    }

    // Escape goes on to the parents, Tab to the focus chain.
    void keysPassedOn()
    {
        DateTimeTest::applyFormats({ 266, u'/', false });
        Window w(VxDateTimeEdit::Date);
        QVERIFY(w.showFocused());
        const QString before = w.edit->text();
        QTest::keyClick(lineEditOf(w.edit), Qt::Key_Escape);
        QCOMPARE(w.recorder.keys, QList<int>{ Qt::Key_Escape });
        QTest::keyClick(lineEditOf(w.edit), Qt::Key_Tab);
        // Tab has to leave the edit altogether, not go to its next field.
        QVERIFY(w.other->hasFocus());
        QCOMPARE(w.edit->text(), before);
    }

    // Every change, even one that leaves the value alone, is announced.
    void changedSignals()
    {
        DateTimeTest::applyFormats({ 266, u'/', false });
        Window w(VxDateTimeEdit::Date);
        QVERIFY(w.showFocused());
        QList<QString> order;
        // All three overloads write to one list, so it records their order relative to each other,
        // which separate spies would not.
        connect(w.edit, qOverload<>(&VxDateTimeEdit::changed), w.edit,
                [&] { order << u"changed"_s; });
        connect(w.edit, qOverload<const QDate &>(&VxDateTimeEdit::changed), w.edit,
                [&](const QDate &date) { order << date.toString(Qt::ISODate); });
        connect(w.edit, qOverload<const QTime &>(&VxDateTimeEdit::changed), w.edit,
                [&](const QTime &time) { order << time.toString(u"HH:mm"_s); });

        w.edit->setDateTime(at(2004, 5, 10, 8, 30));
        QCOMPARE(order, (QStringList{ u"changed"_s, u"2004-05-10"_s, u"08:30"_s }));
        order.clear();
        w.edit->setDateTime(at(2004, 5, 10, 8, 30));
        // The same value again still sends all three signals.
        QCOMPARE(order.size(), 3);
        order.clear();
        press(lineEditOf(w.edit), u"Up"_s);
        QCOMPARE(order, (QStringList{ u"changed"_s, u"2004-06-10"_s, u"08:30"_s }));
        order.clear();
        // 1 is taken, 3 after it is not: both keys report the value.
        press(lineEditOf(w.edit), u"1 3"_s);
        // Two keys with three signals each make six entries. Entry 4 is the date sent for the
        // second key, still January because the 3 was refused.
        QCOMPARE(order.size(), 6);
        QCOMPARE(order.at(4), u"2004-01-10"_s);
        order.clear();
        // Moving between fields changes nothing and says nothing.
        press(lineEditOf(w.edit), u"Right Left"_s);
        QCOMPARE(order, QStringList());
    }

    void taps_data()
    {
        QTest::addColumn<VxDateTimeEdit::Type>("type");
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<QStringList>("fields"); // texts with their separators
        QTest::addColumn<int>("field"); // tapped, -1: left of the text
        QTest::addColumn<QString>("selected");
        using E = VxDateTimeEdit;
        const QStringList date{ u"05/"_s, u"10/"_s, u"2004"_s };
        QTest::newRow("month") << E::Date << false << date << 0 << u"05"_s;
        QTest::newRow("day") << E::Date << false << date << 1 << u"10"_s;
        QTest::newRow("year") << E::Date << false << date << 2 << u"2004"_s;
        QTest::newRow("left of the text") << E::Date << false << date << -1 << u"05"_s;
        const QStringList duration{ u"02 day(s) "_s, u"03 hour(s) "_s, u"15 minute(s)"_s };
        QTest::newRow("hours") << E::Duration << false << duration << 1 << u"03"_s;
        // The centre of "15 minute(s)" lies in the label, and tapping there still has to select
        // the number.
        QTest::newRow("minutes label") << E::Duration << false << duration << 2 << u"15"_s;
        // The tap lands on the minutes, yet the days are selected. In this mode the text shows the
        // given day itself, so 2 May reads 02, where the plain duration needs 3 May for that.
        QTest::newRow("all-day: always the days")
                << E::Duration << true
                << QStringList{ u"02 day(s) "_s, u"00 hour(s) "_s, u"00 minute(s)"_s } << 2
                << u"02"_s;
    }

    void taps()
    {
        QFETCH(VxDateTimeEdit::Type, type);
        QFETCH(bool, allDay);
        QFETCH(QStringList, fields);
        QFETCH(int, field);
        QFETCH(QString, selected);
        DateTimeTest::applyFormats({ 266, u'/', false });
        Window w(type);
        QVERIFY(w.showFocused());
        w.edit->setDurationAllDay(allDay);
        // In all-day mode the stored day is one later.
        w.edit->setDateTime(type == VxDateTimeEdit::Date ? at(2004, 5, 10)
                                    : allDay             ? at(2004, 5, 2)
                                                         : at(2004, 5, 3, 3, 15));
        QCOMPARE(w.edit->text(), fields.join(QString()));
        // Start on another field, so that the tap has something to change,
        // and with the focus elsewhere: the tap brings it back.
        press(lineEditOf(w.edit), field == 1 ? u"Right Right"_s : u"Right"_s);
        w.other->setFocus();
        QSignalSpy changed(w.edit, qOverload<>(&VxDateTimeEdit::changed));

        // The text is aligned to the right, so x = 1 lies in the empty space before it.
        const int x = field < 0 ? 1 : fieldCentre(w.edit, fields, field);
        QLineEdit *line = lineEditOf(w.edit);
        QTest::mousePress(line, Qt::LeftButton, {}, QPoint(x, line->height() / 2));
        QTest::mouseRelease(line, Qt::LeftButton, {}, QPoint(x, line->height() / 2));
        QVERIFY(line->hasFocus());
        QCOMPARE(w.selected(), selected);
        // A tap only selects; it must not announce a change.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(w.edit->text(), fields.join(QString()));
    }

    // Keys start the typing in a field afresh, a tap does not.
    void tapsKeepTheTyping()
    {
        DateTimeTest::applyFormats({ 266, u'/', false });
        Window w(VxDateTimeEdit::Date);
        QVERIFY(w.showFocused());
        w.edit->setDateTime(at(2004, 5, 10));
        QLineEdit *line = lineEditOf(w.edit);
        const QStringList fields{ u"05/"_s, u"10/"_s, u"2004"_s };
        press(line, u"1"_s);
        QTest::mouseClick(line, Qt::LeftButton, {},
                          QPoint(fieldCentre(w.edit, fields, 0), line->height() / 2));
        press(line, u"2"_s);
        // The tap between the two digits left the 1 waiting, so the 2 completes it to 12.
        QCOMPARE(w.edit->text(), u"12/10/2004"_s);

        w.edit->setDateTime(at(2004, 5, 10));
        press(line, u"Left"_s); // still on the month: prev() only
        press(line, u"1 Right Left 2"_s);
        // Going Right and back dropped the waiting 1, so the 2 starts a new month: 02, not 12.
        QCOMPARE(w.edit->text(), u"02/10/2004"_s);
    }

    void focusSelectsTheField()
    {
        DateTimeTest::applyFormats({ 266, u'/', false });
        Window w(VxDateTimeEdit::Date);
        w.edit->setDateTime(at(2004, 5, 10));
        // Without the focus no field is marked, though a value is set.
        QCOMPARE(w.selected(), QString());
        QVERIFY(w.showFocused());
        QCOMPARE(w.selected(), u"05"_s);
        press(lineEditOf(w.edit), u"Right"_s);
        w.other->setFocus();
        QCOMPARE(w.selected(), QString());
        w.edit->setFocus();
        // The current field outlives the loss of focus: it is still the day, which starts at 3,
        // after "05/".
        QCOMPARE(w.selected(), u"10"_s);
        QCOMPARE(w.selectionStart(), 3);
    }

    void invalidValue()
    {
        DateTimeTest::applyFormats({ 266, u'/', false });
        Window w(VxDateTimeEdit::Date);
        QVERIFY(w.showFocused());
        QSignalSpy changed(w.edit, qOverload<>(&VxDateTimeEdit::changed));
        w.edit->setDateTime(QDateTime());
        QCOMPARE(w.edit->text(), u"None"_s);
        QCOMPARE(w.selected(), QString());
        auto *spin = w.edit->findChild<QSpinWidget *>();
        QVERIFY(spin);
        // The spin buttons don't go through the key handling, so they are tried separately;
        // without a value both must do nothing.
        spin->stepUp();
        spin->stepDown();
        QCOMPARE(w.edit->text(), u"None"_s);
        // Keys go on to the line edit and its parents.
        press(lineEditOf(w.edit), u"Up 5"_s);
        // With a valid value the edit would have taken both keys; without one they reach the
        // window in the order pressed.
        QCOMPARE(w.recorder.keys, (QList<int>{ Qt::Key_Up, Qt::Key_5 }));
        QCOMPARE(w.edit->text(), u"None"_s);
        QCOMPARE(changed.size(), 0);
        QVERIFY(!w.edit->dateTime().date().isValid());

        w.edit->setDateTime(at(2004, 5, 10));
        QCOMPARE(changed.size(), 1);
        spin->stepUp();
        // The new value makes stepping work again, on the first field: month 05 becomes 06.
        QCOMPARE(w.edit->text(), u"06/10/2004"_s);
    }

    // A date order the edit does not know gives no fields; the keys that
    // would leave a field still move the focus on.
    void unknownOrder()
    {
        DateTimeTest::applyFormats({ 99, u'/', false });
        Window w(VxDateTimeEdit::Date);
        QVERIFY(w.showFocused());
        QSignalSpy changed(w.edit, qOverload<>(&VxDateTimeEdit::changed));
        QSignalSpy next(w.edit, &VxDateTimeEdit::next);
        QSignalSpy prev(w.edit, &VxDateTimeEdit::prev);
        w.edit->setDateTime(at(2004, 5, 10));
        // The value is announced although there is no field to show it in.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(w.edit->text(), QString());
        press(lineEditOf(w.edit), u"Up 1 Left Right"_s);
        QCOMPARE(w.edit->dateTime(), at(2004, 5, 10));
        // With no fields, one Left is already past the first and one Right past the last, so each
        // sends its signal at once.
        QCOMPARE(prev.size(), 1);
        QCOMPARE(next.size(), 1);
        QCOMPARE(changed.size(), 1);
        // The tap finds no field at all and must leave the value as it is.
        QTest::mouseClick(lineEditOf(w.edit), Qt::LeftButton);
        QCOMPARE(w.edit->dateTime(), at(2004, 5, 10));
    }

    void allDayDuration()
    {
        DateTimeTest::applyFormats({ 266, u'/', false });
        VxDateTimeEdit edit(VxDateTimeEdit::Duration);
        edit.setDateTime(at(2004, 5, 1, 10, 30));
        QCOMPARE(edit.text(), u"00 day(s) 10 hour(s) 30 minute(s)"_s);
        QSignalSpy changedDate(&edit, qOverload<const QDate &>(&VxDateTimeEdit::changed));

        edit.setDurationAllDay(true);
        QVERIFY(edit.isDurationAllDay());
        // Switching on drops the time and moves the stored day from 1 to 2 May, which the duration
        // then shows as 2 - 1 = 01 day.
        QCOMPARE(edit.text(), u"01 day(s) 00 hour(s) 00 minute(s)"_s);
        // dateTime() and date() take the extra day off again, so callers get back the day they
        // gave.
        QCOMPARE(edit.dateTime(), at(2004, 5, 1));
        QCOMPARE(edit.date(), QDate(2004, 5, 1));
        QCOMPARE(changedDate.size(), 1);
        // The signal carries the stored day, one later than what date() returns.
        QCOMPARE(changedDate.at(0).at(0).toDate(), QDate(2004, 5, 2));

        // Values given in all-day mode are stored a day later too.
        edit.setDateTime(at(2004, 5, 3));
        // 3 May is stored as 4 May, so the text reads 03.
        QCOMPARE(edit.text(), u"03 day(s) 00 hour(s) 00 minute(s)"_s);
        QCOMPARE(edit.dateTime(), at(2004, 5, 3));
        edit.setDateTime(at(2004, 5, 1));

        edit.setDurationAllDay(false);
        // Switching off takes the extra day back: 2 May stored becomes 1 May, which is no days.
        QCOMPARE(edit.dateTime(), at(2004, 5, 1));
        QCOMPARE(edit.text(), u"00 day(s) 00 hour(s) 00 minute(s)"_s);
    }

    // A day given from outside is the day to keep when the month or year
    // steps, whatever day the edit held before.
    void givenDayIsKept()
    {
        DateTimeTest::applyFormats({ 266, u'/', false });
        Window w(VxDateTimeEdit::Date);
        QVERIFY(w.showFocused());
        w.edit->setDateTime(at(2004, 5, 10));
        w.edit->setDateTime(at(2004, 1, 31));
        press(lineEditOf(w.edit), u"Up"_s);
        // 31 January steps to 29 February, the last day of that month in a leap year.
        QCOMPARE(w.edit->text(), u"02/29/2004"_s);
        press(lineEditOf(w.edit), u"Up"_s);
        // The given 31 returns as soon as a month has room for it; stepping on from the shortened
        // day would give 29 March.
        QCOMPARE(w.edit->text(), u"03/31/2004"_s);

        w.edit->setDateTime(at(2004, 5, 10));
        press(lineEditOf(w.edit), u"Right Right Up"_s);
        // The 31 from before must be forgotten: May has 31 days, so a day still kept from January
        // would show here.
        QCOMPARE(w.edit->text(), u"05/10/2005"_s);
    }

    void monthNames()
    {
        DateTimeTest::applyFormats({ 266, u'/', false });
        Window w(VxDateTimeEdit::Date);
        QVERIFY(w.showFocused());
        w.edit->setDateTime(at(2004, 5, 10));
        // Makes the day current, so that the selected month below shows that switching to names
        // goes back to the first field.
        press(lineEditOf(w.edit), u"Right"_s);
        w.edit->setMonthLong(true);
        QVERIFY(w.edit->isMonthsLong());
        QCOMPARE(w.edit->text(), VxCalendar::monthName(4) + u"/10/2004"_s);
        // The literal fixes the English name, which a comparison with monthName() alone would
        // leave open.
        QCOMPARE(w.edit->text(), u"May/10/2004"_s);
        QCOMPARE(w.selected(), u"May"_s);
        press(lineEditOf(w.edit), u"Up"_s);
        QCOMPARE(w.edit->text(), u"June/10/2004"_s);
        // The selection has to cover the whole name as its length changes from three letters to
        // four.
        QCOMPARE(w.selected(), u"June"_s);
        w.edit->setMonthLong(false);
        QCOMPARE(w.edit->text(), u"06/10/2004"_s);
    }

    // With month names the hint leaves room for the longest name, whatever
    // month shows.
    void sizeHintWithMonthNames()
    {
        DateTimeTest::applyFormats({ 266, u'/', false });
        VxDateTimeEdit may(VxDateTimeEdit::Date);
        VxDateTimeEdit september(VxDateTimeEdit::Date);
        may.setMonthLong(true);
        september.setMonthLong(true);
        may.setDateTime(at(2004, 5, 10));
        september.setDateTime(at(2004, 9, 10));
        const QSize hint = may.sizeHint();
        QVERIFY(qAbs(hint.width() - september.sizeHint().width()) <= 1);
        // Without room for the longest name, the text would be cut off once the user steps to
        // September.
        QVERIFY(hint.width() > may.fontMetrics().horizontalAdvance(u"September/10/2004"_s));
        QCOMPARE(may.minimumSizeHint(), hint);

        VxDateTimeEdit numbers(VxDateTimeEdit::Date);
        numbers.setDateTime(at(2004, 9, 10));
        // Numbers always take two digits for the month, so no room is set aside for names.
        QVERIFY(numbers.sizeHint().width() < hint.width());
        QCOMPARE(numbers.sizeHint().height(), hint.height());
        QCOMPARE(hint.height(), lineEditOf(&may)->sizeHint().height() + 6);
    }

    // An edit without a value is measured on today's date, quietly.
    void sizeHintWithoutValue()
    {
        DateTimeTest::applyFormats({ 266, u'/', false });
        VxDateTimeEdit empty(VxDateTimeEdit::Date);
        VxDateTimeEdit today(VxDateTimeEdit::Date);
        empty.setDateTime(QDateTime());
        today.setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        QSignalSpy changed(&empty, qOverload<>(&VxDateTimeEdit::changed));
        const QSize hint = empty.sizeHint();
        // Today's date is used for measuring only: nothing is announced, and the edit still has no
        // value afterwards.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(empty.text(), u"None"_s);
        QVERIFY(!empty.dateTime().isValid());
        QCOMPARE(hint, today.sizeHint());
        QVERIFY(hint.width() > empty.fontMetrics().horizontalAdvance(u"00/00/0000"_s));
    }

    void geometry()
    {
        DateTimeTest::applyFormats({ 266, u'/', false });
        VxDateTimeEdit edit(VxDateTimeEdit::Date);
        QCOMPARE(edit.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(edit.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(edit.focusPolicy(), Qt::StrongFocus);
        // Focus given to the edit lands on the line edit, which is why the tests look for it and
        // send their keys there.
        QCOMPARE(edit.focusProxy(), lineEditOf(&edit));
        edit.resize(150, 30);
        // A hidden widget gets its resize event only when it is shown, so the spin widget's
        // geometry is checked after this.
        edit.show();
        auto *spin = edit.findChild<QSpinWidget *>();
        QCOMPARE(spin->geometry(), QRect(0, 0, 150, 30));
        QCOMPARE(spin->editWidget(), lineEditOf(&edit));
        QLineEdit *line = lineEditOf(&edit);
        // Read-only, so that typed characters can't go into the text directly but only through the
        // edit's own handling of fields.
        QVERIFY(line->isReadOnly());
        QVERIFY(!line->hasFrame());
        // The mask drops the vertical flags, which would make the comparison fail. fieldCentre()
        // relies on this alignment.
        QCOMPARE(line->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
};

// applyFormats() sends its signal through vxmApp, so the tests need this application object and
// not a plain one.
VXM_TEST_MAIN_WITH(TestVxDateTimeEdit, VxmApplication app("test", vxmArgc, argv))
#include "tst_vxdatetimeedit.moc"
