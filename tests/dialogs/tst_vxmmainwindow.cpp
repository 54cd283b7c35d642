/*
 * Drives a VxmMainWindow through its public calls, its actions and events sent to it, and checks
 * what comes back: font sizes, action states, hook counts, debug lines and the about box.
 * initTestCase() first puts the pictures in place that later tests need for icons and splash.
 * Subclass and receiver count calls, while a message handler gathers debug lines into a list at
 * namespace scope. Each data function feeds the test of the same name, and each row builds its own
 * window, so states and counts do not carry over.
 */
#include "modaldriver.h"
#include "picturetree.h"

#include <vxm/vxabout.h>
#include <vxm/vxmapplication.h>
#include <vxm/vxmmainwindow.h>
#include <vxmstyle/vxdesktop.h>
#include <vxmtest.h>

#include <QtGui/qaction.h>
#include <QtGui/qevent.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qpushbutton.h>
#include <QtWidgets/qtoolbar.h>

using namespace Qt::StringLiterals;

namespace {

// Counts the hooks an application overrides.
class Window : public VxmMainWindow
{
    Q_OBJECT
public:
    // Counted per window, so a row can also prove that the other hook stayed silent: a zoom-in row
    // expects 1 here and 0 in zoomOuts.
    int zoomIns = 0;
    int zoomOuts = 0;
    int rotations = 0;

protected:
    void zoomin() override { ++zoomIns; }
    void zoomout() override { ++zoomOuts; }
    void rotate() override { ++rotations; }
};

// A slot target apart from the window, to show that createAction() connects to the object it is
// given.
class Receiver : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
public Q_SLOTS:
    void called() { ++calls; }
};

// Collects the turn lines of the debug output.
QStringList turnLines;
// The handler that collectTurns() replaces; turns() stores it to pass messages on and to put it
// back at the end.
QtMessageHandler previousHandler = nullptr;

// A message handler is a plain function without user data, which is why the list and the previous
// handler live at namespace scope.
void collectTurns(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Other messages that arrive while the window is shown must stay out, or the list comparison
    // in turns() would fail.
    if (type == QtDebugMsg && message.startsWith("Rotate, now "_L1))
        turnLines.append(message);
    // Collected or not, each message is passed on, so the test log stays complete.
    previousHandler(type, context, message);
}

// A square desktop counts as vertical: 320 by 320 gives true. turns_data() picks its rows by this.
bool desktopIsVertical()
{
    return vxDesktopSize().width() <= vxDesktopSize().height();
}

// Colour and size both differ from the dark green 16 by 16 icons, so aboutBox() can tell the
// splash from an icon shown by mistake.
const QColor splashColor(10, 120, 230);
const QSize splashSize(48, 32);

} // namespace

class TestVxmMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fontSize_data();
    void fontSize();
    void fontSizeEnablesAgain();
    void fontSizeWithoutZoomActions();
    void actions_data();
    void actions();
    void createAction();
    void zoomKeys_data();
    void zoomKeys();
    void turns_data();
    void turns();
    void toolBarsStayPut();
    void aboutBox_data();
    void aboutBox();

private:
    // A member, so that it lasts as long as the test object and not just for initTestCase().
    PictureTree m_pictures;
};

void TestVxmMainWindow::initTestCase()
{
    // The name comes from the VxmApplication built in the main macro below, and the title of the
    // about box is expected to contain it.
    QCOMPARE(QCoreApplication::instance()->objectName(), u"Editor"_s);
    QVERIFY(m_pictures.add(u"editorsplash"_s, splashSize, splashColor));
    // actions(), createAction() and aboutBox() all demand icons that are not null. If adding one
    // fails here, Qt Test skips the test functions.
    for (const QString &icon : { u"Selvamo"_s, u"viewmag+"_s, u"viewmag-"_s, u"button_ok"_s })
        QVERIFY(m_pictures.add(icon, QSize(16, 16), Qt::darkGreen));
}

void TestVxmMainWindow::fontSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("expected");

    // A size that is itself a step comes back unchanged, whichever direction is asked for.
    for (int size : { 8, 10, 12, 14, 16, 18, 20, 24, 36 }) {
        QTest::addRow("%d up", size) << size << false << size;
        QTest::addRow("%d down", size) << size << true << size;
    }
    // Between two steps the flag picks the neighbour: 13 lies between 12 and 14, so up gives 14
    // and down gives 12.
    QTest::newRow("13 up") << 13 << false << 14;
    QTest::newRow("13 down") << 13 << true << 12;
    QTest::newRow("9 up") << 9 << false << 10;
    QTest::newRow("9 down") << 9 << true << 8;
    QTest::newRow("30 up") << 30 << false << 36;
    QTest::newRow("30 down") << 30 << true << 24;
    // Past either end the direction no longer matters: 37 becomes 36 and 5 becomes 8, as do zero
    // and negative sizes.
    QTest::newRow("37 up") << 37 << false << 36;
    QTest::newRow("37 down") << 37 << true << 36;
    QTest::newRow("5 up") << 5 << false << 8;
    QTest::newRow("5 down") << 5 << true << 8;
    QTest::newRow("0 down") << 0 << true << 8;
    QTest::newRow("-4 up") << -4 << false << 8;
}

void TestVxmMainWindow::fontSize()
{
    QFETCH(int, size);
    QFETCH(bool, down);
    QFETCH(int, expected);

    VxmMainWindow window;
    QCOMPARE(window.fontSize(size, down), expected);
    // The call also switches the actions by its result: at 36 zoomin is off, at 8 zoomout is off,
    // and at 12 both are on.
    QCOMPARE(window.action("zoomin")->isEnabled(), expected != 36);
    QCOMPARE(window.action("zoomout")->isEnabled(), expected != 8);
}

void TestVxmMainWindow::fontSizeEnablesAgain()
{
    VxmMainWindow window;
    // Switching off has to be undone by a later call. 36 turns zoomin off, then 35 downwards lands
    // on 24, an inner step where both actions are on.
    QCOMPARE(window.fontSize(36, false), 36);
    QVERIFY(!window.action("zoomin")->isEnabled());
    QCOMPARE(window.fontSize(35, true), 24);
    QVERIFY(window.action("zoomin")->isEnabled());
    QVERIFY(window.action("zoomout")->isEnabled());

    // The same at the lower end: 5 gives 8 and turns zoomout off, 9 upwards gives 10 and turns it
    // on again.
    QCOMPARE(window.fontSize(5, false), 8);
    QVERIFY(!window.action("zoomout")->isEnabled());
    QCOMPARE(window.fontSize(9, false), 10);
    QVERIFY(window.action("zoomout")->isEnabled());
}

void TestVxmMainWindow::fontSizeWithoutZoomActions()
{
    VxmMainWindow window;
    // Deleting an action takes it away from the window, so fontSize() has to cope with a missing
    // one. With zoomin gone it must still switch zoomout off at 8; with both gone 40 must still
    // give 36.
    delete window.action("zoomin");
    QCOMPARE(window.fontSize(8, false), 8);
    QVERIFY(!window.action("zoomout")->isEnabled());
    delete window.action("zoomout");
    QCOMPARE(window.fontSize(40, false), 36);
}

void TestVxmMainWindow::actions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zoomIns");
    QTest::addColumn<int>("zoomOuts");

    QTest::newRow("zoom in") << u"zoomin"_s << u"Zoom In"_s << 1 << 0;
    QTest::newRow("zoom out") << u"zoomout"_s << u"Zoom Out"_s << 0 << 1;
    // The about action must reach neither zoom hook, hence the two zeros.
    QTest::newRow("about") << u"Selvamo"_s << u"About ..."_s << 0 << 0;
}

void TestVxmMainWindow::actions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, zoomIns);
    QFETCH(int, zoomOuts);

    Window window;
    // The temporary byte array lives until the end of this statement, long enough for the call
    // that reads its pointer.
    QAction *action = window.action(name.toLatin1().constData());
    QVERIFY(action);
    // As a child of the window the action is deleted along with it.
    QCOMPARE(action->parent(), &window);
    QCOMPARE(action->text(), text);
    QVERIFY(!action->isCheckable());
    QVERIFY(!action->icon().isNull());
    // Placed nowhere: the application decides where they go.
    QVERIFY(action->associatedObjects().isEmpty());

    action->trigger();
    QCOMPARE(window.zoomIns, zoomIns);
    QCOMPARE(window.zoomOuts, zoomOuts);
    // The about action only posts its request; drop it unseen.
    QCoreApplication::removePostedEvents(&window, QEvent::User);
}

void TestVxmMainWindow::createAction()
{
    VxmMainWindow window;
    Receiver receiver;

    QAction *toggle =
            window.createAction("toggle", "viewmag+", &receiver, SLOT(called()), true, u"Toggle"_s);
    QCOMPARE(window.action("toggle"), toggle);
    QCOMPARE(toggle->objectName(), u"toggle"_s);
    QCOMPARE(toggle->text(), u"Toggle"_s);
    QVERIFY(toggle->isCheckable());
    QVERIFY(!toggle->icon().isNull());
    // On a checkable action trigger() flips the check mark and also calls the slot, so both are
    // checked after one trigger.
    toggle->trigger();
    QCOMPARE(receiver.calls, 1);
    QVERIFY(toggle->isChecked());

    // Without a receiver or without a slot nothing is connected.
    QAction *loose = window.createAction("loose", nullptr, &receiver, nullptr, false, u"Loose"_s);
    QVERIFY(loose->icon().isNull());
    loose->trigger();
    QAction *unreceived =
            window.createAction("unreceived", "", nullptr, SLOT(called()), false, u"Unreceived"_s);
    unreceived->trigger();
    // Still 1, from the toggle alone: neither of the two unconnected actions reached the receiver.
    QCOMPARE(receiver.calls, 1);

    QVERIFY(!window.action("missing"));
}

void TestVxmMainWindow::zoomKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("zoomIns");
    QTest::addColumn<int>("zoomOuts");

    QTest::newRow("platform zoom in") << 0x2010 << 1 << 0;
    QTest::newRow("platform zoom out") << 0x200f << 0 << 1;
    QTest::newRow("Qt zoom in") << int(Qt::Key_ZoomIn) << 1 << 0;
    QTest::newRow("Qt zoom out") << int(Qt::Key_ZoomOut) << 0 << 1;
    // A plus key is no zoom key, so it must leave both counts at zero.
    QTest::newRow("other key") << int(Qt::Key_Plus) << 0 << 0;
}

void TestVxmMainWindow::zoomKeys()
{
    QFETCH(int, key);
    QFETCH(int, zoomIns);
    QFETCH(int, zoomOuts);

    Window window;
    // The keys call the hooks even when the actions are off.
    window.action("zoomin")->setEnabled(false);
    window.action("zoomout")->setEnabled(false);
    // Sent by hand: QTest knows no text for the platform's codes.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent() delivers before it returns, so the counts can be compared at once.
    QCoreApplication::sendEvent(&window, &press);
    QCOMPARE(window.zoomIns, zoomIns);
    QCOMPARE(window.zoomOuts, zoomOuts);
}

void TestVxmMainWindow::turns_data()
{
    QTest::addColumn<QList<QSize>>("sizes"); // the first is the size it is shown at
    QTest::addColumn<QStringList>("turns");

    const QString vertical = u"Rotate, now Vertical"_s;
    const QString horizontal = u"Rotate, now Horizontal"_s;
    QTest::newRow("shown at the desktop's size")
            << QList<QSize>{ vxDesktopSize() } << QStringList();
    // The first size has to match the desktop's shape if showing the window is not to count as a
    // turn, so each kind of desktop gets its own rows.
    if (desktopIsVertical()) {
        QTest::newRow("portrait, landscape, portrait")
                << QList<QSize>{ { 240, 320 }, { 320, 240 }, { 200, 300 } }
                << QStringList{ horizontal, vertical };
        // 250 by 250 is still vertical and adds no line, 251 by 250 is the first horizontal size,
        // and going back to the square turns it upright again.
        QTest::newRow("square counts as vertical")
                << QList<QSize>{ { 240, 320 }, { 250, 250 }, { 251, 250 }, { 250, 250 } }
                << QStringList{ horizontal, vertical };
        QTest::newRow("staying upright")
                << QList<QSize>{ { 240, 320 }, { 200, 300 }, { 100, 100 } } << QStringList();
    } else {
        // The first turn is measured against the desktop, not a previous size.
        QTest::newRow("shown upright on a wide desktop")
                << QList<QSize>{ { 200, 300 } } << QStringList{ vertical };
        QTest::newRow("landscape, portrait, landscape")
                << QList<QSize>{ { 320, 240 }, { 240, 320 }, { 300, 200 } }
                << QStringList{ vertical, horizontal };
    }
}

void TestVxmMainWindow::turns()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(QStringList, turns);

    // The list outlives a row, so the lines of the row before have to go.
    turnLines.clear();
    previousHandler = qInstallMessageHandler(collectTurns);
    {
        // The inner block destroys the window while the handler is still installed, so lines
        // printed during destruction would be collected too.
        Window window;
        window.resize(sizes.first());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Each size is awaited before the next is requested, as a window system may apply resizes
        // late and merge two of them, which would lose a turn.
        for (const QSize &size : sizes.mid(1)) {
            window.resize(size);
            QTRY_COMPARE(window.size(), size);
        }
        QCOMPARE(window.rotations, int(turns.size()));
    }
    qInstallMessageHandler(previousHandler);
    QCOMPARE(turnLines, turns);
}

void TestVxmMainWindow::toolBarsStayPut()
{
    VxmMainWindow window;
    // One tool bar is added before the window is shown and one after, since neither may be
    // movable.
    QToolBar *early = window.addToolBar(u"early"_s);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *late = new QToolBar(u"late"_s);
    window.addToolBar(late);
    QCoreApplication::processEvents();
    QVERIFY(!early->isMovable());
    QVERIFY(!late->isMovable());
}

void TestVxmMainWindow::aboutBox_data()
{
    QTest::addColumn<bool>("throughAction");

    QTest::newRow("about action") << true;
    QTest::newRow("event 1000") << false;
}

void TestVxmMainWindow::aboutBox()
{
    QFETCH(bool, throughAction);

    VxmMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QString title;
    QStringList texts;
    QPixmap splash;
    QList<int> tops; // version, splash, Close button
    bool modal = false;
    // The callback sees the box while it is open, so what is compared later is copied out of it. A
    // failing check inside leaves only the callback, not the test function.
    ModalDriver driver([&](QDialog *box) {
        title = box->windowTitle();
        modal = box->isModal();
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (!label->pixmap().isNull())
                splash = label->pixmap();
            else
                texts.append(label->text());
            // y() is relative to the parent widget, so the positions compare only while labels and
            // button share one parent.
            tops.append(label->y());
        }
        const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons[0]->text(), u"Close"_s);
        QVERIFY(!buttons[0]->icon().isNull());
        tops.append(buttons[0]->y());
        QTest::mouseClick(buttons[0], Qt::LeftButton);
    });

    if (throughAction) {
        window.action("Selvamo")->trigger();
        // The box waits for the event loop: the trigger has returned without it.
        QVERIFY(!driver.ran());
        // QTRY_VERIFY runs the event loop, which delivers the posted request and lets the box
        // open.
        QTRY_VERIFY(driver.ran());
    } else {
        // 1000 is QEvent::User, the type that actions() removes from the queue. Sent directly, it
        // is handled inside sendEvent(), so the driver has run by the time that returns.
        QEvent request(QEvent::Type(1000));
        QVERIFY(QCoreApplication::sendEvent(&window, &request));
        QVERIFY(driver.ran());
    }
    QVERIFY(driver.closedByAction());
    QCOMPARE(title, u"About Editor ..."_s);
    QVERIFY(modal);
    QCOMPARE(texts, QStringList{ u"Version: 2.0-030606"_s });
    QCOMPARE(splash.size(), splashSize);
    QCOMPARE(pictureColor(splash), splashColor);
    // Exactly two labels and one button; the next two checks need them found in the order version,
    // splash, Close.
    QCOMPARE(tops.size(), 3);
    QCOMPARE_LT(tops[0], tops[1]);
    QCOMPARE_LT(tops[1], tops[2]);
}

VXM_TEST_MAIN_WITH(TestVxmMainWindow, VxmApplication app("Editor", vxmArgc, argv))
#include "tst_vxmmainwindow.moc"
