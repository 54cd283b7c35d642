// The tab bar's model and geometry: ids, the current tab, widths, positions,
// the button area and scrolling by whole tabs.

#include "tabtestutil.h"

#include <vxmtest.h>

#include <QtCore/qrandom.h>
#include <QtGui/qpixmap.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <algorithm>
#include <set>
#include <vector>

// Checks the tab bar through its public calls and the shared geometry that TestBar opens, without
// drawing on a real user's input. Most tests build a bar on the stack, polish or show it, change
// it, and compare ids, signals or rectangles with values worked out independently. Polishing
// matters to the order of calls, because that is when a bar picks its first current tab. The
// scrolling tests share one helper that sizes the bar so that the same tabs fit at any font, and
// the last test compares the bar's cached state with a strip worked out afresh.
class TestVxTabBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls the slots in the order declared here. A slot ending in _data is not a test
    // itself: it fills the rows, and the slot of the same name then runs once for each row with a
    // new bar.
    void noTabAnswers();
    void ids_data();
    void ids();
    void currentRules_data();
    void currentRules();
    void polishChoosesFirstEnabled_data();
    void polishChoosesFirstEnabled();
    void clearString_data();
    void clearString();
    void widths_data();
    void widths();
    void fontChangeRemeasures();
    void startPosition_data();
    void startPosition();
    void sizeHint_data();
    void sizeHint();
    void makeCurrentVisible_data();
    void makeCurrentVisible();
    void scrollStopsAtEnds();
    void widenResetsFirstVisible();
    void removingFirstVisibleKeepsStripDrawn();
    void idsAndOrderOverManyTabs();
    void stripAfterChangesIsFullyWorkedOut_data();
    void stripAfterChangesIsFullyWorkedOut();

private:
    // Equal tabs "Tab 0" ... on a bar where three of them fit once scrolled.
    static void fillScrollingBar(TestBar &bar, int count);
    // The bar painted over magenta.
    static QImage rendered(QWidget &bar);
};

void TestVxTabBar::noTabAnswers()
{
    // With nothing to choose, polishing leaves the current tab at -1. The same -1 answers both
    // kinds of walk, so callers can loop until they meet it.
    TestBar bar;
    bar.ensurePolished();
    QCOMPARE(bar.currentTab(), -1);
    QCOMPARE(bar.firstTab(false), -1);
    QCOMPARE(bar.lastTab(true), -1);
    QCOMPARE(bar.count(), 0);
    QCOMPARE(bar.startPos(), 0);

    const int id = bar.addTab(QStringLiteral("Only"));
    bar.setTabEnabled(id, false);
    // The one tab has id 0, so the unknown ids tried are -1 and 1, one on either side of it.
    // Lookups must give null or empty answers for them, and isTabEnabled must answer false.
    for (int unknown : { -1, id + 1 }) {
        QVERIFY(bar.tabTitle(unknown).isNull());
        QVERIFY(!bar.tabIcon(unknown));
        QVERIFY(!bar.isTabEnabled(unknown));
        QVERIFY(!bar.tab(unknown));
        QCOMPARE(bar.prevTab(unknown, false), -1);
        QCOMPARE(bar.nextTab(unknown, false), -1);
        QVERIFY(bar.tabRect(unknown).isEmpty());
    }
    // Enabled-only walks skip the disabled tab.
    QCOMPARE(bar.firstTab(true), -1);
    QCOMPARE(bar.firstTab(false), id);
    QCOMPARE(bar.prevTab(id, false), -1);
    QCOMPARE(bar.nextTab(id, false), -1);

    // Setters ignore ids of no tab.
    bar.setTabTitle(-1, QStringLiteral("x"));
    bar.setTabIcon(-1, QIcon());
    bar.removeTab(-1);
    QCOMPARE(bar.count(), 1);
    QCOMPARE(bar.tabTitle(id), QStringLiteral("Only"));
}

// Operations: "add ID", "insert AFTER ID", "remove ID".
void TestVxTabBar::ids_data()
{
    // The ids in "returned" come from the add and insert operations in turn. Removals put nothing
    // there, so that list can be longer than the final order.
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QList<int>>("returned");
    QTest::addColumn<QList<int>>("order");

    QTest::newRow("minus one counts up from zero")
            << QStringList{ "add -1", "add -1", "add -1" } << QList<int>{ 0, 1, 2 }
            << QList<int>{ 0, 1, 2 };
    // The second request for 5 finds it taken and gets 6. The request for 6 then finds 6 taken and
    // gets 7, while -1 still starts from zero and gets 0.
    QTest::newRow("taken id gives the next free one above")
            << QStringList{ "add 5", "add 5", "add 6", "add -1" } << QList<int>{ 5, 6, 7, 0 }
            << QList<int>{ 5, 6, 7, 0 };
    QTest::newRow("freed id is used again")
            << QStringList{ "add -1", "add -1", "add -1", "remove 1", "add -1" }
            << QList<int>{ 0, 1, 2, 1 } << QList<int>{ 0, 2, 1 };
    QTest::newRow("after minus one goes first")
            << QStringList{ "add -1", "add -1", "insert -1 -1" } << QList<int>{ 0, 1, 2 }
            << QList<int>{ 2, 0, 1 };
    QTest::newRow("after an unknown id goes first")
            << QStringList{ "add -1", "add -1", "insert 42 -1" } << QList<int>{ 0, 1, 2 }
            << QList<int>{ 2, 0, 1 };
    QTest::newRow("after a middle tab")
            << QStringList{ "add -1", "add -1", "add -1", "insert 1 10" }
            << QList<int>{ 0, 1, 2, 10 } << QList<int>{ 0, 1, 10, 2 };
    QTest::newRow("after the last tab")
            << QStringList{ "add -1", "add -1", "insert 1 -1" } << QList<int>{ 0, 1, 2 }
            << QList<int>{ 0, 1, 2 };
    // Ids 1 and 2 are free after the removals, whatever order they were removed in, so the next
    // adds get 1, then 2, then 4. The new tabs still go to the end of the list: a reused id does
    // not bring back its old place.
    QTest::newRow("gaps are filled lowest first")
            << QStringList{ "add -1", "add -1", "add -1", "add -1", "remove 2", "remove 1",
                            "add -1", "add -1", "add -1" }
            << QList<int>{ 0, 1, 2, 3, 1, 2, 4 } << QList<int>{ 0, 3, 1, 2, 4 };
    // The second request for 4 passes 4 and 5 and gets 6. That makes 3 to 6 one run, so the
    // request for 3 gets 7. Then 8 is free once, and asking for it again passes 8 and 9 to give
    // 10.
    QTest::newRow("taken id inside a run skips the whole run")
            << QStringList{ "add 3", "add 4", "add 5", "add 9", "add 4", "add 3", "add 8",
                            "add 8" }
            << QList<int>{ 3, 4, 5, 9, 6, 7, 8, 10 } << QList<int>{ 3, 4, 5, 9, 6, 7, 8, 10 };
    // The search goes upwards only. Asking for 1 passes 1 and 2 and gives 3, although 0 is free
    // below; the following -1 starts at zero and finds it.
    QTest::newRow("free id above a removed one")
            << QStringList{ "add -1", "add -1", "add -1", "remove 0", "add 1", "add -1" }
            << QList<int>{ 0, 1, 2, 3, 0 } << QList<int>{ 1, 2, 3, 0 };
    QTest::newRow("negative ids are kept")
            << QStringList{ "add -5", "add -5", "add -1", "add -4" }
            << QList<int>{ -5, -4, 0, -3 } << QList<int>{ -5, -4, 0, -3 };
    // The id -1 means no tab and is never handed out. Asking for -3 when -3 and -2 are taken
    // therefore steps over -1 and gives 0; the later requests for -1 and -3 give 1 and 2.
    QTest::newRow("a run up to minus two goes on at zero")
            << QStringList{ "add -3", "add -2", "add -3", "add -1", "add -3" }
            << QList<int>{ -3, -2, 0, 1, 2 } << QList<int>{ -3, -2, 0, 1, 2 };
}

// The handed-out ids and the list order are compared separately, since an id can be right while
// its tab stands in the wrong place.
void TestVxTabBar::ids()
{
    QFETCH(QStringList, operations);
    QFETCH(QList<int>, returned);
    QFETCH(QList<int>, order);

    TestBar bar;
    QList<int> got;
    for (const QString &op : operations) {
        const QStringList parts = op.split(QLatin1Char(' '));
        if (parts[0] == QLatin1String("add")) {
            got << bar.addTab(op, parts[1].toInt());
        } else if (parts[0] == QLatin1String("insert")) {
            got << bar.insertTab(op, parts[1].toInt(), parts[2].toInt());
        } else {
            bar.removeTab(parts[1].toInt());
        }
    }
    QCOMPARE(got, returned);
    QCOMPARE(bar.order(), order);
    QCOMPARE(bar.count(), order.size());
}

// Four tabs, ids 0 to 3, with the given ones disabled and one made current;
// then one operation: "remove ID", "set ID", "disable ID", "insert", "clear".
void TestVxTabBar::currentRules_data()
{
    // The "emitted" column lists the ids that currentChanged carries during the operation, in
    // order. An empty list means that the signal must not be sent at all, which differs from a
    // list holding -1.
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<int>("initial");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("emitted");

    using L = QList<int>;
    // When the current tab goes, the nearest enabled tab before it takes over, and a later one is
    // taken only if there is none before. Removing 2 gives 1; with 1 disabled it gives 0; removing
    // 0 gives 1.
    QTest::newRow("removing current picks the enabled tab before")
            << 4 << L{} << 2 << "remove 2" << 1 << L{ 1 };
    QTest::newRow("removing current skips disabled tabs before")
            << 4 << L{ 1 } << 2 << "remove 2" << 0 << L{ 0 };
    QTest::newRow("removing the first current picks the next")
            << 4 << L{} << 0 << "remove 0" << 1 << L{ 1 };
    // A disabled tab is never chosen as the replacement, so the bar can end up with three tabs and
    // no current one. The signal then reports -1.
    QTest::newRow("removing current with only disabled tabs left")
            << 4 << L{ 0, 1, 3 } << 2 << "remove 2" << -1 << L{ -1 };
    QTest::newRow("removing the last tab") << 1 << L{} << 0 << "remove 0" << -1 << L{ -1 };
    QTest::newRow("removing another tab emits nothing")
            << 4 << L{} << 2 << "remove 0" << 2 << L{};
    QTest::newRow("removing an unknown id") << 4 << L{} << 2 << "remove 9" << 2 << L{};
    QTest::newRow("setting the current tab again emits") << 4 << L{} << 1 << "set 1" << 1 << L{ 1 };
    QTest::newRow("a disabled tab can be set") << 4 << L{ 3 } << 1 << "set 3" << 3 << L{ 3 };
    QTest::newRow("setting an unknown id") << 4 << L{} << 1 << "set 9" << 1 << L{};
    QTest::newRow("disabling the current tab keeps it") << 4 << L{} << 2 << "disable 2" << 2 << L{};
    QTest::newRow("inserting keeps the current tab") << 4 << L{} << 2 << "insert" << 2 << L{};
    QTest::newRow("clear") << 4 << L{} << 2 << "clear" << -1 << L{ -1 };
    QTest::newRow("clear on an empty bar") << 0 << L{} << -1 << "clear" << -1 << L{ -1 };
}

void TestVxTabBar::currentRules()
{
    QFETCH(int, tabs);
    QFETCH(QList<int>, disabled);
    QFETCH(int, initial);
    QFETCH(QString, operation);
    QFETCH(int, current);
    QFETCH(QList<int>, emitted);

    TestBar bar;
    bar.ensurePolished();
    for (int i = 0; i < tabs; ++i)
        bar.addTab(QStringLiteral("Tab %1").arg(i));
    for (int id : disabled)
        bar.setTabEnabled(id, false);
    bar.setCurrentTab(initial);
    QCOMPARE(bar.currentTab(), initial);

    // The spy is made after the setup, so signals sent while tabs are added or the initial tab is
    // set do not count towards the expected list.
    QSignalSpy spy(&bar, &VxTabBar::currentChanged);
    const QStringList parts = operation.split(QLatin1Char(' '));
    // value(1) gives a default for one-word operations such as "clear", where indexing past the
    // end of the list would be an error. Those operations do not use the argument.
    const int arg = parts.value(1).toInt();
    if (parts[0] == QLatin1String("remove"))
        bar.removeTab(arg);
    else if (parts[0] == QLatin1String("set"))
        bar.setCurrentTab(arg);
    else if (parts[0] == QLatin1String("disable"))
        bar.setTabEnabled(arg, false);
    else if (parts[0] == QLatin1String("insert"))
        bar.insertTab(QStringLiteral("New"), -1, -1);
    else
        bar.clear();

    QCOMPARE(bar.currentTab(), current);
    QList<int> got;
    for (const QList<QVariant> &args : std::as_const(spy))
        got << args.at(0).toInt();
    QCOMPARE(got, emitted);
    // Whatever tab ends up current must have a place in the strip, even though this bar is never
    // shown or given a size here.
    if (current != -1)
        QVERIFY(!bar.tabRect(current).isEmpty());
}

void TestVxTabBar::polishChoosesFirstEnabled_data()
{
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<int>("current");
    QTest::newRow("all enabled") << QList<int>{} << 0;
    QTest::newRow("first disabled") << QList<int>{ 0 } << 1;
    QTest::newRow("all disabled") << QList<int>{ 0, 1, 2 } << -1;
}

void TestVxTabBar::polishChoosesFirstEnabled()
{
    QFETCH(QList<int>, disabled);
    QFETCH(int, current);

    // The tabs are added and disabled before any polish, so the choice of the first current tab is
    // still open when the bar is shown.
    TestBar bar;
    for (int i = 0; i < 3; ++i)
        bar.addTab(QStringLiteral("Tab %1").arg(i));
    for (int id : disabled)
        bar.setTabEnabled(id, false);
    QCOMPARE(bar.currentTab(), -1);
    QVERIFY(bar.tabRect(0).isEmpty()); // nothing is drawn before the first polish

    // The spy must exist before show(), because showing polishes the bar and the choice of the
    // current tab is announced at that moment. With all tabs disabled the current tab stays at -1,
    // so nothing is sent.
    QSignalSpy spy(&bar, &VxTabBar::currentChanged);
    bar.resize(200, bar.sizeHint().height());
    bar.show();
    QCOMPARE(bar.currentTab(), current);
    QCOMPARE(spy.count(), current == -1 ? 0 : 1);
    // The strip starts at tab 0 even when that tab is disabled, and even when no tab is current.
    QCOMPARE(bar.firstVisible(), 0);
}

void TestVxTabBar::clearString_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("cleared");
    QTest::newRow("mnemonic") << "&File" << "File";
    QTest::newRow("mnemonic inside") << "a&bc" << "abc";
    QTest::newRow("doubled ampersand") << "a&&b" << "a&b";
    QTest::newRow("ampersand at the end stays") << "ab&" << "ab&";
    // The first two ampersands make one literal "&". The third is then a mnemonic mark in front of
    // "x" and is dropped, which leaves "&x".
    QTest::newRow("three ampersands") << "&&&x" << "&x";
    QTest::newRow("plain") << "plain" << "plain";
}

void TestVxTabBar::clearString()
{
    QFETCH(QString, label);
    QFETCH(QString, cleared);
    QCOMPARE(TestBar::clearString(label), cleared);
}

// The width of a tab over its label's text width, current or not, per view style.
void TestVxTabBar::widths_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("measured");
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<int>("currentExtra");
    QTest::addColumn<int>("otherExtra");

    // Held as int because QtTest checks the type of each value put into a row against its column,
    // and the style column is declared as int.
    const int icons = VxTabBar::Icons;
    const int flat = VxTabBar::Flat;
    const int grip = VxTabBar::Grip;
    const int bold = VxTabBar::BoldCurrent;
    // In the raised style the current tab takes its text width plus 12 px and the others take 20.
    // A label 30 px wide thus gives 42 and 50, so changing the current tab moves the tabs after
    // it.
    QTest::newRow("default") << icons << "Label" << "Label" << 0 << 12 << 20;
    QTest::newRow("flat") << flat << "Label" << "Label" << 0 << 12 << 12;
    QTest::newRow("grip") << grip << "Label" << "Label" << 0 << 20 << 20;
    // The grip widens the current tab from 12 to 20 px over the text. The other tabs do not get
    // it: they keep 12 in the flat style and 20 in the raised one.
    QTest::newRow("flat and grip") << (flat | grip) << "Label" << "Label" << 0 << 20 << 12;
    QTest::newRow("bold current") << (icons | bold) << "Label" << "Label" << 0 << 12 << 20;
    QTest::newRow("mnemonic not measured") << icons << "&Label" << "Label" << 0 << 12 << 20;
    QTest::newRow("doubled ampersand measured once") << icons << "a&&b" << "a&b" << 0 << 12 << 20;
    // An icon adds its own width and 3 px, to current and other tabs alike.
    QTest::newRow("icon counted") << icons << "Label" << "Label" << 16 << 12 + 16 + 3
                                  << 20 + 16 + 3;
    QTest::newRow("icon ignored without the flag") << 0 << "Label" << "Label" << 16 << 12 << 20;
}

void TestVxTabBar::widths()
{
    QFETCH(int, style);
    QFETCH(QString, label);
    QFETCH(QString, measured);
    QFETCH(int, iconSize);
    QFETCH(int, currentExtra);
    QFETCH(int, otherExtra);

    TestBar bar;
    bar.ensurePolished();
    QPixmap pixmap(iconSize, iconSize);
    pixmap.fill(Qt::red);
    const QIcon icon = iconSize ? QIcon(pixmap) : QIcon();
    const int a = bar.addTab(label, icon);
    const int b = bar.addTab(label, icon);
    bar.resize(400, bar.sizeHint().height());
    bar.setCurrentTab(a);
    bar.setViewStyle(style); // existing tabs are measured again

    QFont currentFont = bar.font();
    if (style & VxTabBar::BoldCurrent)
        currentFont.setWeight(QFont::Bold);
    // With BoldCurrent only the current tab is measured in bold, so the two expected widths need
    // separate font metrics. Without that flag both fonts are the same.
    const int text = bar.fontMetrics().horizontalAdvance(measured);
    const int currentText = QFontMetrics(currentFont).horizontalAdvance(measured);
    QCOMPARE(bar.tab(a)->width, currentText + currentExtra);
    QCOMPARE(bar.tab(b)->width, text + otherExtra);

    // The current tab is drawn 2 px wider at either end; its neighbour follows its cached width.
    const int start = bar.startPos();
    // With start 2 and a 30 px label in the default style, the first tab is cached as 42 px and
    // drawn from 0 to 45. The second begins at 2 + 42 = 44, so the current tab overlaps its
    // neighbour by 2 px.
    QCOMPARE(bar.tabRect(a), QRect(start - 2, 0, bar.tab(a)->width + 4, bar.height()));
    QCOMPARE(bar.tabRect(b), QRect(start + bar.tab(a)->width, 0, bar.tab(b)->width, bar.height()));

    // Making the other tab current swaps the widths.
    bar.setCurrentTab(b);
    QCOMPARE(bar.tab(a)->width, text + otherExtra);
    QCOMPARE(bar.tab(b)->width, currentText + currentExtra);
}

void TestVxTabBar::fontChangeRemeasures()
{
    TestBar bar;
    const int a = bar.addTab(QStringLiteral("First"));
    const int b = bar.addTab(QStringLiteral("Second"));
    // Polishing makes the first tab current, which is why it is expected with 12 px over its text
    // and the second with 20.
    bar.ensurePolished();
    QFont font = bar.font();
    // Doubling needs a font whose size is given in pixels: pixelSize() answers -1 for one set in
    // points.
    font.setPixelSize(font.pixelSize() * 2);
    bar.setFont(font);
    const QFontMetrics fm(font);
    QCOMPARE(bar.tab(a)->width, fm.horizontalAdvance(QStringLiteral("First")) + 12);
    QCOMPARE(bar.tab(b)->width, fm.horizontalAdvance(QStringLiteral("Second")) + 20);
    QCOMPARE(bar.buttonsWidth(), Buttons(fm.height()).width);
}

void TestVxTabBar::startPosition_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("scrolled");
    QTest::addColumn<int>("start");
    // Tabs begin at 2 only when the style is raised and the first tab is in view. A flat style or
    // a scrolled strip moves the start to 7.
    QTest::newRow("raised") << int(VxTabBar::Icons) << false << 2;
    QTest::newRow("flat") << int(VxTabBar::Flat) << false << 7;
    QTest::newRow("raised, scrolled") << int(VxTabBar::Icons) << true << 7;
    QTest::newRow("flat, scrolled") << int(VxTabBar::Flat) << true << 7;
}

void TestVxTabBar::startPosition()
{
    QFETCH(int, style);
    QFETCH(bool, scrolled);
    QFETCH(int, start);

    TestBar bar;
    // The style is set before the bar is filled, since the helper sizes the bar from measured tab
    // widths and these depend on the style.
    bar.setViewStyle(style);
    fillScrollingBar(bar, 8);
    if (scrolled)
        bar.setCurrentTab(7);
    QCOMPARE(bar.startPos(), start);
    // A current tab in first place is drawn 2 px further left, so the raised, unscrolled bar has
    // it at 0. After scrolling to tab 7 the current tab is no longer the first one drawn, and that
    // one begins exactly at the start position.
    QCOMPARE(bar.tabRect(bar.firstVisible()).x(), start - (bar.firstVisible() == bar.currentTab() ? 2 : 0));
}

void TestVxTabBar::sizeHint_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("close");
    QTest::addColumn<int>("position");
    for (int pixelSize : { 10, 13, 17, 24 }) {
        for (bool close : { false, true }) {
            for (int pos : { VxTabBar::Top, VxTabBar::Bottom, VxTabBar::Left, VxTabBar::Right }) {
                QTest::addRow("%dpx%s at %d", pixelSize, close ? " with close" : "", pos)
                        << pixelSize << close << pos;
            }
        }
    }
}

void TestVxTabBar::sizeHint()
{
    QFETCH(int, pixelSize);
    QFETCH(bool, close);
    QFETCH(int, position);
    const auto pos = VxTabBar::TabPosition(position);

    TestBar bar;
    QFont font = bar.font();
    font.setPixelSize(pixelSize);
    bar.setFont(font);
    bar.setViewStyle(VxTabBar::Icons | (close ? VxTabBar::CloseButton : 0));
    bar.setTabPosition(pos);
    bar.addTab(QStringLiteral("A"));

    // The expected size comes from the font height alone. A height of 15 gives u = 4, v = 2 and aw
    // = 9, so the buttons take 38 px, or 51 with the close button. The hint is then 66 or 79 long
    // and 27 thick, with the sides swapped at Left and Right.
    const int fh = QFontMetrics(font).height();
    const Buttons buttons(fh, close);
    QCOMPARE(bar.buttonsWidth(), buttons.width);
    QCOMPARE(bar.sizeHint(), stripSize(pos, buttons.width + 28, fh + 12));
    // The hint does not grow with the tabs; the bar is stretched along its length.
    bar.addTab(QStringLiteral("A much longer label than the first"));
    QCOMPARE(bar.sizeHint(), stripSize(pos, buttons.width + 28, fh + 12));
    const QSizePolicy policy = bar.sizePolicy();
    QCOMPARE(isVertical(pos) ? policy.horizontalPolicy() : policy.verticalPolicy(),
             QSizePolicy::Fixed);
    QCOMPARE(isVertical(pos) ? policy.verticalPolicy() : policy.horizontalPolicy(),
             QSizePolicy::Preferred);

    // A tall icon raises the strip only while icons are shown.
    const int tall = fh + 9;
    QPixmap pixmap(tall, tall);
    pixmap.fill(Qt::blue);
    bar.addTab(QStringLiteral("Icon"), QIcon(pixmap));
    QCOMPARE(bar.sizeHint(), stripSize(pos, buttons.width + 28, tall + 12));
    // The tab keeps its icon here; only the Icons flag is gone, and the thickness has to fall back
    // to that of the text.
    bar.setViewStyle(close ? VxTabBar::CloseButton : 0);
    QCOMPARE(bar.sizeHint(), stripSize(pos, buttons.width + 28, fh + 12));
}

// A new QImage holds uninitialised memory, so it is filled first. Pixels the bar leaves alone then
// look the same in both pictures, and a difference between two renderings comes from the painting.
QImage TestVxTabBar::rendered(QWidget &bar)
{
    QImage image(bar.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    bar.render(&image);
    return image;
}

// Needs two tabs at least, because it measures tab 1, the first that is not current. Counts up to
// ten keep the labels at one digit, on which the equal widths depend.
void TestVxTabBar::fillScrollingBar(TestBar &bar, int count)
{
    for (int i = 0; i < count; ++i)
        bar.addTab(QStringLiteral("Tab %1").arg(i));
    bar.ensurePolished(); // the first tab becomes current and first visible
    // Digits have one width, so all non-current tabs are equally wide.
    const int w = bar.tab(1)->width;
    // Room for three tabs after a scroll, and a margin for the current tab's overhang.
    const int limit = 2 + 3 * w + w / 2;
    bar.resize(limit + bar.buttonsWidth() + 5, bar.sizeHint().height());
}

void TestVxTabBar::makeCurrentVisible_data()
{
    // A "from" of -1 leaves tab 0 current, as polishing chose it. Any other value first scrolls
    // the strip to that tab.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("firstVisible");
    QTest::newRow("first") << -1 << 0 << 0;
    QTest::newRow("third fits") << -1 << 2 << 0;
    // With w = 60 the current tab is 52 px wide. Unscrolled, tab 3 would end at 2 + 180 + 52 + 2 =
    // 236, past the limit of 212; with tab 0 hidden it ends at 7 + 120 + 52 + 2 = 181.
    QTest::newRow("fourth scrolls one") << -1 << 3 << 1;
    QTest::newRow("last scrolls to it") << -1 << 7 << 5;
    // Going back to a hidden tab puts it first in the strip. Going back to one already in view, as
    // in the next row, does not scroll.
    QTest::newRow("back before the strip") << 7 << 1 << 1;
    QTest::newRow("first visible stays") << 7 << 5 << 5;
    QTest::newRow("forward again") << 3 << 6 << 4;
}

void TestVxTabBar::makeCurrentVisible()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, firstVisible);

    TestBar bar;
    fillScrollingBar(bar, 8);
    if (from != -1)
        bar.setCurrentTab(from);
    bar.setCurrentTab(to);
    QCOMPARE(bar.firstVisible(), firstVisible);
    QVERIFY(bar.tabRect(to).right() <= bar.tabLimit());
    // This holds only for moves forward that scrolled. After a move back the target is itself the
    // first tab, so it would still fit with one more tab before it, and at first visible 0 there
    // is nothing to scroll back to.
    if (firstVisible > 0 && to > from) {
        // Scrolled no further than needed: one tab back and it no longer fits.
        bar.scrollRight();
        QVERIFY(bar.tabRect(to).right() > bar.tabLimit());
    }
}

void TestVxTabBar::scrollStopsAtEnds()
{
    TestBar bar;
    fillScrollingBar(bar, 8);
    bar.setCurrentTab(0);
    // scrollRight() brings back the tab hidden before the strip. At the first tab there is none,
    // so the call must change nothing.
    bar.scrollRight();
    QCOMPARE(bar.firstVisible(), 0);

    int steps = 0;
    // Scrolls until a call no longer moves the strip. The start value is -2 because firstVisible()
    // can itself answer -1.
    for (int previous = -2; previous != bar.firstVisible(); ++steps) {
        previous = bar.firstVisible();
        bar.scrollLeft();
    }
    const int last = bar.lastTab(false);
    QVERIFY(bar.tabRect(last).right() < bar.tabLimit());
    QCOMPARE(bar.firstVisible(), 5); // three tabs fit once scrolled
    // Five calls move the first visible tab from 0 to 5, and the sixth finds the last tab fully in
    // view and leaves the strip where it is.
    QCOMPARE(steps, 6);

    // Ten calls are more than the five needed, so the later ones also check that scrolling back
    // stops at the first tab.
    for (int i = 0; i < 10; ++i)
        bar.scrollRight();
    QCOMPARE(bar.firstVisible(), 0);
    QCOMPARE(bar.startPos(), 2);
}

void TestVxTabBar::widenResetsFirstVisible()
{
    TestBar bar;
    fillScrollingBar(bar, 8);
    bar.show(); // resize events reach shown widgets only
    bar.setCurrentTab(7);
    QCOMPARE(bar.firstVisible(), 5);
    // Ten more pixels do not make room for a fourth tab, so the strip must stay scrolled.
    bar.resize(bar.width() + 10, bar.height());
    QCOMPARE(bar.firstVisible(), 5);

    // Now the bar is given room for the cached widths of all the tabs beside the buttons. Hiding
    // tabs has no purpose any more, so the strip must return to the first tab and to its
    // unscrolled start.
    int sum = 0;
    for (int id : bar.order())
        sum += bar.tab(id)->width;
    bar.resize(sum + bar.buttonsWidth() + 6, bar.height());
    QCOMPARE(bar.firstVisible(), 0);
    QCOMPARE(bar.startPos(), 2);
}

void TestVxTabBar::removingFirstVisibleKeepsStripDrawn()
{
    TestBar bar;
    fillScrollingBar(bar, 8);
    bar.setCurrentTab(7);
    QCOMPARE(bar.firstVisible(), 5);
    QSignalSpy spy(&bar, &VxTabBar::currentChanged);
    // Tab 5 is the first one drawn but not the current one. Its place goes to the next tab, 6, and
    // the strip does not move back to tab 4 although there is room for it. The current tab stays,
    // so no signal is sent.
    bar.removeTab(5);
    QCOMPARE(bar.currentTab(), 7);
    QCOMPARE(bar.firstVisible(), 6);
    QVERIFY(!bar.tabRect(7).isEmpty());
    QCOMPARE(spy.count(), 0);

}

// Thousands of insertions (at the end, after a random tab, with free and taken
// ids) and removals against a plain model of the list: the ids handed out and
// the order must be those of the first free id from the requested one.
void TestVxTabBar::idsAndOrderOverManyTabs()
{
    TestBar bar;
    std::vector<int> model;
    const auto used = [&](int id) {
        return std::find(model.begin(), model.end(), id) != model.end();
    };
    // The fixed seed repeats the same operations in every run, so a failing step can be
    // reproduced.
    QRandomGenerator random(20270101);
    for (int step = 0; step < 3000; ++step) {
        // Three choices in ten remove a tab, four ask for -1 and three ask for an id from -4 to
        // 399. As insertions outnumber removals, the list keeps growing, to roughly 1200 tabs. A
        // removal drawn while the list is empty falls through to an add.
        const int choice = random.bounded(10);
        if (choice < 3 && !model.empty()) {
            const int id = model[size_t(random.bounded(int(model.size())))];
            bar.removeTab(id);
            model.erase(std::find(model.begin(), model.end(), id));
            continue;
        }
        int requested = choice < 7 ? -1 : random.bounded(-4, 400);
        // The plain form of the id rule: go up from the requested id past taken ones and past -1.
        // With -2 taken, a request for -2 steps over -1 and ends at 0 if that is free.
        int expected = requested;
        while (expected == -1 || used(expected))
            ++expected;
        // Even choices append and odd ones insert after a random tab. Both groups include requests
        // for -1 and for a given id. An empty list can only be appended to, as there is no tab to
        // insert after.
        if (choice % 2 == 0 || model.empty()) {
            QCOMPARE(bar.addTab(QStringLiteral("T"), requested), expected);
            model.push_back(expected);
        } else {
            const size_t after = size_t(random.bounded(int(model.size())));
            QCOMPARE(bar.insertTab(QStringLiteral("T"), model[after], requested), expected);
            model.insert(model.begin() + std::ptrdiff_t(after) + 1, expected);
        }
    }
    QCOMPARE(bar.order(), QList<int>(model.begin(), model.end()));
    // Looks each tab up by its id and asks for its neighbour, so that a wrong link between ids and
    // places shows even where the walk through the list is right.
    for (size_t i = 0; i < model.size(); ++i) {
        QCOMPARE(bar.tab(model[i])->id, model[i]);
        QCOMPARE(bar.prevTab(model[i], false), i == 0 ? -1 : model[i - 1]);
    }
}

// Operations on a shown bar of 240 px: "add N" (N more tabs), "insert AFTER",
// "remove ID", "current ID", "title ID", "icon ID", "left" / "right" (scroll),
// "width W", "font PX" (pixel size), "style S" (view style), "press ID" (a pen
// press and release in the middle of the tab) and "drag ID" (pressed, moved onto
// the tab after it and released there).
void TestVxTabBar::stripAfterChangesIsFullyWorkedOut_data()
{
    QTest::addColumn<QStringList>("operations");

    QTest::newRow("appending after the current tab") << QStringList{ "add 1", "add 30" };
    QTest::newRow("appending while scrolled")
            << QStringList{ "add 20", "current 15", "add 5" };
    QTest::newRow("scrolled to the end") << QStringList{ "add 20", "current 19" };
    QTest::newRow("removing at the end while scrolled")
            << QStringList{ "add 20", "current 19", "remove 19", "remove 18", "remove 0" };
    QTest::newRow("inserting in front while scrolled")
            << QStringList{ "add 20", "current 12", "insert -1", "insert 13" };
    QTest::newRow("narrowed, then tabs added")
            << QStringList{ "add 3", "width 120", "add 3", "right" };
    QTest::newRow("scrolled by the arrows")
            << QStringList{ "add 12", "left", "left", "add 4", "right" };
    QTest::newRow("longer title, then widened")
            << QStringList{ "add 6", "title 5", "current 5", "width 400" };
    // Tab 3 is the one left, and the tab added after it gets the free id 0, so the order at the
    // end is 3, 0.
    QTest::newRow("all removed but one") << QStringList{ "add 4", "remove 0", "remove 1",
                                                         "remove 2", "add 1" };
    // Tabs placed by the widths before an edit must follow it.
    QTest::newRow("inserted before the strip, then pressed")
            << QStringList{ "add 20",   "current 12", "insert 3", "insert -1",
                            "press 11", "insert 11",  "press 12", "press 22" };
    QTest::newRow("removed before and in the strip, then pressed")
            << QStringList{ "add 20",   "current 12", "remove 11", "press 10",
                            "remove 2", "remove 0",   "press 12" };
    QTest::newRow("relabelled before and in the strip, then pressed")
            << QStringList{ "add 20",   "current 12", "title 5", "title 11",
                            "press 11", "title 11",   "press 12" };
    QTest::newRow("icons before and in the strip, then pressed")
            << QStringList{ "add 20",   "current 12", "icon 4",  "icon 12",
                            "press 11", "icon 11",    "press 12" };
    QTest::newRow("font changed while scrolled, then pressed")
            << QStringList{ "add 20", "current 12", "font 20", "press 12", "font 9", "press 11" };
    QTest::newRow("view style changed while scrolled, then pressed")
            << QStringList{ "add 20", "current 12", "style 13", "press 11", "style 1", "press 12" };
    QTest::newRow("dragged along the strip, then pressed")
            << QStringList{ "add 20", "current 12", "drag 11", "press 12", "drag 12", "press 11" };
    QTest::newRow("scrolled back to a relabelled tab") << QStringList{ "add 20",   "current 19",
                                                                       "title 3",  "current 3",
                                                                       "title 19", "current 19" };
}

// After each of these, the tabs lie where their widths place them and presses
// find them there; at the end, the strip drawn (torn edges, arrows) must be the
// one that working everything out afresh gives.
void TestVxTabBar::stripAfterChangesIsFullyWorkedOut()
{
    QFETCH(QStringList, operations);

    TestBar bar;
    bar.resize(240, 30);
    // Shown before any tab exists, so the operations run on a polished bar, and later changes of
    // width reach it as resize events.
    bar.show();
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    // Asks for the rectangle anew at each call, since a press or an edit can move the tab.
    const auto centre = [&bar](int id) { return bar.tabRect(id).center(); };
    int added = 0;
    for (const QString &op : operations) {
        const QStringList parts = op.split(QLatin1Char(' '));
        const int value = parts.value(1).toInt();
        if (parts[0] == QLatin1String("add")) {
            for (int i = 0; i < value; ++i)
                bar.addTab(QStringLiteral("Tab %1").arg(added++));
        } else if (parts[0] == QLatin1String("insert")) {
            // No id is requested here, so the new tab gets the lowest free one. After "add 20"
            // three inserts give 20, 21 and 22, which is how a row can go on to press 22.
            bar.insertTab(QStringLiteral("Tab %1").arg(added++), value);
        } else if (parts[0] == QLatin1String("remove")) {
            bar.removeTab(value);
        } else if (parts[0] == QLatin1String("current")) {
            bar.setCurrentTab(value);
        } else if (parts[0] == QLatin1String("title")) {
            // Switches between a long and a short title. The first "title 11" on "Tab 11" makes
            // the tab wider and a second one shrinks it to "T", so both directions are covered.
            const bool longer = bar.tabTitle(value).size() < 10;
            bar.setTabTitle(value,
                            longer ? QStringLiteral("A much longer title") : QStringLiteral("T"));
        } else if (parts[0] == QLatin1String("icon")) {
            bar.setTabIcon(value, QIcon(pixmap));
        } else if (parts[0] == QLatin1String("font")) {
            QFont font = bar.font();
            font.setPixelSize(value);
            bar.setFont(font);
        } else if (parts[0] == QLatin1String("style")) {
            bar.setViewStyle(value);
        } else if (parts[0] == QLatin1String("press")) {
            // The lookup is checked before the press, so a wrong place is reported with the
            // operation's name and not as a wrong current tab afterwards.
            QVERIFY2(bar.tabByPos(centre(value)) == value, qPrintable(op));
            press(&bar, centre(value));
            release(&bar, centre(value));
            QCOMPARE(bar.currentTab(), value);
        } else if (parts[0] == QLatin1String("drag")) {
            const QPoint from = centre(value);
            press(&bar, from);
            // The target is worked out after the press, because the press can make the tab
            // current, and that changes widths and can scroll the strip.
            const QPoint to = centre(bar.nextTab(value, false));
            move(&bar, to);
            release(&bar, to);
        } else if (parts[0] == QLatin1String("left")) {
            bar.scrollLeft();
        } else if (parts[0] == QLatin1String("right")) {
            bar.scrollRight();
        } else {
            bar.resize(value, bar.height());
        }
        // The places are compared after each operation and not only at the end, where a later
        // change could have put a wrong place right again.
        comparePlaces(bar);
        // A failed check inside comparePlaces() returns only from that function. Without this test
        // the loop would go on with the next operation, and the message would not say which one
        // went wrong.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("after \"%1\"").arg(op)));
    }
    // The picture and the first visible tab are taken before the style is set again, since that
    // call replaces the state built up by the operations. Any difference afterwards means that
    // some operation left the strip only partly updated.
    const QImage drawn = rendered(bar);
    const int firstVisible = bar.firstVisible();
    bar.setViewStyle(bar.viewStyle()); // remeasures and works the strip out again
    QCOMPARE(bar.firstVisible(), firstVisible);
    QCOMPARE(rendered(bar), drawn);
}

VXM_TEST_MAIN(TestVxTabBar)
#include "tst_vxtabbar.moc"
