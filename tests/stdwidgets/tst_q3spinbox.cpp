// Mouse events go through the window system, as a real pen's do.
#define QTEST_QPA_MOUSE_HANDLING

#include <vxm/q3spinbox.h>
#include <vxm/qspinwidget.h>
#include <vxmstyle/styleimages.h>
#include <vxmstyle/vxstyle.h>

#include <vxmtest.h>

#include <QtGui/qpainter.h>
#include <QtGui/qvalidator.h>
#include <QtTest/qsignalspy.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qstylefactory.h>

// Drives Q3SpinBox, its inner QSpinWidget and the value class Q3RangeControl through real widgets,
// and checks geometry, size hint, keys, mouse, themed painting and copying. Qt Test runs the
// private slots in turn and, where a slot has a twin ending in _data, runs it once for each row of
// that twin's table. Tests that need focus or clicks on a spin box build a SpinFixture, which must
// be shown before keys are sent. The inner parts are looked up by object name, so renaming
// "qt_spinbox_edit", "controls" or "validator" breaks the tests.
class TestQ3SpinBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void arrange_data();
    void arrange();
    void sizeHint_data();
    void sizeHint();
    void editorIsRightAligned();
    void returnTakesTheValue_data();
    void returnTakesTheValue();
    void tabTakesTheValueAndMovesOn();
    void arrowKeysStep();
    void wrapping_data();
    void wrapping();
    void upButtonAtTheMaximum();
    void pressAndHoldRepeats();
    void themedButtons_data();
    void themedButtons();
    void destroyedWhileFocused();
    void rangeControlCopiesAreValues();
};

void TestQ3SpinBox::arrange_data()
{
    // Column names and types must agree with the QFETCH lines in arrange(), as a mismatch only
    // shows at run time.
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("buttonHeight");
    QTest::addColumn<int>("buttonWidth");

    // The expected width is eight fifths of the button height, rounded down: 9 gives 14, 8 gives
    // 12 and 14 gives 22.
    QTest::newRow("20 high") << 20 << 9 << 14;
    QTest::newRow("16 high: never below 8") << 16 << 8 << 12;
    // The least height of 8 wins over the widget here: the lower button starts at y 9 and runs to
    // y 16, past the bottom of a widget only 10 high.
    QTest::newRow("10 high") << 10 << 8 << 12;
    QTest::newRow("31 high") << 31 << 14 << 22;
}

void TestQ3SpinBox::arrange()
{
    QFETCH(int, height);
    QFETCH(int, buttonHeight);
    QFETCH(int, buttonWidth);

    QSpinWidget spin;
    auto *editor = new QLineEdit;
    // The editor is made without a parent; setEditWidget makes it a child of the spin widget,
    // which therefore deletes it, and also the focus proxy.
    spin.setEditWidget(editor);
    spin.resize(100, height);
    spin.show(); // resize events reach hidden widgets only once they are shown
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    // Counts from the right with a one-pixel frame. At height 20 this is 100 - 1 - 14 = 85, so the
    // editor gets 84 columns, 1 to 84, and ends right beside the buttons.
    const int x = 100 - 1 - buttonWidth;
    QCOMPARE(spin.upRect(), QRect(x, 1, buttonWidth, buttonHeight));
    QCOMPARE(spin.downRect(), QRect(x, buttonHeight + 1, buttonWidth, buttonHeight));
    QCOMPARE(editor->geometry(), QRect(1, 1, x - 1, height - 2));
    QCOMPARE(editor->parentWidget(), &spin);
    QCOMPARE(spin.focusProxy(), editor);
}

void TestQ3SpinBox::sizeHint_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("special");
    QTest::addColumn<QStringList>("candidates");

    // The candidates are the texts that may decide the width. Both ends of the range count,
    // because the minimum can be the longer one, as -1000 is against 5.
    QTest::newRow("years") << 1752 << 8000 << QString() << QString() << QString()
                           << QStringList{ "1752", "8000" };
    QTest::newRow("negative minimum is wider") << -1000 << 5 << QString() << QString()
                                               << QString() << QStringList{ "-1000", "5" };
    QTest::newRow("prefix and suffix") << 0 << 99 << "$ " << " each" << QString()
                                       << QStringList{ "$ 0 each", "$ 99 each" };
    // The special text is measured in addition to the two end values and does not replace the
    // minimum.
    QTest::newRow("special text") << 0 << 9 << QString() << QString() << "Automatic"
                                  << QStringList{ "0", "9", "Automatic" };
}

void TestQ3SpinBox::sizeHint()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QString, special);
    QFETCH(QStringList, candidates);

    Q3SpinBox spin(minimum, maximum);
    spin.setPrefix(prefix);
    spin.setSuffix(suffix);
    spin.setSpecialValueText(special);
    spin.resize(120, 24);
    const QFontMetrics fm(spin.font());
    // The widest candidate wins, with room for two spaces added to each text.
    int w = 0;
    for (const QString &text : std::as_const(candidates))
        w = qMax(w, fm.horizontalAdvance(text) + 2 * fm.horizontalAdvance(QLatin1Char(' ')));
    const QLineEdit *editor = spin.findChild<QLineEdit *>(QStringLiteral("qt_spinbox_edit"));
    QVERIFY(editor);
    // The button width is read from the widget and not written as a number, since it follows from
    // the height set above.
    QCOMPARE(spin.sizeHint(), QSize(w + spin.downRect().width(), editor->sizeHint().height() + 6));
}

void TestQ3SpinBox::editorIsRightAligned()
{
    Q3SpinBox spin;
    const QLineEdit *editor = spin.findChild<QLineEdit *>(QStringLiteral("qt_spinbox_edit"));
    QVERIFY(editor);
    // The mask drops the vertical alignment bits, which would otherwise make the comparison fail.
    QCOMPARE(editor->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(!editor->hasFrame());
    QVERIFY(spin.findChild<QSpinWidget *>(QStringLiteral("controls")));
    QVERIFY(spin.findChild<QValidator *>(QStringLiteral("validator")));
    QCOMPARE(spin.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(spin.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

// A spin box in a window with a second widget to move the focus to.
struct SpinFixture
{
    // The window member is declared before the two pointers and so exists when they are built as
    // its children. It also deletes them, unless a test has deleted one first. The line edit is
    // created second, which puts it after the spin box in the tab order.
    SpinFixture(int minimum = 0, int maximum = 99)
        : spin(new Q3SpinBox(minimum, maximum, 1, &window)), next(new QLineEdit(&window))
    {
        spin->setGeometry(0, 0, 100, 24);
        next->setGeometry(0, 40, 100, 24);
        window.resize(120, 80);
    }

    // Focus is granted only in an active window, hence the wait. Asking the spin box for focus has
    // to put it on the inner editor. Failure comes back as a bool because a QVERIFY in here would
    // only leave this helper and not the test.
    bool show()
    {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        spin->setFocus();
        return editor()->hasFocus();
    }

    QLineEdit *editor() const
    {
        return spin->findChild<QLineEdit *>(QStringLiteral("qt_spinbox_edit"));
    }

    // Selecting everything first lets the first key replace the old text. The text is only typed
    // here; a test must still send a key that makes the box take it.
    void type(const QString &text)
    {
        editor()->selectAll();
        QTest::keyClicks(editor(), text);
    }

    QWidget window;
    Q3SpinBox *spin;
    QLineEdit *next;
};

void TestQ3SpinBox::returnTakesTheValue_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("emitted");

    // The order in the list matters: the new value must be announced before returnPressed, so that
    // a slot on the latter already reads 42.
    QTest::newRow("Return") << int(Qt::Key_Return) << 42
                            << QStringList{ "valueChanged", "returnPressed" };
    QTest::newRow("Enter does neither") << int(Qt::Key_Enter) << 7 << QStringList();
}

void TestQ3SpinBox::returnTakesTheValue()
{
    QFETCH(int, key);
    QFETCH(int, value);
    QFETCH(QStringList, emitted);

    // Before the fixture: closing the window at its end takes the typed text,
    // which emits valueChanged into this list once more.
    QStringList seen;
    SpinFixture fixture;
    fixture.spin->setValue(7);
    QVERIFY(fixture.show());
    // Connected after setValue(7), so that this first change is not recorded.
    connect(fixture.spin, qOverload<int>(&Q3SpinBox::valueChanged), fixture.spin,
            [&] { seen.append(QStringLiteral("valueChanged")); });
    connect(fixture.spin, &Q3SpinBox::returnPressed, fixture.spin,
            [&] { seen.append(QStringLiteral("returnPressed")); });
    fixture.type(QStringLiteral("42"));
    // Enter carries the keypad modifier, as it does when it comes from a numeric keypad.
    QTest::keyClick(fixture.editor(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(seen, emitted);
    QCOMPARE(fixture.spin->value(), value);
}

void TestQ3SpinBox::tabTakesTheValueAndMovesOn()
{
    SpinFixture fixture;
    QVERIFY(fixture.show());
    QSignalSpy changed(fixture.spin, qOverload<int>(&Q3SpinBox::valueChanged));
    fixture.type(QStringLiteral("58"));
    QTest::keyClick(fixture.editor(), Qt::Key_Tab);
    QCOMPARE(fixture.spin->value(), 58);
    // Tab takes the text and then moves the focus away, which is a second occasion to take it; the
    // change must still be announced just once.
    QCOMPARE(changed.size(), 1);
    QTRY_VERIFY(fixture.next->hasFocus());
}

void TestQ3SpinBox::arrowKeysStep()
{
    SpinFixture fixture(0, 20);
    fixture.spin->setValue(10);
    QVERIFY(fixture.show());
    QSignalSpy text(fixture.spin, qOverload<const QString &>(&Q3SpinBox::valueChanged));
    QTest::keyClick(fixture.editor(), Qt::Key_Up);
    QCOMPARE(fixture.spin->value(), 11);
    // Typed text is taken first, then stepped.
    fixture.type(QStringLiteral("15"));
    // Taking 15 and stepping down gives 14. Had the typed text been dropped, the step would start
    // from 11 and give 10.
    QTest::keyClick(fixture.editor(), Qt::Key_Down);
    QCOMPARE(fixture.spin->value(), 14);
    // Only the last text is looked at, which leaves open whether taking the 15 is announced
    // separately.
    QCOMPARE(text.last().at(0).toString(), QStringLiteral("14"));
}

void TestQ3SpinBox::wrapping_data()
{
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("value");

    // The range is 1 to 10, so a wrap to the minimum gives 1 and cannot be mistaken for a value
    // reset to 0.
    QTest::newRow("up at the maximum stays") << false << 10 << true << 10;
    QTest::newRow("down at the minimum stays") << false << 1 << false << 1;
    QTest::newRow("up at the maximum wraps") << true << 10 << true << 1;
    QTest::newRow("down at the minimum wraps") << true << 1 << false << 10;
}

void TestQ3SpinBox::wrapping()
{
    QFETCH(bool, wrap);
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, value);

    Q3SpinBox spin(1, 10);
    spin.setWrapping(wrap);
    spin.setValue(start);
    if (up)
        spin.stepUp();
    else
        spin.stepDown();
    QCOMPARE(spin.value(), value);
}

void TestQ3SpinBox::upButtonAtTheMaximum()
{
    SpinFixture fixture(0, 5);
    fixture.spin->setValue(5);
    QVERIFY(fixture.show());
    QSpinWidget *controls = fixture.spin->findChild<QSpinWidget *>(QStringLiteral("controls"));
    // A value at the end of the range switches off the matching button alone.
    QVERIFY(!controls->isUpEnabled());
    QVERIFY(controls->isDownEnabled());
    QSignalSpy changed(fixture.spin, qOverload<int>(&Q3SpinBox::valueChanged));
    QSignalSpy upPressed(controls, &QSpinWidget::stepUpPressed);
    QTest::mouseClick(controls, Qt::LeftButton, {}, controls->upRect().center());
    // The click must die in the button itself: not even stepUpPressed is emitted, so the spin box
    // has nothing to ignore.
    QCOMPARE(upPressed.size(), 0);
    QCOMPARE(changed.size(), 0);
    QTest::mouseClick(controls, Qt::LeftButton, {}, controls->downRect().center());
    QCOMPARE(fixture.spin->value(), 4);
    // Stepping down to 4 leaves room above again, which has to switch the up button back on.
    QVERIFY(controls->isUpEnabled());
}

void TestQ3SpinBox::pressAndHoldRepeats()
{
    QWidget window;
    auto *spin = new QSpinWidget(&window);
    spin->resize(100, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy up(spin, &QSpinWidget::stepUpPressed);
    const QPoint on = spin->upRect().center();

    QTest::mousePress(spin, Qt::LeftButton, {}, on);
    QCOMPARE(up.size(), 1); // the first step comes with the press
    // One step from the press and at least two from the repeat, so a single delayed step would not
    // pass.
    QTRY_VERIFY(up.size() >= 3);
    // Off the button the repeat stops...
    QTest::mouseMove(spin, QPoint(5, 5));
    // Counted after the move, so repeats that came in before the pen left the button do not
    // matter. The button is still held down at this point.
    const int off = int(up.size());
    // The wait has to be longer than the repeat interval, or a repeat that goes on would be
    // missed.
    QTest::qWait(400);
    QCOMPARE(int(up.size()), off);
    // ...and starts again on coming back.
    QTest::mouseMove(spin, on);
    QTRY_VERIFY(up.size() > off);
    QTest::mouseRelease(spin, Qt::LeftButton, {}, on);
    const int released = int(up.size());
    QTest::qWait(400);
    QCOMPARE(int(up.size()), released);
}

// The up and down buttons as the toolkit style draws them, for comparison.
static QImage themedButton(const VxStyle *style, const QRect &rect, int background, int glyph,
                           int state)
{
    // A new QImage holds undefined pixels, so it is filled with transparent before painting. The
    // parts left transparent are later skipped by regionMatches.
    QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, VxStyle::generateButton(rect.size(), style->images()->image(background),
                                                     state, 4, 4, 4, 4, 4, nullptr));
    // The glyph image holds four pictures of equal height, one above the other, and the state
    // picks one: with a height of 20, state 3 reads rows 15 to 19.
    const QImage &strip = style->images()->image(glyph);
    const int fh = strip.height() / 4;
    const QRect local(QPoint(0, 0), rect.size());
    // The centre comes from inclusive edges and is rounded down, and the pixel comparison depends
    // on that. A button of 14 by 9 has its centre at (0 + 13) / 2 = 6 and (0 + 8) / 2 = 4.
    const int cx = (local.left() + local.right()) / 2;
    const int cy = (local.top() + local.bottom()) / 2;
    painter.drawImage(QPoint(cx - strip.width() / 2, cy - fh / 2), strip,
                      QRect(0, fh * state, strip.width(), fh));
    return image;
}

// The expected picture starts at the button's own corner while the grabbed one shows the whole
// widget, hence the offset by the rectangle's position. An expected picture without an opaque
// pixel would match anything.
static bool regionMatches(const QImage &grabbed, const QRect &rect, const QImage &expected)
{
    // Compare only where the expected button is opaque; the frame and base show elsewhere.
    for (int y = 0; y < rect.height(); ++y) {
        for (int x = 0; x < rect.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            if (qAlpha(want) != 255)
                continue;
            if (grabbed.pixel(rect.x() + x, rect.y() + y) != want)
                return false;
        }
    }
    return true;
}

void TestQ3SpinBox::themedButtons_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("upState");
    QTest::addColumn<int>("downState");

    // With the range 0 to 5 used below, state 0 is expected for a button that can step and state 3
    // for one that cannot, be it at an end of the range or in a disabled box.
    QTest::newRow("in the middle") << 3 << true << 0 << 0;
    QTest::newRow("at the maximum") << 5 << true << 3 << 0;
    QTest::newRow("at the minimum") << 0 << true << 0 << 3;
    QTest::newRow("disabled") << 3 << false << 3 << 3;
}

void TestQ3SpinBox::themedButtons()
{
    QFETCH(int, value);
    QFETCH(bool, enabled);
    QFETCH(int, upState);
    QFETCH(int, downState);

    // The application deletes its old style when a new one is set, so only the name is kept, to
    // create that style afresh at the end.
    const QString previous = QApplication::style()->name();
    auto *style = new VxStyle;
    QApplication::setStyle(style);
    QVERIFY(style->images());
    QVERIFY(!style->images()->image(StyleImages::SpinButtonBackgroundUp).isNull());

    {
        // The inner block destroys the spin box while the themed style still exists; the style
        // itself goes when the previous one is put back.
        Q3SpinBox spin(0, 5);
        spin.setValue(value);
        spin.setEnabled(enabled);
        spin.resize(80, 22);
        QSpinWidget *controls = spin.findChild<QSpinWidget *>(QStringLiteral("controls"));
        // Grabbing also delivers the resize event that a hidden widget still has pending, so the
        // button rectangles are read only after it.
        const QImage grabbed = controls->grab().toImage().convertToFormat(QImage::Format_ARGB32);

        const QRect upRect = controls->upRect();
        const QRect downRect = controls->downRect();
        // Each button must match its expected state and must differ from the other two, which also
        // shows that the three looks can be told apart.
        for (int state : { 0, 2, 3 }) {
            const QImage up = themedButton(style, upRect, StyleImages::SpinButtonBackgroundUp,
                                           StyleImages::SpinUpGlyph, state)
                                      .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(regionMatches(grabbed, upRect, up), state == upState);
            const QImage down = themedButton(style, downRect,
                                             StyleImages::SpinButtonBackgroundDown,
                                             StyleImages::SpinDownGlyph, state)
                                        .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(regionMatches(grabbed, downRect, down), state == downState);
        }
        // The one-pixel frame in the theme's border colour.
        QCOMPARE(grabbed.pixel(0, 10), style->colors().value(0).rgb());
        QCOMPARE(grabbed.pixel(79, 0), style->colors().value(0).rgb());
    }
    QApplication::setStyle(QStyleFactory::create(previous));
}

void TestQ3SpinBox::destroyedWhileFocused()
{
    SpinFixture fixture;
    QVERIFY(fixture.show());
    fixture.type(QStringLiteral("3"));
    // The 3 is typed but not yet taken, so the box goes down with focus and pending text. Deleting
    // it also removes it from the window, which will not delete it a second time.
    delete fixture.spin;
    QVERIFY(fixture.next->isVisible());
}

namespace {

// Reaches the protected previous value, which a copy must carry too.
class Range : public Q3RangeControl
{
public:
    using Q3RangeControl::prevValue;
    using Q3RangeControl::Q3RangeControl;
};

} // namespace

void TestQ3SpinBox::rangeControlCopiesAreValues()
{
    Range original(-5, 50, 2, 7, 20);
    // The constructor set 20 as the value, so this makes 20 the previous value and 30 the current
    // one.
    original.setValue(30);

    Range copy(original);
    QCOMPARE(copy.minValue(), -5);
    QCOMPARE(copy.maxValue(), 50);
    QCOMPARE(copy.lineStep(), 2);
    QCOMPARE(copy.pageStep(), 7);
    QCOMPARE(copy.value(), 30);
    QCOMPARE(copy.prevValue(), 20);

    // The new range pulls 30 down to 10, and a page of 7 more is held at the maximum, so the value
    // stays 10. The original must notice none of this.
    copy.setRange(0, 10);
    copy.addPage();
    QCOMPARE(original.maxValue(), 50);
    QCOMPARE(original.value(), 30);

    Range assigned;
    assigned = copy;
    QCOMPARE(assigned.maxValue(), 10);
    QCOMPARE(assigned.value(), 10);
    QCOMPARE(assigned.prevValue(), copy.prevValue());
    // One line step of 2 takes 10 to 8 in the assigned object alone.
    assigned.subtractLine();
    QCOMPARE(copy.value(), 10);
    QCOMPARE(assigned.value(), 8);
}

// The class is declared in a .cpp file, so the moc output has to be included at the end; through
// it Qt Test finds the slots.
VXM_TEST_MAIN(TestQ3SpinBox)
#include "tst_q3spinbox.moc"
