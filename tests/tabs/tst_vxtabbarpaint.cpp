// The tab bar's painting: pixels of the margin, the tabs, the torn edges and the
// button area, sampled in strip coordinates and turned for each position, so
// that a wrong turn or an edge drawn on the wrong side shows.

#include "tabtestutil.h"

#include <vxmtest.h>

#include <QtTest/qtest.h>

namespace {

// Distinct colours for every role, and other edges for the disabled group.
QPalette testPalette()
{
    QPalette pal;
    const auto set = [&pal](QPalette::ColorRole role, const QColor &c) { pal.setColor(role, c); };
    set(QPalette::Window, QColor(200, 180, 160));
    set(QPalette::Light, QColor(250, 250, 210));
    set(QPalette::Midlight, QColor(225, 205, 185));
    set(QPalette::Mid, QColor(140, 120, 100));
    set(QPalette::Dark, QColor(80, 60, 40));
    set(QPalette::WindowText, QColor(0, 0, 160));
    pal.setColor(QPalette::Disabled, QPalette::Light, QColor(240, 200, 240));
    pal.setColor(QPalette::Disabled, QPalette::Dark, QColor(100, 0, 100));
    return pal;
}

QRgb rgb(const QColor &c)
{
    return c.rgb();
}

} // namespace

class TestVxTabBarPaint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabsAndPlainEdges_data();
    void tabsAndPlainEdges();
    void scrolledEdgesAndArrows_data();
    void scrolledEdgesAndArrows();
    void flatSeparators_data();
    void flatSeparators();
    void focusOutlineOnlyWithFocus();
    void gripMirroredAtBottom_data();
    void gripMirroredAtBottom();
    void everyPixelPainted_data();
    void everyPixelPainted();

private:
    static void positions();
};

void TestVxTabBarPaint::positions()
{
    QTest::addColumn<int>("position");
    QTest::newRow("top") << int(VxTabBar::Top);
    QTest::newRow("bottom") << int(VxTabBar::Bottom);
    QTest::newRow("left") << int(VxTabBar::Left);
    QTest::newRow("right") << int(VxTabBar::Right);
}

// Where the pages meet the strip the edge is light at Top and Left, dark at
// Bottom and Right; the tab's own edges are light at its start and dark at its end.
static QColor baseline(const QPalette &pal, VxTabBar::TabPosition pos,
                       QPalette::ColorGroup group = QPalette::Inactive)
{
    const bool light = pos == VxTabBar::Top || pos == VxTabBar::Left;
    return pal.color(group, light ? QPalette::Light : QPalette::Dark);
}

void TestVxTabBarPaint::tabsAndPlainEdges_data()
{
    positions();
}

void TestVxTabBarPaint::tabsAndPlainEdges()
{
    QFETCH(int, position);
    const auto pos = VxTabBar::TabPosition(position);
    const QPalette pal = testPalette();

    TestBar bar;
    bar.setPalette(pal);
    bar.setTabPosition(pos);
    const int current = bar.addTab(QStringLiteral("One"));
    const int other = bar.addTab(QStringLiteral("Two"));
    const int disabled = bar.addTab(QStringLiteral("Three"));
    bar.setTabEnabled(disabled, false);
    const int ph = bar.sizeHint().height() > bar.sizeHint().width() ? bar.sizeHint().width()
                                                                    : bar.sizeHint().height();
    bar.resize(stripSize(pos, 300, ph));
    bar.show();
    QCOMPARE(bar.currentTab(), current);
    const QImage image = bar.grab().toImage();
    const auto at = [&](int x, int y) { return image.pixel(stripToWidget(pos, ph, x, y)); };

    const QColor window = pal.color(QPalette::Window);
    const QColor top = (pos == VxTabBar::Top || pos == VxTabBar::Left) ? pal.color(QPalette::Light)
                                                                       : pal.color(QPalette::Dark);

    // The current tab rises to row 3, has light and dark sides and opens into the page.
    const QRect c = bar.tabRect(current);
    const int mid = c.x() + c.width() / 2;
    QCOMPARE(at(mid, 2), rgb(window));
    QCOMPARE(at(mid, 3), rgb(top));
    QCOMPARE(at(c.left(), ph / 2), rgb(pal.color(QPalette::Light)));
    QCOMPARE(at(c.right(), ph / 2), rgb(pal.color(QPalette::Dark)));
    QCOMPARE(at(mid, ph - 1), rgb(window));

    // Its neighbour starts 2 px later, 2 px lower, on the baseline.
    const QRect o = bar.tabRect(other);
    QCOMPARE(at(o.x() + o.width() / 2, 4), rgb(window));
    QCOMPARE(at(o.x() + o.width() / 2, 5), rgb(top));
    QCOMPARE(at(o.x() + o.width() / 2, ph - 1), rgb(baseline(pal, pos)));
    QCOMPARE(at(o.right(), ph / 2), rgb(pal.color(QPalette::Dark)));

    // A disabled tab takes the disabled colours.
    const QRect dis = bar.tabRect(disabled);
    QCOMPARE(at(dis.x() + dis.width() / 2, ph - 1),
             rgb(baseline(pal, pos, QPalette::Disabled)));

    // Everything fits and there is no close button: the 5 px before the buttons
    // and the button area are plain, with the baseline only.
    const int limit = bar.tabLimit();
    const int b0 = bar.rw() - bar.buttonsWidth();
    const Buttons buttons(bar.fontMetrics().height());
    const int y0 = (ph - 11) / 2 + 2;
    for (int x : { limit + 2, b0 + 3, b0 + 10 + 2 * buttons.u, b0 + buttons.aw + 16 }) {
        QCOMPARE(at(x, y0 + buttons.u), rgb(window));
        QCOMPARE(at(x, ph - 1), rgb(baseline(pal, pos)));
    }
    // The tail after the last tab, painted on the widget directly.
    QCOMPARE(at(dis.right() + 3, ph / 2), rgb(window));
    QCOMPARE(at(dis.right() + 3, ph - 1), rgb(baseline(pal, pos)));
}

void TestVxTabBarPaint::scrolledEdgesAndArrows_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("currentAtEnd");
    for (int pos : { VxTabBar::Top, VxTabBar::Bottom, VxTabBar::Left, VxTabBar::Right }) {
        for (bool enabled : { true, false }) {
            for (bool currentAtEnd : { false, true }) {
                QTest::addRow("position %d%s%s", pos, enabled ? "" : ", disabled bar",
                              currentAtEnd ? ", current tab cut" : "")
                        << pos << enabled << currentAtEnd;
            }
        }
    }
}

void TestVxTabBarPaint::scrolledEdgesAndArrows()
{
    QFETCH(int, position);
    QFETCH(bool, enabled);
    QFETCH(bool, currentAtEnd);
    const auto pos = VxTabBar::TabPosition(position);
    const QPalette pal = testPalette();
    const QPalette::ColorGroup group = enabled ? QPalette::Inactive : QPalette::Disabled;

    TestBar bar;
    bar.setPalette(pal);
    bar.setTabPosition(pos);
    bar.setViewStyle(VxTabBar::Icons | VxTabBar::CloseButton);
    for (int i = 0; i < 10; ++i)
        bar.addTab(QStringLiteral("Tab %1").arg(i));
    const int ph = std::min(bar.sizeHint().width(), bar.sizeHint().height());
    const int w = bar.tab(1)->width;
    bar.resize(stripSize(pos, 7 + 3 * w + w / 2 + bar.buttonsWidth() + 5, ph));
    bar.show();
    // Tabs cut off on both sides, the current tab not the first shown; scrolled
    // back by one, the current tab is the one cut at the end.
    bar.setCurrentTab(5);
    if (currentAtEnd)
        bar.scrollRight();
    QVERIFY(bar.firstVisible() > 0);
    QVERIFY(bar.firstVisible() != bar.currentTab());
    QVERIFY(bar.tabRect(bar.lastTab(false)).right() >= bar.tabLimit());
    bar.setEnabled(enabled);
    const QImage image = bar.grab().toImage();
    const auto at = [&](int x, int y) { return image.pixel(stripToWidget(pos, ph, x, y)); };
    const QColor top = baseline(pal, pos, group);

    // Leading margin, 7 px: a light wave, the torn tab's top and end, the baseline.
    QCOMPARE(at(1, 6), rgb(pal.color(group, QPalette::Light)));
    QCOMPARE(at(3, 5), rgb(top));
    QCOMPARE(at(6, 10), rgb(pal.color(group, QPalette::Dark)));
    QCOMPARE(at(3, ph - 1), rgb(baseline(pal, pos, group)));

    // Torn edge at the limit: a dark wave from row 5 after a tab that is not
    // current, from row 3 beside the current tab, whose face shows below it.
    const int limit = bar.tabLimit();
    const int waveTop = currentAtEnd ? 3 : 5;
    QCOMPARE(at(limit + 3, waveTop), rgb(pal.color(group, QPalette::Dark)));
    QCOMPARE(at(limit + 1, waveTop), rgb(top));
    QCOMPARE(at(limit + 1, waveTop - 1), rgb(pal.color(group, QPalette::Window)));
    QCOMPARE(at(limit + 1, ph - 1), rgb(currentAtEnd ? pal.color(group, QPalette::Window)
                                                     : baseline(pal, pos, group)));

    // Button area with its cut corner, both arrows and the close cross.
    const int b0 = bar.rw() - bar.buttonsWidth();
    const Buttons buttons(bar.fontMetrics().height(), true);
    const int u = buttons.u;
    const int y0 = (ph - 11) / 2 + 2;
    QCOMPARE(at(b0 + 1, 3), rgb(pal.color(group, QPalette::Window)));
    QCOMPARE(at(b0 + 3, ph / 2), rgb(pal.color(group, QPalette::Light)));
    QCOMPARE(at(b0 + bar.buttonsWidth() - 1, ph / 2), rgb(pal.color(group, QPalette::Dark)));
    const QColor arrow = enabled ? pal.color(group, QPalette::WindowText)
                                 : pal.color(group, QPalette::Mid);
    const int shaftY = y0 + u + (u - 1) / 2;
    QCOMPARE(at(b0 + 10 + 2 * u - 1 + (u - 1) / 2, shaftY), rgb(arrow));
    QCOMPARE(at(b0 + buttons.aw + 15 + 1 + (u - 1) / 2, shaftY), rgb(arrow));
    // The cross's first stroke starts at its corner.
    QCOMPARE(at(b0 + 2 * buttons.aw + 20, y0 + (u + 1) / 2), rgb(arrow));
}

void TestVxTabBarPaint::flatSeparators_data()
{
    positions();
}

// Flat tabs that are not current have no 3-D lines, only a separator at the end
// of their slot, whichever way the tab image is turned.
void TestVxTabBarPaint::flatSeparators()
{
    QFETCH(int, position);
    const auto pos = VxTabBar::TabPosition(position);
    const QPalette pal = testPalette();

    TestBar bar;
    bar.setPalette(pal);
    bar.setTabPosition(pos);
    bar.setViewStyle(VxTabBar::Flat);
    for (int i = 0; i < 4; ++i)
        bar.addTab(QStringLiteral("Tab %1").arg(i));
    const int ph = std::min(bar.sizeHint().width(), bar.sizeHint().height());
    bar.resize(stripSize(pos, 400, ph));
    bar.show();
    const QImage image = bar.grab().toImage();
    const auto at = [&](int x, int y) { return image.pixel(stripToWidget(pos, ph, x, y)); };

    const QColor light = pal.color(QPalette::Window).lighter(150);
    const QColor separator = pal.color(QPalette::Midlight).darker(120);
    const QRect t = bar.tabRect(3); // neither neighbour of the current tab: drawn full length
    QCOMPARE(at(t.right(), ph / 2), rgb(separator));
    QCOMPARE(at(t.left(), ph / 2), rgb(light));
    QCOMPARE(at(t.x() + t.width() / 2, 4), rgb(light));
    QCOMPARE(at(t.x() + t.width() / 2, ph - 1), rgb(baseline(pal, pos)));
    // The margin before the first tab is 7 px of the light background.
    QCOMPARE(bar.startPos(), 7);
    QCOMPARE(at(3, ph / 2), rgb(light));
}

void TestVxTabBarPaint::focusOutlineOnlyWithFocus()
{
    const QPalette pal = testPalette();
    QWidget window;
    auto *bar = new TestBar(&window);
    bar->setPalette(pal);
    bar->addTab(QStringLiteral("One"));
    bar->addTab(QStringLiteral("Two"));
    const int ph = bar->sizeHint().height();
    bar->resize(300, ph);
    window.resize(300, ph);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The outline starts 2 px before the label, which starts 6 px into the tab.
    const QRect c = bar->tabRect(0);
    const QPoint corner(c.x() + 4, 3 + 3);
    const QPalette::ColorGroup group = QPalette::Active;
    bar->clearFocus();
    QCOMPARE(bar->grab().toImage().pixel(corner), rgb(pal.color(group, QPalette::Window)));
    bar->setFocus();
    QVERIFY(bar->hasFocus());
    QCOMPARE(bar->grab().toImage().pixel(corner), rgb(pal.color(group, QPalette::Mid)));
}

void TestVxTabBarPaint::everyPixelPainted_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("current");
    for (int pos : { VxTabBar::Top, VxTabBar::Bottom, VxTabBar::Left, VxTabBar::Right }) {
        for (bool current : { false, true }) {
            QTest::addRow("position %d%s", pos, current ? ", scrolled to the current tab"
                                                       : ", no tab drawn")
                    << pos << current;
        }
    }
}

// The bar is never erased first, so every paint must cover all of it: also a
// bar shown while empty, whose tabs are not drawn until one is made current.
void TestVxTabBarPaint::everyPixelPainted()
{
    QFETCH(int, position);
    QFETCH(bool, current);
    const auto pos = VxTabBar::TabPosition(position);

    TestBar bar;
    bar.setTabPosition(pos);
    bar.resize(stripSize(pos, 240, 30));
    bar.show();
    for (int i = 0; i < 20; ++i)
        bar.addTab(QStringLiteral("Tab %1").arg(i));
    if (current)
        bar.setCurrentTab(15);
    QImage image(bar.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    bar.render(&image);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == QColor(Qt::magenta).rgb())
                QFAIL(qPrintable(QStringLiteral("(%1, %2) not painted").arg(x).arg(y)));
        }
    }
}

void TestVxTabBarPaint::gripMirroredAtBottom_data()
{
    QTest::addColumn<bool>("current");
    QTest::newRow("current tab") << true;
    QTest::newRow("other tab") << false;
}

// At Bottom a tab's frame hangs from the top edge as the mirror image of the
// frame at Top, and its grip lines with it: the light side of each grip covers
// the mirrored rows.
void TestVxTabBarPaint::gripMirroredAtBottom()
{
    QFETCH(bool, current);
    QImage images[2];
    int ph = 0;
    QRect r;
    for (int i = 0; i < 2; ++i) {
        TestBar bar;
        bar.setPalette(testPalette());
        bar.setTabPosition(i == 0 ? VxTabBar::Top : VxTabBar::Bottom);
        bar.setViewStyle(VxTabBar::Grip);
        for (int t = 0; t < 4; ++t)
            bar.addTab(QStringLiteral("Tab %1").arg(t));
        ph = bar.sizeHint().height();
        bar.resize(400, ph);
        bar.show();
        r = bar.tabRect(current ? 0 : 3); // neither neighbour of the current tab
        images[i] = bar.grab().toImage();
    }
    const QRgb light = rgb(testPalette().color(QPalette::Inactive, QPalette::Light));
    const int top = current ? 3 : 5;
    int lightRows = 0;
    for (int y = top + 1; y < ph - 1; ++y) {
        for (int x : { r.x() + 5, r.x() + 8 }) {
            QCOMPARE(images[1].pixel(x, ph - 1 - y), images[0].pixel(x, y));
            lightRows += images[0].pixel(x, y) == light;
        }
    }
    QVERIFY(lightRows > 0);
}

VXM_TEST_MAIN(TestVxTabBarPaint)
#include "tst_vxtabbarpaint.moc"
