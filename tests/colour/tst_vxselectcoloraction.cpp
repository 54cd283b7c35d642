/*
 * Checks the action that offers the colour panel as its menu, on tool bars, push buttons and
 * ordinary menus. In most tests a press on a button opens the menu and a release sent to the panel
 * picks a cell; the action then stores the colour, redraws the corner of its icon and emits
 * activated once. The press has to be followed by a wait for the popup, because the menu does not
 * open at once. Setting the current colour from code is silent, and the active colour, which
 * places the panel's mark, is kept apart from it.
 */
#include <vxm/colortable.h>
#include <vxm/vxcolorpanel.h>
#include <vxm/vxicon.h>
#include <vxm/vxpushbutton.h>
#include <vxm/vxselectcoloraction.h>
#include <vxmstyle/vxstyle.h>

#include <vxmtest.h>

#include <QtCore/qtimer.h>
#include <QtGui/qscreen.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qmenu.h>
#include <QtWidgets/qtoolbar.h>
#include <QtWidgets/qtoolbutton.h>

#include <memory>

// Lets the enumeration be stored in a test data column and read back with QFETCH. It stands at
// global scope, as the macro requires, and ahead of the first use.
Q_DECLARE_METATYPE(VxSelectColorAction::Type)

namespace {

int expectedScale()
{
    const int width = QGuiApplication::primaryScreen()->geometry().width();
    return width == 640 || width == 480 ? 2 : 1;
}

QString iconName(VxSelectColorAction::Type type)
{
    // There is no default branch, so a compiler that warns about switches can point out a newly
    // added type. CustomColor has no picture and gets an empty name.
    switch (type) {
    case VxSelectColorAction::TextColor:
        return QStringLiteral("color_text");
    case VxSelectColorAction::LineColor:
        return QStringLiteral("color_line");
    case VxSelectColorAction::FillColor:
        return QStringLiteral("color_fill");
    case VxSelectColorAction::CustomColor:
        break;
    }
    return QString();
}

QRect cornerOf(const QImage &picture)
{
    // The corner that takes the colour is x 10 to 15 and y 12 to 15 in a 16-pixel picture. Any
    // other width is taken as the 32-pixel picture, where all the numbers double.
    return picture.width() == 16 ? QRect(10, 12, 6, 4) : QRect(20, 24, 12, 8);
}

QImage iconImage(const QIcon &icon, const QSize &size)
{
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Every pixel of the corner has the colour (opaque), every other pixel is the
// plain picture's.
QString checkIcon(const QIcon &icon, VxSelectColorAction::Type type, const QColor &color)
{
    // The result is empty when the icon is right and otherwise describes the first difference. The
    // QtTest macros would return from this helper and not from the test, so callers pass the text
    // to QVERIFY2 themselves.
    const QImage picture = VxIcon::image(iconName(type)).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull())
        return QStringLiteral("no picture ") + iconName(type);
    const QImage shown = iconImage(icon, picture.size());
    if (shown.size() != picture.size())
        return QStringLiteral("icon size differs from the picture's");
    const QRect corner = cornerOf(picture);
    // An invalid colour is expected as opaque black. For a valid one the alpha is replaced by 255,
    // so a transparent colour would still fill the corner fully.
    const QRgb fill = color.isValid() ? qRgba(color.red(), color.green(), color.blue(), 255)
                                      : qRgba(0, 0, 0, 255);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb expected = corner.contains(x, y) ? fill : picture.pixel(x, y);
            if (shown.pixel(x, y) != expected) {
                // Both pixel values are written in hexadecimal, padded to eight places.
                return QStringLiteral("pixel (%1, %2) is %3, not %4")
                        .arg(x).arg(y).arg(shown.pixel(x, y), 8, 16).arg(expected, 8, 16);
            }
        }
    }
    return QString();
}

QPoint cellCentre(int cell)
{
    const int c = 17 * expectedScale();
    // At scale 1, cell 69 is in column 9 and row 6, so its centre is (161, 110). This is relative
    // to the panel, and also to the menu, because the panel starts at the menu's top left corner.
    return QPoint(cell % 10 * c + c / 2, cell / 10 * c + c / 2);
}

VxColorPanel *panelOf(VxSelectColorAction &action)
{
    // The panel is looked up among the menu's children, so the pointer is good only as long as the
    // action and its menu exist.
    return action.menu()->findChild<VxColorPanel *>();
}

// The toolkit style for one test, and the application's style back afterwards
// however the test ends.
class StyleScope
{
public:
    explicit StyleScope(bool toolkitStyle)
    {
        if (toolkitStyle) {
            // The name is kept and not the pointer, because setStyle() deletes the style it
            // replaces when the application owns it.
            m_previous = QApplication::style()->name();
            QApplication::setStyle(new VxStyle);
        }
    }
    ~StyleScope()
    {
        // An empty name means that the constructor changed nothing, so there is nothing to put
        // back.
        if (!m_previous.isEmpty())
            QApplication::setStyle(m_previous);
    }

private:
    QString m_previous;
};

QColor cellColor(int cell)
{
    // Cell 0 stands for no colour and maps to an invalid QColor; the others are one above their
    // palette index, so cell 7 reads index 6.
    return cell == 0 ? QColor() : ColorTable::color(cell - 1);
}

} // namespace

class TestSelectColorAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction_data();
    void construction();
    void customColor();
    void menuIsThePanel_data();
    void menuIsThePanel();
    void toolBarButton_data();
    void toolBarButton();
    void pickOnToolBar_data();
    void pickOnToolBar();
    void releaseOutsideKeepsColor();
    void pickThroughWindows();
    void quickClickOnToolBar();
    void pickOnPushButton();
    void destroyedPushButtonLeaves();
    void actionDestroyedBeforeButton();
    void samePickTwice();
    void activeMarkIsIndependent();
    void menuEntry();
    void addToOtherWidget();

private:
    const int s = expectedScale();
};

void TestSelectColorAction::construction_data()
{
    QTest::addColumn<VxSelectColorAction::Type>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");

    QTest::newRow("text") << VxSelectColorAction::TextColor << "Font Color" << QColor(Qt::black);
    QTest::newRow("line") << VxSelectColorAction::LineColor << "Line Color" << QColor(Qt::black);
    QTest::newRow("fill") << VxSelectColorAction::FillColor << "Fill Color" << QColor(Qt::white);
}

void TestSelectColorAction::construction()
{
    QFETCH(VxSelectColorAction::Type, type);
    QFETCH(QString, text);
    QFETCH(QColor, color);

    VxSelectColorAction action(type, nullptr, "colour");
    QCOMPARE(action.objectName(), QStringLiteral("colour"));
    QCOMPARE(action.text(), text);
    QCOMPARE(action.toolTip(), text);
    QCOMPARE(action.iconText(), text);
    QVERIFY(!action.isCheckable());
    QCOMPARE(action.color(), color);
    QVERIFY(!action.icon().isNull());
    const QString iconFault = checkIcon(action.icon(), type, color);
    QVERIFY2(iconFault.isEmpty(), qPrintable(iconFault));

    // The picture follows the screen: 16 pixels, or 32 from the dense set.
    const QImage picture = VxIcon::image(iconName(type));
    QCOMPARE(picture.width(), 16 * s);
}

void TestSelectColorAction::customColor()
{
    VxSelectColorAction action(VxSelectColorAction::CustomColor);
    QSignalSpy activated(&action, &VxSelectColorAction::activated);

    QVERIFY(action.icon().isNull());
    QVERIFY(action.text().isEmpty());
    QVERIFY(action.toolTip().isEmpty());
    QVERIFY(!action.color().isValid());

    // Triggering reports the current colour even if it is invalid, as it still is here.
    action.activate();
    QCOMPARE(activated.count(), 1);
    QVERIFY(!activated.at(0).at(0).value<QColor>().isValid());

    action.setCurrentColor(QColor(255, 0, 0));
    QCOMPARE(action.color(), QColor(255, 0, 0));
    QVERIFY(action.icon().isNull());
    // Still 1 from the trigger above: setting the colour from code emits nothing. A slot that sets
    // the colour in answer to activated therefore starts no loop.
    QCOMPARE(activated.count(), 1);
}

void TestSelectColorAction::menuIsThePanel_data()
{
    QTest::addColumn<bool>("toolkitStyle");

    QTest::newRow("application's style") << false;
    QTest::newRow("toolkit style") << true;
}

// Nothing lies around the panel in its menu, whatever the application's
// style: no frame and no margins, so every release reaches the panel.
void TestSelectColorAction::menuIsThePanel()
{
    QFETCH(bool, toolkitStyle);

    const StyleScope scope(toolkitStyle);
    {
        VxSelectColorAction action(VxSelectColorAction::FillColor);
        QMenu *menu = action.menu();
        QVERIFY(menu);
        // No parent widget will delete this menu. That it goes away with the action is checked in
        // actionDestroyedBeforeButton().
        QVERIFY(!menu->parent());
        VxColorPanel *panel = panelOf(action);
        QVERIFY(panel);
        QCOMPARE(menu->actions().size(), 1);

        menu->popup(QPoint(0, 0));
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(panel->size(), QSize(170 * s, 170 * s));
        QCOMPARE(menu->size(), panel->size());
        QCOMPARE(panel->geometry().topLeft(), QPoint(0, 0));
        QVERIFY(panel->isVisible());
        // Sizes and position already agree, so equal images also rule out a frame that the style
        // might draw over the panel's edge.
        QCOMPARE(menu->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 panel->grab().toImage().convertToFormat(QImage::Format_RGB32));
        menu->hide();
    }
}

// A tool bar gets a tool button that shows the picture at its own size and
// looks like a plain tool button: no menu arrow.
void TestSelectColorAction::toolBarButton_data()
{
    // The same two rows serve here, since this test fetches the same single column.
    menuIsThePanel_data();
}

void TestSelectColorAction::toolBarButton()
{
    QFETCH(bool, toolkitStyle);

    const StyleScope scope(toolkitStyle);
    VxSelectColorAction action(VxSelectColorAction::LineColor);
    QToolBar toolBar;
    QVERIFY(action.addTo(&toolBar));
    auto *button = qobject_cast<QToolButton *>(toolBar.widgetForAction(&action));
    QVERIFY(button);
    QCOMPARE(button->defaultAction(), &action);
    QCOMPARE(button->iconSize(), QSize(16 * s, 16 * s));
    // The button itself has no menu, so the style has no cause to draw an arrow. The menu still
    // opens on a press, as pickOnToolBar() shows.
    QVERIFY(!button->menu());

    // An ordinary action with the same icon and text. The button made from it is the reference for
    // the comparison of images at the end.
    QAction plainAction(action.icon(), action.text());
    auto *plain = new QToolButton(&toolBar);
    // As the tool bar makes its own buttons.
    plain->setAutoRaise(true);
    plain->setFocusPolicy(Qt::NoFocus);
    plain->setIconSize(button->iconSize());
    plain->setDefaultAction(&plainAction);
    // The reference has to sit in the same tool bar, because a style may draw a tool button
    // differently there. The tool bar takes ownership of it.
    toolBar.addWidget(plain);
    toolBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolBar));
    // Done after show(), since the tool bar's layout sets the sizes of its buttons and would undo
    // an earlier change. Images of different sizes could not be equal.
    plain->resize(button->size());
    // Whichever the pointer happens to be over would be drawn raised.
    button->setAttribute(Qt::WA_UnderMouse, false);
    plain->setAttribute(Qt::WA_UnderMouse, false);
    QCOMPARE(button->grab().toImage(), plain->grab().toImage());
}

void TestSelectColorAction::pickOnToolBar_data()
{
    QTest::addColumn<int>("cell");

    QTest::newRow("no colour") << 0;
    QTest::newRow("black") << 1;
    QTest::newRow("red") << 7;
    QTest::newRow("pastel blue") << 23;
    QTest::newRow("deep blue") << 99;
}

void TestSelectColorAction::pickOnToolBar()
{
    QFETCH(int, cell);

    VxSelectColorAction action(VxSelectColorAction::FillColor);
    QSignalSpy activated(&action, &VxSelectColorAction::activated);
    QToolBar toolBar;
    toolBar.addAction(&action);
    toolBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolBar));
    auto *button = qobject_cast<QToolButton *>(toolBar.widgetForAction(&action));
    QVERIFY(button);
    QSignalSpy clicked(button, &QToolButton::clicked);

    QTest::mousePress(button, Qt::LeftButton);
    // Waits for the popup, since the press returns before the menu is open; a release sent too
    // early would count as a click, as in quickClickOnToolBar().
    QTRY_COMPARE(QApplication::activePopupWidget(), action.menu());
    QVERIFY(button->isDown());
    QVERIFY(activated.isEmpty());
    // The menu opens below the button.
    QCOMPARE(action.menu()->pos(), button->mapToGlobal(QPoint(0, button->height())));

    // The release is handled before this call returns. The menu is closed and the colour stored by
    // then, so the checks below need no waiting.
    QTest::mouseRelease(panelOf(action), Qt::LeftButton, {}, cellCentre(cell));
    QVERIFY(!action.menu()->isVisible());
    QVERIFY(!button->isDown());
    // A click on the button as well would trigger the action and report the colour a second time.
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(activated.count(), 1);
    const QColor expected = cellColor(cell);
    QCOMPARE(activated.at(0).at(0).value<QColor>(), expected);
    QCOMPARE(action.color(), expected);
    // For cell 0 the expected colour is invalid, and checkIcon() then looks for a black corner.
    const QString fault = checkIcon(button->icon(), VxSelectColorAction::FillColor, expected);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSelectColorAction::releaseOutsideKeepsColor()
{
    VxSelectColorAction action(VxSelectColorAction::TextColor);
    QSignalSpy activated(&action, &VxSelectColorAction::activated);
    // Blue differs from the black that a text colour action starts with, so a fall back to the
    // starting colour would be noticed.
    action.setCurrentColor(QColor(0, 0, 255));
    QToolBar toolBar;
    toolBar.addAction(&action);
    toolBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolBar));
    QWidget *button = toolBar.widgetForAction(&action);

    QTest::mousePress(button, Qt::LeftButton);
    QTRY_COMPARE(QApplication::activePopupWidget(), action.menu());
    VxColorPanel *panel = panelOf(action);
    // Five pixels right of the panel. The panel answers with reject alone, which closes the menu
    // without choosing a colour.
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(panel->width() + 5, 3));
    QVERIFY(!action.menu()->isVisible());
    QVERIFY(activated.isEmpty());
    QCOMPARE(action.color(), QColor(0, 0, 255));
    const QString fault = checkIcon(action.icon(), VxSelectColorAction::TextColor,
                                    QColor(0, 0, 255));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The way a pen goes: press on the tool bar's window, lift on the menu's.
void TestSelectColorAction::pickThroughWindows()
{
    VxSelectColorAction action(VxSelectColorAction::FillColor);
    QSignalSpy activated(&action, &VxSelectColorAction::activated);
    QToolBar toolBar;
    toolBar.addAction(&action);
    toolBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolBar));
    QWidget *button = toolBar.widgetForAction(&action);

    // Given a window instead of a widget, QtTest sends the event along Qt's normal window path,
    // and Qt finds the widget under the pointer itself. The position must therefore be relative to
    // the tool bar, not to the button.
    QTest::mousePress(toolBar.windowHandle(), Qt::LeftButton, {},
                      button->mapTo(&toolBar, button->rect().center()));
    QTRY_COMPARE(QApplication::activePopupWidget(), action.menu());
    QVERIFY(QTest::qWaitForWindowExposed(action.menu()));
    // The cell's position in the panel can be used for the menu's window, because menuIsThePanel()
    // makes sure that the two coincide.
    QTest::mouseRelease(action.menu()->windowHandle(), Qt::LeftButton, {}, cellCentre(42));
    QTRY_VERIFY(!action.menu()->isVisible());
    QCOMPARE(activated.count(), 1);
    // Cell 42 shows the entry with index 41.
    QCOMPARE(action.color(), ColorTable::color(41));
}

// A release before the menu opens is a click: the action reports its colour.
void TestSelectColorAction::quickClickOnToolBar()
{
    VxSelectColorAction action(VxSelectColorAction::TextColor);
    QSignalSpy activated(&action, &VxSelectColorAction::activated);
    QToolBar toolBar;
    toolBar.addAction(&action);
    toolBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolBar));

    QTest::mouseClick(toolBar.widgetForAction(&action), Qt::LeftButton);
    // Gives a menu that is still due to open the chance to do so. Without this the next check
    // would pass just because no events had run.
    QCoreApplication::processEvents();
    QVERIFY(!action.menu()->isVisible());
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).value<QColor>(), QColor(Qt::black));
}

// Pressing the button runs the menu; the pick happens inside it.
void TestSelectColorAction::pickOnPushButton()
{
    VxSelectColorAction action(VxSelectColorAction::LineColor);
    QSignalSpy activated(&action, &VxSelectColorAction::activated);
    VxPushButton button(QStringLiteral("Line"));
    QVERIFY(action.addTo(&button));
    QCOMPARE(button.popup(), action.menu());
    // An auto-default button in a dialog can be pressed with Enter; adding the action has to turn
    // that off.
    QVERIFY(!button.autoDefault());
    QString fault = checkIcon(button.icon(), VxSelectColorAction::LineColor, Qt::black);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    bool menuWasOpen = false;
    // Queued before the press, because the press may not return until the menu has closed. The
    // menu's own event loop then runs this timer and makes the pick.
    QTimer::singleShot(0, &action, [&] {
        menuWasOpen = QApplication::activePopupWidget() == action.menu();
        QTest::mouseRelease(panelOf(action), Qt::LeftButton, {}, cellCentre(69));
    });
    QTest::mousePress(&button, Qt::LeftButton);
    QTRY_VERIFY(menuWasOpen);
    QTRY_VERIFY(!action.menu()->isVisible());
    // Ends the press begun above; the count below shows that this adds no second report.
    QTest::mouseRelease(&button, Qt::LeftButton);

    const QColor rubyRed(153, 0, 0);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).value<QColor>(), rubyRed);
    QCOMPARE(action.color(), rubyRed);
    fault = checkIcon(button.icon(), VxSelectColorAction::LineColor, rubyRed);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSelectColorAction::destroyedPushButtonLeaves()
{
    VxSelectColorAction action(VxSelectColorAction::TextColor);
    // Held by pointers so that one button can be destroyed in the middle of the test while the
    // other stays in use.
    auto kept = std::make_unique<VxPushButton>();
    auto gone = std::make_unique<VxPushButton>();
    QVERIFY(action.addTo(kept.get()));
    QVERIFY(action.addTo(gone.get()));
    gone.reset();

    // A stale entry would be written through here.
    action.setCurrentColor(QColor(255, 102, 0));
    // The remaining button must still follow the action after the other one has gone.
    const QString fault = checkIcon(kept->icon(), VxSelectColorAction::TextColor,
                                    QColor(255, 102, 0));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSelectColorAction::actionDestroyedBeforeButton()
{
    VxPushButton button;
    auto action = std::make_unique<VxSelectColorAction>(VxSelectColorAction::FillColor);
    QVERIFY(action->addTo(&button));
    // A QPointer turns null when its object is deleted, so the menu and the panel can be asked
    // about after the action is gone.
    QPointer<QMenu> menu = action->menu();
    QPointer<VxColorPanel> panel = panelOf(*action);
    action.reset();

    QVERIFY(!menu);
    QVERIFY(!panel);
    // The button must not keep a pointer to the deleted menu, which a later press would try to
    // open. Its icon stays, since a QIcon is a value that does not depend on the action.
    QVERIFY(!button.popup());
    QVERIFY(!button.icon().isNull());
}

void TestSelectColorAction::samePickTwice()
{
    VxSelectColorAction action(VxSelectColorAction::FillColor);
    QSignalSpy activated(&action, &VxSelectColorAction::activated);
    VxColorPanel *panel = panelOf(action);

    // The second round picks the colour that is already current. It has to be reported again, so
    // the action may not skip an unchanged colour. Cell 5 is index 4, pure green.
    for (int i = 0; i < 2; ++i) {
        action.menu()->popup(QPoint(0, 0));
        QTRY_VERIFY(action.menu()->isVisible());
        QTest::mouseRelease(panel, Qt::LeftButton, {}, cellCentre(5));
        QVERIFY(!action.menu()->isVisible());
    }
    QCOMPARE(activated.count(), 2);
    QCOMPARE(activated.at(1).at(0).value<QColor>(), QColor(0, 255, 0));
}

// The mark shows what setActiveColor said, whatever is picked.
void TestSelectColorAction::activeMarkIsIndependent()
{
    VxSelectColorAction action(VxSelectColorAction::TextColor);
    VxColorPanel *panel = panelOf(action);
    const int c = 17 * s;
    // Reads the pixel at 14s, which is inside the mark but beyond the swatch. Cell 1, whose swatch
    // is itself black, therefore does not pass as marked.
    const auto marked = [&](int cell) {
        const QImage image = panel->grab().toImage();
        return image.pixel(cell % 10 * c + 14 * s, cell / 10 * c + 14 * s) == qRgb(0, 0, 0);
    };

    // Moves the mark to red, cell 7, and leaves the current colour at black. The mark does not
    // appear on cell 1 either, so it does not follow the current colour.
    action.setActiveColor(QColor(255, 0, 0));
    QCOMPARE(action.color(), QColor(Qt::black));
    QVERIFY(marked(7));
    QVERIFY(!marked(1));

    action.menu()->popup(QPoint(0, 0));
    QTRY_VERIFY(action.menu()->isVisible());
    QTest::mouseRelease(panel, Qt::LeftButton, {}, cellCentre(3));
    QCOMPARE(action.color(), QColor(0, 0, 255));
    QVERIFY(marked(7));
    QVERIFY(!marked(3));

    action.setActiveColor(QColor());
    QVERIFY(!marked(7));
}

// A menu shows an ordinary entry, which reports the current colour.
void TestSelectColorAction::menuEntry()
{
    VxSelectColorAction action(VxSelectColorAction::FillColor);
    QSignalSpy activated(&action, &VxSelectColorAction::activated);
    QMenu menu;
    QVERIFY(action.addTo(&menu));
    QVERIFY(menu.actions().contains(&action));
    // The menu holds the action as a plain entry, with no button made for it.
    QVERIFY(!menu.findChild<QToolButton *>());

    action.setCurrentColor(QColor(255, 255, 0));
    action.trigger();
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).value<QColor>(), QColor(255, 255, 0));
}

void TestSelectColorAction::addToOtherWidget()
{
    VxSelectColorAction action(VxSelectColorAction::FillColor);
    QLabel label;
    // The expected warning has to be announced before the call that causes it, once for each
    // message. The test fails if an announced warning does not appear, so this also checks that
    // the refusal is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^VxSelectColorAction::addTo: "));
    QVERIFY(!action.addTo(&label));
    QVERIFY(!label.actions().contains(&action));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^VxSelectColorAction::addTo: "));
    // A null widget is refused in the same way, with a warning and false, instead of being used.
    QVERIFY(!action.addTo(nullptr));
}

VXM_TEST_MAIN(TestSelectColorAction)
#include "tst_vxselectcoloraction.moc"
