/*
 * Runs real modal dialogs and answers them from inside their own event loop. Each test sets up a
 * ModalDriver first and then makes the blocking call; the driver's timer waits for the active
 * dialog and runs the test's action, which presses keys, clicks or copies what is shown into
 * locals. Once the call returns, the test compares those locals and the answer. Icons are
 * recognised by colour, which needs the picture folder in place before the first icon lookup.
 */
#include "modaldriver.h"
#include "picturetree.h"

#include <vxm/vxmdialog.h>
#include <vxmstyle/vxdesktop.h>
#include <vxmtest.h>

#include <QtTest/qtest.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qpushbutton.h>

using namespace Qt::StringLiterals;

namespace {

// Each icon name its own colour, so a shown picture names its icon.
const QList<std::pair<QString, QColor>> iconColors = {
    { u"remove2"_s, QColor(200, 0, 0) },         { u"rename2"_s, QColor(0, 200, 0) },
    { u"dialog_critical"_s, QColor(0, 0, 200) }, { u"dialog_warning"_s, QColor(200, 200, 0) },
    { u"dialog_info"_s, QColor(0, 200, 200) },   { u"button_ok"_s, QColor(200, 0, 200) },
    { u"button_cancel"_s, QColor(90, 60, 30) },  { u"dialog_question"_s, QColor(30, 60, 90) },
};

// An unknown name gives an invalid colour, the same value pictureColor() gives for an empty
// pixmap.
QColor colorOf(const QString &iconName)
{
    for (const auto &[name, color] : iconColors) {
        if (name == iconName)
            return color;
    }
    return QColor();
}

// The static functions, numbered so that a table can name them.
enum Call {
    ConfirmDelete,
    Rename,
    Critical,
    Warning,
    Info,
    Message1,
    // The numbers in these names are the last two arguments given to message(): the default
    // button, then the escape button, with 0 for none.
    Message2Default1Escape2,
    Message2Default2NoEscape,
    Message3Default3Escape1,
    Message3NoDefaultEscape3,
};

// What the void functions hand back, which is nothing.
constexpr int noReturn = -100;

// Blocks until the dialog closes, so a ModalDriver must already exist. The answers of
// confirmDelete() and rename() become plain ints, letting one table column hold them all. Rename
// has no use for the text argument.
int run(Call call, const QString &caption = u"Files"_s, const QString &text = u"Are you sure?"_s)
{
    // Thrown away here; renameHandsBackText() checks what comes back in it.
    QString newName;
    switch (call) {
    case ConfirmDelete:
        return VxmDialog::confirmDelete(text, caption);
    case Rename:
        return VxmDialog::rename(u"old.txt"_s, newName, caption);
    case Critical:
        VxmDialog::criticalMessage(caption, text);
        return noReturn;
    case Warning:
        VxmDialog::warningMessage(caption, text);
        return noReturn;
    case Info:
        VxmDialog::infoMessage(caption, text);
        return noReturn;
    case Message1:
        return VxmDialog::message(caption, text, "dialog_question", u"One"_s, "button_ok");
    case Message2Default1Escape2:
        return VxmDialog::message(caption, text, "dialog_question", u"One"_s, "button_ok", u"Two"_s,
                                  "button_cancel", 1, 2);
    case Message2Default2NoEscape:
        return VxmDialog::message(caption, text, "dialog_question", u"One"_s, "button_ok", u"Two"_s,
                                  "button_cancel", 2, 0);
    case Message3Default3Escape1:
        return VxmDialog::message(caption, text, "dialog_question", u"One"_s, "button_ok", u"Two"_s,
                                  "button_cancel", u"Three"_s, "remove2", 3, 1);
    case Message3NoDefaultEscape3:
        return VxmDialog::message(caption, text, "dialog_question", u"One"_s, "button_ok", u"Two"_s,
                                  "button_cancel", u"Three"_s, "remove2", 0, 3);
    }
    // Reached only by a value outside the enum, as every enumerator returns above.
    return noReturn;
}

// The answer buttons, left to right, shown or not.
QList<QPushButton *> answerButtons(QDialog *dialog)
{
    // Relies on the buttons being created in the order 1, 2, 3. Hidden ones are included, so
    // button n is at index n - 1 however many are shown.
    return dialog->findChildren<QPushButton *>();
}

// A child counts as visible only while its dialog is shown, so this is of use only inside a
// driver's action. The left-to-right order is kept.
QList<QPushButton *> visibleButtons(QDialog *dialog)
{
    QList<QPushButton *> shown;
    for (QPushButton *button : answerButtons(dialog)) {
        if (button->isVisible())
            shown.append(button);
    }
    return shown;
}

// The text must match exactly; null tells the caller that no label shows it.
QLabel *labelWithText(QDialog *dialog, const QString &text)
{
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

// Takes the first label holding a picture, and gives null when the dialog shows none.
QLabel *iconLabel(QDialog *dialog)
{
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (!label->pixmap().isNull())
            return label;
    }
    return nullptr;
}

// Text wider than the desktop in the given font.
QString longerThanDesktop(const QFont &font)
{
    // Stops at the first text strictly wider than the desktop, so a dialog showing it has to run
    // into its width limit.
    QString text = u"Wide"_s;
    while (QFontMetrics(font).horizontalAdvance(text) <= vxDesktopSize().width())
        text += u" and wider"_s;
    return text;
}

int maximumDialogWidth()
{
    // The widest a dialog may get: a desktop 800 pixels wide allows 780. The sizing test uses this
    // value to tell a limited dialog from a free one.
    return vxDesktopSize().width() - 20;
}

} // namespace

class TestVxmDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void answers_data();
    void answers();
    void captionsAndIcons_data();
    void captionsAndIcons();
    void renameHandsBackText_data();
    void renameHandsBackText();
    void acceptedWithoutButton_data();
    void acceptedWithoutButton();
    void sizing_data();
    void sizing();
    void buttonPlacement_data();
    void buttonPlacement();

private:
    // As a member it exists before any test slot runs, so QPEDIR is set ahead of the first icon
    // lookup. The folder lasts as long as the test object.
    PictureTree m_pictures;
};

void TestVxmDialog::initTestCase()
{
    // When a picture cannot be saved, initTestCase() fails and Qt Test skips the other tests,
    // which could not tell the icons apart.
    for (const auto &[name, color] : iconColors)
        QVERIFY(m_pictures.add(name, QSize(16, 16), color));
}

void TestVxmDialog::answers_data()
{
    QTest::addColumn<int>("call");
    // "Return", "Escape" or "click N", where N is the button's number counted from 1.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected");

    // confirmDelete: Cancel is the default and the escape button.
    QTest::newRow("confirmDelete Return") << int(ConfirmDelete) << u"Return"_s << 0;
    QTest::newRow("confirmDelete Escape") << int(ConfirmDelete) << u"Escape"_s << 0;
    QTest::newRow("confirmDelete Ok") << int(ConfirmDelete) << u"click 1"_s << 1;
    QTest::newRow("confirmDelete Cancel") << int(ConfirmDelete) << u"click 2"_s << 0;
    // rename: Return in the name field takes Ok, the default button.
    QTest::newRow("rename Return") << int(Rename) << u"Return"_s << 1;
    QTest::newRow("rename Escape") << int(Rename) << u"Escape"_s << 0;
    QTest::newRow("rename Cancel") << int(Rename) << u"click 2"_s << 0;
    // Three calls with three answers each make nine rows, such as "critical Escape". These
    // functions return nothing, so the rows check only that each answer closes the dialog.
    for (const auto &[call, name] : { std::pair(Critical, "critical"),
                                      std::pair(Warning, "warning"), std::pair(Info, "info") }) {
        for (const QString &answer : { u"Return"_s, u"Escape"_s, u"click 1"_s }) {
            QTest::addRow("%s %s", name, qPrintable(answer)) << int(call) << answer << noReturn;
        }
    }
    QTest::newRow("one button Return") << int(Message1) << u"Return"_s << 1;
    // No button has the escape role here, and Escape then answers 0, which is no button's number.
    QTest::newRow("one button Escape") << int(Message1) << u"Escape"_s << 0;
    QTest::newRow("two buttons, default 1 escape 2, Return")
            << int(Message2Default1Escape2) << u"Return"_s << 1;
    // With an escape button, Escape answers with that button's number, just as a click on it
    // would.
    QTest::newRow("two buttons, default 1 escape 2, Escape")
            << int(Message2Default1Escape2) << u"Escape"_s << 2;
    QTest::newRow("two buttons, default 1 escape 2, click 2")
            << int(Message2Default1Escape2) << u"click 2"_s << 2;
    QTest::newRow("two buttons, default 2 no escape, Return")
            << int(Message2Default2NoEscape) << u"Return"_s << 2;
    QTest::newRow("two buttons, default 2 no escape, Escape")
            << int(Message2Default2NoEscape) << u"Escape"_s << 0;
    QTest::newRow("three buttons, default 3 escape 1, Return")
            << int(Message3Default3Escape1) << u"Return"_s << 3;
    QTest::newRow("three buttons, default 3 escape 1, Escape")
            << int(Message3Default3Escape1) << u"Escape"_s << 1;
    QTest::newRow("three buttons, default 3 escape 1, click 2")
            << int(Message3Default3Escape1) << u"click 2"_s << 2;
    // Without a default, button 1 keeps the focus it gets first.
    QTest::newRow("three buttons, no default escape 3, Return")
            << int(Message3NoDefaultEscape3) << u"Return"_s << 1;
    QTest::newRow("three buttons, no default escape 3, Escape")
            << int(Message3NoDefaultEscape3) << u"Escape"_s << 3;
}

void TestVxmDialog::answers()
{
    QFETCH(int, call);
    QFETCH(QString, answer);
    QFETCH(int, expected);

    ModalDriver driver([answer](QDialog *dialog) {
        if (answer == "Return"_L1) {
            ModalDriver::press(dialog, Qt::Key_Return);
        } else if (answer == "Escape"_L1) {
            ModalDriver::press(dialog, Qt::Key_Escape);
        } else {
            // Reads the last character only: "click 2" gives 2 and so index 1. This works for
            // one-digit numbers.
            const int number = answer.back().digitValue();
            QTest::mouseClick(answerButtons(dialog).value(number - 1), Qt::LeftButton);
        }
    });
    // The driver has to be running before this call, which does not return until the dialog is
    // closed.
    QCOMPARE(run(Call(call)), expected);
    QVERIFY(driver.ran());
    // The driver rejects a dialog that the answer left open, and that also ends the call. The
    // return value alone would not prove that the key or click closed it.
    QVERIFY(driver.closedByAction());
}

void TestVxmDialog::captionsAndIcons_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QStringList>("buttons"); // text:icon, left to right

    const QString text = u"Are you sure?"_s;
    const QStringList okCancel = { u"Ok:button_ok"_s, u"Cancel:button_cancel"_s };
    const QStringList ok = { u"Ok:button_ok"_s };
    // The title is the caption with " ..." added. An empty caption is replaced by the function's
    // own word, "Delete" here and "Rename" below.
    QTest::newRow("delete, own caption")
            << int(ConfirmDelete) << u"Trash"_s << u"Trash ..."_s << u"remove2"_s << okCancel;
    QTest::newRow("delete, empty caption")
            << int(ConfirmDelete) << QString() << u"Delete ..."_s << u"remove2"_s << okCancel;
    QTest::newRow("rename, own caption")
            << int(Rename) << u"New name"_s << u"New name ..."_s << u"rename2"_s << okCancel;
    QTest::newRow("rename, empty caption")
            << int(Rename) << QString() << u"Rename ..."_s << u"rename2"_s << okCancel;
    QTest::newRow("critical") << int(Critical) << u"Disk"_s << u"Disk ..."_s << u"dialog_critical"_s
                              << ok;
    QTest::newRow("warning") << int(Warning) << u"Disk"_s << u"Disk ..."_s << u"dialog_warning"_s
                             << ok;
    QTest::newRow("info") << int(Info) << u"Disk"_s << u"Disk ..."_s << u"dialog_info"_s << ok;
    QTest::newRow("message, three buttons")
            << int(Message3Default3Escape1) << u"Choose"_s << u"Choose ..."_s
            << u"dialog_question"_s
            << QStringList{ u"One:button_ok"_s, u"Two:button_cancel"_s, u"Three:remove2"_s };
}

void TestVxmDialog::captionsAndIcons()
{
    QFETCH(int, call);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, icon);
    QFETCH(QStringList, buttons);

    const QString text = u"Are you sure?"_s;
    QString shownTitle;
    QColor shownIcon;
    QStringList shownButtons;
    bool textShown = false;
    // Captures by reference are fine because run() blocks: the locals outlive the action. The
    // checks wait until afterwards, as a failing QCOMPARE in here would leave only the lambda.
    ModalDriver driver([&](QDialog *dialog) {
        shownTitle = dialog->windowTitle();
        if (QLabel *label = iconLabel(dialog))
            shownIcon = pictureColor(label->pixmap());
        for (QPushButton *button : visibleButtons(dialog)) {
            // Turns the colour back into an icon name: a button "Ok" whose picture is QColor(200,
            // 0, 200) is recorded as "Ok:button_ok". A colour missing from the table is recorded
            // as "?".
            const QColor color = pictureColor(button->icon().pixmap(QSize(16, 16)));
            const auto match =
                    std::find_if(iconColors.begin(), iconColors.end(),
                                 [&](const auto &entry) { return entry.second == color; });
            shownButtons.append(button->text() + u':'
                                + (match == iconColors.end() ? u"?"_s : match->first));
        }
        textShown = labelWithText(dialog, text) != nullptr;
        dialog->reject();
    });
    run(Call(call), caption, text);
    QVERIFY(driver.ran());
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownIcon, colorOf(icon));
    QCOMPARE(shownButtons, buttons);
    // The rename dialog shows name fields in place of a text.
    QCOMPARE(textShown, call != Rename);
}

void TestVxmDialog::renameHandsBackText_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("expected");

    QTest::newRow("Return") << Qt::Key_Return << true;
    QTest::newRow("Escape") << Qt::Key_Escape << false;
}

void TestVxmDialog::renameHandsBackText()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, expected);

    QString oldShown;
    // Starts as true so that the final check fails if the action never gets to read the field.
    bool oldEnabled = true;
    ModalDriver driver([&](QDialog *dialog) {
        const QList<QLineEdit *> edits = dialog->findChildren<QLineEdit *>();
        // A mismatch leaves only the lambda, before the indexing below. The driver then rejects
        // the dialog, closedByAction() stays false and the test fails there.
        QCOMPARE(edits.size(), 2);
        oldShown = edits[0]->text();
        oldEnabled = edits[0]->isEnabled();
        // The second field takes the new name and must have the focus without any click, since the
        // user is expected to type at once.
        QCOMPARE(QApplication::focusWidget(), edits[1]);
        // The old name is selected, so typing replaces it.
        QTest::keyClicks(edits[1], u"new.txt"_s);
        ModalDriver::press(dialog, key);
    });
    // A marker value, so that a call that never writes the name can be told from one that does.
    QString newName = u"untouched"_s;
    QCOMPARE(VxmDialog::rename(u"old.txt"_s, newName, QString()), expected);
    QVERIFY(driver.closedByAction());
    // Expected for both keys: the typed text comes back even after Escape. Only the return value
    // tells whether the user agreed.
    QCOMPARE(newName, u"new.txt"_s);
    QCOMPARE(oldShown, u"old.txt"_s);
    QVERIFY(!oldEnabled);
}

void TestVxmDialog::acceptedWithoutButton_data()
{
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("expected");

    for (int button = 1; button <= 3; ++button)
        QTest::addRow("button %d focused", button) << button << button;
    // With the focus outside the buttons there is no number to report, so the answer is -1,
    // distinct from the 0 of a dismissed dialog.
    QTest::newRow("no button focused") << 0 << -1;
}

// Accepting by other means than a button answers with the focused button.
void TestVxmDialog::acceptedWithoutButton()
{
    QFETCH(int, focused);
    QFETCH(int, expected);

    VxmDialog dialog;
    dialog.setText(u"Pick one"_s);
    dialog.setupButton1(u"One"_s, "button_ok", 0);
    dialog.setupButton2(u"Two"_s, "button_cancel", 0);
    // The escape role must not influence the answer: with button 2 focused the expected result is
    // 2, not 3.
    dialog.setupButton3(u"Three"_s, "remove2", VxmDialog::EscapeButton);
    // Somewhere to put the focus that is not a button. The dialog owns it.
    auto *field = new QLineEdit(&dialog);
    ModalDriver driver([&](QDialog *) {
        if (focused > 0)
            answerButtons(&dialog).value(focused - 1)->setFocus();
        else
            field->setFocus();
        // Closes the dialog without any button being clicked, so exec() has only the focus to go
        // by.
        dialog.accept();
    });
    QCOMPARE(dialog.exec(), expected);
    QVERIFY(driver.closedByAction());
}

void TestVxmDialog::sizing_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byCaption");

    const QFont font = QApplication::font();
    QTest::newRow("caption wider") << u"A caption of some length"_s << u"Short."_s << true;
    QTest::newRow("text wider") << u"Note"_s << u"A message that is longer"_s << false;
    // These two rows reach the width limit, the two above are meant to stay below it; in each pair
    // the caption decides the width once and the text once.
    QTest::newRow("caption wider than the desktop")
            << longerThanDesktop(font) << u"Short."_s << true;
    QTest::newRow("text wider than the desktop") << u"Note"_s << longerThanDesktop(font) << false;
}

void TestVxmDialog::sizing()
{
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(bool, byCaption);

    VxmDialog dialog;
    dialog.setWindowTitle(caption);
    dialog.setIcon("dialog_info");
    dialog.setText(text);
    dialog.setupButton1(u"Ok"_s, "button_ok", 0);

    // The widest line: the caption in bold or the text in the dialog's font.
    QFont bold = dialog.font();
    bold.setWeight(QFont::Bold);
    // A label of the same kind gives the wanted width, including whatever a QLabel adds around its
    // text, so the result can be compared exactly and not just roughly.
    QLabel probe(byCaption ? caption : text);
    probe.setFont(byCaption ? bold : dialog.font());
    const int wanted = probe.sizeHint().width();

    int dialogWidth = 0;
    int labelWidth = 0;
    // Both flags stay false when no label shows the text, which makes the checks after exec()
    // fail.
    bool shownPlain = false;
    bool followsDialogFont = false;
    ModalDriver driver([&](QDialog *) {
        dialogWidth = dialog.width();
        // The message is back in the label, in the dialog's own font.
        if (QLabel *label = labelWithText(&dialog, text)) {
            // Read before the dialog's font is changed below, because a larger font may lay the
            // label out anew.
            labelWidth = label->width();
            shownPlain = !label->font().bold();
            QFont zoomed = dialog.font();
            // The label takes over the larger size only if it has no font size of its own. A font
            // left over from measuring the caption would show up here.
            zoomed.setPixelSize(zoomed.pixelSize() + 4);
            dialog.setFont(zoomed);
            followsDialogFont = label->font() == zoomed;
        }
        dialog.reject();
    });
    dialog.exec();
    QVERIFY(driver.ran());
    QVERIFY(shownPlain);
    QVERIFY(followsDialogFont);
    QCOMPARE_LE(dialogWidth, maximumDialogWidth());
    // Below the limit the label gets exactly the width of the widest line, even when that line is
    // the caption and the text is just "Short.". At the limit it must have been given less than it
    // wanted.
    if (dialogWidth < maximumDialogWidth())
        QCOMPARE(labelWidth, wanted);
    else
        QCOMPARE_LT(labelWidth, wanted);
}

void TestVxmDialog::buttonPlacement_data()
{
    QTest::addColumn<int>("count");

    for (int count = 1; count <= 3; ++count)
        QTest::addRow("%d button(s)", count) << count;
}

void TestVxmDialog::buttonPlacement()
{
    QFETCH(int, count);

    VxmDialog dialog;
    // The long message is meant to set the dialog's width, leaving free space beside the buttons
    // whose place is checked below.
    dialog.setText(u"A message wide enough for three buttons to sit in a row"_s);
    dialog.setupButton1(u"One"_s, "button_ok", 0);
    // Buttons are added in order, so a count of 2 sets up buttons 1 and 2 and leaves the third
    // out.
    if (count >= 2)
        dialog.setupButton2(u"Two"_s, "button_cancel", 0);
    if (count >= 3)
        dialog.setupButton3(u"Three"_s, "remove2", 0);

    QList<QRect> shown;
    int width = 0;
    ModalDriver driver([&](QDialog *) {
        // Sizes and positions are read while the dialog is on screen, after its layout has run.
        width = dialog.width();
        for (QPushButton *button : visibleButtons(&dialog))
            shown.append(button->geometry());
        dialog.reject();
    });
    dialog.exec();
    QVERIFY(driver.ran());
    QCOMPARE(shown.size(), count);
    // The buttons must neither overlap nor change order. With one button the loop does not run.
    for (int i = 1; i < count; ++i)
        QCOMPARE_LT(shown[i - 1].right(), shown[i].left());
    if (count == 1) {
        // Left and right gaps differ by the rounding of the odd pixel at most.
        const int left = shown[0].left();
        // QRect::right() is the last pixel inside the rectangle, hence the - 1. A button 100 wide
        // at 50 in a dialog of 200 has right() 149, which leaves 200 - 1 - 149 = 50, the same as
        // on the left.
        const int right = width - 1 - shown[0].right();
        QVERIFY2(qAbs(left - right) <= 1, qPrintable(u"%1 vs %2"_s.arg(left).arg(right)));
        // Equal gaps alone would also fit a button stretched across the dialog; a gap above 3
        // rules out one that fills it up to that margin.
        QCOMPARE_GT(left, 3);
    } else {
        // Two or three buttons sit against the right edge with 3 pixels free: in a dialog 300 wide
        // the last one ends at pixel 296. The spare room is on the left, as the next line checks.
        QCOMPARE(shown.last().right(), width - 1 - 3);
        QCOMPARE_GT(shown.first().left(), 3);
    }
}

VXM_TEST_MAIN(TestVxmDialog)
#include "tst_vxmdialog.moc"
