// The tab bar's input: pen presses at every position, the scroll arrows and
// their repeat timer, the close and right buttons, reordering by dragging,
// dragging tabs out of the bar, keys and mnemonics.

#include "tabtestutil.h"

#include <vxmtest.h>

#include <QtCore/qtimer.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

namespace {

// Data tables store a position as an int and cast it back in the test; the number also goes into
// the row name, which keeps the rows of different positions apart.
QList<VxTabBar::TabPosition> allPositions()
{
    return { VxTabBar::Top, VxTabBar::Bottom, VxTabBar::Left, VxTabBar::Right };
}

// The widget point at the middle of strip point (x, thickness / 2).
QPoint stripPoint(const TestBar &bar, int x)
{
    // Tests place the pen in strip coordinates, x along the tabs and y across them, so one number
    // serves at each position. The thickness rh() is needed for the conversion because the strip
    // is turned or mirrored inside the widget.
    return stripToWidget(bar.tabPosition(), bar.rh(), x, bar.rh() / 2);
}

// The tab's rectangle is in strip coordinates, hence the conversion at the end. The point holds
// for the layout at the time of the call; after a scroll, a reorder or a change of current tab it
// must be asked for again.
QPoint tabCentre(const TestBar &bar, int id)
{
    const QRect r = bar.tabRect(id);
    return stripPoint(bar, r.x() + r.width() / 2);
}

// Records the drag signals in order, reading each event during its emission.
struct DragLog
{
    // The lambdas hold this while the connections last as long as the bar. The log must therefore
    // not be copied or moved, and the bar may emit no drag signal once the log is gone.
    explicit DragLog(VxTabBar *bar)
    {
        // The position is copied out here because the event pointer cannot be relied on after the
        // emission; a QSignalSpy would keep just the pointer. An id of -1, for a drag that began
        // on no tab, is logged as "start -1".
        QObject::connect(bar, &VxTabBar::startTabDrag, bar, [this](int id, QMouseEvent *e) {
            entries << QStringLiteral("start %1").arg(id);
            positions << e->position().toPoint();
        });
        QObject::connect(bar, &VxTabBar::continueTabDrag, bar, [this](QMouseEvent *e) {
            entries << QStringLiteral("continue");
            positions << e->position().toPoint();
        });
        QObject::connect(bar, &VxTabBar::cancelTabDrag, bar, [this](QMouseEvent *e) {
            entries << QStringLiteral("cancel");
            positions << e->position().toPoint();
        });
        QObject::connect(bar, &VxTabBar::finishTabDrag, bar, [this](QMouseEvent *e) {
            entries << QStringLiteral("finish");
            positions << e->position().toPoint();
        });
    }
    // Both lists grow by one for each signal, so the same index in each belongs to the same
    // emission.
    QStringList entries;
    QList<QPoint> positions;
};

} // namespace

// QtTest runs the private slots in declaration order and calls a test once per row filled in by
// the slot of the same name ending in _data. Each test builds its own bar, so nothing carries over
// from one to the next. The class sits in a .cpp file, which is why the generated moc file is
// included at the end.
class TestVxTabBarInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressChoosesPressedTab_data();
    void pressChoosesPressedTab();
    void pressFindsTabUnderPen_data();
    void pressFindsTabUnderPen();
    void marginPressReachesHiddenTab();
    void arrowsRepeat();
    void arrowReleaseScrollsOnce();
    void buttonsHitWhereDrawn_data();
    void buttonsHitWhereDrawn();
    void closeButton();
    void rightButton();
    void reorder_data();
    void reorder();
    void reorderScrolledFirstVisible();
    void dragOut_data();
    void dragOut();
    void unchosenPressKeepsCurrent_data();
    void unchosenPressKeepsCurrent();
    void ignoredDropLeavesBarAsItWas_data();
    void ignoredDropLeavesBarAsItWas();
    void keys_data();
    void keys();
    void mnemonics();

private:
    // Ten tabs on a bar where three fit once scrolled, scrolled so that tabs are
    // cut off on both sides.
    static void fillScrolledBar(TestBar &bar, int current = 5);
};

// The caller sets the tab position first, since the size is turned to suit it. Ids run from 0 to 9
// in strip order, so tests may treat id - 1 as the tab before as long as nothing is reordered.
void TestVxTabBarInput::fillScrolledBar(TestBar &bar, int current)
{
    bar.setViewStyle(VxTabBar::Icons | VxTabBar::CloseButton);
    for (int i = 0; i < 10; ++i)
        bar.addTab(QStringLiteral("Tab %1").arg(i));
    // The size hint is turned with the bar, so the smaller side is the thickness at each position.
    const int ph = std::min(bar.sizeHint().width(), bar.sizeHint().height());
    // Tab 1 is measured because it is not the current tab; a current tab can have another width.
    const int w = bar.tab(1)->width;
    // Room for three and a half tabs besides the buttons and the fixed pixels: with w = 60 the
    // tabs get 180 + 30. The half tab is what leaves one cut off.
    bar.resize(stripSize(bar.tabPosition(), 7 + 3 * w + w / 2 + bar.buttonsWidth() + 5, ph));
    bar.show();
    // Choosing the tab is what scrolls the strip, so it has to follow the resize that decides how
    // many tabs fit.
    bar.setCurrentTab(current);
}

// What happens at the press and at the release, at every position.
void TestVxTabBarInput::pressChoosesPressedTab_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QString>("releaseOn");
    // An id, or -1 when all tabs stay enabled.
    QTest::addColumn<int>("disabled");
    // The tab reported between press and release, before any signal has gone out.
    QTest::addColumn<int>("currentAtPress");
    QTest::addColumn<QList<int>>("emitted");

    using L = QList<int>;
    for (VxTabBar::TabPosition pos : allPositions()) {
        const QByteArray p = QByteArray::number(pos);
        QTest::newRow("release on the same tab at " + p) << int(pos) << 1 << "same" << -1 << 1 << L{ 1 };
        // The release point does not matter while it stays in the bar: pressed on 1 and released
        // on 2, the bar still announces 1.
        QTest::newRow("release on another tab at " + p) << int(pos) << 1 << "tab 2" << -1 << 1 << L{ 1 };
        QTest::newRow("release on the empty strip at " + p)
                << int(pos) << 2 << "tail" << -1 << 2 << L{ 2 };
        // Choosing the tab that is already current is still announced, so an owner may get
        // currentChanged with the id it already has.
        QTest::newRow("press on the current tab emits again at " + p)
                << int(pos) << 0 << "same" << -1 << 0 << L{ 0 };
        // A disabled tab takes no press: tab 0 stays current and the release emits nothing.
        QTest::newRow("press on a disabled tab at " + p) << int(pos) << 1 << "same" << 1 << 0 << L{};
    }
}

// Takes a click apart. After the press the bar already reports the new current tab while the spy
// is still empty; the release then brings the signal, and the ids collected from the spy are
// compared as a list, so a second emission would fail too.
void TestVxTabBarInput::pressChoosesPressedTab()
{
    QFETCH(int, position);
    QFETCH(int, pressed);
    QFETCH(QString, releaseOn);
    QFETCH(int, disabled);
    QFETCH(int, currentAtPress);
    QFETCH(QList<int>, emitted);

    TestBar bar;
    bar.setTabPosition(VxTabBar::TabPosition(position));
    for (int i = 0; i < 3; ++i)
        bar.addTab(QStringLiteral("Tab %1").arg(i));
    // Rows without a disabled tab pass -1 here and count on the bar leaving all tabs as they are
    // for an id it does not have.
    bar.setTabEnabled(disabled, false);
    bar.resize(stripSize(bar.tabPosition(), 300, std::min(bar.sizeHint().width(), bar.sizeHint().height())));
    bar.show();
    // The first tab added becomes current by itself; the rows' expected values start from that.
    QCOMPARE(bar.currentTab(), 0);

    QSignalSpy spy(&bar, &VxTabBar::currentChanged);
    const QPoint at = tabCentre(bar, pressed);
    // Checks the aim before the press, so a wrong coordinate fails here and not as a wrong current
    // tab later.
    QCOMPARE(bar.tabByPos(at), pressed);
    press(&bar, at);
    QCOMPARE(bar.currentTab(), currentAtPress);
    QCOMPARE(spy.count(), 0);

    QPoint to = at;
    if (releaseOn == QLatin1String("tab 2"))
        to = tabCentre(bar, 2);
    else if (releaseOn == QLatin1String("tail"))
        to = stripPoint(bar, bar.tabLimit() - 3);
    // Three pixels before the end of the tab area, which is past the last of three short tabs on a
    // strip 300 long.
    release(&bar, to);
    QList<int> got;
    for (const QList<QVariant> &args : std::as_const(spy))
        got << args.at(0).toInt();
    QCOMPARE(got, emitted);
    // Links the signal to the state: the last id emitted is the current tab, and with no emission
    // the bar is still on tab 0.
    QCOMPARE(bar.currentTab(), emitted.isEmpty() ? 0 : emitted.last());
}

// Every point along a scrolled strip, where the current tab overlaps its
// neighbours: the tab before it wins its 2 px, the current tab wins those of the
// tab after it.
void TestVxTabBarInput::pressFindsTabUnderPen_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<int>>("chosen"); // made current in turn
    QTest::addColumn<int>("scrollBack");    // tabs scrolled back, or forward when negative

    const int close = VxTabBar::Icons | VxTabBar::CloseButton;
    using L = QList<int>;
    for (VxTabBar::TabPosition pos : allPositions()) {
        const QByteArray p = " at " + QByteArray::number(pos);
        QTest::newRow("current between visible neighbours" + p) << int(pos) << close << L{ 5 } << 0;
        // Choosing 5 scrolls the strip forward, so going back to 3 leaves 3 as the first tab
        // drawn. Choosing 3 straight away would not test the same way of getting there.
        QTest::newRow("current drawn first" + p) << int(pos) << close << L{ 5, 3 } << 0;
        QTest::newRow("current cut off at the end" + p) << int(pos) << close << L{ 5 } << 1;
        // Scrolls so far that the current tab is no longer drawn. The test then ends after
        // comparePlaces, as there is no overlap to probe.
        QTest::newRow("current before the strip" + p) << int(pos) << close << L{ 5 } << -3;
        QTest::newRow("flat" + p) << int(pos) << (close | VxTabBar::Flat) << L{ 5 } << 0;
        // Tab 9 has no tab after it, so the check of the far edge is skipped for it.
        QTest::newRow("last current" + p) << int(pos) << close << L{ 9 } << 0;
    }
}

void TestVxTabBarInput::pressFindsTabUnderPen()
{
    QFETCH(int, position);
    QFETCH(int, style);
    QFETCH(QList<int>, chosen);
    QFETCH(int, scrollBack);

    TestBar bar;
    bar.setTabPosition(VxTabBar::TabPosition(position));
    fillScrolledBar(bar, chosen.first());
    // fillScrolledBar sets its own style and sizes the bar by it, so the row's style goes in
    // afterwards and the chosen tabs are set again under that style.
    bar.setViewStyle(style);
    for (int id : chosen)
        bar.setCurrentTab(id);
    // At most one of the two loops runs: a scrollBack of 1 gives one scrollRight, -3 gives three
    // scrollLeft, and 0 gives neither.
    for (int i = 0; i < scrollBack; ++i)
        bar.scrollRight();
    for (int i = 0; i > scrollBack; --i)
        bar.scrollLeft();
    comparePlaces(bar);

    const int current = bar.currentTab();
    const QRect rect = bar.tabRect(current);
    // An empty rectangle means that the tab is not drawn.
    if (rect.isEmpty())
        return;
    // The rows end on tab 9, 5 or 3, so there is a tab before the current one, though it may be
    // scrolled out of sight.
    const int prev = bar.prevTab(current, false);
    if (!bar.tabRect(prev).isEmpty()) {
        // With the current tab starting at x = 100, pixel 100 lies in the shared 2 px and belongs
        // to the tab before it, while 102 is the first pixel past them and belongs to the current
        // tab.
        QCOMPARE(bar.tabByPos(stripPoint(bar, rect.left())), prev);
        QCOMPARE(bar.tabByPos(stripPoint(bar, rect.left() + 2)), current);
    }
    const int next = bar.nextTab(current, false);
    // QRect::right() is the last pixel inside the rectangle. If the tab runs past the tab area
    // that pixel is not drawn, so there is nothing to press on.
    if (next != -1 && rect.right() < bar.tabLimit())
        QCOMPARE(bar.tabByPos(stripPoint(bar, rect.right())), current);
}

// The narrow margin before the first drawn tab counts as the hidden tab in front of it. A click
// there chooses that tab and scrolls by one, so that it becomes the first visible.
void TestVxTabBarInput::marginPressReachesHiddenTab()
{
    for (VxTabBar::TabPosition pos : allPositions()) {
        TestBar bar;
        bar.setTabPosition(pos);
        fillScrolledBar(bar);
        const int first = bar.firstVisible();
        // Without a hidden tab first - 1 would be -1, which is also the answer for no tab, and the
        // next comparison could pass without proving anything.
        QVERIFY(first > 0);
        const QPoint margin = stripPoint(bar, 1);
        QCOMPARE(bar.tabByPos(margin), first - 1);
        QSignalSpy spy(&bar, &VxTabBar::currentChanged);
        press(&bar, margin);
        release(&bar, margin);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(bar.currentTab(), first - 1);
        QCOMPARE(bar.firstVisible(), first - 1);
    }
}

void TestVxTabBarInput::arrowsRepeat()
{
    for (VxTabBar::TabPosition pos : allPositions()) {
        TestBar bar;
        bar.setTabPosition(pos);
        fillScrolledBar(bar);
        // The repeat timer is reached as a child object of the bar, looked up by type and without
        // a name.
        auto *timer = bar.findChild<QTimer *>();
        QVERIFY(timer);
        // Where the button area begins along the strip; the x offsets of the buttons below count
        // from here.
        const int b0 = bar.rw() - bar.buttonsWidth();
        const Buttons buttons(bar.fontMetrics().height(), true);
        // The first row of the arrow's box across the strip. For a strip 31 thick this is (31 -
        // 11) / 2 + 2 = 12, and adding buttons.u lands inside the box, which is 3 * u rows high.
        const int y0 = (bar.rh() - 11) / 2 + 2;
        const auto button = [&](int x) { return stripToWidget(pos, bar.rh(), b0 + x, y0 + buttons.u); };
        // The right arrow's box starts at aw + 15, so this is two pixels into it. The later shift
        // by QPoint(1, 0) goes along the strip at Top and Bottom but across it at Left and Right,
        // and the point has to stay on the arrow both ways.
        const QPoint right = button(buttons.aw + 17);
        const QPoint left = button(12);
        const int first = bar.firstVisible();

        press(&bar, right);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 250);
        QVERIFY(!timer->isSingleShot());
        // The timer's step is called by hand, so the test need not wait for real time. The first
        // step gives first + 1, which shows that the press alone had not scrolled yet.
        bar.breakTimeout();
        QCOMPARE(bar.firstVisible(), first + 1);
        bar.breakTimeout();
        QCOMPARE(bar.firstVisible(), first + 2);

        // Movement over an arrow restarts the repeat at the slower rate.
        move(&bar, right + QPoint(1, 0));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
        // Sliding onto the other arrow scrolls the other way.
        move(&bar, left);
        QCOMPARE(timer->interval(), 500);
        bar.breakTimeout();
        // Two steps forward and one back: from first + 2 to first + 1.
        QCOMPARE(bar.firstVisible(), first + 1);

        // Scrolling stops at the start by itself; the timer runs on.
        for (int i = 0; i < 10; ++i)
            bar.breakTimeout();
        // Ten steps are more than can be needed from here, so the surplus ones check that the
        // position never drops below the first tab.
        QCOMPARE(bar.firstVisible(), 0);
        QVERIFY(timer->isActive());

        // Off the arrows the repeat stops, and the release scrolls nothing.
        move(&bar, tabCentre(bar, 0));
        QVERIFY(!timer->isActive());
        bar.breakTimeout();
        release(&bar, tabCentre(bar, 0));
        QCOMPARE(bar.firstVisible(), 0);
        QCOMPARE(bar.currentTab(), 5); // the press was not on a tab
    }
}

// A short click on an arrow, with no timer step in between: the release itself does the one scroll
// and stops the timer. No position is set on this bar, so strip points serve directly as widget
// points.
void TestVxTabBarInput::arrowReleaseScrollsOnce()
{
    TestBar bar;
    fillScrolledBar(bar);
    const int b0 = bar.rw() - bar.buttonsWidth();
    const Buttons buttons(bar.fontMetrics().height(), true);
    const int y0 = (bar.rh() - 11) / 2 + 2;
    const int first = bar.firstVisible();
    auto *timer = bar.findChild<QTimer *>();

    const QPoint right(b0 + buttons.aw + 17, y0 + buttons.u);
    press(&bar, right);
    release(&bar, right);
    QVERIFY(!timer->isActive());
    QCOMPARE(bar.firstVisible(), first + 1);

    const QPoint left(b0 + 12, y0 + buttons.u);
    press(&bar, left);
    release(&bar, left);
    QCOMPARE(bar.firstVisible(), first);

    // An arrow with nothing hidden on its side is not a button.
    bar.setCurrentTab(0);
    // With tab 0 current the strip is at its start, so the same point that scrolled back a moment
    // ago must now neither start the timer nor scroll.
    press(&bar, left);
    QVERIFY(!timer->isActive());
    release(&bar, left);
    QCOMPARE(bar.firstVisible(), 0);
}

// Across the strip the button area is turned with the strip (mirrored at Bottom
// and Right), so the rows just inside the drawn arrow's box must hold it and
// the rows just outside must not, whatever the font makes of the box.
void TestVxTabBarInput::buttonsHitWhereDrawn_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("edge"); // -1 row above the box, 0 its first row, 1 its last, 2 row below
    QTest::addColumn<bool>("held");
    for (VxTabBar::TabPosition pos : allPositions()) {
        // The box's height comes from the font, so several sizes are tried. With four edges and
        // four positions this makes 48 rows.
        for (int pixelSize : { 12, 16, 20 }) {
            const auto row = [&](const char *name, int edge, bool held) {
                QTest::addRow("%s, %d px, position %d", name, pixelSize, int(pos))
                        << int(pos) << pixelSize << edge << held;
            };
            row("first row", 0, true);
            row("last row", 1, true);
            row("row above", -1, false);
            row("row below", 2, false);
        }
    }
}

// Presses the middle of the right arrow's columns at one chosen row. A running repeat timer tells
// that the arrow took the press, and the scroll on release must agree with it.
void TestVxTabBarInput::buttonsHitWhereDrawn()
{
    QFETCH(int, position);
    QFETCH(int, pixelSize);
    QFETCH(int, edge);
    QFETCH(bool, held);
    const auto pos = VxTabBar::TabPosition(position);

    TestBar bar;
    QFont font = bar.font();
    font.setPixelSize(pixelSize);
    // The font goes in before the bar is filled, because tab widths, bar size and button box are
    // all measured from it.
    bar.setFont(font);
    bar.setTabPosition(pos);
    fillScrolledBar(bar);
    const int first = bar.firstVisible();
    const Buttons buttons(QFontMetrics(font).height(), true);
    const int ph = bar.rh();
    const int y0 = (ph - 11) / 2 + 2;
    // With y0 = 12 and u = 4 the box covers rows 12 to 23, so the four edges give rows 11, 12, 23
    // and 24.
    const int y = edge == -1 ? y0 - 1
            : edge == 0      ? y0
            : edge == 1      ? y0 + 3 * buttons.u - 1
                             : y0 + 3 * buttons.u;
    // A row outside the bar would miss the arrow for the wrong reason, and the rows that expect no
    // hit would pass without testing anything.
    QVERIFY(y >= 0 && y < ph);
    // The middle of the right arrow along the strip.
    const int x = bar.rw() - bar.buttonsWidth() + buttons.aw + 15 + buttons.aw / 2;
    const QPoint at = stripToWidget(pos, ph, x, y);

    press(&bar, at);
    QCOMPARE(bar.findChild<QTimer *>()->isActive(), held);
    release(&bar, at);
    QCOMPARE(bar.firstVisible(), held ? first + 1 : first);
}

// The bar only asks for the close: closeTab carries the current tab's id, and the tab stays until
// the owner removes it.
void TestVxTabBarInput::closeButton()
{
    TestBar bar;
    fillScrolledBar(bar);
    const int b0 = bar.rw() - bar.buttonsWidth();
    const Buttons buttons(bar.fontMetrics().height(), true);
    const int y0 = (bar.rh() - 11) / 2 + 2;
    const QPoint cross(b0 + 2 * buttons.aw + 22, y0 + buttons.u);
    // The button area belongs to no tab, even where a cut-off tab would run on beneath it.
    QCOMPARE(bar.tabByPos(cross), -1);

    QSignalSpy close(&bar, &VxTabBar::closeTab);
    QSignalSpy current(&bar, &VxTabBar::currentChanged);
    press(&bar, cross);
    release(&bar, cross);
    QCOMPARE(close.count(), 1);
    QCOMPARE(close.at(0).at(0).toInt(), 5);
    QCOMPARE(bar.count(), 10); // the owner decides
    QCOMPARE(current.count(), 0);

    // Leaving the cross before the release cancels it; sliding onto it arms it.
    press(&bar, cross);
    // The pen is let go over a tab, yet no close follows: what counts is where the pen is at the
    // release, not where it was pressed.
    move(&bar, tabCentre(bar, bar.firstVisible()));
    release(&bar, tabCentre(bar, bar.firstVisible()));
    QCOMPARE(close.count(), 1);
    // This press starts on the left arrow and slides over, so the cross needs no press of its own.
    press(&bar, QPoint(b0 + 12, y0 + buttons.u));
    move(&bar, cross);
    release(&bar, cross);
    QCOMPARE(close.count(), 2);

    // Without the flag there is no close button.
    bar.setViewStyle(VxTabBar::Icons);
    // The end of the bar, where the buttons would otherwise stand.
    const QPoint end(bar.width() - 2, y0 + buttons.u);
    press(&bar, end);
    release(&bar, end);
    QCOMPARE(close.count(), 2);
}

// Unlike the left button, the right button chooses its tab and emits currentChanged at the press.
// The release then adds tabRightButtonPressed with the id and the global point, but no second
// currentChanged.
void TestVxTabBarInput::rightButton()
{
    TestBar bar;
    for (int i = 0; i < 3; ++i)
        bar.addTab(QStringLiteral("Tab %1").arg(i));
    bar.resize(300, bar.sizeHint().height());
    bar.show();
    QSignalSpy current(&bar, &VxTabBar::currentChanged);
    QSignalSpy right(&bar, &VxTabBar::tabRightButtonPressed);

    const QPoint at = tabCentre(bar, 2);
    press(&bar, at, Qt::RightButton);
    QCOMPARE(bar.currentTab(), 2); // at once, with its signal
    QCOMPARE(current.count(), 1);
    // Right-button moves do nothing, not even outside the bar.
    DragLog log(&bar);
    // With the left button this move would start dragging the tab out of the bar.
    move(&bar, QPoint(-20, -20), Qt::RightButton);
    QVERIFY(log.entries.isEmpty());
    release(&bar, at, Qt::RightButton);
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.at(0).at(0).toInt(), 2);
    QCOMPARE(right.at(0).at(1).toPoint(), bar.mapToGlobal(at));
    QCOMPARE(current.count(), 1);

    // Off every tab the id is -1 and nothing becomes current.
    const QPoint off(bar.width() - 2, bar.height() / 2);
    press(&bar, off, Qt::RightButton);
    release(&bar, off, Qt::RightButton);
    QCOMPARE(right.count(), 2);
    QCOMPARE(right.at(1).at(0).toInt(), -1);
    QCOMPARE(right.at(1).at(1).toPoint(), bar.mapToGlobal(off));
    QCOMPARE(bar.currentTab(), 2);
}

// Press a tab and move the pen to a fraction of another tab's length.
void TestVxTabBarInput::reorder_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("target");
    QTest::addColumn<double>("along"); // 0 = start of the target, 1 = its end
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<int>>("moved"); // changeTabsOrder's arguments, or none

    const QStringList equal{ "Tab 0", "Tab 1", "Tab 2", "Tab 3" };
    const QStringList narrowWide{ "a", "A much wider tab", "b" };
    using L = QList<int>;
    // The arguments of changeTabsOrder are the id of the dragged tab and the id of the tab it was
    // dropped onto, not indexes.
    QTest::newRow("equal neighbours swap forward") << equal << 1 << 2 << 0.5 << L{ 0, 2, 1, 3 } << L{ 1, 2 };
    QTest::newRow("equal neighbours swap back") << equal << 2 << 1 << 0.5 << L{ 0, 2, 1, 3 } << L{ 2, 1 };
    // One jump of the pen over two tabs gives one signal with the final target, not one for each
    // tab passed.
    QTest::newRow("over two tabs at once") << equal << 0 << 2 << 0.9 << L{ 1, 2, 0, 3 } << L{ 0, 2 };
    // A swap happens only if the dragged tab ends up under the pen. Take widths 30 and 130: the
    // wide tab covers 30 to 159 and the pen is at 30 + 12 = 42. After a swap the narrow tab would
    // cover 130 to 159, away from the pen, and the next move would want to swap back.
    QTest::newRow("narrow just onto a wide tab stays")
            << narrowWide << 0 << 1 << 0.1 << L{ 0, 1, 2 } << L{};
    // With the same widths the pen is at 30 + 125 = 155, which is inside the 130 to 159 that the
    // narrow tab takes after the swap.
    QTest::newRow("narrow at the far end of a wide tab moves")
            << narrowWide << 0 << 1 << 0.97 << L{ 1, 0, 2 } << L{ 0, 1 };
    // Going back, the dragged tab takes over the wide tab's start, so the pen has to be near that
    // start: at 30 + 3 = 33, within the 30 to 59 it will cover.
    QTest::newRow("narrow back onto a wide tab's start moves")
            << narrowWide << 2 << 1 << 0.03 << L{ 0, 2, 1 } << L{ 2, 1 };
}

void TestVxTabBarInput::reorder()
{
    QFETCH(QStringList, labels);
    QFETCH(int, pressed);
    QFETCH(int, target);
    QFETCH(double, along);
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, moved);

    TestBar bar;
    for (const QString &label : labels)
        bar.addTab(label);
    bar.resize(400, bar.sizeHint().height());
    bar.show();
    QSignalSpy spy(&bar, &VxTabBar::changeTabsOrder);
    QSignalSpy current(&bar, &VxTabBar::currentChanged);

    press(&bar, tabCentre(bar, pressed));
    // Read after the press, because the pressed tab becomes current and that can shift the places
    // of the others.
    const QRect r = bar.tabRect(target);
    // Multiplying by width - 1 keeps the point inside the tab even for a fraction of 1.
    const QPoint to = stripPoint(bar, r.x() + int(along * (r.width() - 1)));
    QCOMPARE(bar.tabByPos(to), target);
    move(&bar, to);
    QCOMPARE(bar.order(), order);
    QCOMPARE(spy.count(), moved.isEmpty() ? 0 : 1);
    if (!moved.isEmpty()) {
        QCOMPARE(spy.at(0).at(0).toInt(), moved.at(0));
        QCOMPARE(spy.at(0).at(1).toInt(), moved.at(1));
        QCOMPARE(bar.tabByPos(to), pressed); // the pen stays on the moved tab
    }
    // Moving again over the same place changes nothing more.
    move(&bar, to);
    QCOMPARE(bar.order(), order);
    release(&bar, to);
    QCOMPARE(bar.currentTab(), pressed);
    // Reordering does not use up the click: the release still announces the pressed tab, once.
    QCOMPARE(current.count(), 1);
}

// Dragging the first visible tab forward keeps the strip starting where it was.
void TestVxTabBarInput::reorderScrolledFirstVisible()
{
    TestBar bar;
    fillScrolledBar(bar);
    const int first = bar.firstVisible();
    const int x0 = bar.tabRect(first).x();
    press(&bar, tabCentre(bar, first));
    move(&bar, tabCentre(bar, first + 1));
    // If first is 3, the order becomes 0, 1, 2, 4, 3 and so on, which puts tab 3 at index 4.
    QCOMPARE(bar.order().indexOf(first), first + 1);
    // firstVisible is an id, not an index: tab 4 now stands at index 3 and is drawn where tab 3
    // was.
    QCOMPARE(bar.firstVisible(), first + 1);
    QCOMPARE(bar.tabRect(first + 1).x(), x0);
    release(&bar, tabCentre(bar, first));
}

// Pen sequences: "press tab N", "press arrow", "press tail", "out", "in",
// "release out", "release in"; a disabled tab 1.
void TestVxTabBarInput::dragOut_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("log");
    // How many times currentChanged is emitted over the whole sequence.
    QTest::addColumn<int>("currentSignals");

    // The first move outside starts the drag, later ones continue it, and coming back in cancels
    // it. Without a release no tab is announced.
    QTest::newRow("out and back") << QStringList{ "press tab 2", "out", "out", "out", "in" }
                                  << QStringList{ "start 2", "continue", "continue", "cancel" } << 0;
    QTest::newRow("out and released outside")
            << QStringList{ "press tab 2", "out", "release out" }
            << QStringList{ "start 2", "finish" } << 0;
    // A cancelled drag can begin again under the same press, and it then starts over with the same
    // id.
    QTest::newRow("back, out again, released outside")
            << QStringList{ "press tab 2", "out", "in", "out", "out", "release out" }
            << QStringList{ "start 2", "cancel", "start 2", "continue", "finish" } << 0;
    // Once back inside, the release is an ordinary click again and announces the pressed tab.
    QTest::newRow("back and released inside")
            << QStringList{ "press tab 2", "out", "in", "release in" }
            << QStringList{ "start 2", "cancel" } << 1;
    // A press that hit no enabled tab can still be dragged out; the start then carries -1 for the
    // owner to handle.
    QTest::newRow("from an arrow") << QStringList{ "press arrow", "out", "out", "release out" }
                                   << QStringList{ "start -1", "continue", "finish" } << 0;
    QTest::newRow("from the empty strip") << QStringList{ "press tail", "out", "release out" }
                                          << QStringList{ "start -1", "finish" } << 0;
    QTest::newRow("from a disabled tab") << QStringList{ "press tab 1", "out", "release out" }
                                         << QStringList{ "start -1", "finish" } << 0;
    QTest::newRow("a new press starts afresh")
            << QStringList{ "press tab 2", "out", "release out", "press tab 3", "out" }
            << QStringList{ "start 2", "finish", "start 3" } << 0;
}

void TestVxTabBarInput::dragOut()
{
    QFETCH(QStringList, events);
    QFETCH(QStringList, log);
    QFETCH(int, currentSignals);

    TestBar bar;
    bar.setViewStyle(VxTabBar::Icons | VxTabBar::CloseButton);
    for (int i = 0; i < 4; ++i)
        bar.addTab(QStringLiteral("Tab %1").arg(i));
    bar.setTabEnabled(1, false);
    bar.resize(300, bar.sizeHint().height());
    bar.show();
    DragLog drag(&bar);
    QSignalSpy current(&bar, &VxTabBar::currentChanged);

    // These are compared with the positions the log copied from the events, so a signal that
    // passed on an older event would be noticed.
    QList<QPoint> sent; // the positions of the moves and releases that should be reported
    QPoint last;
    int outside = 0;
    for (const QString &event : events) {
        if (event.startsWith(QLatin1String("press tab"))) {
            // Splitting "press tab 2" at the spaces leaves the id as section 2.
            last = tabCentre(bar, event.section(QLatin1Char(' '), 2).toInt());
            press(&bar, last);
        } else if (event == QLatin1String("press arrow")) {
            last = QPoint(bar.width() - bar.buttonsWidth() + 12, bar.height() / 2);
            press(&bar, last);
        } else if (event == QLatin1String("press tail")) {
            last = QPoint(bar.tabLimit() - 3, bar.height() / 2);
            press(&bar, last);
        } else if (event == QLatin1String("out")) {
            // Each move goes to a new point, x = 40, 47, 54 and so on, so that one event's
            // position can be told from another's.
            last = QPoint(40 + 7 * outside++, bar.height() + 30);
            move(&bar, last);
            sent << last;
        } else if (event == QLatin1String("in")) {
            last = QPoint(bar.width() / 2, bar.height() / 2);
            move(&bar, last);
            sent << last;
        } else if (event == QLatin1String("release out")) {
            release(&bar, last);
            sent << last;
        } else {
            // Takes "release in" and whatever matches no branch above. The point is not recorded
            // because a release inside the bar emits no drag signal.
            release(&bar, last);
        }
    }
    QCOMPARE(drag.entries, log);
    // Each signal carried the event being handled.
    for (int i = 0; i < drag.positions.size(); ++i)
        QVERIFY(sent.contains(drag.positions.at(i)));
    // The sequences reach their first drag signal at the first point sent, so here the exact
    // position is known.
    QCOMPARE(drag.positions.first(), sent.first());
    QCOMPARE(current.count(), currentSignals);
}

// A tab pressed and then dragged out, or left for the close button, is shown as
// current without a signal. Unless the owner acts on the drop or the close, the
// bar ends on the tab it had announced; what the owner does is kept.
void TestVxTabBarInput::unchosenPressKeepsCurrent_data()
{
    QTest::addColumn<QString>("gesture"); // "drop" or "close"
    QTest::addColumn<QString>("owner");   // what the receiver of the drop or close does
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("emitted");

    using L = QList<int>;
    // Both gestures must end alike, so the same five owner reactions are run for each, ten rows in
    // all.
    for (const char *gesture : { "drop", "close" }) {
        const auto row = [gesture](const char *name, const char *owner, int current, const L &emitted) {
            QTest::addRow("%s, %s", gesture, name) << gesture << owner << current << emitted;
        };
        // Back on tab 0 without a signal: the owner never heard of tab 2 as current, so there is
        // nothing to take back.
        row("ignored", "nothing", 0, L{});
        // With the pressed tab gone the bar does not return to tab 0 but moves to the neighbour,
        // tab 1, and announces it.
        row("owner removes the pressed tab", "remove 2", 1, L{ 1 });
        row("owner chooses the pressed tab", "choose 2", 2, L{ 2 });
        row("owner chooses another tab", "choose 3", 3, L{ 3 });
        // The tab to go back to no longer exists, so the pressed tab stays current and now has to
        // be announced.
        row("owner removes the former current tab", "remove 0", 2, L{ 2 });
    }
}

void TestVxTabBarInput::unchosenPressKeepsCurrent()
{
    QFETCH(QString, gesture);
    QFETCH(QString, owner);
    QFETCH(int, current);
    QFETCH(QList<int>, emitted);

    TestBar bar;
    bar.setViewStyle(VxTabBar::Icons | VxTabBar::CloseButton);
    for (int i = 0; i < 4; ++i)
        bar.addTab(QStringLiteral("Tab %1").arg(i));
    bar.resize(300, bar.sizeHint().height());
    bar.show();
    QCOMPARE(bar.currentTab(), 0);

    // Plays the owner, acting while the bar is still emitting. It takes no arguments and so fits
    // both signals; "nothing" matches neither branch.
    const auto act = [&] {
        const int id = owner.section(QLatin1Char(' '), 1).toInt();
        if (owner.startsWith(QLatin1String("remove")))
            bar.removeTab(id);
        else if (owner.startsWith(QLatin1String("choose")))
            bar.setCurrentTab(id);
    };
    connect(&bar, &VxTabBar::finishTabDrag, this, act);
    connect(&bar, &VxTabBar::closeTab, this, act);
    QSignalSpy spy(&bar, &VxTabBar::currentChanged);
    QSignalSpy close(&bar, &VxTabBar::closeTab);

    press(&bar, tabCentre(bar, 2));
    QCOMPARE(bar.currentTab(), 2);
    // For a drop the pen ends below the bar; for a close it is replaced by a point on the cross,
    // counted from the bar's end.
    QPoint end(40, bar.height() + 30);
    if (gesture == QLatin1String("close")) {
        const Buttons buttons(bar.fontMetrics().height(), true);
        end = QPoint(bar.width() - buttons.width + 2 * buttons.aw + 22,
                     (bar.height() - 11) / 2 + 2 + buttons.u);
    }
    move(&bar, end);
    release(&bar, end);
    if (gesture == QLatin1String("close")) {
        QCOMPARE(close.count(), 1);
        QCOMPARE(close.at(0).at(0).toInt(), 2); // the tab shown as current
    }

    QCOMPARE(bar.currentTab(), current);
    // The whole list is compared, so an extra signal for the tab shown during the press would fail
    // even if the bar ended on the right tab.
    QList<int> got;
    for (const QList<QVariant> &args : std::as_const(spy))
        got << args.at(0).toInt();
    QCOMPARE(got, emitted);
    // A pressed tab that stays is measured as a tab that is not current again.
    if (current != 2 && bar.tab(2))
        QCOMPARE(bar.tab(2)->width, bar.fontMetrics().horizontalAdvance(QStringLiteral("Tab 2")) + 20);
}

// Whatever the press was on, a drag out of the bar whose drop nobody takes
// leaves the bar drawn as before the press: no tab chosen, no button held.
void TestVxTabBarInput::ignoredDropLeavesBarAsItWas_data()
{
    QTest::addColumn<QString>("pressOn");
    QTest::newRow("a tab") << "tab";
    QTest::newRow("the margin") << "margin";
    QTest::newRow("the left arrow") << "left";
    QTest::newRow("the right arrow") << "right";
    QTest::newRow("the close button") << "close";
}

void TestVxTabBarInput::ignoredDropLeavesBarAsItWas()
{
    QFETCH(QString, pressOn);
    TestBar bar;
    fillScrolledBar(bar);
    // Comparing pictures also catches what the getters do not tell: a leftover pressed look, a
    // shifted tab or a scrolled strip.
    const QImage before = bar.grab().toImage();
    const int current = bar.currentTab();

    const Buttons buttons(bar.fontMetrics().height(), true);
    const int b0 = bar.rw() - bar.buttonsWidth();
    const int y = (bar.rh() - 11) / 2 + 2 + buttons.u;
    // This point on the margin stands unless a branch below replaces it, so "margin" needs no
    // branch.
    QPoint at = stripPoint(bar, 1);
    if (pressOn == QLatin1String("tab"))
        at = tabCentre(bar, bar.firstVisible());
    else if (pressOn == QLatin1String("left"))
        at = QPoint(b0 + 12, y);
    else if (pressOn == QLatin1String("right"))
        at = QPoint(b0 + buttons.aw + 17, y);
    else if (pressOn == QLatin1String("close"))
        at = QPoint(b0 + 2 * buttons.aw + 22, y);
    QSignalSpy spy(&bar, &VxTabBar::currentChanged);
    press(&bar, at);
    // Without this check a press that missed its target would leave the picture unchanged, and the
    // last comparison would pass for nothing.
    QVERIFY(bar.grab().toImage() != before); // the press shows
    const QPoint out(20, bar.height() + 30);
    move(&bar, out);
    release(&bar, out);

    QCOMPARE(bar.currentTab(), current);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(bar.grab().toImage(), before);
}

void TestVxTabBarInput::keys_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("accepted");

    using L = QList<int>;
    // All four arrow keys work at each position: Right and Down go forward, Left and Up go back,
    // whichever way the strip runs.
    for (VxTabBar::TabPosition pos : allPositions()) {
        const QByteArray p = " at " + QByteArray::number(pos);
        QTest::newRow("right" + p) << int(pos) << L{} << 1 << int(Qt::Key_Right) << 2 << true;
        QTest::newRow("down" + p) << int(pos) << L{} << 1 << int(Qt::Key_Down) << 2 << true;
        QTest::newRow("left" + p) << int(pos) << L{} << 1 << int(Qt::Key_Left) << 0 << true;
        QTest::newRow("up" + p) << int(pos) << L{} << 1 << int(Qt::Key_Up) << 0 << true;
        QTest::newRow("right skips disabled" + p) << int(pos) << L{ 2 } << 1 << int(Qt::Key_Right) << 3 << true;
        QTest::newRow("up skips disabled" + p) << int(pos) << L{ 2 } << 3 << int(Qt::Key_Up) << 1 << true;
        QTest::newRow("home to first enabled" + p) << int(pos) << L{ 0 } << 3 << int(Qt::Key_Home) << 1 << true;
        QTest::newRow("end to last enabled" + p) << int(pos) << L{ 3 } << 0 << int(Qt::Key_End) << 2 << true;
        // At the end the key is still taken, though the tab stays and no signal is sent; it is not
        // passed on to the parent.
        QTest::newRow("right at the end" + p) << int(pos) << L{} << 3 << int(Qt::Key_Right) << 3 << true;
        QTest::newRow("other keys pass on" + p) << int(pos) << L{} << 1 << int(Qt::Key_A) << 1 << false;
    }
}

void TestVxTabBarInput::keys()
{
    QFETCH(int, position);
    QFETCH(QList<int>, disabled);
    QFETCH(int, current);
    QFETCH(int, key);
    QFETCH(int, expected);
    QFETCH(bool, accepted);

    TestBar bar;
    bar.setTabPosition(VxTabBar::TabPosition(position));
    for (int i = 0; i < 4; ++i)
        bar.addTab(QStringLiteral("Tab %1").arg(i));
    for (int id : disabled)
        bar.setTabEnabled(id, false);
    // This bar is never shown, so it is polished by hand to have its final style and font.
    bar.ensurePolished();
    // Set before the spy exists, so that this choice is not counted.
    bar.setCurrentTab(current);
    QSignalSpy spy(&bar, &VxTabBar::currentChanged);

    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    // A new QKeyEvent starts out accepted. Clearing the flag first means that finding it set
    // afterwards shows the bar took the key.
    event.setAccepted(false);
    // Sent straight to the bar, so neither focus nor an active window is needed.
    QApplication::sendEvent(&bar, &event);
    QCOMPARE(event.isAccepted(), accepted);
    QCOMPARE(bar.currentTab(), expected);
    QCOMPARE(spy.count(), expected == current ? 0 : 1);
}

void TestVxTabBarInput::mnemonics()
{
    QWidget window;
    // The window is the parent and deletes the bar.
    auto *bar = new TestBar(&window);
    bar->addTab(QStringLiteral("&Alpha"));
    bar->addTab(QStringLiteral("&Beta"));
    const int gamma = bar->addTab(QStringLiteral("Ga&mma"));
    bar->addTab(QStringLiteral("&Delta"));
    bar->setTabEnabled(gamma, false);
    bar->resize(300, bar->sizeHint().height());
    window.resize(300, 60);
    window.show();
    // Qt delivers shortcuts to the active window, so the key clicks would do nothing before this.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy spy(bar, &VxTabBar::currentChanged);

    QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
    QCOMPARE(bar->currentTab(), 1);
    // A disabled tab is chosen by its mnemonic too.
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    QCOMPARE(bar->currentTab(), gamma);
    QCOMPARE(spy.count(), 2);

    // A new label brings a new mnemonic and drops the old one.
    bar->setTabTitle(0, QStringLiteral("&Omega"));
    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    // Tab 2 being still current shows that Alt+A no longer leads to tab 0, which had that mnemonic
    // as "Alpha".
    QCOMPARE(bar->currentTab(), gamma);
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(bar->currentTab(), 0);

    // Two tabs with one mnemonic: either is chosen, never nothing.
    bar->setTabTitle(3, QStringLiteral("&Bravo"));
    // Starts from tab 0, which has neither of the two labels, so a key that chose nothing would be
    // noticed.
    bar->setCurrentTab(0);
    QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
    QVERIFY(bar->currentTab() == 1 || bar->currentTab() == 3);

    // A removed tab's mnemonic goes with it.
    bar->removeTab(gamma);
    // Again from a known tab, so that a choice made by the old mnemonic would show.
    bar->setCurrentTab(0);
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    QCOMPARE(bar->currentTab(), 0);
}

VXM_TEST_MAIN(TestVxTabBarInput)
#include "tst_vxtabbarinput.moc"
