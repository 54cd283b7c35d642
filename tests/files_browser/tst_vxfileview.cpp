/*
 * Tests a file view that shows one folder as a detail tree (mode 1) or a plain list (mode 0) and
 * offers a menu for the selected file. Each test builds its own view, drives it through helpers
 * that turn an entry's name into a row, an index or a point, and then compares paths, signal
 * counts, menu entries or started programs. The event loop is run between steps so that queued
 * work is done before a result is read. The folder tree, the helper programs and one registered
 * application are written once, before the first test, and are shared from then on.
 */
#include "../platform_applnk/xdgfixture.h"

#include <vxm/sfilelistbox.h>
#include <vxm/sfilelistview.h>
#include <vxm/vxfileview.h>

#include <vxmtest.h>

#include <QtCore/qscopeguard.h>
#include <QtCore/qurl.h>
#include <QtTest/qsignalspy.h>
#include <QtGui/qimage.h>
#include <QtGui/qscreen.h>
#include <QtWidgets/qmenu.h>

#include <functional>

using XdgFixture::RecordingLauncher;

namespace {

// Looks the page up by type, so it works whichever page is visible. findChild() gives a non-const
// pointer even from a const view, which lets the helpers below act on the page as well as read it.
SFileListView *detailView(const VxFileView &view)
{
    return view.findChild<SFileListView *>();
}

SFileListBox *listView(const VxFileView &view)
{
    return view.findChild<SFileListBox *>();
}

// Simulated mouse events have to go to the viewport, because a scroll area's items receive their
// input there and not on the outer widget.
QWidget *viewport(const VxFileView &view)
{
    return view.mode() ? detailView(view)->viewport() : listView(view)->viewport();
}

// Walks the top level only, since nextSibling() stays on one level. Gives null when no row has the
// name in column 0.
VxListViewItem *row(const VxFileView &view, const QString &name)
{
    for (VxListViewItem *item = detailView(view)->firstChild(); item; item = item->nextSibling()) {
        if (item->text(0) == name)
            return item;
    }
    return nullptr;
}

// Returns the index of the first entry with this text, or -1 when there is none. The tests use
// that both to address entries and to check that one is listed.
int entry(const VxFileView &view, const QString &name)
{
    const SFileListBox *list = listView(view);
    for (int i = 0; i < list->count(); ++i) {
        if (list->text(i) == name)
            return i;
    }
    return -1;
}

// The centre of the entry \a name in the visible view, in viewport coordinates.
QPoint entryPoint(const VxFileView &view, const QString &name)
{
    // The name must be listed in the visible page, as the lookup result is used here unchecked.
    if (view.mode()) {
        const SFileListView *detail = detailView(view);
        return detail->visualRect(detail->indexFromItem(row(view, name), 0)).center();
    }
    const SFileListBox *list = listView(view);
    return list->visualItemRect(list->item(entry(view, name))).center();
}

// Makes \a name the current entry of the visible view as code does.
void makeCurrent(VxFileView &view, const QString &name)
{
    if (view.mode())
        detailView(view)->setCurrentItem(row(view, name));
    else
        listView(view)->setCurrentItem(entry(view, name));
    // Lets queued reactions to the new current entry run, so the caller sees the settled state.
    QCoreApplication::processEvents();
}

// A pen tap as the platform delivers it: the event loop runs between the
// press and the release.
void tap(VxFileView &view, const QString &name, Qt::KeyboardModifiers modifiers = {})
{
    // The point is worked out once, before the press. A tap on a folder in list mode replaces the
    // listing, after which the name might no longer be found for the release.
    const QPoint at = entryPoint(view, name);
    QTest::mousePress(viewport(view), Qt::LeftButton, modifiers, at);
    QCoreApplication::processEvents();
    QTest::mouseRelease(viewport(view), Qt::LeftButton, modifiers, at);
    QCoreApplication::processEvents();
}

// Runs showFileMenu() and records the menu it opens: the entries' texts
// ("-" for a separator), after triggering the entry \a trigger if given.
struct MenuRun
{
    // Stays false when no popup menu was active at the moment the timer in runFileMenu() fired.
    bool opened = false;
    QStringList entries;
    // Texts of the entries that have no icon; separators are left out.
    QStringList withoutIcon;
};

// An empty trigger only records the menu. If several entries had the trigger's text, the last one
// would be chosen.
MenuRun runFileMenu(VxFileView &view, const QString &trigger = QString())
{
    MenuRun run;
    bool fired = false;
    // Queued before the menu is requested, because an open menu can keep control in its own event
    // loop until it is closed. The callback then runs inside that loop, reads the menu and closes
    // it, which lets the call below return.
    QTimer::singleShot(0, &view, [&] {
        fired = true;
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        run.opened = true;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            run.entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            if (!action->isSeparator() && action->icon().isNull())
                run.withoutIcon.append(action->text());
            if (!trigger.isEmpty() && action->text() == trigger)
                chosen = action;
        }
        // Triggered after the loop, so the record is complete before the action can change
        // anything.
        if (chosen)
            chosen->trigger();
        // Triggering an action from code does not close its menu, so this is needed in both cases.
        menu->close();
    });
    // Called by name through the meta-object system, so showFileMenu must stay a slot or an
    // invokable method under exactly this name; a mismatch shows up at run time, not when
    // compiling.
    QMetaObject::invokeMethod(&view, "showFileMenu");
    // When no menu opens, the callback is still pending here. It refers to local variables, so the
    // function must not return before it has run.
    while (!fired)
        QCoreApplication::processEvents();
    return run;
}

} // namespace

class TestVxFileView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void startsInDetailMode();
    void listingMakesFirstEntryCurrent_data();
    void listingMakesFirstEntryCurrent();
    void optionSettersRelist();
    void switchingModesKeepsTheFolder();
    void viewEntersFolder_data();
    void viewEntersFolder();

    void selectionSignals_data();
    void selectionSignals();
    void deselectedCurrentClearsSelection_data();
    void deselectedCurrentClearsSelection();

    void holdTimer_data();
    void holdTimer();

    void holdOpensMenuAtPen();
    void fileMenuEntries_data();
    void fileMenuEntries();
    void fileMenuActions_data();
    void fileMenuActions();
    void runStartsChosenFile();

private:
    // Full path of an entry of the shared tree; the name may itself contain folders, as in
    // "sub/inner.txt".
    QString path(const QString &name) const { return m_tree.path() + u'/' + name; }

    // Filled once and read by most tests, so a test must leave it as it found it. One that needs
    // other files makes its own temporary folder, as runStartsChosenFile() does.
    QTemporaryDir m_tree;
    // Must stay without entries: it stands for the folder that lists successfully but has nothing
    // to make current.
    QTemporaryDir m_empty;
};

void TestVxFileView::initTestCase()
{
    QVERIFY(m_tree.isValid());
    QVERIFY(m_empty.isValid());
    // The top level ends up with six entries: folder, sub, alpha.txt, beta.png, delta.png and
    // "gamma run". deselectedCurrentClearsSelection() counts them and other tests expect "folder"
    // to come first, so adding an entry here changes their expected values.
    QVERIFY(QDir(m_tree.path()).mkpath(QStringLiteral("sub/deeper")));
    QVERIFY(QDir(m_tree.path()).mkdir(QStringLiteral("folder")));
    // beta.png holds plain text, so offering it to the image application has to rest on its name
    // and not on its contents.
    for (const char *name : { "alpha.txt", "beta.png", "sub/inner.txt" })
        QVERIFY(XdgFixture::writeFile(path(QLatin1String(name)), "text\n"));
    // delta.png is both executable and of a registered type, which lets fileMenuEntries() check
    // which of the two decides the menu.
    for (const char *name : { "gamma run", "delta.png" })
        QVERIFY(XdgFixture::writeProgram(path(QLatin1String(name))));

    // "gamma" catches a program name split at its blank.
    for (const char *name : { "textedit", "viewer", "gamma", "gamma run" })
        QVERIFY(XdgFixture::writeProgram(XdgFixture::programs() + u'/' + QLatin1String(name)));
    // A real image, because fileMenuEntries() expects "Open in Pictures" to carry an icon and the
    // application entry below names this file for it.
    const QString picture = XdgFixture::root() + QLatin1String("/pictures.png");
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture));
    // Registers "viewer" for image/png. The %f stands for the chosen file, so opening beta.png
    // must start viewer with two arguments, "--show" and the full path of beta.png.
    QVERIFY(XdgFixture::writeFile(XdgFixture::userApplications() + QLatin1String("/pictures.desktop"),
                                  "[Desktop Entry]\nType=Application\nName=Pictures\n"
                                  "Exec=viewer --show %f\nMimeType=image/png;\nIcon="
                                          + picture.toUtf8() + '\n'));
}

// Runs before every test function and every data row, so a link that one row of fileMenuActions()
// puts in Documents cannot be mistaken for the work of the next. The deletion is real, so HOME has
// to name a scratch folder by now.
void TestVxFileView::init()
{
    QDir(qEnvironmentVariable("HOME") + QLatin1String("/Documents")).removeRecursively();
}

void TestVxFileView::startsInDetailMode()
{
    VxFileView view(false);
    QCOMPARE(view.mode(), 1);
    QCOMPARE(view.currentWidget(), detailView(view));
    QVERIFY(view.dir().isNull());
    QVERIFY(view.currentPath().isNull());
    QVERIFY(!view.menuTimer()->isActive());
    // Without a QObject parent the menu is not destroyed together with the view's children.
    QVERIFY(view.fileMenu()->parent() == nullptr);
    // Nothing to list yet.
    QVERIFY(!view.reload());
}

void TestVxFileView::listingMakesFirstEntryCurrent_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("reports");

    for (int mode : { 1, 0 }) {
        const QByteArray name = mode ? "detail " : "list ";
        QTest::newRow(name + "single") << mode << false << "tree" << true << "folder" << 1;
        // With multiple selection a fresh listing selects nothing, so there is no current path and
        // nothing to report.
        QTest::newRow(name + "multiple") << mode << true << "tree" << true << QString() << 0;
        QTest::newRow(name + "empty folder") << mode << false << "empty" << true << QString() << 0;
        // The folder is still stored as the view's folder; only reload() tells that it could not
        // be listed.
        QTest::newRow(name + "missing folder") << mode << false << "missing" << false << QString() << 0;
    }
}

void TestVxFileView::listingMakesFirstEntryCurrent()
{
    QFETCH(int, mode);
    QFETCH(bool, multiple);
    QFETCH(QString, folder);
    QFETCH(bool, listed);
    QFETCH(QString, current);
    QFETCH(int, reports);

    VxFileView view(false);
    view.setSelectionMode(multiple ? 1 : 0);
    view.setMode(mode);
    // Drains what the constructor and the setters queued, so the spy created next counts the
    // listings alone.
    QCoreApplication::processEvents();
    QSignalSpy changes(&view, &VxFileView::selectionChanged);

    const QString dir = folder == QLatin1String("tree") ? m_tree.path()
            : folder == QLatin1String("empty")          ? m_empty.path()
                                                        : m_tree.path() + QLatin1String("/missing");
    view.setDir(dir);
    QCOMPARE(view.dir(), dir);
    QCOMPARE(view.reload(), listed);
    QCoreApplication::processEvents();
    QCOMPARE(view.currentPath(), current.isEmpty() ? QString() : path(current));
    // The folder is listed twice, by setDir() and by reload(), and each listing reports its first
    // entry once. A row with one report therefore expects two signals, and a row with none expects
    // zero.
    QCOMPARE(changes.count(), 2 * reports);
    QStringList selected;
    // Starts with a value no path can equal, so the comparison fails if whatSelected() leaves the
    // string untouched.
    QString reported = QStringLiteral("unset");
    view.whatSelected(selected, &reported);
    QCOMPARE(reported, view.currentPath());
    QCOMPARE(selected, current.isEmpty() ? QStringList() : QStringList{ path(current) });
}

void TestVxFileView::optionSettersRelist()
{
    VxFileView view(false);
    view.setDir(m_tree.path());
    // Moves away from the first entry, since otherwise "folder" would already be current and the
    // first setter could pass without relisting.
    makeCurrent(view, QStringLiteral("beta.png"));
    QCOMPARE(view.currentPath(), path(QStringLiteral("beta.png")));

    const QList<std::function<void()>> setters = {
        [&] { view.setMask(QStringLiteral("*.png")); },
        [&] { view.setSortMode(QDir::Reversed); },
        [&] { view.setShowDirs(false); },
        [&] { view.setShowHidded(false); },
    };
    // The setters add up. "*.png" leaves the folders in place, so "folder" is still first;
    // reversing puts "sub" first; without folders the reversed files start with delta.png, ahead
    // of beta.png; hiding hidden files changes nothing here.
    const QStringList firsts = { "folder", "sub", "delta.png", "delta.png" };
    for (int i = 0; i < setters.size(); ++i) {
        setters.at(i)();
        QCoreApplication::processEvents();
        QCOMPARE(view.currentPath(), path(firsts.at(i)));
    }
    QCOMPARE(view.mask(), QStringLiteral("*.png"));
    QCOMPARE(view.sortMode(), int(QDir::Reversed));
    QVERIFY(!view.showDirs());
    QVERIFY(!view.showHidden());
}

void TestVxFileView::switchingModesKeepsTheFolder()
{
    VxFileView view(false);
    view.setDir(m_tree.path());
    makeCurrent(view, QStringLiteral("beta.png"));
    QCOMPARE(detailView(view)->selectedPaths(), QStringList{ path(QStringLiteral("beta.png")) });

    QSignalSpy changes(&view, &VxFileView::selectionChanged);
    view.setMode(0);
    QCoreApplication::processEvents();
    QCOMPARE(view.mode(), 0);
    QCOMPARE(view.currentWidget(), listView(view));
    QCOMPARE(view.focusProxy(), listView(view));
    QCOMPARE(view.dir(), m_tree.path());
    // The newly shown page lists the folder afresh and starts at its first entry; beta.png is not
    // carried over from the other page.
    QCOMPARE(view.currentPath(), path(QStringLiteral("folder")));
    // The hidden page lost its selection; each change was reported once.
    QVERIFY(detailView(view)->selectedPaths().isEmpty());
    QCOMPARE(changes.count(), 2);

    // Gives the list page a selection of its own, so that finding it empty after the switch back
    // means something.
    makeCurrent(view, QStringLiteral("alpha.txt"));
    view.setMode(1);
    QCoreApplication::processEvents();
    QCOMPARE(view.focusProxy(), detailView(view));
    QCOMPARE(view.currentPath(), path(QStringLiteral("folder")));
    QVERIFY(listView(view)->selectedPaths().isEmpty());

    // The hidden page keeps its contents until clear() empties both.
    QVERIFY(entry(view, QStringLiteral("alpha.txt")) >= 0);
    view.clear();
    QCOMPARE(detailView(view)->topLevelItemCount(), 0);
    QCOMPARE(listView(view)->count(), 0);
    // clear() empties the pages but keeps the folder, so the view still knows what to list.
    QCOMPARE(view.dir(), m_tree.path());
}

void TestVxFileView::viewEntersFolder_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("detail") << 1;
    QTest::newRow("list") << 0;
}

void TestVxFileView::viewEntersFolder()
{
    QFETCH(int, mode);

    VxFileView view(false);
    view.setMode(mode);
    view.setDir(m_tree.path());
    QStringList seenByReceiver;
    QStringList announced;
    // Records the view's folder while the signal is being delivered, which shows whether receivers
    // are called before or after the view takes over the new one.
    connect(&view, &VxFileView::dirChanged, this, [&](const QString &dir) {
        announced.append(dir);
        seenByReceiver.append(view.dir());
    });

    if (mode) {
        // The detail tree enters a folder when its row is expanded, the list when its entry is
        // tapped.
        row(view, QStringLiteral("sub"))->setExpanded(true);
    } else {
        tap(view, QStringLiteral("sub"));
    }
    QTRY_COMPARE(announced.size(), 1);
    // Compared in cleaned form, so a trailing slash or a doubled separator in the announced path
    // makes no difference.
    QCOMPARE(QDir::cleanPath(announced.at(0)), path(QStringLiteral("sub")));
    // Relayed before the view stores the folder, and stored without relisting twice.
    QCOMPARE(seenByReceiver, QStringList{ m_tree.path() });
    QCOMPARE(view.dir(), announced.at(0));
    if (mode)
        QVERIFY(row(view, QStringLiteral("inner.txt")));
    else
        QVERIFY(entry(view, QStringLiteral("inner.txt")) >= 0);
}

void TestVxFileView::selectionSignals_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<int>("reports");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("current");

    for (int mode : { 1, 0 }) {
        const QByteArray name = mode ? "detail " : "list ";
        QTest::newRow(name + "single tap") << mode << false << QStringList{ "beta.png" } << 1
                                           << QStringList{ "beta.png" } << "beta.png";
        QTest::newRow(name + "single, two taps")
                << mode << false << QStringList{ "beta.png", "alpha.txt" } << 2
                << QStringList{ "alpha.txt" } << "alpha.txt";
        // The second tap changes nothing in single mode, so it must not be reported: two taps, one
        // signal.
        QTest::newRow(name + "single, same entry again")
                << mode << false << QStringList{ "beta.png", "beta.png" } << 1
                << QStringList{ "beta.png" } << "beta.png";
        QTest::newRow(name + "multiple, two taps")
                << mode << true << QStringList{ "alpha.txt", "beta.png" } << 2
                << QStringList{ "alpha.txt", "beta.png" } << "beta.png";
    }
}

void TestVxFileView::selectionSignals()
{
    QFETCH(int, mode);
    QFETCH(bool, multiple);
    QFETCH(QStringList, taps);
    QFETCH(int, reports);
    QFETCH(QStringList, selected);
    QFETCH(QString, current);

    VxFileView view(false);
    // A size large enough for the entries to be laid out inside the viewport, where the taps have
    // to land.
    view.resize(240, 320);
    view.setSelectionMode(multiple ? 1 : 0);
    view.setMode(mode);
    view.setDir(m_tree.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    // Created after the first listing has settled, because in single mode that listing reports its
    // own first entry.
    QSignalSpy changes(&view, &VxFileView::selectionChanged);

    for (const QString &name : std::as_const(taps))
        tap(view, name);
    QCOMPARE(changes.count(), reports);
    QStringList paths;
    for (const QString &name : std::as_const(selected))
        paths.append(path(name));
    QStringList reported;
    view.whatSelected(reported);
    QCOMPARE(reported, paths);
    QCOMPARE(view.currentPath(), path(current));
}

void TestVxFileView::deselectedCurrentClearsSelection_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("detail") << 1;
    QTest::newRow("list") << 0;
}

void TestVxFileView::deselectedCurrentClearsSelection()
{
    QFETCH(int, mode);

    VxFileView view(false);
    view.resize(240, 320);
    view.setSelectionMode(1);
    view.setMode(mode);
    view.setDir(m_tree.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    tap(view, QStringLiteral("alpha.txt"));
    tap(view, QStringLiteral("beta.png"));
    QStringList selected;
    view.whatSelected(selected);
    QCOMPARE(selected.size(), 2);

    // Counts from here on: one signal for the tap, one for selectAll() and one for deselectAll(),
    // which makes the three checked at the end. Selecting all six entries is thus a single report,
    // not six.
    QSignalSpy changes(&view, &VxFileView::selectionChanged);
    // Tapping the current entry again deselects it: nothing stays selected.
    tap(view, QStringLiteral("beta.png"));
    QCOMPARE(changes.count(), 1);
    view.whatSelected(selected);
    QVERIFY(selected.isEmpty());
    QVERIFY(view.currentPath().isNull());

    view.selectAll();
    QCoreApplication::processEvents();
    view.whatSelected(selected);
    QCOMPARE(selected.size(), 6);
    view.deselectAll();
    QCoreApplication::processEvents();
    view.whatSelected(selected);
    QVERIFY(selected.isEmpty());
    QCOMPARE(changes.count(), 3);
}

void TestVxFileView::holdTimer_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("interruption");
    QTest::addColumn<bool>("running");

    for (int mode : { 1, 0 }) {
        const QByteArray name = mode ? "detail " : "list ";
        QTest::newRow(name + "held") << mode << "none" << true;
        QTest::newRow(name + "released") << mode << "release" << false;
        QTest::newRow(name + "selection changed") << mode << "select" << false;
        // The release arrives before the event loop has run after the press. Whatever the press
        // left queued must then not start the timer, or a menu would open with no pen down.
        QTest::newRow(name + "released before the press was handled")
                << mode << "early release" << false;
    }
}

void TestVxFileView::holdTimer()
{
    QFETCH(int, mode);
    QFETCH(QString, interruption);
    QFETCH(bool, running);

    VxFileView view(false);
    view.resize(240, 320);
    view.setMode(mode);
    view.setDir(m_tree.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();

    const QPoint at = entryPoint(view, QStringLiteral("alpha.txt"));
    QTest::mousePress(viewport(view), Qt::LeftButton, {}, at);
    // The press reached the view: the filter passes it on.
    QCOMPARE(mode ? detailView(view)->currentPath() : listView(view)->currentPath(),
             path(QStringLiteral("alpha.txt")));
    if (interruption == QLatin1String("early release"))
        QTest::mouseRelease(viewport(view), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    // Only the undisturbed press may leave the timer running, and it must be single-shot so that
    // one hold asks for one menu.
    if (interruption == QLatin1String("none")) {
        QVERIFY(view.menuTimer()->isActive());
        QVERIFY(view.menuTimer()->isSingleShot());
        QCOMPARE(view.menuTimer()->interval(), 500);
    } else if (interruption == QLatin1String("release")) {
        QTest::mouseRelease(viewport(view), Qt::LeftButton, {}, at);
    } else if (interruption == QLatin1String("select")) {
        makeCurrent(view, QStringLiteral("beta.png"));
    }
    QCOMPARE(view.menuTimer()->isActive(), running);
    // Letting go has to stop the timer in this case too, so the last check holds for every row.
    if (running)
        QTest::mouseRelease(viewport(view), Qt::LeftButton, {}, at);
    QVERIFY(!view.menuTimer()->isActive());
}

void TestVxFileView::holdOpensMenuAtPen()
{
    VxFileView view(false);
    view.resize(240, 320);
    view.setDir(m_tree.path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();

    const QPoint at = entryPoint(view, QStringLiteral("alpha.txt"));
    // The menu opens at the cursor, and simulated mouse events do not move it, so it is placed on
    // the entry first.
    QCursor::setPos(viewport(view)->mapToGlobal(at));
    QStringList seen;
    QRect shownAt;
    QTimer watch;
    // Polls, since the menu appears only once the hold time is over. The timer also ticks inside
    // the menu's own event loop, where it reads the menu and closes it.
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            seen.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        shownAt = menu->geometry();
        menu->close();
    });
    watch.start();
    QTest::mousePress(viewport(view), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!seen.isEmpty());
    QCOMPARE(seen, (QStringList{ "Add to Documents", "-", "View as text" }));
    // At the pen, moved left only as far as the screen's edge needs.
    const QPoint pen = QCursor::pos();
    QCOMPARE(shownAt.top(), pen.y());
    // QRect::right() is the last column inside the rectangle, hence the + 1. On a screen covering
    // columns 0 to 799, a menu 150 wide with the pen at 700 starts at min(700, 800 - 150) = 650,
    // while at 300 it stays at 300.
    QCOMPARE(shownAt.left(), qMin(pen.x(), view.screen()->geometry().right() + 1 - shownAt.width()));
    QTest::mouseRelease(viewport(view), Qt::LeftButton, {}, at);
    // Closing the menu lets the entry go.
    QVERIFY(view.currentPath().isNull());
}

void TestVxFileView::fileMenuEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<bool>("extend");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("fills");

    const QString add = QStringLiteral("Add to Documents");
    const QString text = QStringLiteral("View as text");
    QTest::newRow("document") << "alpha.txt" << false << false << true
                              << QStringList{ add, "-", text } << 1;
    QTest::newRow("executable") << "gamma run" << false << false << true
                                << QStringList{ add, "-", "Run", text } << 1;
    QTest::newRow("registered type") << "beta.png" << false << false << true
                                     << QStringList{ add, "-", "Open in Pictures", text } << 1;
    // The registered application takes the place of "Run", although the file is executable.
    QTest::newRow("registered executable") << "delta.png" << false << false << true
                                           << QStringList{ add, "-", "Open in Pictures", text } << 1;
    // "Extra" comes last, as the signal is sent when the view's own entries are already in the
    // menu.
    QTest::newRow("document, extended") << "alpha.txt" << false << true << true
                                        << QStringList{ add, "-", text, "Extra" } << 1;
    // A folder gets no entries from the view, yet the signal is still sent once so that a receiver
    // can add some. The menu stays closed if it is empty after that.
    QTest::newRow("folder") << "sub" << false << false << false << QStringList() << 1;
    QTest::newRow("folder, extended") << "sub" << false << true << true
                                      << QStringList{ "Extra" } << 1;
    // In multiple mode making an entry current does not select it. With no selection the signal is
    // not sent at all, so even a receiver that would add an entry gets no menu.
    QTest::newRow("nothing selected") << "alpha.txt" << true << true << false << QStringList() << 0;
}

void TestVxFileView::fileMenuEntries()
{
    QFETCH(QString, name);
    QFETCH(bool, multiple);
    QFETCH(bool, extend);
    QFETCH(bool, opened);
    QFETCH(QStringList, entries);
    QFETCH(int, fills);

    VxFileView view(false);
    view.setSelectionMode(multiple ? 1 : 0);
    view.setDir(m_tree.path());
    makeCurrent(view, name);
    int filled = 0;
    connect(&view, &VxFileView::fillPopupMenu, this, [&](QMenu *menu) {
        ++filled;
        // A mismatch leaves only this callback, but it still marks the test as failed.
        QCOMPARE(menu, view.fileMenu());
        if (extend)
            menu->addAction(QStringLiteral("Extra"));
    });

    const MenuRun run = runFileMenu(view);
    QCOMPARE(run.opened, opened);
    QCOMPARE(run.entries, entries);
    // Every entry of the view's own has a picture; "Open in" the application's.
    QCOMPARE(run.withoutIcon, entries.contains(QStringLiteral("Extra")) ? QStringList{ "Extra" }
                                                                         : QStringList());
    QCOMPARE(filled, fills);
    // The entry is let go once the menu closed.
    if (opened)
        QVERIFY(view.currentPath().isNull());
}

void TestVxFileView::fileMenuActions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    const QString programs = XdgFixture::programs() + u'/';
    QTest::newRow("view as text") << "alpha.txt" << "View as text" << programs + "textedit"
                                  << QStringList{ "-f", path(QStringLiteral("alpha.txt")) };
    // Not the program of the same name that PATH finds first.
    QTest::newRow("run by full path")
            << "gamma run" << "Run" << path(QStringLiteral("gamma run")) << QStringList();
    QTest::newRow("open with application")
            << "beta.png" << "Open in Pictures" << programs + "viewer"
            << QStringList{ "--show", path(QStringLiteral("beta.png")) };
    // An empty program marks the row that must start nothing and write a link file instead.
    QTest::newRow("add to documents") << "alpha.txt" << "Add to Documents" << QString()
                                      << QStringList();
}

void TestVxFileView::fileMenuActions()
{
    QFETCH(QString, name);
    QFETCH(QString, entry);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    VxFileView view(false);
    view.setDir(m_tree.path());
    makeCurrent(view, name);
    // Has to exist before the entry is triggered, so that the start is recorded in its list.
    RecordingLauncher launcher;
    const MenuRun run = runFileMenu(view, entry);
    QVERIFY(run.entries.contains(entry));

    const QString link = qEnvironmentVariable("HOME") + QLatin1String("/Documents/alpha.desktop");
    if (program.isEmpty()) {
        QVERIFY(launcher.starts.isEmpty());
        QFile written(link);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray contents = written.readAll();
        // The link's name is the file's name without its suffix, alpha for alpha.txt. The line
        // breaks around the text make it match a whole line.
        QVERIFY(contents.contains("\nName=alpha\n"));
        // The address is stored percent-encoded, so the expected text is built through QUrl and
        // not by joining strings.
        QVERIFY(contents.contains("\nURL=" + QUrl::fromLocalFile(path(name)).toEncoded() + '\n'));
        return;
    }
    QVERIFY(!QFileInfo::exists(link));
    QCOMPARE(launcher.starts.size(), 1);
    QCOMPARE(launcher.starts.at(0).program, program);
    QCOMPARE(launcher.starts.at(0).arguments, arguments);
}

// Started for real: the file in its own folder runs, not the one of the same
// name along PATH, and not a file that only shares its name.
void TestVxFileView::runStartsChosenFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString tool = folder.path() + QLatin1String("/tool");
    const QString chosenMarker = folder.path() + QLatin1String("/chosen ran");
    const QString otherMarker = folder.path() + QLatin1String("/other ran");
    // The marker is quoted because its name contains a blank; unquoted, touch would create two
    // files and the check would not find the expected one.
    const auto script = [](const QString &marker) {
        return "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n";
    };
    // Order matters: writeProgram() first provides an executable file, then writeFile() replaces
    // its contents and the permission is expected to remain.
    QVERIFY(XdgFixture::writeProgram(tool));
    QVERIFY(XdgFixture::writeFile(tool, script(chosenMarker)));
    const QString onPath = XdgFixture::programs() + QLatin1String("/tool");
    // The programs folder is shared with the other tests. The guard is set before the file is
    // written, so it is removed even when a failed check returns early.
    const auto removeOnPath = qScopeGuard([&] { QFile::remove(onPath); });
    QVERIFY(XdgFixture::writeProgram(onPath));
    QVERIFY(XdgFixture::writeFile(onPath, script(otherMarker)));

    VxFileView view(false);
    view.setDir(folder.path());
    makeCurrent(view, QStringLiteral("tool"));
    QVERIFY(runFileMenu(view, QStringLiteral("Run")).entries.contains(QStringLiteral("Run")));
    // The program runs as a separate process, so its marker appears some time after the menu has
    // closed. Waiting for it first also gives the check for the other marker its meaning.
    QTRY_VERIFY(QFileInfo::exists(chosenMarker));
    QVERIFY(!QFileInfo::exists(otherMarker));
}

// Both fixture calls come before the QApplication, so what Qt reads at startup already reflects
// them. The comma in the constructor call is inside parentheses and does not split the macro
// argument.
VXM_TEST_MAIN_WITH(TestVxFileView,
                   XdgFixture::setUp(); XdgFixture::programsOnPath(); QApplication app(vxmArgc, argv))

#include "tst_vxfileview.moc"
