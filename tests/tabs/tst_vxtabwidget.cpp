// The tab widget: pages and their tabs kept in step, captions and icons
// followed, pages leaving the stack, the layout at each side and the
// page-based signals.

#include "tabtestutil.h"

#include <vxm/vxtabwidget.h>

#include <vxmtest.h>

#include <QtCore/qpointer.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qstackedwidget.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

namespace {

// Pages as the tab bar orders them.
QList<QWidget *> pagesInOrder(const VxTabWidget &tabs)
{
    // The walk starts at firstPage() and follows nextPage() until it returns null, so the list
    // also shows that the chain ends. Disabled pages are part of it, as walking() checks.
    QList<QWidget *> pages;
    for (QWidget *p = tabs.firstPage(); p; p = tabs.nextPage(p))
        pages << p;
    return pages;
}

// Reads argument 0 of each recorded emission, so it suits signals whose first parameter is the
// page. An empty list means that nothing was emitted.
QList<QWidget *> emittedPages(const QSignalSpy &spy)
{
    QList<QWidget *> pages;
    for (const QList<QVariant> &args : spy)
        pages << args.at(0).value<QWidget *>();
    return pages;
}

// Finds the stack by type among the descendants. It is null if there is none, and the callers use
// the result unchecked.
QStackedWidget *stackOf(const VxTabWidget &tabs)
{
    return tabs.findChild<QStackedWidget *>();
}

// Turns the index of a tab, counted from firstTab(false), into a point in bar coordinates. The
// index must be below the number of tabs, because the ids returned by nextTab() are not checked.
// It adds up widths along x, so it fits a horizontal bar only.
QPoint centreOfTab(VxTabBar *bar, int index)
{
    int id = bar->firstTab(false);
    for (int i = 0; i < index; ++i)
        id = bar->nextTab(id, false);
    // tabRect is protected; the tab's middle lies after those before it.
    int x = 2;
    // Adds the widths of the tabs before the wanted one. With widths 60 and 50, index 1 gives x =
    // 2 + 60 = 62, and half of its own width makes the centre 87.
    for (int other = bar->firstTab(false); other != id; other = bar->nextTab(other, false))
        x += bar->tab(other)->width;
    return QPoint(x + bar->tab(id)->width / 2, bar->height() / 2);
}

// A shown tab widget with a close button and two pages.
struct TwoPages
{
    // The member initialisers have already created both pages when this body runs. The first page
    // added becomes the current one.
    TwoPages()
    {
        // The close button must be on, because the tests work out positions on the bar with
        // Buttons(..., true).
        tabs.setTabViewStyle(VxTabBar::Icons | VxTabBar::CloseButton);
        tabs.addPage(first, QStringLiteral("First"));
        tabs.addPage(second, QStringLiteral("Second"));
        tabs.resize(220, 180);
        tabs.show();
        // Lets the pending show and layout events run, so that the tests read final geometry when
        // they compute mouse positions.
        QCoreApplication::processEvents();
    }
    VxTabWidget tabs;
    // Plain pointers without a delete here: once added, the pages are children of the stack inside
    // tabs and go with it. A test that detaches a page has to delete it itself.
    QWidget *first = new QWidget;
    QWidget *second = new QWidget;
};

} // namespace

// Each test function builds its own tab widget and the class has no data members, so the tests do
// not depend on their order. A slot ending in _data fills the table for the slot of the same name,
// which then runs once per row.
class TestVxTabWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noPages();
    void firstPageShowsBar();
    void layout_data();
    void layout();
    void captionAndIconFollowing();
    void insertPositions_data();
    void insertPositions();
    void pageLeaving_data();
    void pageLeaving();
    void walking();
    void focusGoesToPage();
    void dragSignals();
    void closeAndRightButton();
    void paint_data();
    void paint();
};

void TestVxTabWidget::noPages()
{
    VxTabWidget tabs;
    // A widget that is never added. Queries about it must give null or false, and the setters must
    // neither emit nor adopt it, which is why its parent is compared with null at the end.
    QWidget stranger;
    tabs.setTabPosition(VxTabWidget::Left);
    tabs.resize(200, 150);
    tabs.show();
    QVERIFY(!tabs.currentPage());
    QVERIFY(!tabs.firstPage());
    QVERIFY(!tabs.lastPage());
    QCOMPARE(tabs.pageCount(), 0);
    QVERIFY(!tabs.tabBar()->isVisible());
    // With the bar hidden the stack takes the whole area, without the 6 px gap that layout()
    // expects.
    QCOMPARE(stackOf(tabs)->geometry(), tabs.rect());

    QVERIFY(tabs.pageTitle(&stranger).isNull());
    QVERIFY(!tabs.pageIcon(&stranger));
    QVERIFY(!tabs.isPageEnabled(&stranger));
    QVERIFY(!tabs.nextPage(&stranger));
    QSignalSpy spy(&tabs, &VxTabWidget::currentChanged);
    tabs.setCurrentPage(&stranger);
    tabs.removePage(&stranger);
    tabs.setPageTitle(&stranger, QStringLiteral("x"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(stranger.parentWidget(), nullptr);
}

void TestVxTabWidget::firstPageShowsBar()
{
    VxTabWidget tabs;
    // The spy has to exist before the first addPage(), since adding that page already emits
    // currentChanged.
    QSignalSpy spy(&tabs, &VxTabWidget::currentChanged);
    auto *first = new QWidget;
    tabs.addPage(first, QStringLiteral("First"));
    QCOMPARE(emittedPages(spy), QList<QWidget *>{ first });
    QCOMPARE(tabs.currentPage(), first);
    // The tab widget is never shown here, so isVisible() would be false in any case. isVisibleTo()
    // tells whether the bar would appear along with its parent.
    QVERIFY(tabs.tabBar()->isVisibleTo(&tabs));
    QCOMPARE(first->parentWidget(), stackOf(tabs));

    // Ids are shared by bar and stack: the bar's current tab names the current page.
    auto *second = new QWidget;
    tabs.addPage(second, QStringLiteral("Second"));
    QCOMPARE(spy.count(), 1); // later pages do not become current
    tabs.setCurrentPage(second);
    // Deliberately repeated: selecting the page that is already current emits again, hence second
    // appears twice in the expected list.
    tabs.setCurrentPage(second);
    QCOMPARE(emittedPages(spy), (QList<QWidget *>{ first, second, second }));
    QCOMPARE(stackOf(tabs)->currentWidget(), second);
    QCOMPARE(tabs.pageTitle(second), QStringLiteral("Second"));
    QCOMPARE(tabs.tabBar()->tabTitle(tabs.tabBar()->currentTab()), QStringLiteral("Second"));
}

void TestVxTabWidget::layout_data()
{
    // The enum travels as an int, so it needs no metatype of its own; layout() casts it back.
    QTest::addColumn<int>("position");
    QTest::newRow("top") << int(VxTabBar::Top);
    QTest::newRow("bottom") << int(VxTabBar::Bottom);
    QTest::newRow("left") << int(VxTabBar::Left);
    QTest::newRow("right") << int(VxTabBar::Right);
}

void TestVxTabWidget::layout()
{
    QFETCH(int, position);
    const auto pos = VxTabBar::TabPosition(position);

    VxTabWidget tabs;
    // The position of a widget without pages waits for the first page.
    tabs.setTabPosition(pos);
    tabs.addPage(new QWidget, QStringLiteral("One"));
    tabs.addPage(new QWidget, QStringLiteral("Two"));
    tabs.resize(220, 180);
    tabs.show();
    QCoreApplication::processEvents();

    VxTabBar *bar = tabs.tabBar();
    const QRect b = bar->geometry();
    const QRect s = stackOf(tabs)->geometry();
    QCOMPARE(bar->tabPosition(), pos);
    // Only the bar's thickness comes from the hint: its height at top and bottom, its width at
    // left and right. The other dimension spans the widget.
    const QSize hint = bar->sizeHint();
    switch (pos) {
    case VxTabBar::Top:
        QCOMPARE(b, QRect(0, 0, 220, hint.height()));
        // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first row below
        // the bar and + 6 skips the gap. A bar 20 high has bottom 19, and the stack starts at row
        // 26. The other cases mirror this.
        QCOMPARE(s.top(), b.bottom() + 1 + 6);
        break;
    case VxTabBar::Bottom:
        QCOMPARE(b, QRect(0, 180 - hint.height(), 220, hint.height()));
        QCOMPARE(b.top(), s.bottom() + 1 + 6);
        break;
    case VxTabBar::Left:
        QCOMPARE(b, QRect(0, 0, hint.width(), 180));
        QCOMPARE(s.left(), b.right() + 1 + 6);
        break;
    case VxTabBar::Right:
        QCOMPARE(b, QRect(220 - hint.width(), 0, hint.width(), 180));
        QCOMPARE(b.left(), s.right() + 1 + 6);
        break;
    }
    // The bounding rectangle of both parts must reach all four edges, which catches a stack that
    // starts in the right place but is too small.
    QCOMPARE(s.united(b), tabs.rect());
}

void TestVxTabWidget::captionAndIconFollowing()
{
    VxTabWidget tabs;
    auto *follows = new QWidget;
    follows->setWindowTitle(QStringLiteral("Caption"));
    auto *labelled = new QWidget;
    labelled->setWindowTitle(QStringLiteral("Ignored"));
    // Added without a label, this page takes its tab title from the window title and follows later
    // changes. The label given to the other page switches that off.
    tabs.addPage(follows);
    tabs.addPage(labelled, QStringLiteral("Label"));
    QCOMPARE(tabs.pageTitle(follows), QStringLiteral("Caption"));
    QCOMPARE(tabs.pageTitle(labelled), QStringLiteral("Label"));
    // A page without an icon gives a pointer to a null QIcon, whereas a widget that is no page
    // gives a null pointer, as noPages() checks. That is why the result can be dereferenced here.
    QVERIFY(tabs.pageIcon(follows)->isNull());

    follows->setWindowTitle(QStringLiteral("Renamed"));
    labelled->setWindowTitle(QStringLiteral("Still ignored"));
    QCOMPARE(tabs.pageTitle(follows), QStringLiteral("Renamed"));
    QCOMPARE(tabs.pageTitle(labelled), QStringLiteral("Label"));

    // An explicit title lasts until the next caption change.
    tabs.setPageTitle(follows, QStringLiteral("Explicit"));
    QCOMPARE(tabs.pageTitle(follows), QStringLiteral("Explicit"));
    follows->setWindowTitle(QStringLiteral("Again"));
    QCOMPARE(tabs.pageTitle(follows), QStringLiteral("Again"));

    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::green);
    follows->setWindowIcon(QIcon(pixmap));
    QVERIFY(!tabs.pageIcon(follows)->isNull());
    QCOMPARE(tabs.pageIcon(follows)->availableSizes().value(0), QSize(20, 20));
    QVERIFY(tabs.pageIcon(labelled)->isNull());

    // Taken out and added again with a label, the page no longer follows.
    tabs.removePage(follows);
    // removePage() does not delete the page, so the same widget can be added again. It now goes to
    // the end, behind labelled.
    tabs.addPage(follows, QStringLiteral("Fixed"));
    follows->setWindowTitle(QStringLiteral("Not followed"));
    QCOMPARE(tabs.pageTitle(follows), QStringLiteral("Fixed"));

    // A page added unlabelled with an icon shows it from the start.
    auto *withIcon = new QWidget;
    // Set before the page is inserted, so no icon change arrives afterwards and the tab has to
    // pick up the icon at insertion.
    withIcon->setWindowIcon(QIcon(pixmap));
    // In this overload without a title the second argument is the page to insert after. The order
    // becomes labelled, withIcon, follows.
    tabs.insertPage(withIcon, labelled);
    QVERIFY(!tabs.pageIcon(withIcon)->isNull());
    QCOMPARE(tabs.nextPage(labelled), withIcon);
}

void TestVxTabWidget::insertPositions_data()
{
    QTest::addColumn<int>("after"); // index of an existing page, -1 for null, -2 for a stranger
    QTest::addColumn<int>("index");
    QTest::newRow("after the first") << 0 << 1;
    QTest::newRow("after the last") << 2 << 3;
    QTest::newRow("after null goes first") << -1 << 0;
    QTest::newRow("after a widget that is no page goes first") << -2 << 0;
}

void TestVxTabWidget::insertPositions()
{
    QFETCH(int, after);
    QFETCH(int, index);

    VxTabWidget tabs;
    QList<QWidget *> pages;
    for (int i = 0; i < 3; ++i) {
        pages << new QWidget;
        tabs.addPage(pages.last(), QStringLiteral("Page %1").arg(i));
    }
    QWidget stranger;
    QWidget *afterWidget = after >= 0 ? pages.at(after) : (after == -2 ? &stranger : nullptr);
    auto *inserted = new QWidget;
    // The same insertion is repeated on the plain list below, which then serves as the expected
    // order. For after = 0 and index = 1 that is page 0, the new page, page 1, page 2.
    tabs.insertPage(inserted, QStringLiteral("New"), afterWidget);
    pages.insert(index, inserted);
    QCOMPARE(pagesInOrder(tabs), pages);
    // Inserting must not change the current page, which is still the first one added. It sits at
    // index 1 if the new page went in front of it, otherwise at 0.
    QCOMPARE(tabs.currentPage(), pages.at(index == 0 ? 1 : 0));
}

// Four pages, page 1 disabled; one page leaves the stack in one of three ways.
void TestVxTabWidget::pageLeaving_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("leaving");
    QTest::addColumn<int>("newCurrent"); // -1: no page
    QTest::addColumn<bool>("emits");

    // Every case runs for each of the three ways, giving twelve rows. The columns after how are
    // current, leaving, newCurrent and emits.
    for (const char *how : { "remove", "delete", "reparent" }) {
        QTest::addRow("%s the current page: the enabled page before", how)
                << how << 3 << 3 << 2 << true;
        // Page 2 leaves, page 1 before it is disabled, so page 0 becomes current.
        QTest::addRow("%s the current page: skipping a disabled page", how)
                << how << 2 << 2 << 0 << true;
        // Nothing lies before page 0, so the search goes forward, passes the disabled page 1 and
        // ends at page 2.
        QTest::addRow("%s the first current page: the page after", how)
                << how << 0 << 0 << 2 << true;
        QTest::addRow("%s another page", how) << how << 0 << 3 << 0 << false;
    }
}

void TestVxTabWidget::pageLeaving()
{
    QFETCH(QString, how);
    QFETCH(int, current);
    QFETCH(int, leaving);
    QFETCH(int, newCurrent);
    QFETCH(bool, emits);

    VxTabWidget tabs;
    // QPointer turns null when its page is deleted, which the checks and the final delete rely on.
    QList<QPointer<QWidget>> pages;
    for (int i = 0; i < 4; ++i) {
        pages << new QWidget;
        tabs.addPage(pages.last(), QStringLiteral("Page %1").arg(i));
    }
    tabs.setPageEnabled(pages.at(1), false);
    tabs.setCurrentPage(pages.at(current));
    // Created after setCurrentPage(), so that it records only what the leaving page causes.
    QSignalSpy spy(&tabs, &VxTabWidget::currentChanged);
    QStackedWidget *stack = stackOf(tabs);

    // After the "delete" branch this raw pointer dangles. Use it only in the branches for the
    // other two ways.
    QWidget *page = pages.at(leaving);
    QWidget elsewhere;
    if (how == QLatin1String("remove"))
        tabs.removePage(page);
    else if (how == QLatin1String("delete"))
        delete page;
    else
        page->setParent(&elsewhere);

    // Pages, tabs and stack are counted separately, because a page that leaves through deletion or
    // reparenting must vanish from all three without a call to removePage().
    QCOMPARE(tabs.pageCount(), 3);
    QCOMPARE(tabs.tabBar()->count(), 3);
    QCOMPARE(stack->count(), 3);
    QCOMPARE(tabs.currentPage(), pages.at(newCurrent).data());
    QCOMPARE(stack->currentWidget(), pages.at(newCurrent).data());
    QCOMPARE(emittedPages(spy), emits ? QList<QWidget *>{ pages.at(newCurrent) } : QList<QWidget *>{});
    if (how == QLatin1String("remove")) {
        // Neither deleted nor reparented, and forgotten.
        QVERIFY(pages.at(leaving));
        // The page is no longer counted by the stack but is still its child, so a caller who wants
        // to keep it must give it another parent.
        QCOMPARE(page->parentWidget(), stack);
        QVERIFY(tabs.pageTitle(page).isNull());
        page->setWindowTitle(QStringLiteral("After"));
        QVERIFY(!pagesInOrder(tabs).contains(page));
    }
    if (how == QLatin1String("delete"))
        QVERIFY(!pages.at(leaving));
    if (how == QLatin1String("reparent"))
        QCOMPARE(page->parentWidget(), &elsewhere);
    // In the "delete" rows the QPointer is null by now and this does nothing.
    delete pages.at(leaving); // the remaining pages go with the tab widget
}

void TestVxTabWidget::walking()
{
    VxTabWidget tabs;
    QList<QWidget *> pages;
    for (int i = 0; i < 3; ++i) {
        pages << new QWidget;
        tabs.addPage(pages.last(), QStringLiteral("Page %1").arg(i));
    }
    tabs.setPageEnabled(pages.at(1), false);
    QCOMPARE(tabs.firstPage(), pages.at(0));
    QCOMPARE(tabs.lastPage(), pages.at(2));
    QCOMPARE(tabs.nextPage(pages.at(0)), pages.at(1)); // disabled pages included
    QCOMPARE(tabs.prevPage(pages.at(2)), pages.at(1));
    QVERIFY(!tabs.prevPage(pages.at(0)));
    QVERIFY(!tabs.nextPage(pages.at(2)));
    QVERIFY(!tabs.isPageEnabled(pages.at(1)));

    // Removing the last page hides the bar without a signal.
    QSignalSpy spy(&tabs, &VxTabWidget::currentChanged);
    // Removed from last to first, so that the current page 0 goes last and no earlier removal
    // changes the current page. The final removal leaves no page to report and must stay silent.
    tabs.removePage(pages.at(2));
    tabs.removePage(pages.at(1));
    tabs.removePage(pages.at(0));
    QCOMPARE(spy.count(), 0);
    QVERIFY(!tabs.currentPage());
    QVERIFY(!tabs.tabBar()->isVisibleTo(&tabs));
    // removePage() left the pages alive. Deleting a child also takes it off its parent, so the
    // destructor of tabs does not delete it a second time.
    for (QWidget *page : pages)
        delete page;
}

void TestVxTabWidget::focusGoesToPage()
{
    VxTabWidget tabs;
    auto *plain = new QWidget; // no focus itself: its first focusable descendant gets it
    auto *holder = new QWidget(plain);
    auto *edit = new QLineEdit(holder);
    // A direct child of plain, created after the nested edit. A search that looked at direct
    // children first would focus this one instead.
    auto *second = new QLineEdit(plain);
    Q_UNUSED(second);
    auto *focusable = new QLineEdit;
    tabs.addPage(plain, QStringLiteral("Plain"));
    tabs.addPage(focusable, QStringLiteral("Edit"));
    tabs.resize(220, 180);
    tabs.show();
    // hasFocus() can only be true in an active window, so the checks have to wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(&tabs));

    // Leaves plain first, so that the next call is a real switch back to it.
    tabs.setCurrentPage(focusable);
    QVERIFY(focusable->hasFocus());
    tabs.setCurrentPage(plain);
    QVERIFY(edit->hasFocus());
}

void TestVxTabWidget::dragSignals()
{
    TwoPages fixture;
    VxTabWidget &tabs = fixture.tabs;
    QWidget *const first = fixture.first;
    QWidget *const second = fixture.second;
    VxTabBar *bar = tabs.tabBar();

    QStringList log;
    QRect geometryAtStart;
    // Logs which page was reported and the event position, which the test expects in bar
    // coordinates. The geometry is taken inside the slot to catch its value at the moment of the
    // signal.
    connect(&tabs, &VxTabWidget::startPageDrag, this, [&](QWidget *page, QMouseEvent *e) {
        log << QStringLiteral("start %1@%2,%3").arg(page == second ? "second" : "other")
                        .arg(e->position().x()).arg(e->position().y());
        geometryAtStart = page->geometry();
    });
    connect(&tabs, &VxTabWidget::continuePageDrag, this, [&](QMouseEvent *) { log << "continue"; });
    connect(&tabs, &VxTabWidget::finishPageDrag, this, [&](QMouseEvent *) { log << "finish"; });
    connect(&tabs, &VxTabWidget::cancelPageDrag, this, [&](QMouseEvent *) { log << "cancel"; });

    // The second page was never raised: it gets the place a raised page has.
    const QPoint out(30, -40);
    press(bar, centreOfTab(bar, 1));
    move(bar, out);
    move(bar, out + QPoint(5, 0));
    release(bar, out + QPoint(5, 0));
    // Leaving the bar gives the start, the second move outside the continue, and the release the
    // finish.
    QCOMPARE(log, (QStringList{ "start second@30,-40", "continue", "finish" }));
    QCOMPARE(geometryAtStart, stackOf(tabs)->contentsRect());
    QCOMPARE(tabs.pageCount(), 2); // the application decides what a drop does
    // A drop left alone changes nothing: bar, current page and stack still agree.
    QCOMPARE(tabs.currentPage(), first);
    QCOMPARE(stackOf(tabs)->currentWidget(), first);

    // From the empty part of the bar: no page, but the drag is still reported.
    log.clear();
    // 8 px left of the button area and halfway down, expected to be clear of both the tabs and the
    // buttons.
    const QPoint empty(bar->width() - Buttons(bar->fontMetrics().height(), true).width - 8,
                       bar->height() / 2);
    // The pointer goes out, back in, out again and is released. The expected log holds neither a
    // start nor a continue, as there is no page to drag, only one cancel and one finish.
    press(bar, empty);
    move(bar, out);
    move(bar, QPoint(bar->width() / 2, bar->height() / 2));
    move(bar, out);
    release(bar, out);
    QCOMPARE(log, (QStringList{ "cancel", "finish" }));

    // The application may take the page into a window of its own while the drop is reported.
    QWidget *dropped = nullptr;
    // Connected only now, because it would already have taken a page away in the two drags above.
    connect(&tabs, &VxTabWidget::finishPageDrag, this, [&](QMouseEvent *) {
        dropped = tabs.currentPage();
        tabs.removePage(dropped);
        // removePage() leaves the page a child of the stack, so it needs this call to become a
        // window. It then has no parent, and the test deletes it at the end.
        dropped->setParent(nullptr, Qt::Window);
    });
    press(bar, centreOfTab(bar, 0));
    move(bar, out);
    release(bar, out);
    QCOMPARE(dropped, first);
    QVERIFY(dropped->isWindow());
    QCOMPARE(tabs.pageCount(), 1);
    QCOMPARE(tabs.currentPage(), second);
    delete dropped;
}

void TestVxTabWidget::closeAndRightButton()
{
    TwoPages fixture;
    VxTabWidget &tabs = fixture.tabs;
    QWidget *const first = fixture.first;
    QWidget *const second = fixture.second;
    VxTabBar *bar = tabs.tabBar();
    // Makes the current page differ from the first, so that closePage is seen to report the
    // current page, and the right click further down has a page to switch to.
    tabs.setCurrentPage(second);

    QSignalSpy close(&tabs, &VxTabWidget::closePage);
    const Buttons buttons(bar->fontMetrics().height(), true);
    // Left edge of the button area, which ends at the right edge of the bar. The offsets for the
    // cross are counted from here.
    const int b0 = bar->width() - buttons.width;
    const QPoint cross(b0 + 2 * buttons.aw + 22, (bar->height() - 11) / 2 + 2 + buttons.u);
    press(bar, cross);
    release(bar, cross);
    QCOMPARE(close.count(), 1);
    QCOMPARE(close.at(0).at(0).value<QWidget *>(), second);
    // closePage is only a request; the page stays until the application removes it.
    QCOMPARE(tabs.pageCount(), 2);

    QSignalSpy right(&tabs, &VxTabWidget::rightButtonPressed);
    const QPoint onFirst = centreOfTab(bar, 0);
    press(bar, onFirst, Qt::RightButton);
    release(bar, onFirst, Qt::RightButton);
    press(bar, cross, Qt::RightButton);
    release(bar, cross, Qt::RightButton);
    QCOMPARE(right.count(), 2);
    QCOMPARE(right.at(0).at(0).value<QWidget *>(), first);
    // The second argument is the position in global coordinates, ready for placing a context menu.
    QCOMPARE(right.at(0).at(1).toPoint(), bar->mapToGlobal(onFirst));
    // A right press on a button instead of a tab is still reported, with a null page.
    QCOMPARE(right.at(1).at(0).value<QWidget *>(), nullptr);
    // second was current until the right press on the first tab, so that press also selects the
    // tab. The one on the cross leaves the selection alone.
    QCOMPARE(tabs.currentPage(), first);
}

void TestVxTabWidget::paint_data()
{
    QTest::addColumn<bool>("flat");
    QTest::newRow("raised") << false;
    QTest::newRow("flat") << true;
}

// The 6 px between bar and pages show the widget's own face: a raised panel's
// edges, or the plain background when flat.
void TestVxTabWidget::paint()
{
    QFETCH(bool, flat);

    VxTabWidget tabs;
    QPalette pal = tabs.palette();
    // Three clearly different colours, so that each sampled pixel shows which role painted it.
    pal.setColor(QPalette::Window, QColor(200, 180, 160));
    pal.setColor(QPalette::Light, QColor(250, 250, 210));
    pal.setColor(QPalette::Dark, QColor(80, 60, 40));
    tabs.setPalette(pal);
    tabs.setTabViewStyle(flat ? VxTabBar::Flat : VxTabBar::Icons);
    tabs.addPage(new QWidget, QStringLiteral("One"));
    tabs.resize(220, 180);
    tabs.show();
    QCoreApplication::processEvents();

    // The third of the six gap rows: a bar at the top with a height of 20 has bottom 19, the gap
    // covers rows 20 to 25, and this is row 22.
    const int gapRow = tabs.tabBar()->geometry().bottom() + 3;
    // The pixel positions below are widget coordinates, which match the image only at a device
    // pixel ratio of 1.
    const QImage image = tabs.grab().toImage();
    // A raised panel has its light edge in the leftmost column and its dark edge in the rightmost,
    // 219 of 220. When flat, both columns show the background, as the middle does in either style.
    QCOMPARE(image.pixel(0, gapRow), (flat ? pal.color(QPalette::Window) : pal.color(QPalette::Light)).rgb());
    QCOMPARE(image.pixel(219, gapRow), (flat ? pal.color(QPalette::Window) : pal.color(QPalette::Dark)).rgb());
    QCOMPARE(image.pixel(110, gapRow), pal.color(QPalette::Window).rgb());
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
VXM_TEST_MAIN(TestVxTabWidget)
#include "tst_vxtabwidget.moc"
