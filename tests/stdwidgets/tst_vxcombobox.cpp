// Mouse events go through the window system, so that an open popup gets them
// as it would from a real pen.
#define QTEST_QPA_MOUSE_HANDLING

#include <vxm/vxcombobox.h>
#include <vxm/vxlistbox.h>
#include <vxm/vxmapplication.h>
#include <vxmstyle/vxdesktop.h>
#include <vxmstyle/vxstyle.h>

#include <vxmtest.h>

#include <QtCore/qpointer.h>
#include <QtCore/qregularexpression.h>
#include <QtGui/qvalidator.h>
#include <QtTest/qsignalspy.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qscrollbar.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstyleoption.h>
#include <QtWidgets/qstylefactory.h>

// A combo box alone in a frameless window at a known place on the screen.
struct ComboFixture
{
    // The window member is declared before the pointer and so exists when the combo box becomes
    // its child; it later deletes the box. Without a frame the window's contents start exactly at
    // the given point, which the placement tests rely on. The combo box covers the whole window.
    explicit ComboFixture(const QRect &globalGeometry, bool editable = false)
        : combo(new VxComboBox(editable, &window, "fixture"))
    {
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setGeometry(globalGeometry);
        combo->setGeometry(0, 0, globalGeometry.width(), globalGeometry.height());
    }

    // The window has to be on the screen before mouse events can reach it or a popup can be placed
    // beside it.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    void fill(int n)
    {
        // The number in each text equals the item's index in an empty box, which penSequences uses
        // to check the text signal. A second call without clearing would start again at "Item 0".
        for (int i = 0; i < n; ++i)
            combo->insertItem(QStringLiteral("Item %1").arg(i));
    }

    QPoint itemCentre(int index) const
    {
        VxListBox *list = combo->listBox();
        // The point is in the coordinates of the list's viewport, so mouse events using it must be
        // sent to the viewport and not to the list or the combo box.
        return list->visualItemRect(list->item(index)).center();
    }

    QWidget window;
    VxComboBox *combo;
};

// Changes made to a combo box's items after its list was opened.
enum class ItemEdit { InsertFirst, Append, RemoveFirst, ChangeItem, Font, ClearAndRefill };
// Makes the enum known to QVariant, which carries the values from a data table to its test.
Q_DECLARE_METATYPE(ItemEdit)

class TestVxComboBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizeHint_data();
    void sizeHint();
    void sizeHintCache();
    void penSequences_data();
    void penSequences();
    void emptyComboStaysClosed_data();
    void emptyComboStaysClosed();
    void placement_data();
    void placement();
    void nineItemsShowSeven();
    void setCurrentItem_data();
    void setCurrentItem();
    void keyboard_data();
    void keyboard();
    void openListFollowsChanges_data();
    void openListFollowsChanges();
    void listFrame();
    void insertionPolicy_data();
    void insertionPolicy();
    void autoCompletion_data();
    void autoCompletion();
    void removeItem_data();
    void removeItem();
    void maxCount();
    void destroyedWhileInUse_data();
    void destroyedWhileInUse();
};

void TestVxComboBox::sizeHint_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("pixmapHeight"); // 0: no pixmap item

    QTest::newRow("empty") << QStringList() << 0;
    QTest::newRow("texts") << QStringList{ "a", "Some longer entry", "b" } << 0;
    // 50 pixels is more than the minimum item height of 34 used on larger screens, so here the
    // item decides the height.
    QTest::newRow("tall pixmap item") << QStringList{ "a" } << 50;
}

void TestVxComboBox::sizeHint()
{
    QFETCH(QStringList, texts);
    QFETCH(int, pixmapHeight);

    VxComboBox combo;
    combo.insertStringList(texts);
    if (pixmapHeight > 0) {
        QPixmap pixmap(10, pixmapHeight);
        pixmap.fill(Qt::red);
        combo.insertItem(pixmap);
    }

    const QFontMetrics fm(combo.font());
    const bool small = vxmApp->is240x320Mode();
    // Takes the part before the x, so "240x320" gives "240". Both 240 and 320 count as the small
    // mode, which covers the screen on its side too. Without the variable the text is empty and
    // the small mode must be off.
    const QString screenWidth = qEnvironmentVariable("VXM_TEST_SCREEN").section(QLatin1Char('x'), 0, 0);
    QCOMPARE(small, screenWidth == QLatin1String("240") || screenWidth == QLatin1String("320"));
    // An empty box is sized as if for seven letters x; as soon as there is an item, only the items
    // count.
    int maxW = combo.count() ? 0 : 7 * fm.horizontalAdvance(QLatin1Char('x'));
    int maxH = small ? fm.lineSpacing() + 2 : qMax(fm.lineSpacing() + 2, 34);
    for (int i = 0; i < combo.count(); ++i) {
        // The items are measured by the list box that will draw them, so fonts and pixmaps are
        // included.
        maxW = qMax(maxW, combo.listBox()->item(i)->width(combo.listBox()));
        maxH = qMax(maxH, combo.listBox()->item(i)->height(combo.listBox()));
    }
    const int w = maxW + (small ? 8 : 16);
    const int h = maxH + (small ? 6 : 8);
    // The style is asked how much of a box of w by h is left for the edit field, and what it takes
    // away is added to the hint. If w is 116 for items 100 wide, and the field starts at 3 and is
    // 90 wide, the larger screens get 100 + 32 + 26 + 3 = 161.
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.rect = QRect(0, 0, w, h);
    const QRect r = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, &combo);
    QCOMPARE(combo.sizeHint(),
             QSize(maxW + (small ? 16 : 32) + (w - r.width()) + r.left(), h));
    if (!small)
        QVERIFY(combo.sizeHint().height() >= 42);
}

void TestVxComboBox::sizeHintCache()
{
    VxComboBox combo;
    // The first call computes the hint and the box keeps it. Inserting items does not drop the
    // kept value, while clearing the box, changing the font or changing the style does; the steps
    // below go through these in turn.
    const QSize empty = combo.sizeHint();

    combo.insertItem(QStringLiteral("A very very long entry that is wide"));
    QCOMPARE(combo.sizeHint(), empty);

    // Clearing drops the kept hint, so the same long entry counts this time.
    combo.clear();
    combo.insertItem(QStringLiteral("A very very long entry that is wide"));
    const QSize filled = combo.sizeHint();
    QVERIFY(filled.width() > empty.width());

    combo.insertItem(QStringLiteral("An entry that is even much wider than the first one"));
    QCOMPARE(combo.sizeHint(), filled);
    QFont font = combo.font();
    // pixelSize() is -1 for a font set in points, so this needs a font whose size is given in
    // pixels.
    font.setPixelSize(font.pixelSize() + 2);
    combo.setFont(font);
    const QSize bigger = combo.sizeHint();
    QVERIFY(bigger.width() > filled.width());

    // Inserted with the new font's hint already kept, so it only shows in the width once the style
    // changes.
    combo.insertItem(QStringLiteral("An entry that is the widest of them all, by quite a bit"));
    QCOMPARE(combo.sizeHint(), bigger);
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    combo.setStyle(windows.get());
    QVERIFY(combo.sizeHint().width() > bigger.width());
    // setStyle() does not take ownership, and the style was declared after the combo box and is
    // destroyed before it. The box must let go of it first.
    combo.setStyle(nullptr);
}

// Steps: "press combo", "release combo", "press N", "release N" (item N),
// "press outside", "release outside", or a key: "Escape", "F4", "Alt+Up",
// "Alt+Down", "Return" (sent to the open list).
void TestVxComboBox::penSequences_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("unselectable"); // item made unselectable, or -1
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("arrowPressed");
    QTest::addColumn<int>("activated"); // -1: nothing emitted

    // The press alone opens the list, and with no release the arrow is still drawn down.
    QTest::newRow("press opens") << QStringList{ "press combo" } << -1 << true << true << -1;
    QTest::newRow("release on the combo keeps it open")
            << QStringList{ "press combo", "release combo" } << -1 << true << false << -1;
    QTest::newRow("tap on an item chooses it")
            << QStringList{ "press combo", "release combo", "press 2", "release 2" } << -1
            << false << false << 2;
    // No press on the item comes first: one stroke opens the list and lets go over item 3, and
    // that must choose it.
    QTest::newRow("drag from the combo onto an item")
            << QStringList{ "press combo", "release 3" } << -1 << false << false << 3;
    // Item 1 cannot be chosen, so the release on it neither closes the list nor emits anything.
    QTest::newRow("release on an unselectable item")
            << QStringList{ "press combo", "release combo", "press 1", "release 1" } << 1 << true
            << false << -1;
    QTest::newRow("press outside closes")
            << QStringList{ "press combo", "release combo", "press outside", "release outside" }
            << -1 << false << false << -1;
    QTest::newRow("escape closes") << QStringList{ "press combo", "release combo", "Escape" }
                                   << -1 << false << false << -1;
    QTest::newRow("F4 closes") << QStringList{ "press combo", "release combo", "F4" } << -1
                               << false << false << -1;
    QTest::newRow("Alt+Up closes") << QStringList{ "press combo", "release combo", "Alt+Up" }
                                   << -1 << false << false << -1;
    // The press without a release makes item 4 the list's current one, and Return then chooses it.
    QTest::newRow("Return chooses the current item")
            << QStringList{ "press combo", "release combo", "press 4", "Return" } << -1 << false
            << false << 4;
}

void TestVxComboBox::penSequences()
{
    QFETCH(QStringList, steps);
    QFETCH(int, unselectable);
    QFETCH(bool, open);
    QFETCH(bool, arrowPressed);
    QFETCH(int, activated);

    const QSize desktop = vxDesktopSize();
    ComboFixture fixture(QRect(10, 10, desktop.width() / 2, 24));
    fixture.fill(5);
    if (unselectable >= 0)
        fixture.combo->listBox()->item(unselectable)->setSelectable(false);
    QVERIFY(fixture.show());
    VxComboBox *combo = fixture.combo;
    VxListBox *list = combo->listBox();
    QSignalSpy byIndex(combo, qOverload<int>(&VxComboBox::activated));
    QSignalSpy byText(combo, qOverload<const QString &>(&VxComboBox::activated));
    // Two spies cannot show which signal came first. The list gets 0 for the index and 1 for the
    // text, and the index has to come first.
    QList<int> order;
    connect(combo, qOverload<int>(&VxComboBox::activated), combo, [&] { order.append(0); });
    connect(combo, qOverload<const QString &>(&VxComboBox::activated), combo,
            [&] { order.append(1); });

    // The arrow is compared with a closed twin, both in a style without hover looks.
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    combo->setStyle(windows.get());
    // The twin must have the same size, or the grabbed arrows would differ for that reason alone.
    // It is declared after the style and so is destroyed before it, while the fixture's box
    // outlives the style and gives it back at the end.
    VxComboBox twin;
    twin.setStyle(windows.get());
    twin.resize(combo->size());
    // Grabs just the part of the box where the style puts the arrow, so that text and focus marks
    // do not disturb the comparison.
    auto arrowLook = [&](VxComboBox *box) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxArrow, box);
        return box->grab(arrow).toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (const QString &step : std::as_const(steps)) {
        // "press 2" splits into two words, while a key such as "Alt+Up" has no space and stays
        // whole, which sends it to the last branch.
        const QStringList words = step.split(QLatin1Char(' '));
        const QString &what = words.first();
        if (what == QLatin1String("press") || what == QLatin1String("release")) {
            const QString &where = words.at(1);
            // Item numbers are the usual case and belong to the viewport; the two branches for
            // named places change the target.
            QWidget *target = list->viewport();
            QPoint pos;
            if (where == QLatin1String("combo")) {
                target = combo;
                pos = combo->rect().center();
            } else if (where == QLatin1String("outside")) {
                // Outside means outside the list. The combo box fills the window, so this point
                // near the top right corner lies over the box itself, above a list that opens
                // below.
                target = &fixture.window;
                pos = QPoint(fixture.window.width() - 2, 2);
            } else {
                pos = fixture.itemCentre(where.toInt());
            }
            if (what == QLatin1String("press"))
                QTest::mousePress(target, Qt::LeftButton, {}, pos);
            else
                QTest::mouseRelease(target, Qt::LeftButton, {}, pos);
        } else {
            // Parses the step as a shortcut text, so "Alt+Up" yields the key Up and the Alt
            // modifier. The key goes to the list, which handles the keys while it is open.
            const QKeySequence sequence(step);
            const QKeyCombination combination = sequence[0];
            QTest::keyClick(list, combination.key(), combination.keyboardModifiers());
        }
    }

    QCOMPARE(list->isVisible(), open);
    // The arrow is drawn down only while the opening press lasts.
    QCOMPARE(arrowLook(combo) != arrowLook(&twin), arrowPressed);
    if (activated < 0) {
        QCOMPARE(byIndex.size(), 0);
        QCOMPARE(byText.size(), 0);
    } else {
        // Pressing and releasing must count as one choice, not two.
        QCOMPARE(byIndex.size(), 1);
        QCOMPARE(byIndex.at(0).at(0).toInt(), activated);
        QCOMPARE(byText.at(0).at(0).toString(), QStringLiteral("Item %1").arg(activated));
        QCOMPARE(order, (QList<int>{ 0, 1 }));
        QCOMPARE(combo->currentItem(), activated);
    }
    // Some rows end with the list still open; it is closed here so that no popup is left over for
    // the next row.
    if (list->isVisible())
        QTest::keyClick(list, Qt::Key_Escape);
    combo->setStyle(nullptr);
}

void TestVxComboBox::emptyComboStaysClosed_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("input"); // "press", or a key

    // Eight inputs for each of the two kinds make sixteen rows, named for example "editable:
    // Alt+Down".
    for (bool editable : { false, true }) {
        const char *kind = editable ? "editable" : "read-only";
        QTest::addRow("%s: press", kind) << editable << "press";
        for (const char *key : { "Up", "Down", "Home", "End", "F4", "Alt+Down", "Space" })
            QTest::addRow("%s: %s", kind, key) << editable << key;
    }
}

void TestVxComboBox::emptyComboStaysClosed()
{
    QFETCH(bool, editable);
    QFETCH(QString, input);

    // The pattern matches any warning with text in it, so an attempt to select item 0 of an empty
    // box fails the test even if nothing else shows it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    ComboFixture fixture(QRect(0, 0, 100, 24), editable);
    QVERIFY(fixture.show());
    VxComboBox *combo = fixture.combo;
    QSignalSpy activated(combo, qOverload<int>(&VxComboBox::activated));
    QSignalSpy highlighted(combo, qOverload<int>(&VxComboBox::highlighted));
    // In an editable box the line edit has the focus and gets the keys first, so they are sent
    // there; a read-only box gets them itself.
    QWidget *target = editable ? static_cast<QWidget *>(combo->lineEdit()) : combo;
    if (input == QLatin1String("press")) {
        QTest::mousePress(combo, Qt::LeftButton, {}, combo->rect().center());
        QTest::mouseRelease(combo, Qt::LeftButton, {}, combo->rect().center());
    } else {
        const QKeyCombination combination = QKeySequence(input)[0];
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    }
    QVERIFY(!combo->listBox()->isVisible());
    // An empty box reports 0 as its current item, not -1, so a caller must look at count() before
    // using the index.
    QCOMPARE(combo->currentItem(), 0);
    QCOMPARE(activated.size(), 0);
    QCOMPARE(highlighted.size(), 0);
}

void TestVxComboBox::placement_data()
{
    QTest::addColumn<QRect>("comboGeometry"); // x or y negative: from the right or bottom
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("where"); // "below", "above", "below off screen"

    QTest::newRow("room below") << QRect(20, 30, 100, 24) << 3 << "below";
    // A negative y counts from the bottom: 24 high and starting 40 above the edge, the box leaves
    // 16 pixels, too few for three items.
    QTest::newRow("near the bottom") << QRect(20, -40, 100, 24) << 3 << "above";
    // With no room on either side the list still opens below and runs off the screen.
    QTest::newRow("no room above either") << QRect(20, -130, 100, 24) << 200 << "below off screen";
    QTest::newRow("past the right edge") << QRect(-60, 30, 100, 24) << 3 << "below";
    // Width 0 stands for a box 50 pixels wider than the desktop, worked out in placement().
    QTest::newRow("wider than the screen") << QRect(0, 30, 0, 24) << 3 << "below";
}

void TestVxComboBox::placement()
{
    QFETCH(QRect, comboGeometry);
    QFETCH(int, items);
    QFETCH(QString, where);

    const QSize desktop = vxDesktopSize();
    QRect geometry = comboGeometry;
    if (geometry.width() == 0)
        geometry.setWidth(desktop.width() + 50);
    // On a desktop 240 wide, -60 becomes 180, so a box 100 wide hangs 40 pixels over the right
    // edge.
    if (geometry.x() < 0)
        geometry.moveLeft(desktop.width() + geometry.x());
    if (geometry.y() < 0)
        geometry.moveTop(desktop.height() + geometry.y());
    // Replaces the row's y with a third of the screen height, where 200 items fit neither above
    // nor below.
    if (where == QLatin1String("below off screen"))
        geometry.moveTop(desktop.height() / 3);
    ComboFixture fixture(geometry);
    // The limit is the number of rows shown before scrolling. Raising it to 1000 lets the 200
    // items make a list taller than the screen; at 7 the list would simply fit.
    fixture.combo->setSizeLimit(items > 7 ? 1000 : 7);
    fixture.fill(items);
    QVERIFY(fixture.show());

    fixture.combo->popup();
    VxListBox *list = fixture.combo->listBox();
    QVERIFY(list->isVisible());
    const QRect comboGlobal(fixture.combo->mapToGlobal(QPoint(0, 0)), fixture.combo->size());
    // The open list is a window of its own, so its geometry is in screen coordinates and can be
    // compared with the mapped box.
    const QRect listGlobal = list->geometry();
    QCOMPARE(listGlobal.width(), comboGlobal.width());

    // Never past the right edge; wider than the screen starts left of it.
    int x = comboGlobal.x();
    // On a desktop 240 wide, a list 100 wide under a box at 180 moves to 140, while a list 290
    // wide gets -50 and ends at the right edge.
    if (x + listGlobal.width() > desktop.width())
        x = desktop.width() - listGlobal.width();
    QCOMPARE(listGlobal.x(), x);
    if (geometry.width() > desktop.width())
        QVERIFY(listGlobal.x() < 0);

    if (where == QLatin1String("above")) {
        QCOMPARE(listGlobal.bottom() + 2, comboGlobal.top()); // one free pixel row
    } else {
        // QRect::bottom() is the last row inside, so a box at y 30 and 24 high ends at 53; the
        // list starts at 55 and row 54 stays free.
        QCOMPARE(listGlobal.top(), comboGlobal.bottom() + 2);
        if (where == QLatin1String("below off screen"))
            QVERIFY(listGlobal.bottom() >= desktop.height());
    }
    QTest::keyClick(list, Qt::Key_Escape);
}

void TestVxComboBox::nineItemsShowSeven()
{
    ComboFixture fixture(QRect(0, 0, 100, 24));
    fixture.fill(9);
    QVERIFY(fixture.show());
    fixture.combo->popup();
    VxListBox *list = fixture.combo->listBox();
    // Kept as a number because clear() below deletes the item it was measured from.
    const int itemHeight = list->item(0)->height(list);
    QCOMPARE(list->height(), 7 * itemHeight + 2 * list->frameWidth());
    // Polled, as the scroll bar may appear only after the list has been laid out.
    QTRY_VERIFY(list->verticalScrollBar()->isVisible());
    QTest::keyClick(list, Qt::Key_Escape);

    // Fewer items than the limit need no scroll bar.
    fixture.combo->clear();
    fixture.fill(3);
    // The height must be worked out anew for each opening, or the list would keep the seven rows
    // of the first one.
    fixture.combo->popup();
    QCOMPARE(list->height(), 3 * itemHeight + 2 * list->frameWidth());
    QTest::keyClick(list, Qt::Key_Escape);
}

void TestVxComboBox::setCurrentItem_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("warning");

    QTest::newRow("valid") << true << 2 << true << 2 << QString();
    // This is refused in silence, unlike an index out of range, which prints a warning.
    QTest::newRow("unselectable is ignored") << true << 2 << false << 0 << QString();
    // The text must match to the letter, including the class name in it, which is QComboBox
    // although the class is VxComboBox.
    QTest::newRow("out of range")
            << true << 3 << true << 0
            << QStringLiteral("QComboBox::setCurrentItem: (months) Index 3 out of range");
    QTest::newRow("out of range, no name")
            << false << 7 << true << 0
            << QStringLiteral("QComboBox::setCurrentItem: (<no name>) Index 7 out of range");
}

void TestVxComboBox::setCurrentItem()
{
    QFETCH(bool, named);
    QFETCH(int, index);
    QFETCH(bool, selectable);
    QFETCH(int, current);
    QFETCH(QString, warning);

    VxComboBox combo(nullptr, named ? "months" : nullptr);
    combo.insertStringList({ "Jan", "Feb", "Mar" });
    if (!selectable)
        combo.listBox()->item(index)->setSelectable(false);
    // The spies start after the items are in, so only signals from setCurrentItem() are counted.
    QSignalSpy highlighted(&combo, qOverload<int>(&VxComboBox::highlighted));
    QSignalSpy highlightedText(&combo, qOverload<const QString &>(&VxComboBox::highlighted));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    combo.setCurrentItem(index);
    QCOMPARE(combo.currentItem(), current);
    // In this table the current item equals the index just in the accepted case: 2 and 2, against
    // 0 for index 2, 3 or 7. A refused index must emit neither highlighted signal.
    QCOMPARE(highlighted.size(), current == index ? 1 : 0);
    QCOMPARE(highlightedText.size(), current == index ? 1 : 0);
    if (current == index)
        QCOMPARE(highlightedText.at(0).at(0).toString(), combo.text(index));
}

void TestVxComboBox::keyboard_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("opens");

    QTest::newRow("down") << 1 << "Down" << 2 << false;
    // With four items the indices run from 0 to 3, so Down on 3 goes to 0 and, further below, Up
    // on 0 goes to 3.
    QTest::newRow("down at the end goes round") << 3 << "Down" << 0 << false;
    QTest::newRow("up") << 2 << "Up" << 1 << false;
    QTest::newRow("up at the top goes round") << 0 << "Up" << 3 << false;
    QTest::newRow("home") << 2 << "Home" << 0 << false;
    QTest::newRow("end") << 1 << "End" << 3 << false;
    // Opening the list changes neither the current item nor emits activated; that waits until an
    // item is chosen.
    QTest::newRow("F4 opens") << 1 << "F4" << 1 << true;
    QTest::newRow("Alt+Down opens") << 1 << "Alt+Down" << 1 << true;
}

void TestVxComboBox::keyboard()
{
    QFETCH(int, start);
    QFETCH(QString, key);
    QFETCH(int, current);
    QFETCH(bool, opens);

    ComboFixture fixture(QRect(0, 0, 100, 24));
    fixture.fill(4);
    // Set before the spy is created, so that the spy sees nothing but the effect of the key.
    fixture.combo->setCurrentItem(start);
    QVERIFY(fixture.show());
    QSignalSpy activated(fixture.combo, qOverload<int>(&VxComboBox::activated));
    const QKeyCombination combination = QKeySequence(key)[0];
    QTest::keyClick(fixture.combo, combination.key(), combination.keyboardModifiers());
    QCOMPARE(fixture.combo->currentItem(), current);
    QCOMPARE(fixture.combo->listBox()->isVisible(), opens);
    if (opens) {
        QCOMPARE(activated.size(), 0);
        QTest::keyClick(fixture.combo->listBox(), Qt::Key_Escape);
    } else {
        // With the list closed, a key that changes the item counts as the user's choice and is
        // announced at once.
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.at(0).at(0).toInt(), current);
    }
}

static void applyItemEdit(VxComboBox *combo, ItemEdit edit)
{
    const QStringList added = { QStringLiteral("new 1"), QStringLiteral("new 2"),
                                QStringLiteral("new 3") };
    switch (edit) {
    case ItemEdit::InsertFirst:
        combo->insertStringList(added, 0);
        break;
    case ItemEdit::Append:
        combo->insertStringList(added);
        break;
    case ItemEdit::RemoveFirst:
        // The same index twice removes the first two items, since the second moves up to 0 after
        // the first call. Of nine items, "Item 2" is then in front.
        combo->removeItem(0);
        combo->removeItem(0);
        break;
    case ItemEdit::ChangeItem: {
        // A picture 40 pixels high makes row 1 taller and so moves the rows after it.
        QPixmap pixmap(16, 40);
        pixmap.fill(Qt::blue);
        combo->changeItem(pixmap, QStringLiteral("taller"), 1);
        break;
    }
    case ItemEdit::Font: {
        QFont font = combo->font();
        // Changes the height of the text rows without touching the items, so the list has to
        // measure them again for a new font alone.
        font.setPixelSize(20);
        combo->setFont(font);
        break;
    }
    case ItemEdit::ClearAndRefill:
        combo->clear();
        // Twelve items take the place of nine, so a list that still counted the old ones would
        // stop short at End.
        for (int i = 0; i < 12; ++i)
            combo->insertItem(QStringLiteral("Other %1").arg(i));
        break;
    }
}

// What the open list shows and where its keys go.
struct OpenListWalk
{
    // One entry for each key sent, even when the key did not move.
    QList<int> current;
    // The indices the combo box emitted; a key that moves nothing may leave no entry here.
    QList<int> highlighted;
    // The place of each item after the last key, which depends on the scroll position too.
    QList<QRect> cells;
    QImage picture;
};

// Opens the list, sends it a fixed series of keys, records the outcome and closes it again with
// Escape, so that nothing is chosen. The same box can therefore be changed and walked once more.
static OpenListWalk openAndWalk(VxComboBox *combo)
{
    OpenListWalk walk;
    VxListBox *list = combo->listBox();
    combo->popup();
    // Lets the list finish its layout before the keys depend on it.
    QCoreApplication::processEvents();
    // Created after the opening, so signals sent while the list opens are not counted.
    QSignalSpy highlighted(combo, qOverload<int>(&VxComboBox::highlighted));
    // In one column, Right and Left find no item a column away.
    for (Qt::Key key : { Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_End,
                         Qt::Key_Up, Qt::Key_Home }) {
        // The series ends with Home, which brings the list back to its first item and to the top,
        // so cells and pictures of two walks can be compared.
        QTest::keyClick(list, key);
        walk.current.append(list->currentItem());
    }
    for (const QList<QVariant> &arguments : std::as_const(highlighted))
        walk.highlighted.append(arguments.at(0).toInt());
    for (int i = 0; i < list->count(); ++i)
        walk.cells.append(list->visualItemRect(list->item(i)));
    // Handles the updates still pending from the last key, so that the picture shows the final
    // state.
    QCoreApplication::processEvents();
    walk.picture = list->viewport()->grab().toImage();
    QTest::keyClick(list, Qt::Key_Escape);
    return walk;
}

void TestVxComboBox::openListFollowsChanges_data()
{
    QTest::addColumn<ItemEdit>("edit");

    QTest::newRow("inserted at the front") << ItemEdit::InsertFirst;
    QTest::newRow("appended") << ItemEdit::Append;
    QTest::newRow("removed") << ItemEdit::RemoveFirst;
    QTest::newRow("changed") << ItemEdit::ChangeItem;
    QTest::newRow("font") << ItemEdit::Font;
    QTest::newRow("cleared and refilled") << ItemEdit::ClearAndRefill;
}

// A list opened again after its items changed behaves as the list of a combo
// box that had the change before it was first opened.
void TestVxComboBox::openListFollowsChanges()
{
    QFETCH(ItemEdit, edit);

    ComboFixture changed(QRect(0, 0, 100, 24));
    changed.fill(9);
    QVERIFY(changed.show());
    // The first walk makes the list work out its layout, which the edit then has to make it give
    // up. Without an earlier opening, this box would differ from the fresh one in nothing.
    const OpenListWalk before = openAndWalk(changed.combo);
    applyItemEdit(changed.combo, edit);
    const OpenListWalk after = openAndWalk(changed.combo);

    ComboFixture fresh(QRect(0, 0, 100, 24));
    fresh.fill(9);
    // Same place, size and items as the other box, but the edit comes before the list has ever
    // been opened.
    applyItemEdit(fresh.combo, edit);
    QVERIFY(fresh.show());
    const OpenListWalk expected = openAndWalk(fresh.combo);
    // Guards the comparisons below: an edit that changed neither the walk nor the cells would let
    // them pass with an outdated list as well.
    QVERIFY(expected.current != before.current || expected.cells != before.cells);

    QCOMPARE(after.current, expected.current);
    QCOMPARE(after.highlighted, expected.highlighted);
    QCOMPARE(after.cells, expected.cells);
    // The picture also catches old text or a wrong highlight painted in cells that are placed
    // correctly.
    QCOMPARE(after.picture, expected.picture);
}

void TestVxComboBox::listFrame()
{
    VxComboBox plain;
    // The list box that the combo box makes for itself gets a plain frame, one pixel wide.
    QCOMPARE(plain.listBox()->frameStyle(), int(QFrame::Box | QFrame::Plain));
    QCOMPARE(plain.listBox()->lineWidth(), 1);

    VxStyle style;
    QCOMPARE(style.objectName(), QStringLiteral("xp"));
    VxComboBox themed;
    themed.setStyle(&style);
    auto *list = new VxListBox;
    // Read before the list is handed over, so the check is that the box leaves the frame of a
    // foreign list alone, whatever frame it had.
    const int untouched = list->frameStyle();
    themed.setListBox(list);
    QCOMPARE(themed.listBox(), list);
    QCOMPARE(list->frameStyle(), untouched);
    themed.setStyle(nullptr);
}

void TestVxComboBox::insertionPolicy_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<bool>("duplicates");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("activatedIndex"); // -1: only the text signal

    // Each row starts from these three items with "b" at index 1 as the current one.
    const QStringList abc = { "a", "b", "c" };
    QTest::newRow("at bottom") << int(VxComboBox::AtBottom) << true << 100 << "x"
                               << QStringList{ "a", "b", "c", "x" } << 3 << 3;
    QTest::newRow("at top") << int(VxComboBox::AtTop) << true << 100 << "x"
                            << QStringList{ "x", "a", "b", "c" } << 0 << 0;
    // The typed text replaces the current item: "b" is gone and the count stays at three.
    QTest::newRow("at current") << int(VxComboBox::AtCurrent) << true << 100 << "x"
                                << QStringList{ "a", "x", "c" } << 1 << 1;
    QTest::newRow("after current") << int(VxComboBox::AfterCurrent) << true << 100 << "x"
                                   << QStringList{ "a", "b", "x", "c" } << 2 << 2;
    QTest::newRow("before current") << int(VxComboBox::BeforeCurrent) << true << 100 << "x"
                                    << QStringList{ "a", "x", "b", "c" } << 1 << 1;
    // The list is left alone and "x" has no index, so only the text signal comes.
    QTest::newRow("no insertion") << int(VxComboBox::NoInsertion) << true << 100 << "x"
                                  << abc << 1 << -1;
    QTest::newRow("duplicate allowed") << int(VxComboBox::AtBottom) << true << 100 << "a"
                                       << QStringList{ "a", "b", "c", "a" } << 3 << 3;
    // "c" already exists, so instead of a second one the item at index 2 becomes current and is
    // announced.
    QTest::newRow("duplicate refused goes to the item")
            << int(VxComboBox::AtBottom) << false << 100 << "c" << abc << 2 << 2;
    // The limit of 3 is already reached, so "c" is dropped and "x" takes its index 2.
    QTest::newRow("full: the last item makes room")
            << int(VxComboBox::AtBottom) << true << 3 << "x" << QStringList{ "a", "b", "x" } << 2
            << 2;
}

void TestVxComboBox::insertionPolicy()
{
    QFETCH(int, policy);
    QFETCH(bool, duplicates);
    QFETCH(int, maxCount);
    QFETCH(QString, typed);
    QFETCH(QStringList, items);
    QFETCH(int, current);
    QFETCH(int, activatedIndex);

    ComboFixture fixture(QRect(0, 0, 100, 24), true);
    VxComboBox *combo = fixture.combo;
    QVERIFY(combo->lineEdit());
    QVERIFY(!combo->lineEdit()->hasFrame());
    combo->insertStringList({ "a", "b", "c" });
    combo->setCurrentItem(1);
    // Enums travel through the table as int and are cast back here.
    combo->setInsertionPolicy(VxComboBox::Policy(policy));
    combo->setDuplicatesEnabled(duplicates);
    combo->setMaxCount(maxCount);
    QVERIFY(fixture.show());
    QSignalSpy byIndex(combo, qOverload<int>(&VxComboBox::activated));
    QSignalSpy byText(combo, qOverload<const QString &>(&VxComboBox::activated));

    // The line edit shows the current item "b"; without selecting it, the typed text would be
    // added to it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), typed);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);

    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->text(i));
    QCOMPARE(texts, items);
    QCOMPARE(combo->currentItem(), current);
    // Return announces the text once in each case, whether or not an item was inserted.
    QCOMPARE(byText.size(), 1);
    QCOMPARE(byText.at(0).at(0).toString(), typed);
    QCOMPARE(byIndex.size(), activatedIndex < 0 ? 0 : 1);
    if (activatedIndex >= 0)
        QCOMPARE(byIndex.at(0).at(0).toInt(), activatedIndex);
}

void TestVxComboBox::autoCompletion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("backspace");
    QTest::addColumn<QString>("validator"); // a pattern, or none when empty
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");

    // "Banana" comes before "bar" in the list and wins. The item's own spelling replaces what was
    // typed, so "ba" becomes "Ba", and the added "nana" is selected so that the next key
    // overwrites it.
    QTest::newRow("first match ignoring case") << "ba" << false << "" << "Banana" << "nana";
    // After "ba" the field holds "Banana" with "nana" selected. The r replaces that part, giving
    // "Bar", which matches only "bar", and nothing is left to select.
    QTest::newRow("whole item") << "bar" << false << "" << "bar" << "";
    QTest::newRow("no match") << "q" << false << "" << "q" << "";
    // If deleting completed too, "ba" would turn into "Banana" at once and the user could never
    // shorten the text.
    QTest::newRow("deleting does not complete") << "bar" << true << "" << "ba" << "";
    QTest::newRow("validator accepts the match") << "ba" << false << "[A-Za-z]*" << "Banana"
                                                 << "nana";
    // The pattern has no capital letters and refuses "Banana". The next match, "bar", would pass
    // but is not tried, so the typed text stays.
    QTest::newRow("validator refuses the first match") << "ba" << false << "[a-z]*" << "ba"
                                                       << "";
}

void TestVxComboBox::autoCompletion()
{
    QFETCH(QString, typed);
    QFETCH(bool, backspace);
    QFETCH(QString, validator);
    QFETCH(QString, text);
    QFETCH(QString, selected);

    const QRegularExpressionValidator pattern{ QRegularExpression(validator) }; // outlives the box
    ComboFixture fixture(QRect(0, 0, 100, 24), true);
    VxComboBox *combo = fixture.combo;
    combo->insertStringList({ "apple", "Banana", "bar" });
    combo->setAutoCompletion(true);
    // An empty pattern in the table means that no validator is set at all.
    if (!validator.isEmpty())
        combo->setValidator(&pattern);
    QVERIFY(fixture.show());
    // Empties the field before the spy is created, so only typing and its completion are recorded.
    combo->lineEdit()->clear();
    QSignalSpy textChanged(combo, &VxComboBox::textChanged);
    QTest::keyClicks(combo->lineEdit(), typed);
    if (backspace) {
        // "bar" is complete; remove the r.
        QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    }
    QCOMPARE(combo->lineEdit()->text(), text);
    QCOMPARE(combo->lineEdit()->selectedText(), selected);
    QVERIFY(!textChanged.isEmpty());
    // Listeners must end up with the completed text and not just the typed letters.
    QCOMPARE(textChanged.last().at(0).toString(), text);
}

void TestVxComboBox::removeItem_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("newCurrent");
    QTest::addColumn<QString>("shown");

    for (bool editable : { false, true }) {
        const char *kind = editable ? "editable" : "read-only";
        QTest::addRow("%s, after the current item", kind) << editable << 1 << 2 << 1 << "b";
        // Index 1 stays current and now holds "c", which has moved up.
        QTest::addRow("%s, the current item", kind) << editable << 1 << 1 << 1 << "c";
        // Nothing moves into the last place, so the index falls back from 2 to 1.
        QTest::addRow("%s, the current last item", kind) << editable << 2 << 2 << 1 << "b";
        // Index 2 no longer exists after the removal, so it becomes 1, and that happens to be the
        // same item "c".
        QTest::addRow("%s, before the current last item", kind) << editable << 2 << 0 << 1 << "c";
        // The index is kept and not the item: "b" moves to 0, so the box now shows "c" although
        // "b" was not removed.
        QTest::addRow("%s, before the current item", kind) << editable << 1 << 0 << 1 << "c";
        QTest::addRow("%s, out of range", kind) << editable << 1 << 5 << 1 << "b";
    }
}

void TestVxComboBox::removeItem()
{
    QFETCH(bool, editable);
    QFETCH(int, current);
    QFETCH(int, removed);
    QFETCH(int, newCurrent);
    QFETCH(QString, shown);

    VxComboBox combo(editable, nullptr, "letters");
    combo.insertStringList({ "a", "b", "c" });
    combo.setCurrentItem(current);
    // Announced only for the row with index 5, whose warning names the box "letters".
    if (removed >= combo.count())
        QTest::ignoreMessage(QtWarningMsg, "QComboBox::removeItem: (letters) Index 5 out of range");
    combo.removeItem(removed);
    QCOMPARE(combo.currentItem(), newCurrent);
    // The index stays; the text follows the item now at that place.
    QCOMPARE(combo.currentText(), shown.isEmpty() ? combo.text(newCurrent) : shown);
    // Empties the box step by step. Two items are left after a real removal and three after a
    // refused one, hence the third call only when something remains.
    combo.removeItem(0);
    combo.removeItem(0);
    if (combo.count())
        combo.removeItem(0);
    QCOMPARE(combo.count(), 0);
    // The emptied box goes back to index 0 and shows no text, also in its line edit when it is
    // editable.
    QCOMPARE(combo.currentItem(), 0);
    QVERIFY(combo.currentText().isEmpty());
}

void TestVxComboBox::maxCount()
{
    VxComboBox combo;
    combo.insertStringList({ "a", "b", "c", "d" });
    // Lowering the limit cuts items off the end, so "d" goes.
    combo.setMaxCount(3);
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.text(2), QStringLiteral("c"));
    // Items inserted by code into a full box are ignored. This differs from text typed by the
    // user, for which the last item makes way.
    combo.insertItem(QStringLiteral("e"));
    combo.insertStringList({ "f", "g" });
    QCOMPARE(combo.count(), 3);
    combo.setMaxCount(5);
    // There is room for two of the three, so "f" and "g" go in at 3 and 4 and "h" is left out.
    combo.insertStringList({ "f", "g", "h" });
    QCOMPARE(combo.count(), 5);
    QCOMPARE(combo.text(4), QStringLiteral("g"));
}

void TestVxComboBox::destroyedWhileInUse_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("open");

    QTest::newRow("focused line edit") << true << false;
    QTest::newRow("open list") << false << true;
    QTest::newRow("editable with open list") << true << true;
}

void TestVxComboBox::destroyedWhileInUse()
{
    QFETCH(bool, editable);
    QFETCH(bool, open);

    // Held by pointer so that the window can be destroyed inside the test, after the combo box has
    // gone.
    auto fixture = std::make_unique<ComboFixture>(QRect(0, 0, 100, 24), editable);
    fixture->fill(3);
    QVERIFY(fixture->show());
    fixture->combo->setFocus();
    if (open)
        fixture->combo->popup();
    // Becomes null when the list is destroyed, which the check below uses; a plain pointer could
    // not tell.
    QPointer<VxListBox> list = fixture->combo->listBox();
    // Deleting the box removes it from the window's children, so the window does not delete it
    // again. The list must go with it, even while it is open.
    delete fixture->combo;
    QVERIFY(list.isNull());
    fixture.reset();
}

// sizeHint() reads the screen mode through vxmApp, so this program names a VxmApplication as its
// application object.
VXM_TEST_MAIN_WITH(TestVxComboBox, VxmApplication app("test", vxmArgc, argv))
#include "tst_vxcombobox.moc"
