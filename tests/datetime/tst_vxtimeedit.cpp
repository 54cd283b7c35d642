/*
 * Drives the time picker the way a user would: finds its hour and minute boxes, opens their lists
 * or types in their fields, presses Return, then checks the entries, the selection and the
 * timeClicked signal. The 12-hour or 24-hour mode comes from a settings file that the helpers
 * rewrite before announcing the change through the application. That mode belongs to the whole
 * process and carries over from one test to the next. Qt Test runs slots in declaration order, so
 * the first-read test must stay first, and a test that depends on the hour labels must set the
 * mode itself.
 */
#include <vxm/vxtimeedit.h>

#include <vxm/vxcombobox.h>
#include <vxm/vxlistbox.h>
#include <vxm/vxmapplication.h>

#include <vxmtest.h>

#include <QtCore/qfile.h>
#include <QtCore/qpointer.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qlineedit.h>

using namespace Qt::StringLiterals;

namespace {

// Truncating leaves only the [Time] group, for example "AMPM = 1" for true. The file is closed,
// and so flushed, on return. A failed QVERIFY leaves only this helper; the calling test goes on,
// already marked as failed.
void writeSettings(bool ampm)
{
    QFile file(VxmTest::settingsDir() + "/qpe.conf"_L1);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Time]\nAMPM = " + QByteArray(ampm ? "1" : "0") + "\n");
}

// Rereads the settings the way a platform clock change does.
void changeSettings(bool ampm)
{
    writeSettings(ampm);
    // Emitted after the file is written, so that whoever rereads the settings on this signal finds
    // the new value.
    Q_EMIT vxmApp->clockChanged(ampm);
}

// Reads the labels in list order, so comparing the result also catches missing, doubled or
// reordered entries.
QStringList entries(const VxComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->text(i);
    return texts;
}

// Entry i stands for minute 5 * i, and one-digit minutes are padded with a blank, not a zero.
const QStringList Minutes{ u" 0"_s, u" 5"_s, u"10"_s, u"15"_s, u"20"_s, u"25"_s,
                           u"30"_s, u"35"_s, u"40"_s, u"45"_s, u"50"_s, u"55"_s };

// The index of an entry is its hour.
const QStringList Hours24{ u"00"_s, u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"06"_s, u"07"_s,
                           u"08"_s, u"09"_s, u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"15"_s,
                           u"16"_s, u"17"_s, u"18"_s, u"19"_s, u"20"_s, u"21"_s, u"22"_s, u"23"_s };

// The index is still the hour from 0 to 23: entry 13 reads "01 PM". Tests can therefore compare
// currentItem() with an hour in either mode.
const QStringList Hours12{ u"12 AM"_s, u"01 AM"_s, u"02 AM"_s, u"03 AM"_s, u"04 AM"_s, u"05 AM"_s,
                           u"06 AM"_s, u"07 AM"_s, u"08 AM"_s, u"09 AM"_s, u"10 AM"_s, u"11 AM"_s,
                           u"12 PM"_s, u"01 PM"_s, u"02 PM"_s, u"03 PM"_s, u"04 PM"_s, u"05 PM"_s,
                           u"06 PM"_s, u"07 PM"_s, u"08 PM"_s, u"09 PM"_s, u"10 PM"_s, u"11 PM"_s };

// A picker inside a window that stands for the popup it would close.
struct Fixture
{
    Fixture()
    {
        auto *layout = new QVBoxLayout(&popup);
        edit = new VxTimeEdit(&popup);
        layout->addWidget(edit);
        // Relies on the picker creating the hour box before the minute box. value() gives null for
        // a missing box where at() would assert.
        const QList<VxComboBox *> boxes = edit->findChildren<VxComboBox *>();
        hours = boxes.value(0);
        minutes = boxes.value(1);
        popup.show();
    }

    // Owns the picker and its boxes as child widgets, so the raw pointers below are never deleted
    // by hand.
    QWidget popup;
    VxTimeEdit *edit = nullptr;
    VxComboBox *hours = nullptr;
    VxComboBox *minutes = nullptr;
};

// Opens the box's list and chooses entry index with Return.
void choose(VxComboBox *box, int index)
{
    // The index counts from 0, so 1 in the minute box means " 5".
    box->popup();
    box->listBox()->setCurrentItem(index);
    QTest::keyClick(box->listBox(), Qt::Key_Return);
}

// Types text into the box's field and chooses it with Return.
void type(VxComboBox *box, const QString &text)
{
    // Replaces the whole field, including an odd minute that setTime() left there.
    box->lineEdit()->setText(text);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}

} // namespace

class TestVxTimeEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // First: nothing in this process has read the settings yet, so building
    // the picker loads them and the load announces itself from inside.
    void firstReadRebuildsOnce()
    {
        // Only the file is written, without clockChanged, so the single signal counted below comes
        // from building the picker. The spy has to exist before the picker does.
        writeSettings(false);
        QSignalSpy changed(vxmApp, &VxmApplication::dateTimeSettingChanged);
        VxTimeEdit edit;
        QCOMPARE(changed.size(), 1);
        const QList<VxComboBox *> boxes = edit.findChildren<VxComboBox *>();
        QCOMPARE(boxes.size(), 2);
        // A rebuild that appended without clearing would show up here as 48 hours.
        QCOMPARE(entries(boxes.at(0)), Hours24);
        QCOMPARE(entries(boxes.at(1)), Minutes);
    }

    void construction()
    {
        changeSettings(false);
        VxTimeEdit edit(nullptr, "picker");
        QCOMPARE(edit.objectName(), u"picker"_s);
        auto *layout = qobject_cast<QHBoxLayout *>(edit.layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins(1, 1, 1, 1));
        QCOMPARE(layout->spacing(), 2);
        QCOMPARE(layout->count(), 3);
        auto *hours = qobject_cast<VxComboBox *>(layout->itemAt(0)->widget());
        auto *colon = qobject_cast<QLabel *>(layout->itemAt(1)->widget());
        auto *minutes = qobject_cast<VxComboBox *>(layout->itemAt(2)->widget());
        // Must come before the pointers are used, since a widget of another type casts to null.
        QVERIFY(hours && colon && minutes);
        QCOMPARE(colon->text(), u" : "_s);
        QVERIFY(hours->editable());
        QVERIFY(minutes->editable());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(layout->stretch(i), 0);
        // Starts at midnight.
        QCOMPARE(hours->currentItem(), 0);
        QCOMPARE(minutes->currentItem(), 0);
        QCOMPARE(minutes->currentText(), u" 0"_s);
    }

    void hourLabels_data()
    {
        QTest::addColumn<bool>("ampm");
        QTest::addColumn<QStringList>("hours");
        QTest::newRow("24-hour") << false << Hours24;
        QTest::newRow("12-hour") << true << Hours12;
    }

    // A settings change relabels the hours and goes back to midnight.
    void hourLabels()
    {
        QFETCH(bool, ampm);
        QFETCH(QStringList, hours);
        // Starts in the opposite mode, so that the change below really has labels to replace.
        changeSettings(!ampm);
        Fixture fixture;
        // Moves both boxes off entry 0; otherwise the return to midnight could not be seen.
        fixture.edit->setTime(QTime(10, 37));
        QSignalSpy clicked(fixture.edit, &VxTimeEdit::timeClicked);

        changeSettings(ampm);
        QCOMPARE(entries(fixture.hours), hours);
        QCOMPARE(entries(fixture.minutes), Minutes);
        QCOMPARE(fixture.minutes->text(4), u"20"_s);
        QCOMPARE(fixture.hours->currentItem(), 0);
        QCOMPARE(fixture.minutes->currentItem(), 0);
        QCOMPARE(fixture.minutes->currentText(), u" 0"_s);
        // The spy was made after setTime(), so this covers the settings change alone: going back
        // to midnight must not look like a user's choice.
        QCOMPARE(clicked.size(), 0);
    }

    void setTime_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minuteEntry");
        QTest::addColumn<QString>("minuteText");
        // The entry is the minute divided by 5, rounded down: 37 selects entry 7, labelled "35",
        // while the field still shows 37.
        QTest::newRow("between entries") << QTime(10, 37) << 10 << 7 << u"37"_s;
        QTest::newRow("on an entry, one digit") << QTime(23, 5) << 23 << 1 << u" 5"_s;
        QTest::newRow("one digit off an entry") << QTime(1, 7) << 1 << 1 << u" 7"_s;
        // 59 / 5 gives 11, the last entry. The picker has no box for the seconds.
        QTest::newRow("last minute") << QTime(12, 59, 59) << 12 << 11 << u"59"_s;
        // The expected values are those of the 6:30 set beforehand: hour 6 and entry 30 / 5 = 6.
        QTest::newRow("invalid: unchanged") << QTime() << 6 << 6 << u"30"_s;
    }

    void setTime()
    {
        QFETCH(QTime, time);
        QFETCH(int, hour);
        QFETCH(int, minuteEntry);
        QFETCH(QString, minuteText);
        Fixture fixture;
        fixture.edit->setTime(QTime(6, 30));
        QSignalSpy clicked(fixture.edit, &VxTimeEdit::timeClicked);
        fixture.edit->setTime(time);
        QCOMPARE(fixture.hours->currentItem(), hour);
        QCOMPARE(fixture.minutes->currentItem(), minuteEntry);
        QCOMPARE(fixture.minutes->currentText(), minuteText);
        QCOMPARE(clicked.size(), 0);
    }

    void choices_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QString>("action"); // "hour N", "minute N" or "type TEXT"
        QTest::addColumn<QTime>("emitted");
        QTest::addColumn<bool>("closes");
        QTest::newRow("hour keeps the odd minute")
                << QTime(10, 37) << u"hour 11"_s << QTime(11, 37) << false;
        // Entry 1 is " 5", so 23:40 becomes 23:05.
        QTest::newRow("minute entry closes")
                << QTime(23, 40) << u"minute 1"_s << QTime(23, 5) << true;
        QTest::newRow("minute typed") << QTime(8, 0) << u"type 42"_s << QTime(8, 42) << true;
        // Text that is no number counts as minute 0, so 8:15 becomes 8:00.
        QTest::newRow("minute not a number") << QTime(8, 15) << u"type ab"_s << QTime(8, 0) << true;
        // 8:75 is no time. The signal is still expected once, carrying an invalid time, and the
        // popup still closes.
        QTest::newRow("minute above 59") << QTime(8, 15) << u"type 75"_s << QTime() << true;
    }

    void choices()
    {
        QFETCH(QTime, start);
        QFETCH(QString, action);
        QFETCH(QTime, emitted);
        QFETCH(bool, closes);
        Fixture fixture;
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.popup));
        fixture.edit->setTime(start);
        QSignalSpy clicked(fixture.edit, &VxTimeEdit::timeClicked);

        // "minute 1" splits into "minute" and "1"; the second call takes everything after the
        // first blank.
        const QString what = action.section(u' ', 0, 0);
        const QString argument = action.section(u' ', 1);
        if (what == "hour"_L1)
            choose(fixture.hours, argument.toInt());
        else if (what == "minute"_L1)
            choose(fixture.minutes, argument.toInt());
        else
            type(fixture.minutes, argument);

        QCOMPARE(clicked.size(), 1);
        const QTime time = clicked.at(0).at(0).toTime();
        QCOMPARE(time.isValid(), emitted.isValid());
        if (emitted.isValid())
            QCOMPARE(time, emitted);
        QCOMPARE(fixture.popup.isVisible(), !closes);
    }

    void typedHour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("emitted"); // null: nothing emitted
        // Typed hours match by label, not by number: "07" is an entry, while "7" matches none and
        // emits nothing.
        QTest::newRow("an entry's label") << u"07"_s << QTime(7, 37);
        QTest::newRow("no entry's label") << u"7"_s << QTime();
        QTest::newRow("not an hour") << u"25"_s << QTime();
    }

    // The hour list keeps its 24 entries, so a typed hour never gives an
    // invalid time; the popup stays open.
    void typedHour()
    {
        QFETCH(QString, text);
        QFETCH(QTime, emitted);
        // "07" is a label only in 24-hour mode, and the last row of hourLabels() leaves the
        // 12-hour mode on.
        changeSettings(false);
        Fixture fixture;
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.popup));
        fixture.edit->setTime(QTime(10, 37));
        QSignalSpy clicked(fixture.edit, &VxTimeEdit::timeClicked);

        type(fixture.hours, text);
        // Typed text must not be added to the list, or an index would no longer equal its hour.
        QCOMPARE(entries(fixture.hours), Hours24);
        QCOMPARE(clicked.size(), emitted.isValid() ? 1 : 0);
        if (emitted.isValid())
            QCOMPARE(clicked.at(0).at(0).toTime(), emitted);
        QVERIFY(fixture.popup.isVisible());
    }

    // Closing hides the parent; it is not deleted.
    void closingKeepsTheParent()
    {
        // Allocated on the heap so that a deletion by the picker would be legal and would clear
        // the guard.
        auto *popup = new QWidget;
        QPointer<QWidget> guard(popup);
        auto *edit = new VxTimeEdit(popup);
        popup->show();
        const QList<VxComboBox *> boxes = edit->findChildren<VxComboBox *>();
        choose(boxes.at(1), 3);
        QVERIFY(!popup->isVisible());
        // Carries out any pending deleteLater() now. Without it a scheduled deletion would go
        // unnoticed by the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        delete popup;
    }
};

VXM_TEST_MAIN_WITH(TestVxTimeEdit, VxmApplication app("test", vxmArgc, argv))
#include "tst_vxtimeedit.moc"
