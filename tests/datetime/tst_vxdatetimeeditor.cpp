/*
 * Drives the date and time editor and its two picker buttons with simulated mouse and key input,
 * and compares their values, signals, layout and focus. The button tests come first and use a
 * button alone in a window; the later ones use the whole editor, where a change in an edit must
 * reach its picker and a choice in a picker must reach the edit. An open popup is state of the
 * whole application, so the helpers look it up there, and it is closed again after every test row.
 * Formats are shared in the same way and are set anew before each row.
 */
#include <vxm/vxdatetimeeditor.h>

#include <vxm/vxcalendar.h>
#include <vxm/vxcalendarview.h>
#include <vxm/vxcombobox.h>
#include <vxm/vxdatebutton.h>
#include <vxm/vxdatetimeedit.h>
#include <vxm/vxicon.h>
#include <vxm/vxlistbox.h>
#include <vxm/vxtimebutton.h>
#include <vxm/vxtimeedit.h>

#include "datetimetest.h"

#include <QtCore/qregularexpression.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qgridlayout.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qmenu.h>

using namespace Qt::StringLiterals;

namespace {

// Local time with zero seconds; leaving out hour and minute gives midnight, which is what the
// date-only checks compare against.
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// Simulated keys for an edit are sent to this inner line edit, which is the widget that holds the
// focus and the selected text. Null if the edit has no such child.
QLineEdit *lineEditOf(const VxDateTimeEdit *edit)
{
    return edit->findChild<QLineEdit *>();
}

// Null both when no popup is open and when the open popup is not a menu, so a plain QVERIFY on the
// result covers both cases.
QMenu *openPopup()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// A key as the window system delivers it: to the open popup's focus widget.
void keyToPopup(Qt::Key key)
{
    QWidget *popup = QApplication::activePopupWidget();
    // A failed QVERIFY returns from this helper only, not from the calling test. The failure is
    // recorded, but the caller runs on to its next check.
    QVERIFY(popup && popup->windowHandle());
    // Sending to the window rather than to a widget lets Qt pick the receiver, so a popup that
    // gave its focus to the wrong child is noticed.
    QTest::keyClick(popup->windowHandle(), key);
}

void closePopups()
{
    // Popups can be stacked, and closing the top one makes the one below it active, so this asks
    // again until none is left.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// Opens a picker's combo box and chooses entry index with Return.
void choose(VxComboBox *box, int index)
{
    box->popup();
    // Entries are counted from 0. Setting the current item only moves the highlight; the Return
    // that follows is what makes the choice.
    box->listBox()->setCurrentItem(index);
    QTest::keyClick(box->listBox(), Qt::Key_Return);
}

QImage iconImage(const QIcon &icon)
{
    // Asks for the icon's own first size, so that the pixmap is not scaled and can be compared
    // pixel by pixel. An icon without sizes falls back to 16 by 16.
    const QList<QSize> sizes = icon.availableSizes();
    return icon.pixmap(sizes.value(0, QSize(16, 16)))
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A window at the screen's top left holding the widget under test.
template <typename W>
struct Window
{
    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        widget = new W(&window);
        layout->addWidget(widget);
        // The stretch takes the spare height, so the widget under test keeps its natural height at
        // the top instead of growing with the window.
        layout->addStretch(1);
        other = new QLineEdit(&window);
        layout->addWidget(other);
        // The top left corner leaves room below for a popup. Near the bottom of the screen it
        // would have to open elsewhere, and the position checks would fail.
        window.move(0, 0);
        window.resize(200, 120);
    }
    // This body runs before the members are destroyed, so a popup left open by an early return
    // from a failed check is closed while the button that owns it still exists.
    ~Window() { closePopups(); }

    bool show()
    {
        window.show();
        // Focus and key input need an active window, so callers wrap this in QVERIFY: false means
        // the window did not become active in time.
        return QTest::qWaitForWindowActive(&window);
    }

    // Parent of both widgets below and therefore their owner; they must not be deleted separately
    // unless they are replaced, as onlyLayouts() does.
    QWidget window;
    W *widget = nullptr;
    QLineEdit *other = nullptr;
};

} // namespace

// Each private slot is a test. One with a partner named with _data runs once for each row of that
// table, on freshly made widgets.
class TestVxDateTimeEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before every row, so the 12-hour format that construction() switches on with the third
    // value does not carry over into other tests.
    void init() { DateTimeTest::applyFormats({ 266, u'/', false }); }
    // Also runs after a failed row, when the test itself had no chance to close its popup.
    void cleanup() { closePopups(); }

    void icons_data()
    {
        QTest::addColumn<bool>("big");
        QTest::addColumn<QString>("dateIcon");
        QTest::addColumn<QString>("timeIcon");
        QTest::newRow("small") << false << u"dateselector"_s << u"timeselector"_s;
        // With big icons both buttons carry the same image, so one name stands in both columns.
        QTest::newRow("big") << true << u"clock"_s << u"clock"_s;
    }

    void icons()
    {
        QFETCH(bool, big);
        QFETCH(QString, dateIcon);
        QFETCH(QString, timeIcon);
        VxDateTimeEditor editor;
        auto *dateButton = editor.findChild<VxDateButton *>();
        auto *timeButton = editor.findChild<VxTimeButton *>();
        QVERIFY(dateButton && timeButton);
        // Goes to the opposite state first, so the second call has to change the icons whatever
        // size a new editor starts with.
        editor.useBigIcon(!big);
        editor.useBigIcon(big);
        const QImage date = VxIcon::image(dateIcon);
        const QImage time = VxIcon::image(timeIcon);
        // Without this, two missing images could compare as equal and the row would pass for
        // nothing.
        QVERIFY(!date.isNull() && !time.isNull());
        QCOMPARE(iconImage(dateButton->icon()),
                 date.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(iconImage(timeButton->icon()),
                 time.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // The calendar opens below the button on release, on the date given
    // before, and reports every date it shows at once.
    void dateButtonPopup()
    {
        Window<VxDateButton> w;
        VxDateButton *button = w.widget;
        QVERIFY(w.show());
        button->setDate(at(2004, 5, 10).date());
        // A null date must not wipe out the one given before: the calendar is expected on 10 May
        // 2004 further down.
        button->setDate(QDate());
        QSignalSpy clicked(button, &VxDateButton::dateClicked);

        QTest::mousePress(button, Qt::LeftButton);
        // The press alone opens nothing here, unlike the time button, which opens on the press.
        QVERIFY(!openPopup());
        QTest::mouseRelease(button, Qt::LeftButton);
        QMenu *menu = openPopup();
        QVERIFY(menu);
        QCOMPARE(menu->parentWidget(), button);
        // The popup's top left corner meets the button's bottom left corner, in screen
        // coordinates.
        QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
        auto *calendar = menu->findChild<VxCalendar *>();
        QVERIFY(calendar);
        QCOMPARE(calendar->date(), QDate(2004, 5, 10));
        // Opening the calendar and placing it on its date is not a choice by the user, so nothing
        // is reported yet.
        QCOMPARE(clicked.size(), 0);

        // Page Down goes one month ahead, from 10 May to 10 June, and the new date is reported
        // while the popup is still open.
        keyToPopup(Qt::Key_PageDown);
        QCOMPARE(calendar->date(), QDate(2004, 6, 10));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).toDate(), QDate(2004, 6, 10));
        keyToPopup(Qt::Key_Return);
        QVERIFY(!menu->isVisible());

        // Once made, the calendar takes dates at once and quietly.
        clicked.clear();
        button->setDate(QDate(2000, 1, 1));
        // Again the null date changes nothing, so the calendar stays on 1 January 2000.
        button->setDate(QDate());
        QCOMPARE(calendar->date(), QDate(2000, 1, 1));
        QCOMPARE(clicked.size(), 0);
        QTest::mouseClick(button, Qt::LeftButton);
        // The second click shows the same menu object with its one calendar. A button that built a
        // new one each time would lose the date kept in the first.
        QCOMPARE(openPopup(), menu);
        QCOMPARE(menu->findChildren<VxCalendar *>().size(), 1);
    }

    void aboutToShow_data()
    {
        QTest::addColumn<QDate>("replacement"); // null: the receiver leaves the date alone
        // Tells whether the receiver writes to the date at all, not whether the date it writes is
        // a valid one: the last row has true here and a month 13.
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QDate>("shown");
        QTest::newRow("left alone") << QDate() << false << QDate(2004, 5, 10);
        QTest::newRow("changed") << QDate(2000, 1, 1) << true << QDate(2000, 1, 1);
        // There is no month 13, so QDate is invalid and the button has to fall back on its own
        // date, 10 May 2004.
        QTest::newRow("made invalid") << QDate(2000, 13, 1) << true << QDate(2004, 5, 10);
    }

    void aboutToShow()
    {
        QFETCH(QDate, replacement);
        QFETCH(bool, valid);
        QFETCH(QDate, shown);
        Window<VxDateButton> w;
        VxDateButton *button = w.widget;
        QVERIFY(w.show());
        button->setDate(QDate(2004, 5, 10));
        QList<QDate> offered;
        // The signal passes the date by reference, and the receiver is called directly during the
        // emit, so what it writes is there when the button goes on to show the calendar. The
        // offered date is recorded before it is overwritten.
        connect(button, &VxDateButton::aboutToShow, button, [&](QDate &date) {
            offered << date;
            if (valid)
                date = replacement;
        });
        QSignalSpy clicked(button, &VxDateButton::dateClicked);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(openPopup());
        QCOMPARE(offered, QList<QDate>{ QDate(2004, 5, 10) });
        QCOMPARE(openPopup()->findChild<VxCalendar *>()->date(), shown);
        // A date replaced by the receiver is not a date clicked, so this stays silent in all three
        // rows.
        QCOMPARE(clicked.size(), 0);
    }

    // The picker opens on pen down and the button stays down until it closes.
    void timeButtonPopup()
    {
        Window<VxTimeButton> w;
        VxTimeButton *button = w.widget;
        QVERIFY(w.show());
        // Minute 37 lies between the picker's five-minute entries and still has to be shown as the
        // current one.
        button->setTime(QTime(10, 37));
        QSignalSpy clicked(button, &VxTimeButton::timeClicked);

        QTest::mousePress(button, Qt::LeftButton);
        QMenu *menu = openPopup();
        QVERIFY(menu);
        QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
        QVERIFY(button->isDown());
        // Kept for the comparison after closing, which shows that the button was painted again and
        // not merely marked as up.
        const QImage down = button->grab().toImage();
        auto *picker = menu->findChild<VxTimeEdit *>();
        QVERIFY(picker);
        // Children are found in the order they were made: the hours first, then the minutes. The
        // indexes below rely on it.
        const QList<VxComboBox *> boxes = picker->findChildren<VxComboBox *>();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.at(0)->currentItem(), 10);
        QCOMPARE(boxes.at(1)->currentText(), u"37"_s);

        // An hour keeps the popup open, a minute closes it.
        choose(boxes.at(0), 11);
        QCOMPARE(clicked.size(), 1);
        // Only the hour changes, so the 37 minutes are kept and 11:37 is reported.
        QCOMPARE(clicked.at(0).at(0).toTime(), QTime(11, 37));
        QVERIFY(menu->isVisible());
        QVERIFY(button->isDown());
        // Entry 3 is minute 15, three steps of five minutes. The hour 11 chosen just before must
        // still be in the result.
        choose(boxes.at(1), 3);
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(clicked.at(1).at(0).toTime(), QTime(11, 15));
        QVERIFY(!menu->isVisible());
        QVERIFY(!button->isDown());
        // Drawn up again: the same button, pen and focus, only not down.
        QVERIFY(button->grab().toImage() != down);

        // Later times go straight to the picker.
        button->setTime(QTime(6, 50));
        QCOMPARE(boxes.at(0)->currentItem(), 6);
        QCOMPARE(boxes.at(1)->currentText(), u"50"_s);
        // Still the two reports from the choices above: setting a time from code moves the picker
        // without reporting back.
        QCOMPARE(clicked.size(), 2);
    }

    void construction_data()
    {
        QTest::addColumn<bool>("twoRows");
        QTest::newRow("one row") << false;
        QTest::newRow("two rows") << true;
    }

    void construction()
    {
        QFETCH(bool, twoRows);
        // Must come before the editor is made, since the checks below look at its text both before
        // and after it is first shown.
        DateTimeTest::applyFormats({ 266, u'/', true });
        QWidget window;
        // Declared after its parent and so destroyed before it, which takes it out of the parent's
        // children. In the other order the parent would try to delete an object on the stack.
        VxDateTimeEditor editor(&window, "editor", twoRows);
        QCOMPARE(editor.objectName(), u"editor"_s);
        VxDateTimeEdit *dateEdit = editor.dateEdit();
        VxDateTimeEdit *timeEdit = editor.timeEdit();
        auto *dateButton = editor.findChild<VxDateButton *>();
        auto *timeButton = editor.findChild<VxTimeButton *>();
        QVERIFY(dateEdit && timeEdit && dateButton && timeButton);
        QCOMPARE(editor.date(), QDate::currentDate());
        // The editor took its time a moment ago, so a few seconds of difference are allowed.
        QVERIFY(qAbs(editor.time().secsTo(QTime::currentTime())) < 5);
        // A new editor passes its focus to nobody; the proxy appears with setOnlyDate() or
        // setOnlyTime(), as the mode tests check.
        QCOMPARE(editor.focusProxy(), nullptr);

        if (twoRows) {
            auto *grid = qobject_cast<QGridLayout *>(editor.layout());
            QVERIFY(grid);
            QCOMPARE(grid->contentsMargins(), QMargins(1, 1, 1, 1));
            QCOMPARE(grid->spacing(), 2);
            // Each row of the grid holds an edit and the button that belongs to it, date above
            // time.
            QWidget *const expected[2][2] = { { dateEdit, dateButton }, { timeEdit, timeButton } };
            for (int row = 0; row < 2; ++row) {
                for (int column = 0; column < 2; ++column)
                    QCOMPARE(grid->itemAtPosition(row, column)->widget(), expected[row][column]);
            }
        } else {
            auto *row = qobject_cast<QHBoxLayout *>(editor.layout());
            QVERIFY(row);
            QCOMPARE(row->contentsMargins(), QMargins());
            // The window has no layout here to take a spacing from; parentSpacing() covers the
            // case where it has one.
            QCOMPARE(row->spacing(), 3);
            const QList<QWidget *> expected{ dateEdit, dateButton, timeEdit, timeButton };
            QCOMPARE(row->count(), 4);
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(row->itemAt(i)->widget(), expected.at(i));
                // No item may stretch, so extra width is not handed to one of the four by
                // preference.
                QCOMPARE(row->stretch(i), 0);
            }
        }

        // The 12-hour time only once the editor has been shown.
        const QRegularExpression hours24(u"^\\d\\d:\\d\\d$"_s);
        const QRegularExpression hours12(u"^\\d\\d:\\d\\d [AP]M$"_s);
        QVERIFY(hours24.match(timeEdit->text()).hasMatch());
        window.show();
        // Lets the events caused by showing the window arrive before the text is read again.
        QCoreApplication::processEvents();
        QVERIFY2(hours12.match(timeEdit->text()).hasMatch(), qPrintable(timeEdit->text()));
    }

    // In one row, a date-only layout takes its parent layout's spacing.
    void parentSpacing()
    {
        QWidget parent;
        auto *layout = new QVBoxLayout(&parent);
        layout->setSpacing(7);
        // Being a child of a widget that has a layout is enough to get its spacing of 7; the
        // editor is never added to that layout.
        VxDateTimeEditor editor(&parent);
        QCOMPARE(editor.layout()->spacing(), 7);
        editor.onlyTime(false);
        // With date and time both laid out the spacing is a fixed 2, and going back to the date
        // alone brings the parent's 7 back.
        QCOMPARE(editor.layout()->spacing(), 2);
        editor.onlyDate(true);
        QCOMPARE(editor.layout()->spacing(), 7);
    }

    void onlyLayouts_data()
    {
        QTest::addColumn<bool>("twoRows");
        // Pairs of a method name and 1 or 0, separated by spaces and carried out from left to
        // right.
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("dateShown");
        QTest::addColumn<bool>("timeShown");
        // Four call sequences for each of the two arrangements, eight rows in all.
        for (bool twoRows : { false, true }) {
            const char *rows = twoRows ? "two rows" : "one row";
            QTest::addRow("%s, only date", rows) << twoRows << u"onlyDate 1"_s << true << false;
            QTest::addRow("%s, only time", rows) << twoRows << u"onlyTime 1"_s << false << true;
            QTest::addRow("%s, date and time again", rows)
                    << twoRows << u"onlyTime 1 onlyDate 0"_s << true << true;
            QTest::addRow("%s, time after date", rows)
                    << twoRows << u"onlyDate 1 onlyTime 0"_s << true << true;
        }
    }

    void onlyLayouts()
    {
        QFETCH(bool, twoRows);
        QFETCH(QString, call);
        QFETCH(bool, dateShown);
        QFETCH(bool, timeShown);
        Window<VxDateTimeEditor> w;
        // Window makes its widget with a parent only, but this test needs to choose the
        // arrangement. Deleting the first editor also takes it out of the window's layout, and the
        // new one is owned by the window again.
        delete w.widget;
        w.widget = new VxDateTimeEditor(&w.window, nullptr, twoRows);
        w.window.layout()->addWidget(w.widget);
        VxDateTimeEditor *editor = w.widget;
        QVERIFY(w.show());
        const QStringList words = call.split(u' ');
        // Steps over a name and its value at a time, so "onlyTime 1 onlyDate 0" makes two calls.
        for (int i = 0; i < words.size(); i += 2) {
            if (words.at(i) == "onlyDate"_L1)
                editor->onlyDate(words.at(i + 1) == "1"_L1);
            else
                editor->onlyTime(words.at(i + 1) == "1"_L1);
        }
        // Layout changes are worked off through the event loop; without this the widths below
        // could still be the old ones.
        QCoreApplication::processEvents();
        auto *dateButton = editor->findChild<VxDateButton *>();
        auto *timeButton = editor->findChild<VxTimeButton *>();
        QCOMPARE(editor->dateEdit()->isVisible(), dateShown);
        QCOMPARE(dateButton->isVisible(), dateShown);
        QCOMPARE(editor->timeEdit()->isVisible(), timeShown);
        QCOMPARE(timeButton->isVisible(), timeShown);
        // Each half brings an edit and a button: two items for one half, four for both. A half
        // that is merely hidden but still in the layout would be counted here.
        QCOMPARE(editor->layout()->count(), (dateShown ? 2 : 0) + (timeShown ? 2 : 0));
        QCOMPARE(editor->layout()->indexOf(editor->dateEdit()) >= 0, dateShown);
        QCOMPARE(editor->layout()->indexOf(editor->timeEdit()) >= 0, timeShown);
        // The layout closes up: what shows fills the editor.
        if (!twoRows && dateShown != timeShown) {
            // The two button types need a common base for the conditional. QRect::right() is the
            // last pixel inside, so in an editor 200 wide a button at the edge ends at 199.
            QWidget *button = dateShown ? static_cast<QWidget *>(dateButton) : timeButton;
            QCOMPARE(button->geometry().right(), editor->width() - 1);
        }
    }

    void onlyTimeMode()
    {
        VxDateTimeEditor editor;
        editor.setDateTime(at(2004, 5, 10, 21, 5));
        editor.setTime(QTime(8, 15)); // the date edit keeps 21:05
        // The date edit is the source when the mode is switched on: its 21:05 replaces the 8:15
        // just given to the time edit, and both edits move to the fixed date 3 July 1974.
        editor.setOnlyTime(true);
        QCOMPARE(editor.dateEdit()->dateTime(), at(1974, 7, 3, 21, 5));
        QCOMPARE(editor.timeEdit()->dateTime(), at(1974, 7, 3, 21, 5));
        QCOMPARE(editor.dateTime(), at(1974, 7, 3, 21, 5));
        QVERIFY(!editor.dateEdit()->isEnabled());
        QVERIFY(!editor.findChild<VxDateButton *>()->isEnabled());
        // The date half is only disabled, while onlyTime() takes it out of the layout. isHidden()
        // is asked because this editor was never shown, so isVisible() would be false in any case.
        QVERIFY(!editor.dateEdit()->isHidden());
        QCOMPARE(editor.focusProxy(), nullptr);
        editor.setTime(QTime(6, 0));
        // The time can still be set in this mode, and the date stays at the fixed one.
        QCOMPARE(editor.dateTime(), at(1974, 7, 3, 6, 0));

        editor.setOnlyTime(false);
        QVERIFY(editor.dateEdit()->isEnabled());
        QVERIFY(editor.findChild<VxDateButton *>()->isEnabled());
        QCOMPARE(editor.focusProxy(), editor.dateEdit());
    }

    void onlyDateMode()
    {
        VxDateTimeEditor editor;
        editor.setDateTime(at(2004, 5, 10, 21, 5));
        // changed() has three overloads, so each spy has to name the one it listens to.
        QSignalSpy times(&editor, qOverload<const QTime &>(&VxDateTimeEditor::changed));
        editor.setOnlyDate(true);
        // The time of both edits is cut to midnight, and that counts as one change of time,
        // reported as 0:00.
        QCOMPARE(editor.dateEdit()->dateTime(), at(2004, 5, 10));
        QCOMPARE(editor.timeEdit()->dateTime(), at(2004, 5, 10));
        QCOMPARE(editor.dateTime(), at(2004, 5, 10));
        QCOMPARE(times.size(), 1);
        QCOMPARE(times.at(0).at(0).toTime(), QTime(0, 0));
        QVERIFY(!editor.timeEdit()->isEnabled());
        QVERIFY(!editor.findChild<VxTimeButton *>()->isEnabled());
        QVERIFY(!editor.timeEdit()->isHidden());
        QCOMPARE(editor.focusProxy(), editor.dateEdit());
        editor.setOnlyDate(false);
        QVERIFY(editor.timeEdit()->isEnabled());
        // Leaving the mode does not bring 21:05 back; the midnight set on entering stays.
        QCOMPARE(editor.dateTime(), at(2004, 5, 10));
    }

    void setters()
    {
        VxDateTimeEditor editor;
        QSignalSpy changed(&editor, qOverload<>(&VxDateTimeEditor::changed));
        QSignalSpy dates(&editor, qOverload<const QDate &>(&VxDateTimeEditor::changed));
        QSignalSpy times(&editor, qOverload<const QTime &>(&VxDateTimeEditor::changed));
        editor.setDateTime(at(2004, 5, 10, 21, 5));
        QCOMPARE(editor.dateEdit()->text(), u"05/10/2004"_s);
        QCOMPARE(editor.timeEdit()->text(), u"21:05"_s);
        // The overload without arguments is emitted once for the date and once for the time, hence
        // two for a single setDateTime().
        QCOMPARE(changed.size(), 2);
        QCOMPARE(dates.size(), 1);
        QCOMPARE(times.size(), 1);

        editor.setDate(QDate(2005, 2, 1));
        // The date edit holds a whole date and time, so its 21:05 must survive a new date.
        QCOMPARE(editor.dateEdit()->dateTime(), at(2005, 2, 1, 21, 5));
        QCOMPARE(editor.dateTime(), at(2005, 2, 1, 21, 5));
        QCOMPARE(dates.last().at(0).toDate(), QDate(2005, 2, 1));
        editor.setTime(QTime(7, 45));
        // The time edit in turn carries the date set last, 1 February 2005, although only its time
        // was set here.
        QCOMPARE(editor.timeEdit()->dateTime(), at(2005, 2, 1, 7, 45));
        QCOMPARE(editor.time(), QTime(7, 45));
        QCOMPARE(times.last().at(0).toTime(), QTime(7, 45));
        // Two from setDateTime(), one from setDate() and one from setTime().
        QCOMPARE(changed.size(), 4);

        editor.setMonthLong(true);
        QCOMPARE(editor.dateEdit()->text(), u"February/01/2005"_s);
    }

    // Stepping a month in the open calendar moves the editor's date at
    // once; the pickers open on what the edits last reported.
    void pickersFollowTheEdits()
    {
        Window<VxDateTimeEditor> w;
        VxDateTimeEditor *editor = w.widget;
        QVERIFY(w.show());
        editor->setDateTime(at(2004, 5, 10, 21, 5));
        auto *dateButton = editor->findChild<VxDateButton *>();
        auto *timeButton = editor->findChild<VxTimeButton *>();

        // Typed into the date edit before the calendar exists.
        editor->dateEdit()->setFocus();
        // The edit starts on its first field, the month, so Up turns May into June.
        QTest::keyClick(lineEditOf(editor->dateEdit()), Qt::Key_Up);
        QCOMPARE(editor->date(), QDate(2004, 6, 10));

        // Made after the typed change above, so the counts below cover the calendar's steps only.
        QSignalSpy changed(editor, qOverload<>(&VxDateTimeEditor::changed));
        QSignalSpy dates(editor, qOverload<const QDate &>(&VxDateTimeEditor::changed));
        QTest::mouseClick(dateButton, Qt::LeftButton);
        QMenu *menu = openPopup();
        QVERIFY(menu);
        auto *calendar = menu->findChild<VxCalendar *>();
        QCOMPARE(calendar->date(), QDate(2004, 6, 10));
        keyToPopup(Qt::Key_PageDown);
        // The edit follows while the calendar is still open, without waiting for Return.
        QCOMPARE(editor->dateEdit()->text(), u"07/10/2004"_s);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(dates.size(), 1);
        QCOMPARE(dates.at(0).at(0).toDate(), QDate(2004, 7, 10));
        // Right goes one day ahead, from 10 to 11 July. Return then closes the calendar, and the
        // time 21:05 is untouched.
        keyToPopup(Qt::Key_Right);
        keyToPopup(Qt::Key_Return);
        QVERIFY(!menu->isVisible());
        QCOMPARE(editor->dateTime(), at(2004, 7, 11, 21, 5));

        // Later changes of the date edit reach the open-once calendar.
        editor->setDate(QDate(2001, 3, 4));
        QCOMPARE(calendar->date(), QDate(2001, 3, 4));

        editor->timeEdit()->setFocus();
        // Down on the first field of the time edit is the hour, so 21:05 becomes 20:05.
        QTest::keyClick(lineEditOf(editor->timeEdit()), Qt::Key_Down);
        QCOMPARE(editor->time(), QTime(20, 5));
        QTest::mousePress(timeButton, Qt::LeftButton);
        menu = openPopup();
        QVERIFY(menu);
        auto *picker = menu->findChild<VxTimeEdit *>();
        const QList<VxComboBox *> boxes = picker->findChildren<VxComboBox *>();
        QCOMPARE(boxes.at(0)->currentItem(), 20);
        // The picker pads a single digit with a space, where the edit shows 05.
        QCOMPARE(boxes.at(1)->currentText(), u" 5"_s);
        choose(boxes.at(1), 6);
        QVERIFY(!menu->isVisible());
        // Three sources meet here: the date from setDate(), the hour from the Down key and the
        // minute from entry 6, six steps of five minutes.
        QCOMPARE(editor->dateTime(), at(2001, 3, 4, 20, 30));
        QCOMPARE(editor->timeEdit()->text(), u"20:30"_s);
    }

    // A tapped day goes into the editor and closes the calendar.
    void tappedDay()
    {
        Window<VxDateTimeEditor> w;
        VxDateTimeEditor *editor = w.widget;
        QVERIFY(w.show());
        editor->setDateTime(at(2004, 5, 10, 21, 5));
        QTest::mouseClick(editor->findChild<VxDateButton *>(), Qt::LeftButton);
        QMenu *menu = openPopup();
        QVERIFY(menu);
        auto *view = menu->findChild<VxCalendarView *>();
        QVERIFY(view);
        // Made after the calendar has opened, so it counts what the tap causes and nothing before
        // it.
        QSignalSpy dates(editor, qOverload<const QDate &>(&VxDateTimeEditor::changed));
        // The middle of the grid is a day of the shown month.
        const QPoint middle = view->rect().center();
        QTest::mouseClick(view, Qt::LeftButton, {}, middle);
        QVERIFY(!menu->isVisible());
        // The closed menu is only hidden, so its calendar view can still be asked for the day that
        // was hit.
        const QDate tapped = view->date();
        QCOMPARE(tapped.month(), 5);
        // A tap on the day already shown would prove nothing, so the day in the middle has to be
        // another one than the 10th.
        QVERIFY(tapped.day() != 10);
        QCOMPARE(editor->dateTime(), QDateTime(tapped, QTime(21, 5)));
        QCOMPARE(dates.size(), 1);
        QCOMPARE(dates.at(0).at(0).toDate(), tapped);
    }

    void focusMoves_data()
    {
        QTest::addColumn<bool>("timeEnabled");
        QTest::newRow("time enabled") << true;
        QTest::newRow("date only") << false;
    }

    // Right past the year goes on to the time edit when it can take the focus;
    // Left before the hour comes back.
    void focusMoves()
    {
        QFETCH(bool, timeEnabled);
        Window<VxDateTimeEditor> w;
        VxDateTimeEditor *editor = w.widget;
        QVERIFY(w.show());
        editor->setDateTime(at(2004, 5, 10, 21, 5));
        // Disables the time edit in the date-only row. It has to come before setFocus(), because a
        // new editor has no focus proxy to lead to the date edit.
        editor->setOnlyDate(!timeEnabled);
        editor->setFocus();
        QLineEdit *dateLine = lineEditOf(editor->dateEdit());
        QVERIFY(dateLine->hasFocus());
        // Twice Right goes from the month over the day to the year; the third one below tries to
        // leave the edit.
        QTest::keyClick(dateLine, Qt::Key_Right);
        QTest::keyClick(dateLine, Qt::Key_Right);
        QCOMPARE(dateLine->selectedText(), u"2004"_s);
        QTest::keyClick(dateLine, Qt::Key_Right);
        QLineEdit *timeLine = lineEditOf(editor->timeEdit());
        QCOMPARE(timeLine->hasFocus(), timeEnabled);
        QCOMPARE(dateLine->hasFocus(), !timeEnabled);
        if (timeEnabled) {
            // Coming from the left, the time edit starts on its hour, so a single Left is enough
            // to go back.
            QCOMPARE(timeLine->selectedText(), u"21"_s);
            QTest::keyClick(timeLine, Qt::Key_Left);
            QVERIFY(dateLine->hasFocus());
        }
        // Left on the date's first field leads nowhere.
        editor->dateEdit()->setFocus();
        // Three presses are more than the two needed to cross the date's three fields, so at least
        // one of them hits the left end.
        QTest::keyClick(dateLine, Qt::Key_Left);
        QTest::keyClick(dateLine, Qt::Key_Left);
        QTest::keyClick(dateLine, Qt::Key_Left);
        QVERIFY(dateLine->hasFocus());
    }
};

// The application object is passed in as a declaration for the generated main(). The moc output
// included next has to stand below the class, because Q_OBJECT is used in a source file.
VXM_TEST_MAIN_WITH(TestVxDateTimeEditor, VxmApplication app("test", vxmArgc, argv))
#include "tst_vxdatetimeeditor.moc"
