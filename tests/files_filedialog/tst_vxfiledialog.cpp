/*
 * Exercises a file and folder chooser dialog from the outside, by finding its child widgets,
 * clicking or signalling them, and checking what the dialog shows, returns and stores. Lookup
 * helpers turn the tool bar, menus and layout into plain strings or pointers, so that the tests
 * can compare whole structures at once. Most tests follow one path: prepare folders and settings
 * files, build a dialog, act on it, then compare. The settings must be written before the dialog
 * is built, because it reads them while starting. Dialogs that block their caller are answered by
 * a timer-driven helper, which must be set up before the blocking call. The folder tree is shared
 * by the whole run, while the settings files are removed before each test row.
 */
#include <vxm/config.h>
#include <vxm/directoryview.h>
#include <vxm/newdirectorydialog.h>
#include <vxm/vxcombobox.h>
#include <vxm/vxdircombo.h>
#include <vxm/vxfiledialog.h>
#include <vxm/vxfileview.h>
#include <vxm/vxicon.h>
#include <vxm/vxpushbutton.h>
#include <vxm/vxmapplication.h>
#include <vxmstyle/vxdesktop.h>

#include <vxmtest.h>

#include <QtCore/qdatetime.h>
#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qpointer.h>
#include <QtCore/qscopeguard.h>
#include <QtCore/qtemporarydir.h>
#include <QtCore/qtimer.h>
#include <QtGui/qaction.h>
#include <QtGui/qkeysequence.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qboxlayout.h>
#include <QtWidgets/qframe.h>
#include <QtWidgets/qlabel.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qmenu.h>
#include <QtWidgets/qmessagebox.h>
#include <QtWidgets/qpushbutton.h>
#include <QtWidgets/qtoolbutton.h>

#include <functional>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Base name of the settings file in which the dialog keeps its view options (detail, list,
// dirsToo, hiddenToo, sort). Bookmarks live in a second file, vxmFileDialog, so tests that touch
// both must pick the right name.
const QString AppName = u"fdtest"_s;

// A folder tree in a temporary folder; paths are relative to its root, which
// is canonical so that the dialog's cleaned paths compare equal.
class Tree
{
public:
    // m_dir has to be declared before m_root: members are initialised in declaration order, and
    // the root is computed from the folder that m_dir has just created.
    Tree() : m_root(QDir(m_dir.path()).canonicalPath()) { }

    // "" is the root, a path starting with "/" is taken as it stands, and a
    // trailing "/" is kept (the folder tree's paths end with one).
    QString path(const QString &relative) const
    {
        if (relative.startsWith(u'/'))
            return relative;
        // With the root /tmp/x, "" gives /tmp/x without a trailing slash, "A/B" gives /tmp/x/A/B
        // and "A/B/" gives /tmp/x/A/B/.
        return relative.isEmpty() ? m_root : m_root + u'/' + relative;
    }
    // Creates missing parents too, and succeeds when the folder is already there, so tests can ask
    // for the same folder again on the shared tree.
    bool mkdir(const QString &relative) const { return QDir().mkpath(path(relative)); }
    bool touch(const QString &relative) const
    {
        QFile file(path(relative));
        // Opening for writing creates the file, or empties one that exists; it is closed again
        // when the local object goes out of scope.
        return file.open(QIODevice::WriteOnly);
    }
    bool remove(const QString &relative) const { return QDir(path(relative)).removeRecursively(); }

private:
    // Owns the folder on disk and deletes it with its contents when the tree is destroyed.
    QTemporaryDir m_dir;
    QString m_root;
};

// Reaches what the dialog keeps protected.
class Dialog : public VxFileDialog
{
public:
    // The defaults give file mode with a single choice and no filter. With dirOnly set, the dialog
    // is expected to disregard both filter and multi.
    explicit Dialog(const QString &dir, const QString &filter = QString(), bool dirOnly = false,
                    bool multi = false)
        : VxFileDialog(dir, filter, dirOnly, multi)
    {
    }
    using VxFileDialog::action;
    using VxFileDialog::bookmarkMenuActivated;
    using VxFileDialog::historyNext;
    using VxFileDialog::historyPrev;
    using VxFileDialog::showBokmarkMenu;
};

VxDirCombo *folderCombo(QWidget *dialog)
{
    return dialog->findChild<VxDirCombo *>();
}

VxFileView *fileView(QWidget *dialog)
{
    return dialog->findChild<VxFileView *>();
}

DirectoryView *folderTree(QWidget *dialog)
{
    return dialog->findChild<DirectoryView *>();
}

// Searching direct children only keeps out line edits nested inside other widgets, such as the one
// in an editable combo box. The result is null in the modes that have no name field, which
// construction() relies on.
QLineEdit *nameField(QWidget *dialog)
{
    return dialog->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

// The folder combo can turn up in this search as well, so it is skipped. Null means that the
// dialog was built without a filter or in folder mode.
VxComboBox *filterCombo(QWidget *dialog)
{
    const auto combos = dialog->findChildren<VxComboBox *>(QString(), Qt::FindDirectChildrenOnly);
    for (VxComboBox *combo : combos) {
        if (!qobject_cast<VxDirCombo *>(combo))
            return combo;
    }
    return nullptr;
}

// The bar is reached through its "newdir" button because that button exists in both file and
// folder mode. toolButtons() and toolBarItems() use the result without a check, so the button's
// object name must stay.
QWidget *toolBar(QWidget *dialog)
{
    auto *newDir = dialog->findChild<QToolButton *>(u"newdir"_s);
    return newDir ? newDir->parentWidget() : nullptr;
}

// The list follows the order in which the buttons became children of the bar, not their place in
// the layout. The helpers below pick buttons by index, so creating them in another order breaks
// these lookups even if the bar looks the same.
QList<QToolButton *> toolButtons(QWidget *dialog)
{
    return toolBar(dialog)->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
}

QToolButton *upButton(QWidget *dialog)
{
    // value() yields null for an index outside the list, where at() would assert.
    return toolButtons(dialog).value(0);
}

QToolButton *backButton(QWidget *dialog)
{
    return toolButtons(dialog).value(1);
}

QToolButton *forwardButton(QWidget *dialog)
{
    return toolButtons(dialog).value(2);
}

// Finds the button by position, as the one that follows "addbookmark" in child order.
QToolButton *bookmarkButton(QWidget *dialog)
{
    const QList<QToolButton *> buttons = toolButtons(dialog);
    return buttons.value(buttons.indexOf(dialog->findChild<QToolButton *>(u"addbookmark"_s)) + 1);
}

// The menu holding an entry with the given id: the view menu has 9, the
// bookmark menu (once filled) 12.
QMenu *menuWithId(QWidget *dialog, int id)
{
    // An entry can be found only after its menu has been filled. Looking for id 12 therefore also
    // tells whether the bookmark menu has content, and several tests use a null result in that
    // sense.
    const auto menus = dialog->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    for (QMenu *menu : menus) {
        const auto entries = menu->actions();
        for (QAction *entry : entries) {
            if (!entry->isSeparator() && entry->data().toInt() == id)
                return menu;
        }
    }
    return nullptr;
}

// Returns null for an id the menu does not have; bookmarkPick() uses that to decide between
// triggering an entry and calling the slot directly.
QAction *menuEntry(QMenu *menu, int id)
{
    const auto entries = menu->actions();
    for (QAction *entry : entries) {
        // Separators must be skipped: data that was never set converts to 0, and 0 is a real id,
        // that of "Sort by Name" and of the first bookmark.
        if (!entry->isSeparator() && entry->data().toInt() == id)
            return entry;
    }
    return nullptr;
}

// "text#id" per entry, "-" per separator.
QStringList menuEntries(QMenu *menu)
{
    QStringList entries;
    const auto actions = menu->actions();
    for (QAction *entry : actions)
        entries << (entry->isSeparator() ? u"-"_s
                                         : entry->text() + u'#' + entry->data().toString());
    return entries;
}

// Equality of two images also depends on their pixel format, so both sides are brought to the same
// one before they are compared.
QImage comparable(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The toolkit picture a button shows, among those of the unnamed buttons.
QString pictureName(QToolButton *button)
{
    // The icon is rendered at the size the button uses; a picture of any other size would never
    // compare equal.
    const QImage shown = comparable(button->icon().pixmap(button->iconSize()));
    for (const char *name : { "up", "back", "forward", "bookmark", "reload", "mouse" }) {
        const QPixmap picture = VxIcon::pixmap(QLatin1String(name), false);
        // The null check matters because two null images are equal: without it a button with no
        // icon would be reported under the name of a picture that failed to load.
        if (!picture.isNull() && comparable(picture) == shown)
            return QLatin1String(name);
    }
    return u"?"_s;
}

// The tool bar from left to right: buttons by object name or picture, "|"
// for a separator line, "~" for the stretch.
QStringList toolBarItems(QWidget *dialog)
{
    // Walks the layout, so the result is the visible order from left to right, unlike
    // toolButtons(), which follows child order.
    QStringList items;
    auto *layout = qobject_cast<QBoxLayout *>(toolBar(dialog)->layout());
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *widget = layout->itemAt(i)->widget();
        if (auto *button = qobject_cast<QToolButton *>(widget)) {
            items << (button->objectName().isEmpty() ? pictureName(button) : button->objectName());
            // The mark is added to the text, so a button with the wrong look makes the comparison
            // with the expected list fail and shows which one it is.
            if (!button->autoRaise())
                items.last() += u" (not raised)"_s;
        } else if (auto *frame = qobject_cast<QFrame *>(widget)) {
            // A separator counts as such only with the exact look: a sunken vertical line fixed at
            // 6 pixels wide. Any other frame appears as "frame" and fails the comparison.
            const bool line = frame->frameStyle() == (QFrame::VLine | QFrame::Sunken)
                    && frame->minimumWidth() == 6 && frame->maximumWidth() == 6;
            items << (line ? u"|"_s : u"frame"_s);
        } else if (widget && layout->stretch(i) == 1) {
            // The stretch is expected to be a widget with stretch factor 1. A plain spacer item
            // has no widget and would end up as "?".
            items << u"~"_s;
        } else {
            items << u"?"_s;
        }
    }
    return items;
}

QString settingsFile(const QString &name)
{
    return VxmTest::settingsDir() + u'/' + name + u".conf"_s;
}

void writeSettings(const QString &name, const QString &text)
{
    QFile file(settingsFile(name));
    // A failed check here returns from this helper alone: the test is marked as failed, but the
    // caller goes on with its next statement.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// Opens a Config of its own and looks in the group "Options", the one the tests also write. A key
// that is not stored is expected to come back as a null string.
QString readSetting(const QString &name, const QString &key)
{
    Config settings(name);
    settings.setGroup(u"Options"_s);
    return settings.readEntry(key);
}

// A file that cannot be opened gives the same empty result as an empty file, so callers check for
// existence separately where it matters.
QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Dates the file back, so that a rewrite shows in its modification time.
void ageFile(const QString &path)
{
    QFile file(path);
    // The file must be open for its time to be set. ReadWrite keeps the contents, while WriteOnly
    // on its own would empty the file. Two days are far more than the time resolution of any file
    // system, so a later rewrite cannot be mistaken for the old date.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-2),
                             QFileDevice::FileModificationTime));
}

QDateTime modified(const QString &path)
{
    // Builds a new QFileInfo each time, since an existing one may answer from its cached data.
    return QFileInfo(path).lastModified();
}

// Answers modal dialogs as they open: every handler takes the next modal
// widget that none took before (the file dialog only when not ignored).
class ModalDriver : public QObject
{
public:
    // A dialog under test that is itself modal has to be passed as ignored, otherwise it would use
    // up the handler meant for the box it opens. Leave it out when the dialog under test is the
    // one to be answered.
    explicit ModalDriver(QWidget *ignored = nullptr) : m_ignored(ignored)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::tick);
        // The timer keeps firing inside the event loop of a modal dialog, so the answer arrives
        // while the test's own call is still blocked. The driver has to exist, with its handlers
        // added, before that call is made.
        m_timer.start(10);
    }
    // Handlers are used up in the order they were added, one per modal widget, so they must be
    // added in the order in which the dialogs will open.
    void add(std::function<void(QWidget *)> handler) { m_handlers.append(std::move(handler)); }
    // True as soon as the last handler has been taken from the list. A test checks it after the
    // blocking call to prove that every expected dialog really appeared.
    bool done() const { return m_handlers.isEmpty(); }

private:
    void tick()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A tick that finds no suitable widget does nothing and leaves the handlers waiting for
        // the next one. A widget that is not visible yet is left for a later tick.
        if (!modal || modal == m_ignored || m_handlers.isEmpty() || !modal->isVisible()
            || modal->property("vxmTestHandled").toBool())
            return;
        // Marked before the handler runs, because a widget may still be the active modal one at
        // the next tick; without the mark it would also receive the handler meant for its
        // successor.
        modal->setProperty("vxmTestHandled", true);
        // The handler leaves the list before it is called, so the list is already up to date
        // whatever the handler does.
        m_handlers.takeFirst()(modal);
    }

    QTimer m_timer;
    // A guarded pointer: it turns null when the widget is destroyed, so the comparison in tick()
    // never uses a stale address.
    QPointer<QWidget> m_ignored;
    QList<std::function<void(QWidget *)>> m_handlers;
};

// One move of the history table: "action:argument>folder:flags", where the
// flags name the enabled buttons (u up, b back, f forward).
struct Move
{
    QString action;
    QString argument;
    QString folder;
    QString flags;
};

// For "tree:F1/>F1:ub" the arrow is at 8, which gives the action "tree", the argument "F1/", the
// folder "F1" and the flags "ub". For "start>/:" there is no colon before the arrow, so the
// argument is null; the folder is "/" and the flags are empty, meaning that no button is enabled.
Move parseMove(const QString &text)
{
    const qsizetype arrow = text.indexOf(u'>');
    const QString what = text.left(arrow);
    const QString result = text.mid(arrow + 1);
    const qsizetype colon = what.indexOf(u':');
    // Searched from the end, so that the flags are whatever follows the last colon.
    const qsizetype flagsAt = result.lastIndexOf(u':');
    return { colon < 0 ? what : what.left(colon), colon < 0 ? QString() : what.mid(colon + 1),
             result.left(flagsAt), result.mid(flagsAt + 1) };
}

// The letters are added in the fixed order u, b, f, so expected flags in the tables must be
// written in that order too.
QString buttonFlags(QWidget *dialog)
{
    QString flags;
    if (upButton(dialog)->isEnabled())
        flags += u'u';
    if (backButton(dialog)->isEnabled())
        flags += u'b';
    if (forwardButton(dialog)->isEnabled())
        flags += u'f';
    return flags;
}

// Emits a widget's signal by name, as if the user had acted on the widget. The widget's own state
// does not change, so after "dirChanged" the dialog has moved while the view still lists the old
// folder. The check fails if the widget has no such signal taking one string.
void report(QObject *widget, const char *signal, const QString &path)
{
    QVERIFY(QMetaObject::invokeMethod(widget, signal, Q_ARG(QString, path)));
}

// The user picks one of the combo's entries: it becomes current, then is reported.
void pickInCombo(VxDirCombo *combo, const QString &path)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->text(i) == path) {
            // Both steps are needed: making the entry current is a change by code, and the dialog
            // acts on the reported signal.
            combo->setCurrentItem(i);
            report(combo, "folderSelected", path);
            return;
        }
    }
    QFAIL(qPrintable(u"no combo entry "_s + path));
}

bool runningAsRoot()
{
    // The effective user id is tested because that is the one file access is decided by.
    return geteuid() == 0;
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the matching name once per
// row, with init() before every run. A slot without such a partner runs once.
class TestVxFileDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void construction_data();
    void construction();
    void filters_data();
    void filters();
    void maskAndNameAtEveryShow();
    void nameFieldFollowsSelection();

    void history_data();
    void history();
    void historyEndsAreSafe();
    void comboKeepsDeeperEntries();
    void reload_data();
    void reload();
    void newFolder_data();
    void newFolder();

    void bookmarkMenu_data();
    void bookmarkMenu();
    void bookmarkMenuShowsPathsAsGiven();
    void popupButtonsLookPlain();
    void bookmarkPick_data();
    void bookmarkPick();
    void addBookmark();
    void addBookmarkKeepsFile_data();
    void addBookmarkKeepsFile();
    void organizeBookmarks_data();
    void organizeBookmarks();

    void readSettings_data();
    void readSettings();
    void settingsWrittenOnlyWhenChanged();
    void folderModeKeepsNoViewOptions();
    void detailAndListToggles();
    void viewMenu_data();
    void viewMenu();

    void staticFunctions_data();
    void staticFunctions();

private:
    // Lives as long as the test object, so folders made by one test or row are still there for the
    // next. Tests whose result depends on exact folder contents use folders of their own or clear
    // them first.
    Tree m_tree;
};

void TestVxFileDialog::init()
{
    // Without both files every run starts from the built-in defaults and without bookmarks.
    // Removing a file that does not exist just returns false, which is of no interest here.
    QFile::remove(settingsFile(AppName));
    QFile::remove(settingsFile(u"vxmFileDialog"_s));
}

void TestVxFileDialog::construction_data()
{
    QTest::addColumn<bool>("dirOnly");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("toolBar");
    QTest::addColumn<bool>("hasNameField");
    QTest::addColumn<bool>("hasFilterCombo");

    // The reload button is the last button in folder mode, and the "mouse" button, which opens the
    // view menu, is the last in file mode. Several tests rely on this by calling
    // toolButtons().last().
    const QStringList folderBar = { "up",          "back",     "forward", "|",      "newdir", "|",
                                    "addbookmark", "bookmark", "|",       "reload", "~" };
    const QStringList fileBar = { "up",       "back",   "forward", "|", "newdir",
                                  "|",        "detail", "list",    "|", "addbookmark",
                                  "bookmark", "~",      "mouse" };
    QTest::newRow("folder") << true << false << QString() << folderBar << false << false;
    // Folder mode wins: although several files and a filter are asked for, the bar and the widgets
    // are the same as in the row above.
    QTest::newRow("folder ignores multi and filter")
            << true << true << u"Text (*.txt)"_s << folderBar << false << false;
    QTest::newRow("file") << false << false << QString() << fileBar << true << false;
    QTest::newRow("file with filter")
            << false << false << u"Text (*.txt)"_s << fileBar << true << true;
    // Choosing several files leaves no single name to type, hence no name field, while the filter
    // combo still depends on the filter alone.
    QTest::newRow("files") << false << true << QString() << fileBar << false << false;
    QTest::newRow("files with filter")
            << false << true << u"Text (*.txt)"_s << fileBar << false << true;
}

void TestVxFileDialog::construction()
{
    QFETCH(bool, dirOnly);
    QFETCH(bool, multi);
    QFETCH(QString, filter);
    // This local variable hides the helper function of the same name, which is why the function is
    // called as ::toolBar further down.
    QFETCH(QStringList, toolBar);
    QFETCH(bool, hasNameField);
    QFETCH(bool, hasFilterCombo);

    QVERIFY(m_tree.mkdir(u"A"_s));
    Dialog dialog(m_tree.path(u"A"_s), filter, dirOnly, multi);

    // No show() comes before this check: the constructor is expected to leave the dialog visible,
    // modal and maximized.
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.isModal());
    QVERIFY(dialog.windowState() & Qt::WindowMaximized);
    QCOMPARE(toolBarItems(&dialog), toolBar);
    QCOMPARE(nameField(&dialog) != nullptr, hasNameField);
    QCOMPARE(filterCombo(&dialog) != nullptr, hasFilterCombo);
    QCOMPARE(fileView(&dialog) != nullptr, !dirOnly);
    QCOMPARE(folderTree(&dialog) != nullptr, dirOnly);
    QCOMPARE(dialog.action("detail") != nullptr, !dirOnly);
    QCOMPARE(dialog.action("list") != nullptr, !dirOnly);
    QVERIFY(dialog.action("newdir"));
    QVERIFY(dialog.action("addbookmark"));
    // The view menu is recognised by its entry 9, so this also states that folder mode has no such
    // menu.
    QCOMPARE(menuWithId(&dialog, 9) != nullptr, !dirOnly);

    // The combo holds the folder in every mode, hidden in folder mode.
    QCOMPARE(folderCombo(&dialog)->isVisibleTo(&dialog), !dirOnly);
    QCOMPARE(dialog.selectedDir(), m_tree.path(u"A"_s));

    // Top to bottom: tool bar, combo, view or tree (stretching), name, filter.
    QList<QWidget *> expected = { ::toolBar(&dialog), folderCombo(&dialog) };
    // The cast gives both branches of the conditional a common pointer type; the tree and the view
    // are different classes.
    expected << (dirOnly ? static_cast<QWidget *>(folderTree(&dialog)) : fileView(&dialog));
    if (hasNameField)
        expected << nameField(&dialog);
    if (hasFilterCombo)
        expected << filterCombo(&dialog);
    auto *layout = qobject_cast<QBoxLayout *>(dialog.layout());
    QList<QWidget *> laidOut;
    for (int i = 0; i < layout->count(); ++i)
        laidOut << layout->itemAt(i)->widget();
    QCOMPARE(laidOut, expected);
    // Index 2 is the view or the tree, after the tool bar at 0 and the combo at 1. It alone takes
    // spare height; the others keep their own.
    for (int i = 0; i < layout->count(); ++i)
        QCOMPARE(layout->stretch(i), i == 2 ? 1 : 0);

    if (!dirOnly) {
        // The numbers after "#" are the ids by which the other tests trigger these entries, so
        // renumbering an entry means changing those tests as well.
        QCOMPARE(menuEntries(menuWithId(&dialog, 9)),
                 QStringList({ "Sort by Name#0", "Sort by Size#1", "Sort by Date#2", "Unsorted#3",
                               "-", "Reversed#4", "-", "Show Hidden Files#7", "Show Dirs#8", "-",
                               "Reload#9" }));
    }
}

// Each row gives the combo entries expected for a filter text, the mask in force at the start and,
// where choose is not -1, the mask after picking the entry at that index.
void TestVxFileDialog::filters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("choose");
    QTest::addColumn<QString>("chosenMask");

    // Without a filter there is no combo and everything is listed, hence the mask "*".
    QTest::newRow("no filter") << QString() << QStringList() << u"*"_s << -1 << QString();
    QTest::newRow("two filters") << u"Text (*.txt);;All (*)"_s
                                 << QStringList({ "Text (*.txt)", "All (*)" }) << u"*.txt"_s << 1
                                 << u"*"_s;
    QTest::newRow("two patterns") << u"Images (*.png *.jpg)"_s
                                  << QStringList({ "Images (*.png *.jpg)" }) << u"*.png *.jpg"_s
                                  << -1 << QString();
    // A single semicolon separates patterns inside one entry and stays in the mask; a double one
    // separates entries.
    QTest::newRow("semicolon patterns")
            << u"Docs (*.txt;*.doc)"_s << QStringList({ "Docs (*.txt;*.doc)" }) << u"*.txt;*.doc"_s
            << -1 << QString();
    // Splitting at ";;" gives "", "Text (*.txt)", "" and "Notes (note?.[ab]#)". The two empty
    // parts are dropped, so Notes ends up at index 1, the one that is chosen.
    QTest::newRow("empty parts dropped") << u";;Text (*.txt);;;;Notes (note?.[ab]#)"_s
                                         << QStringList({ "Text (*.txt)", "Notes (note?.[ab]#)" })
                                         << u"*.txt"_s << 1 << u"note?.[ab]#"_s;
    QTest::newRow("no parentheses used whole")
            << u"*.txt"_s << QStringList({ "*.txt" }) << u"*.txt"_s << -1 << QString();
    // The text in parentheses becomes the mask only when it stands at the end and has no slash in
    // it; in this row and the next the whole entry text is the mask.
    QTest::newRow("slash inside used whole")
            << u"Odd (a/b)"_s << QStringList({ "Odd (a/b)" }) << u"Odd (a/b)"_s << -1 << QString();
    QTest::newRow("mask not at the end used whole")
            << u"Text (*.txt) files"_s << QStringList({ "Text (*.txt) files" })
            << u"Text (*.txt) files"_s << -1 << QString();
}

void TestVxFileDialog::filters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, entries);
    QFETCH(QString, mask);
    QFETCH(int, choose);
    QFETCH(QString, chosenMask);

    Dialog dialog(m_tree.path(QString()), filter);
    VxComboBox *combo = filterCombo(&dialog);
    QStringList shown;
    // Rows without a filter have no combo, so the pointer is tested in the loop condition and the
    // list stays empty, as expected there.
    for (int i = 0; combo && i < combo->count(); ++i)
        shown << combo->text(i);
    QCOMPARE(shown, entries);
    QCOMPARE(fileView(&dialog)->mask(), mask);

    if (choose >= 0) {
        combo->setCurrentItem(choose);
        // Making an entry current does not apply its mask, so the signal that follows a user's
        // choice is emitted as well.
        QVERIFY(QMetaObject::invokeMethod(combo, "activated", Q_ARG(QString, combo->text(choose))));
        QCOMPARE(fileView(&dialog)->mask(), chosenMask);
    }
}

void TestVxFileDialog::maskAndNameAtEveryShow()
{
    // The folder is empty so that no file in the listing can be selected and replace the name set
    // below.
    QVERIFY(m_tree.mkdir(u"empty"_s));
    Dialog dialog(m_tree.path(u"empty"_s), u"Text (*.txt);;All (*)"_s);
    QCOMPARE(fileView(&dialog)->mask(), u"*.txt"_s);

    // Moving the combo without choosing changes nothing until the next show.
    filterCombo(&dialog)->setCurrentItem(1);
    QCOMPARE(fileView(&dialog)->mask(), u"*.txt"_s);
    dialog.setFilename(u"draft.txt"_s);
    // Clears the selection so that the one found later must come from the second show.
    nameField(&dialog)->deselect();

    // The dialog is visible since its construction, so this is a repeated show. It must apply the
    // mask of the combo's current entry ("*" for index 1), select the whole name and put the focus
    // into the name field.
    dialog.show();
    QCOMPARE(fileView(&dialog)->mask(), u"*"_s);
    QCOMPARE(nameField(&dialog)->selectedText(), u"draft.txt"_s);
    QCOMPARE(dialog.focusWidget(), nameField(&dialog));
}

void TestVxFileDialog::nameFieldFollowsSelection()
{
    QVERIFY(m_tree.mkdir(u"sel/folder"_s));
    QVERIFY(m_tree.touch(u"sel/first.txt"_s));
    QVERIFY(m_tree.touch(u"sel/folder/inner.txt"_s));

    // The first entry of "sel" is the folder: the typed name stays.
    Dialog dialog(m_tree.path(u"sel"_s));
    dialog.setFilename(u"typed.txt"_s);
    // Nothing should happen here, so there is nothing to wait for. Running the pending events
    // first gives a late selection the chance to arrive and spoil the typed name before it is
    // checked.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(nameField(&dialog)->text(), u"typed.txt"_s);

    // Inside it the first entry is a file, whose name replaces the text
    // once the listing's selection comes through.
    Dialog inner(m_tree.path(u"sel/folder"_s));
    inner.setFilename(u"typed.txt"_s);
    QTRY_COMPARE(nameField(&inner)->text(), u"inner.txt"_s);
}

// Each row is one dialog and a chain of moves applied to it in turn, so the flags after a move
// depend on all moves before it.
void TestVxFileDialog::history_data()
{
    QTest::addColumn<bool>("dirOnly");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("moves");

    QTest::newRow("new dialog") << false << u"F1"_s << QStringList({ "start>F1:u" });
    QTest::newRow("new dialog in the root") << false << u"/"_s << QStringList({ "start>/:" });
    // After F1, F2, F3 and two steps back, forward leads to F2. Entering F4 from there drops F3
    // from the history, so forward is disabled. The last move clicks the disabled back button at
    // F1, which changes nothing.
    QTest::newRow("back and forward")
            << false << u"F1"_s
            << QStringList({ "enter:F2>F2:ub", "enter:F3>F3:ub", "back>F2:ubf", "back>F1:uf",
                             "forward>F2:ubf", "enter:F4>F4:ub", "back>F2:ubf", "back>F1:uf",
                             "back>F1:uf" });
    QTest::newRow("up records the folder left")
            << false << u"A/B"_s << QStringList({ "up>A:ub", "back>A/B:uf", "forward>A:ub" });
    // The second click on up happens in the root, where the button is disabled. It must not record
    // the root twice, or the single step back would not reach /tmp.
    QTest::newRow("up to the root")
            << false << u"/tmp"_s << QStringList({ "up>/:b", "up>/:b", "back>/tmp:uf" });
    // Picking the folder already shown records nothing, so back stays disabled.
    QTest::newRow("combo on the current folder")
            << false << u"F1"_s << QStringList({ "combo:F1>F1:u" });
    QTest::newRow("combo on an ancestor")
            << false << u"A/B"_s << QStringList({ "combo:A>A:ub", "back>A/B:uf" });
    QTest::newRow("file view on the current folder")
            << false << u"F1"_s << QStringList({ "enter:F1>F1:u" });
    // A start folder that does not exist is replaced by its nearest existing parent, here A. The
    // missing one is not recorded: going back from F1 ends at A with back disabled.
    QTest::newRow("missing start folder")
            << false << u"A/gone"_s << QStringList({ "start>A:u", "enter:F1>F1:ub", "back>A:uf" });
    // Unlike the combo and the file view, the tree records its node even for the current folder.
    // Two selections make the history F1, F1, F1, so the first step back leaves both directions
    // enabled and the second reaches the start.
    QTest::newRow("tree node of the current folder")
            << true << u"F1"_s
            << QStringList({ "tree:F1/>F1:ub", "tree:F1/>F1:ub", "back>F1:ubf", "back>F1:uf" });
    // In the root, selecting the root node records nothing, in contrast to the row above.
    QTest::newRow("tree root in the root") << true << u"/"_s << QStringList({ "tree:/>/:" });
    // The tree reports paths with a trailing slash, while the dialog must show the folder without
    // one.
    QTest::newRow("tree node elsewhere")
            << true << u"F1"_s << QStringList({ "tree:A/B/>A/B:ub", "back>F1:uf" });
}

void TestVxFileDialog::history()
{
    QFETCH(bool, dirOnly);
    QFETCH(QString, start);
    QFETCH(QStringList, moves);

    // "A/gone" from the table is deliberately left out: one row starts in a folder that does not
    // exist.
    for (const char *folder : { "F1", "F2", "F3", "F4", "A/B" })
        QVERIFY(m_tree.mkdir(QLatin1String(folder)));

    Dialog dialog(m_tree.path(start), QString(), dirOnly);
    for (const QString &text : std::as_const(moves)) {
        const Move move = parseMove(text);
        // For moves without an argument this is the root path, which their branches below do not
        // use.
        const QString argument = m_tree.path(move.argument);
        if (move.action == "enter"_L1)
            report(fileView(&dialog), "dirChanged", argument);
        else if (move.action == "combo"_L1)
            pickInCombo(folderCombo(&dialog), argument);
        else if (move.action == "tree"_L1)
            report(folderTree(&dialog), "folderSelected", argument);
        else if (move.action == "up"_L1)
            upButton(&dialog)->click();
        else if (move.action == "back"_L1)
            backButton(&dialog)->click();
        else if (move.action == "forward"_L1)
            forwardButton(&dialog)->click();
        else
            QCOMPARE(move.action, u"start"_s);
        // Written as a condition with a message so that a failure names the move in the chain at
        // which it happened.
        QVERIFY2(dialog.selectedDir() == m_tree.path(move.folder),
                 qPrintable(text + u" shows "_s + dialog.selectedDir()));
        QVERIFY2(buttonFlags(&dialog) == move.flags,
                 qPrintable(text + u" enables "_s + buttonFlags(&dialog)));
        // After "enter" the view's signal was emitted without the view itself changing folder, so
        // the two are compared after the other moves only. In folder mode there is no view.
        if (!dirOnly && move.action != "enter"_L1)
            QCOMPARE(fileView(&dialog)->dir(), dialog.selectedDir());
    }
}

void TestVxFileDialog::historyEndsAreSafe()
{
    QVERIFY(m_tree.mkdir(u"F1"_s));
    QVERIFY(m_tree.mkdir(u"F2"_s));

    // Only the enabled buttons lead here; called directly at either end of
    // the history they must neither read outside it nor move.
    Dialog dialog(m_tree.path(u"F1"_s));
    dialog.historyNext();
    dialog.historyPrev();
    QCOMPARE(dialog.selectedDir(), m_tree.path(u"F1"_s));
    QCOMPARE(buttonFlags(&dialog), u"u"_s);

    // The history is now F1, F2 with F2 current. A further step forward has no target, so F2 must
    // stay.
    report(fileView(&dialog), "dirChanged", m_tree.path(u"F2"_s));
    dialog.historyNext();
    QCOMPARE(dialog.selectedDir(), m_tree.path(u"F2"_s));
    backButton(&dialog)->click();
    QCOMPARE(dialog.selectedDir(), m_tree.path(u"F1"_s));
    dialog.historyPrev();
    QCOMPARE(dialog.selectedDir(), m_tree.path(u"F1"_s));
    // The forward flag shows that the extra call at the start of the history left the entry F2 in
    // place; the click below then reaches it.
    QCOMPARE(buttonFlags(&dialog), u"uf"_s);
    forwardButton(&dialog)->click();
    QCOMPARE(dialog.selectedDir(), m_tree.path(u"F2"_s));
    QCOMPARE(buttonFlags(&dialog), u"ub"_s);
}

void TestVxFileDialog::comboKeepsDeeperEntries()
{
    QVERIFY(m_tree.mkdir(u"A/B/C"_s));
    Dialog dialog(m_tree.path(u"A/B/C"_s));
    VxDirCombo *combo = folderCombo(&dialog);
    const int entries = combo->count();

    pickInCombo(combo, m_tree.path(u"A"_s));
    QCOMPARE(dialog.selectedDir(), m_tree.path(u"A"_s));
    QCOMPARE(fileView(&dialog)->dir(), m_tree.path(u"A"_s));
    // Going to an ancestor must not rebuild the list: the deeper entries remain, so the user can
    // return to the starting folder, which is still the last entry.
    QCOMPARE(combo->count(), entries);
    QCOMPARE(combo->text(entries - 1), m_tree.path(u"A/B/C"_s));
}

// The columns give the folder to start in, the one removed behind the dialog's back (none if
// empty) and the one expected after a reload, where an empty text is the root of the tree.
void TestVxFileDialog::reload_data()
{
    QTest::addColumn<bool>("dirOnly");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("shown");

    for (const bool dirOnly : { false, true }) {
        const char *mode = dirOnly ? "folder mode: " : "file mode: ";
        QTest::addRow("%sunchanged", mode) << dirOnly << u"A/B"_s << QString() << u"A/B"_s;
        QTest::addRow("%svanished folder", mode) << dirOnly << u"A/B"_s << u"A/B"_s << u"A"_s;
        // With A gone, A/B/C and A/B are gone as well, so the dialog has to climb three levels up
        // to the root of the tree.
        QTest::addRow("%svanished chain", mode) << dirOnly << u"A/B/C"_s << u"A"_s << QString();
        // The dialog first shows the link's own path; reloading replaces it with the path of the
        // folder the link points to.
        QTest::addRow("%slink resolved", mode) << dirOnly << u"link"_s << QString() << u"A/B"_s;
    }
}

void TestVxFileDialog::reload()
{
    QFETCH(bool, dirOnly);
    QFETCH(QString, start);
    QFETCH(QString, removed);
    QFETCH(QString, shown);

    // Runs for every row because an earlier one may have removed A and everything below it.
    QVERIFY(m_tree.mkdir(u"A/B/C"_s));
    // A link left by the previous row has to go first, since creating a link fails when its name
    // is taken.
    QFile::remove(m_tree.path(u"link"_s));
    QVERIFY(QFile::link(m_tree.path(u"A/B"_s), m_tree.path(u"link"_s)));

    Dialog dialog(m_tree.path(start), QString(), dirOnly);
    QCOMPARE(dialog.selectedDir(), m_tree.path(start));
    if (!removed.isEmpty())
        QVERIFY(m_tree.remove(removed));

    // Folder mode has a reload button, the last one in the bar; in file mode reloading is entry 9
    // of the view menu.
    if (dirOnly)
        toolButtons(&dialog).last()->click();
    else
        menuEntry(menuWithId(&dialog, 9), 9)->trigger();

    QCOMPARE(dialog.selectedDir(), m_tree.path(shown));
    // The tree names its current folder with a trailing slash, so one is added to the expected
    // path.
    if (dirOnly)
        QCOMPARE(folderTree(&dialog)->currentDir(), m_tree.path(shown) + u'/');
    else
        QCOMPARE(fileView(&dialog)->dir(), m_tree.path(shown));
    // Reloading records nothing.
    QVERIFY(!backButton(&dialog)->isEnabled());
    QVERIFY(!forwardButton(&dialog)->isEnabled());
}

// The column accept tells whether the name dialog is confirmed or cancelled, created whether the
// folder must exist afterwards, and warned whether a message box must appear.
void TestVxFileDialog::newFolder_data()
{
    QTest::addColumn<bool>("dirOnly");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("created");
    QTest::addColumn<bool>("warned");

    for (const bool dirOnly : { false, true }) {
        const char *mode = dirOnly ? "folder mode: " : "file mode: ";
        QTest::addRow("%screated", mode) << dirOnly << u"fresh"_s << true << false << true << false;
        QTest::addRow("%scancelled", mode)
                << dirOnly << u"fresh"_s << false << false << false << false;
        // Confirming without a name counts as doing nothing: no folder and no warning, the same
        // outcome as cancelling.
        QTest::addRow("%sno name", mode) << dirOnly << QString() << true << false << false << false;
        QTest::addRow("%sname taken", mode)
                << dirOnly << u"taken"_s << true << false << false << true;
        QTest::addRow("%sname in a missing folder", mode)
                << dirOnly << u"missing/inner"_s << true << false << false << true;
        QTest::addRow("%sread-only parent", mode)
                << dirOnly << u"fresh"_s << true << true << false << true;
        // Only ever in the current folder.
        for (const char *elsewhere : { "../escape", "taken/inner", "/escape", ".", ".." }) {
            // Each of these names leads out of the current folder, deeper into it or back to
            // itself. All must be refused with the same warning as a failed creation.
            QTest::addRow("%sname %s", mode, elsewhere)
                    << dirOnly << QString::fromLatin1(elsewhere) << true << false << false << true;
        }
    }
}

void TestVxFileDialog::newFolder()
{
    QFETCH(bool, dirOnly);
    QFETCH(QString, name);
    QFETCH(bool, accept);
    QFETCH(bool, readOnly);
    QFETCH(bool, created);
    QFETCH(bool, warned);

    if (readOnly && runningAsRoot())
        QSKIP("root may write into a read-only folder");

    const QString parent = m_tree.path(u"parent"_s);
    // Starts every row from the same contents, since a folder created by the previous row would
    // count as a name already taken.
    QDir(parent).removeRecursively();
    QVERIFY(m_tree.mkdir(u"parent/taken"_s));
    // Done after "taken" has been created, because nothing can be added to the folder once its
    // write permission is gone.
    if (readOnly)
        QVERIFY(QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Gives the write permission back however the function is left, including a failed check that
    // returns early. Without it neither the next row nor the final removal of the tree could
    // delete the contents.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(
                parent, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    Dialog dialog(parent, QString(), dirOnly);
    // The file dialog is modal and visible as well, so it is named here to keep it from taking the
    // first handler.
    ModalDriver driver(&dialog);
    int width = -1;
    bool named = false;
    bool pictured = false;
    // The handlers refer to local variables, so they may run only while this function is active,
    // that is, during the trigger below.
    driver.add([&](QWidget *modal) {
        auto *asked = qobject_cast<NewDirectoryDialog *>(modal);
        // An unexpected widget is closed so that the blocked call returns. The test then fails at
        // its checks, with width still -1, instead of waiting for ever.
        if (!asked) {
            modal->close();
            return;
        }
        width = asked->width();
        named = asked->focusWidget() == asked->fname;
        pictured = !asked->btnOk->icon().isNull() && !asked->btnCancel->icon().isNull()
                && !asked->icon->pixmap().isNull();
        asked->fname->setText(name);
        (accept ? asked->btnOk : asked->btnCancel)->click();
    });
    QStringList warning;
    // Added only for rows that expect a warning; a handler left over would make done() false at
    // the end. The box's title, text and button captions are collected in that order.
    if (warned) {
        driver.add([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box) {
                modal->close();
                return;
            }
            warning << box->windowTitle() << box->text();
            const auto buttons = box->buttons();
            for (QAbstractButton *button : buttons)
                warning << button->text();
            buttons.value(0)->click();
        });
    }

    // Returns after the modal dialogs have been answered, so the results can be checked right
    // away.
    dialog.action("newdir")->trigger();

    QVERIFY(driver.done());
    // The name dialog is 70 pixels narrower than the desktop: on one 240 wide it measures 170.
    QCOMPARE(width, vxDesktopSize().width() - 70);
    QVERIFY(named);
    QVERIFY(pictured);
    QStringList entries = { u"taken"_s };
    if (created)
        entries.append(name);
    // Brings the expected names into the order in which the folder listing returns them.
    entries.sort();
    QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                    QDir::Name),
             entries);
    QVERIFY(QDir(parent + u"/taken"_s).isEmpty());
    // "../escape" seen from the folder "parent" would be "escape" in the root of the tree, so this
    // catches a name that was followed upwards.
    QVERIFY(!QFileInfo::exists(m_tree.path(u"escape"_s)));
    if (warned)
        QCOMPARE(warning, QStringList({ "New folder", "Folder creation failed!", "Ok" }));
    // A new folder is entered at once and recorded, so one step back must return to its parent.
    if (created) {
        QCOMPARE(dialog.selectedDir(), parent + u'/' + name);
        QVERIFY(backButton(&dialog)->isEnabled());
        backButton(&dialog)->click();
        QCOMPARE(dialog.selectedDir(), parent);
    } else {
        QCOMPARE(dialog.selectedDir(), parent);
        QVERIFY(!backButton(&dialog)->isEnabled());
    }
}

void TestVxFileDialog::bookmarkMenu_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("entries");

    // The ids count from 0 and equal the position in the list: bookmarks(2) gives "/mark0#0" and
    // "/mark1#1".
    const auto bookmarks = [](int count) {
        QStringList entries;
        for (int i = 0; i < count; ++i)
            entries << u"/mark%1#%1"_s.arg(i);
        return entries;
    };
    QTest::newRow("none") << 0 << QStringList();
    QTest::newRow("one") << 1 << bookmarks(1) + QStringList({ "-", "Organize ...#12" });
    QTest::newRow("ten") << 10 << bookmarks(10) + QStringList({ "-", "Organize ...#12" });
    // The menu shows ten bookmarks at most. The eleventh is not listed; "More ..." with id 11
    // appears instead. With exactly ten, that entry is absent.
    QTest::newRow("eleven") << 11
                            << bookmarks(10)
                    + QStringList({ "More ...#11", "-", "Organize ...#12" });
}

void TestVxFileDialog::bookmarkMenu()
{
    QFETCH(int, count);
    QFETCH(QStringList, entries);

    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << u"/mark%1"_s.arg(i);
    // These folders do not exist, which shows that the menu lists bookmarks without checking them.
    // The last one has no semicolon after it, so the reader must accept a list without a final
    // separator.
    writeSettings(u"vxmFileDialog"_s, u"[Options]\nbookmarks = "_s + marks.join(u';') + u"\n"_s);

    Dialog dialog(m_tree.path(QString()));
    QToolButton *button = bookmarkButton(&dialog);
    QCOMPARE(button->isEnabled(), count > 0);
    if (count == 0) {
        dialog.showBokmarkMenu();
        const auto menus = dialog.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
        // With no bookmarks nothing may be added, not even "Organize ...". The view menu is left
        // out of the check because it has entries of its own.
        for (QMenu *menu : menus) {
            if (menu != menuWithId(&dialog, 9))
                QVERIFY(menu->actions().isEmpty());
        }
        return;
    }

    // A press opens the menu after a moment; it fills itself as it opens.
    QSignalSpy clicks(button, &QToolButton::clicked);
    // Only pressed, not released: the menu is expected to open while the button is held down.
    QTest::mousePress(button, Qt::LeftButton);
    QMenu *menu = nullptr;
    // Entry 12 exists only once the menu has filled itself, so the lookup is repeated until the
    // menu is both filled and visible.
    QTRY_VERIFY((menu = menuWithId(&dialog, 12)) && menu->isVisible());
    QVERIFY(button->isDown());
    QCOMPARE(menuEntries(menu), entries);
    menu->hide();
    QVERIFY(!button->isDown());
    QTest::mouseRelease(button, Qt::LeftButton);
    // A press that opened the menu must not count as a click as well, even though the button is
    // released over itself.
    QCOMPARE(clicks.count(), 0);
}

void TestVxFileDialog::bookmarkMenuShowsPathsAsGiven()
{
    // An ampersand in a folder name is shown, not taken as a shortcut mark.
    writeSettings(u"vxmFileDialog"_s, u"[Options]\nbookmarks = /Tom & Jerry;/R&D;\n"_s);
    Dialog dialog(m_tree.path(QString()));
    dialog.showBokmarkMenu();
    QMenu *menu = menuWithId(&dialog, 12);
    QVERIFY(menu);
    for (const int id : { 0, 1 }) {
        QAction *entry = menuEntry(menu, id);
        QVERIFY(entry);
        // The icon text is the entry's text with shortcut marks removed, where a doubled ampersand
        // turns into a single one. It equals the path only if each ampersand was doubled in the
        // entry.
        QCOMPARE(entry->iconText(), id == 0 ? u"/Tom & Jerry"_s : u"/R&D"_s);
        QVERIFY(QKeySequence::mnemonic(entry->text()).isEmpty());
    }
}

void TestVxFileDialog::popupButtonsLookPlain()
{
    writeSettings(u"vxmFileDialog"_s, u"[Options]\nbookmarks = /mark;\n"_s);
    Dialog dialog(m_tree.path(QString()));
    // No menu indicator: each popup button draws as a plain tool button.
    for (QToolButton *button : { bookmarkButton(&dialog), toolButtons(&dialog).last() }) {
        QToolButton plain(toolBar(&dialog));
        plain.setAutoRaise(true);
        plain.setIcon(button->icon());
        plain.setIconSize(button->iconSize());
        // Same parent, place and size as the original, so that style and background cannot cause a
        // difference between the two pictures.
        plain.setGeometry(button->geometry());
        plain.show();
        QCOMPARE(plain.sizeHint(), button->sizeHint());
        QCOMPARE(plain.grab().toImage(), button->grab().toImage());
    }
}

// An empty path in start or shown means the root of the tree. The column recorded tells whether
// the pick must enable the back button.
void TestVxFileDialog::bookmarkPick_data()
{
    QTest::addColumn<QStringList>("bookmarks");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("recorded");

    const QStringList marks = { "A", "B" };
    QTest::newRow("another folder") << marks << QString() << 1 << u"B"_s << true;
    QTest::newRow("the current folder") << marks << u"A"_s << 0 << u"A"_s << false;
    // The bookmarked folder is missing, so its nearest existing parent A is shown, and that move
    // is recorded like any other.
    QTest::newRow("vanished folder")
            << QStringList({ "A/gone" }) << QString() << 0 << u"A"_s << true;
    // Neither 5, past the two bookmarks, nor 13, past the highest menu id, belongs to an entry;
    // both must leave the dialog where it is.
    QTest::newRow("beyond the list") << marks << QString() << 5 << QString() << false;
    QTest::newRow("unknown id") << marks << QString() << 13 << QString() << false;
}

void TestVxFileDialog::bookmarkPick()
{
    QFETCH(QStringList, bookmarks);
    QFETCH(QString, start);
    QFETCH(int, id);
    QFETCH(QString, shown);
    QFETCH(bool, recorded);

    QVERIFY(m_tree.mkdir(u"A"_s));
    QVERIFY(m_tree.mkdir(u"B"_s));
    QStringList paths;
    for (const QString &mark : std::as_const(bookmarks))
        paths << m_tree.path(mark);
    writeSettings(u"vxmFileDialog"_s, u"[Options]\nbookmarks = "_s + paths.join(u';') + u";\n"_s);

    Dialog dialog(m_tree.path(start));
    // Fills the menu, so that the entries can be looked up. Ids that have no entry are handed
    // straight to the slot, which has to cope with them.
    dialog.showBokmarkMenu();
    if (QAction *entry = menuEntry(menuWithId(&dialog, 12), id))
        entry->trigger();
    else
        dialog.bookmarkMenuActivated(id);

    QCOMPARE(dialog.selectedDir(), m_tree.path(shown));
    QCOMPARE(fileView(&dialog)->dir(), m_tree.path(shown));
    QCOMPARE(backButton(&dialog)->isEnabled(), recorded);
}

void TestVxFileDialog::addBookmark()
{
    QVERIFY(m_tree.mkdir(u"A"_s));
    QVERIFY(m_tree.mkdir(u"B"_s));
    const QString file = settingsFile(u"vxmFileDialog"_s);

    Dialog dialog(m_tree.path(u"A"_s));
    // There is no settings file at this point, so the list starts empty and the button disabled.
    // Adding the first bookmark must enable it at once.
    QVERIFY(!bookmarkButton(&dialog)->isEnabled());
    dialog.action("addbookmark")->trigger();
    QVERIFY(bookmarkButton(&dialog)->isEnabled());
    // Each stored path is followed by a semicolon, the last one too, and the file is already
    // written while the dialog is still open.
    QCOMPARE(readSetting(u"vxmFileDialog"_s, u"bookmarks"_s), m_tree.path(u"A"_s) + u';');

    // The same folder again changes nothing, so the file stays as it was.
    ageFile(file);
    // The date is read back after it was set, so the comparison uses the value as the file system
    // stores it.
    const QDateTime aged = modified(file);
    dialog.action("addbookmark")->trigger();
    QCOMPARE(modified(file), aged);

    report(fileView(&dialog), "dirChanged", m_tree.path(u"B"_s));
    dialog.action("addbookmark")->trigger();
    QCOMPARE(readSetting(u"vxmFileDialog"_s, u"bookmarks"_s),
             m_tree.path(u"A"_s) + u';' + m_tree.path(u"B"_s) + u';');

    // Every dialog of every application shares them.
    Dialog other(m_tree.path(QString()));
    other.showBokmarkMenu();
    // The first two entries are the bookmarks; the separator and "Organize ..." after them are cut
    // off.
    QCOMPARE(menuEntries(menuWithId(&other, 12)).mid(0, 2),
             QStringList({ m_tree.path(u"A"_s) + u"#0"_s, m_tree.path(u"B"_s) + u"#1"_s }));
}

// The settings hold one line per key and separate bookmarks with semicolons, so a line break or
// semicolon in a path would change the meaning of the line. Blanks, brackets and equals signs do
// no harm there.
void TestVxFileDialog::addBookmarkKeepsFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stored");

    QTest::newRow("line break") << u"two\nlines"_s << false;
    QTest::newRow("carriage return") << u"two\rlines"_s << false;
    QTest::newRow("semicolon") << u"a;b"_s << false;
    QTest::newRow("blanks") << u" two words "_s << true;
    QTest::newRow("equals sign and brackets") << u"[a] = b"_s << true;
}

// A folder whose path the bookmark line cannot hold is refused with a
// warning; the shared file keeps its lines and its other bookmarks.
void TestVxFileDialog::addBookmarkKeepsFile()
{
    QFETCH(QString, name);
    QFETCH(bool, stored);

    QVERIFY(m_tree.mkdir(name));
    const QString folder = m_tree.path(name);
    writeSettings(u"vxmFileDialog"_s, u"[Options]\nbookmarks = /kept;\n"_s);
    {
        // The inner block ends the dialog's life before the file is read, so anything written on
        // closing is included in the check.
        Dialog dialog(folder);
        ModalDriver driver(&dialog);
        QStringList warning;
        // Added for every row. Where the bookmark is stored no box appears, the handler stays
        // unused and the collected list stays empty, as the check expects.
        driver.add([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box) {
                modal->close();
                return;
            }
            warning << box->windowTitle();
            const auto buttons = box->buttons();
            for (QAbstractButton *button : buttons)
                warning << button->text();
            buttons.value(0)->click();
        });
        QCOMPARE(dialog.selectedDir(), folder);
        dialog.action("addbookmark")->trigger();
        QCOMPARE(warning, stored ? QStringList() : QStringList({ "Bookmarks", "Ok" }));
        // Enabled in either case, because the bookmark /kept is in the list from the start.
        QCOMPARE(bookmarkButton(&dialog)->isEnabled(), true);
    }

    QFile file(settingsFile(u"vxmFileDialog"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compares the whole file. A refused folder leaves "bookmarks = /kept;" as it was, and an
    // accepted one is appended to the same line with its own semicolon.
    QCOMPARE(QString::fromUtf8(file.readAll()),
             u"[Options]\nbookmarks = /kept;"_s + (stored ? folder + u';' : QString()) + u'\n');
    // A second dialog reads the list back, which shows that blanks and brackets in the path
    // survive the round trip.
    Dialog other(m_tree.path(QString()));
    other.showBokmarkMenu();
    QStringList expected = { u"/kept#0"_s };
    if (stored)
        expected << folder + u"#1"_s;
    QCOMPARE(menuEntries(menuWithId(&other, 12)).mid(0, expected.size()), expected);
}

// Ids 11 ("More ...") and 12 ("Organize ...") must open the same box. The column kept lists the
// bookmarks left in the file, and shown the folder afterwards, empty for the root of the tree.
void TestVxFileDialog::organizeBookmarks_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("shown");

    const QStringList all = { "A", "B", "C" };
    QTest::newRow("remove all, accept") << 12 << u"remove all"_s << QStringList() << QString();
    QTest::newRow("remove one, reject") << 12 << u"remove one"_s << all << QString();
    QTest::newRow("go") << 12 << u"go"_s << all << u"A"_s;
    QTest::newRow("go through More") << 11 << u"go"_s << all << u"A"_s;
}

void TestVxFileDialog::organizeBookmarks()
{
    QFETCH(int, id);
    QFETCH(QString, answer);
    QFETCH(QStringList, kept);
    QFETCH(QString, shown);

    QStringList paths;
    for (const char *mark : { "A", "B", "C" }) {
        QVERIFY(m_tree.mkdir(QLatin1String(mark)));
        paths << m_tree.path(QLatin1String(mark));
    }
    writeSettings(u"vxmFileDialog"_s, u"[Options]\nbookmarks = "_s + paths.join(u';') + u";\n"_s);

    Dialog dialog(m_tree.path(QString()));
    ModalDriver driver(&dialog);
    QStringList offered;
    driver.add([&](QWidget *modal) {
        auto *dialogBox = qobject_cast<QDialog *>(modal);
        auto *remove = modal->findChild<QPushButton *>(u"btnRemove"_s);
        auto *go = modal->findChild<QPushButton *>(u"btnGo"_s);
        // Anything that is not the expected box is closed, so that the blocked call below can
        // return and the later checks report the failure.
        if (!dialogBox || !remove || !go) {
            modal->close();
            return;
        }
        if (answer == "go"_L1) {
            go->click();
            return;
        }
        // The removal is made in the box and then rejected, so all three bookmarks must still be
        // stored.
        if (answer == "remove one"_L1) {
            remove->click();
            dialogBox->reject();
            return;
        }
        // The remove button is expected to be disabled once the list is empty, which ends the
        // loop. It also means that after each removal another entry is ready to be removed.
        while (remove->isEnabled())
            remove->click();
        dialogBox->accept();
    });
    dialog.bookmarkMenuActivated(id);
    QVERIFY(driver.done());

    QStringList keptPaths;
    // Matches the stored form, in which every path has its own semicolon; with nothing kept, the
    // joined text is empty.
    for (const QString &mark : std::as_const(kept))
        keptPaths << m_tree.path(mark) + u';';
    QCOMPARE(readSetting(u"vxmFileDialog"_s, u"bookmarks"_s), keptPaths.join(QString()));
    QCOMPARE(dialog.selectedDir(), m_tree.path(shown));
    // Going to a bookmark is recorded in the history; removing bookmarks is not a move.
    QCOMPARE(backButton(&dialog)->isEnabled(), !shown.isEmpty());
    // The button keeps its state until the buttons are next updated.
    QVERIFY(bookmarkButton(&dialog)->isEnabled());
    // With the list empty the menu stays unfilled, so no entry with id 12 can be found.
    if (kept.isEmpty()) {
        dialog.showBokmarkMenu();
        QVERIFY(!menuWithId(&dialog, 12));
    }
}

// In these rows mode 1 is the detail view and mode 0 the list. The other columns are the state
// expected after starting with the given settings text.
void TestVxFileDialog::readSettings_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("detail");
    QTest::addColumn<bool>("list");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("dirs");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("sort");

    QTest::newRow("no file") << QString() << true << false << 1 << true << true << 0;
    QTest::newRow("list mode") << u"[Options]\ndetail = 0\nlist = 1\n"_s << false << true << 0
                               << true << true << 0;
    // With both toggles off the view falls back to list mode and stays visible.
    QTest::newRow("neither toggle")
            << u"[Options]\ndetail = 0\nlist = 0\n"_s << false << false << 0 << true << true << 0;
    QTest::newRow("listing options") << u"[Options]\ndirsToo = 0\nhiddenToo = 0\nsort = 10\n"_s
                                     << true << false << 1 << false << false << 10;
    // The same keys in another group must be ignored, so all defaults apply.
    QTest::newRow("another group only")
            << u"[Other]\ndetail = 0\nsort = 2\n"_s << true << false << 1 << true << true << 0;
}

void TestVxFileDialog::readSettings()
{
    QFETCH(QString, settings);
    QFETCH(bool, detail);
    QFETCH(bool, list);
    QFETCH(int, mode);
    QFETCH(bool, dirs);
    QFETCH(bool, hidden);
    QFETCH(int, sort);

    // A null text means that no file is written at all, as opposed to a file without useful
    // contents.
    if (!settings.isNull())
        writeSettings(AppName, settings);
    Dialog dialog(m_tree.path(QString()));
    VxFileView *view = fileView(&dialog);
    QCOMPARE(dialog.action("detail")->isChecked(), detail);
    QCOMPARE(dialog.action("list")->isChecked(), list);
    // The buttons are checked besides the actions because both show the same state and must agree.
    QCOMPARE(dialog.findChild<QToolButton *>(u"detail"_s)->isChecked(), detail);
    QCOMPARE(dialog.findChild<QToolButton *>(u"list"_s)->isChecked(), list);
    QCOMPARE(view->mode(), mode);
    QVERIFY(view->isVisibleTo(&dialog));
    QCOMPARE(view->showDirs(), dirs);
    QCOMPARE(view->showHidden(), hidden);
    QCOMPARE(view->sortMode(), sort);
}

void TestVxFileDialog::settingsWrittenOnlyWhenChanged()
{
    const QString options = settingsFile(AppName);
    const QString shared = settingsFile(u"vxmFileDialog"_s);
    {
        Dialog dialog(m_tree.path(QString()));
        // The three dialogs in this test are left by reject(), accept() and close(), so every way
        // out has to go through the same saving step.
        dialog.reject();
    }
    QCOMPARE(readSetting(AppName, u"detail"_s), u"1"_s);
    QCOMPARE(readSetting(AppName, u"list"_s), u"0"_s);
    QCOMPARE(readSetting(AppName, u"dirsToo"_s), u"1"_s);
    QCOMPARE(readSetting(AppName, u"hiddenToo"_s), u"1"_s);
    QCOMPARE(readSetting(AppName, u"sort"_s), u"0"_s);
    QVERIFY(QFile::exists(shared));
    // The shared file is created even without bookmarks, but then holds no key for them.
    QVERIFY(readSetting(u"vxmFileDialog"_s, u"bookmarks"_s).isNull());

    // Nothing changed: neither file is written again.
    ageFile(options);
    // Both files are dated back, so a write that stores identical contents would still be noticed.
    ageFile(shared);
    const QDateTime optionsTime = modified(options);
    const QDateTime sharedTime = modified(shared);
    const QByteArray sharedText = fileContents(shared);
    {
        Dialog dialog(m_tree.path(QString()));
        dialog.accept();
    }
    QCOMPARE(modified(options), optionsTime);
    QCOMPARE(modified(shared), sharedTime);

    // A changed option rewrites the application's file only.
    {
        Dialog dialog(m_tree.path(QString()));
        // "Sort by Size" has the menu id 1, but its stored sort value is 2, as checked below.
        menuEntry(menuWithId(&dialog, 9), 1)->trigger();
        dialog.close();
    }
    QVERIFY(modified(options) != optionsTime);
    QCOMPARE(readSetting(AppName, u"sort"_s), u"2"_s);
    QCOMPARE(modified(shared), sharedTime);
    QCOMPARE(fileContents(shared), sharedText);
}

void TestVxFileDialog::folderModeKeepsNoViewOptions()
{
    {
        Dialog dialog(m_tree.path(QString()), QString(), true);
        dialog.reject();
    }
    QVERIFY(QFile::exists(settingsFile(AppName)));
    Config settings(AppName);
    settings.setGroup(u"Options"_s);
    // The file is written in folder mode too, but without these keys: there is no file view whose
    // state could be stored.
    for (const char *key : { "detail", "list", "dirsToo", "hiddenToo", "sort" })
        QVERIFY2(!settings.hasKey(QLatin1String(key)), key);
}

void TestVxFileDialog::detailAndListToggles()
{
    {
        Dialog dialog(m_tree.path(QString()));
        VxFileView *view = fileView(&dialog);
        QToolButton *detail = dialog.findChild<QToolButton *>(u"detail"_s);
        QToolButton *list = dialog.findChild<QToolButton *>(u"list"_s);

        // Tapping the pressed toggle hides the whole view.
        detail->click();
        QVERIFY(!view->isVisibleTo(&dialog));
        QVERIFY(!detail->isChecked());
        QVERIFY(!list->isChecked());

        // Turning on either toggle brings the view back and turns the other one off.
        list->click();
        QVERIFY(view->isVisibleTo(&dialog));
        QCOMPARE(view->mode(), 0);
        QVERIFY(list->isChecked());
        QVERIFY(!detail->isChecked());

        detail->click();
        QCOMPARE(view->mode(), 1);
        QVERIFY(detail->isChecked());
        QVERIFY(!list->isChecked());

        // Off again, then stored as both off.
        detail->click();
        QVERIFY(!view->isVisibleTo(&dialog));
        dialog.reject();
    }
    QCOMPARE(readSetting(AppName, u"detail"_s), u"0"_s);
    QCOMPARE(readSetting(AppName, u"list"_s), u"0"_s);

    Dialog next(m_tree.path(QString()));
    // Both toggles were stored as off, but the next dialog does not start with a hidden view: it
    // shows the list with neither button pressed.
    QCOMPARE(fileView(&next)->mode(), 0);
    QVERIFY(fileView(&next)->isVisibleTo(&next));
    QVERIFY(!next.findChild<QToolButton *>(u"detail"_s)->isChecked());
    QVERIFY(!next.findChild<QToolButton *>(u"list"_s)->isChecked());
}

// The start value comes from the settings, the ids are then triggered in turn, and sort is the
// value expected at the end. Menu id and sort value differ: name is 0 in both, size is id 1 with
// value 2, date is id 2 with value 1, and unsorted is 3 in both.
void TestVxFileDialog::viewMenu_data()
{
    QTest::addColumn<int>("startSort");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QStringList>("checked");

    const QString hidden = u"Show Hidden Files"_s;
    const QString dirs = u"Show Dirs"_s;
    QTest::newRow("defaults") << 0 << QList<int>() << 0
                              << QStringList({ "Sort by Name", hidden, dirs });
    QTest::newRow("reversed twice")
            << 0 << QList<int>({ 4, 4 }) << 0 << QStringList({ "Sort by Name", hidden, dirs });
    // The order goes from 0 to 3 and then to 2: a new choice replaces the former one instead of
    // being combined with it.
    QTest::newRow("unsorted then size")
            << 0 << QList<int>({ 3, 1 }) << 2 << QStringList({ "Sort by Size", hidden, dirs });
    // Reversed adds 8. Choosing date (1) keeps it, so 8 becomes 9.
    QTest::newRow("date keeps reversed")
            << 8 << QList<int>({ 2 }) << 9
            << QStringList({ "Sort by Date", "Reversed", hidden, dirs });
    // 10 is size (2) plus reversed (8). Choosing name removes the 2 and leaves 8.
    QTest::newRow("name clears the order")
            << 10 << QList<int>({ 0 }) << 8
            << QStringList({ "Sort by Name", "Reversed", hidden, dirs });
    // The 16 is not part of the chosen order and stays, so unsorted (3) gives 19.
    QTest::newRow("unsorted") << 16 << QList<int>({ 3 }) << 19
                              << QStringList({ "Unsorted", hidden, dirs });
    QTest::newRow("hide hidden") << 0 << QList<int>({ 7 }) << 0
                                 << QStringList({ "Sort by Name", dirs });
    QTest::newRow("hide folders") << 0 << QList<int>({ 8 }) << 0
                                  << QStringList({ "Sort by Name", hidden });
    QTest::newRow("folders back") << 0 << QList<int>({ 8, 8 }) << 0
                                  << QStringList({ "Sort by Name", hidden, dirs });
}

void TestVxFileDialog::viewMenu()
{
    QFETCH(int, startSort);
    QFETCH(QList<int>, ids);
    QFETCH(int, sort);
    QFETCH(QStringList, checked);

    writeSettings(AppName, u"[Options]\nsort = %1\n"_s.arg(startSort));
    Dialog dialog(m_tree.path(QString()));
    QMenu *menu = menuWithId(&dialog, 9);
    // Entries can be triggered while the menu is closed; the sort value is checked before the menu
    // opens for the first time.
    for (const int id : std::as_const(ids))
        menuEntry(menu, id)->trigger();
    QCOMPARE(fileView(&dialog)->sortMode(), sort);

    // The marks are set as the menu opens from its button.
    QToolButton *button = toolButtons(&dialog).last();
    QTest::mousePress(button, Qt::LeftButton);
    QTRY_VERIFY(menu->isVisible());
    QStringList marked;
    const auto entries = menu->actions();
    for (QAction *entry : entries) {
        if (entry->isChecked())
            marked << entry->text();
    }
    // The marks are collected in menu order, so the expected lists have to be in that order as
    // well.
    QCOMPARE(marked, checked);
    menu->hide();
    QTest::mouseRelease(button, Qt::LeftButton);
}

// In start, "-" stands for an empty path. The column answer says what to do with the open dialog,
// optionally typing or selecting first. An empty result means that the function must return a null
// string or an empty list.
void TestVxFileDialog::staticFunctions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("selectedName");
    QTest::addColumn<QStringList>("result");

    const QString none;
    const QStringList null;
    // Nothing is selected by hand: accepting takes the first entry of the listing, a.txt, although
    // b.txt is created before it.
    QTest::newRow("open: first entry")
            << u"open"_s << u"files"_s << none << none << none << u"accept"_s << u"Open"_s << none
            << QStringList({ "files/a.txt" });
    QTest::newRow("open: caption")
            << u"open"_s << u"files"_s << none << u"Pick"_s << none << u"accept"_s << u"Pick"_s
            << none << QStringList({ "files/a.txt" });
    QTest::newRow("open: a folder entry")
            << u"open"_s << u"onlydir"_s << none << none << none << u"accept"_s << u"Open"_s << none
            << QStringList({ "onlydir/sub" });
    QTest::newRow("open: empty folder") << u"open"_s << u"empty"_s << none << none << none
                                        << u"accept"_s << u"Open"_s << none << null;
    // The folder has files, but none passes the mask, so there is no first entry to return.
    QTest::newRow("open: nothing matches the filter")
            << u"open"_s << u"files"_s << u"Docs (*.doc)"_s << none << none << u"accept"_s
            << u"Open"_s << none << null;
    QTest::newRow("open: rejected") << u"open"_s << u"files"_s << none << none << none
                                    << u"reject"_s << u"Open"_s << none << null;
    QTest::newRow("save: proposed name")
            << u"save"_s << u"empty"_s << none << none << u"new.txt"_s << u"accept"_s
            << u"Save As"_s << u"new.txt"_s << QStringList({ "empty/new.txt" });
    // The listing selects a.txt, whose name replaces the proposed one. The selection in the name
    // field is not checked here.
    QTest::newRow("save: name taken from the first file")
            << u"save"_s << u"files"_s << none << none << u"new.txt"_s << u"accept"_s
            << u"Save As"_s << none << QStringList({ "files/a.txt" });
    QTest::newRow("save: typed name")
            << u"save"_s << u"empty"_s << none << u"Keep"_s << u"new.txt"_s << u"type:other.txt"_s
            << u"Keep"_s << u"new.txt"_s << QStringList({ "empty/other.txt" });
    QTest::newRow("save: Return in the name field")
            << u"save"_s << u"empty"_s << none << none << u"new.txt"_s << u"return:typed.txt"_s
            << u"Save As"_s << u"new.txt"_s << QStringList({ "empty/typed.txt" });
    QTest::newRow("save: empty name") << u"save"_s << u"empty"_s << none << none << u"new.txt"_s
                                      << u"type:"_s << u"Save As"_s << u"new.txt"_s << null;
    // Folder and name are joined with a slash, so the root gives "/" + "/" + "new.txt". Nothing is
    // created there: the function just returns the path.
    QTest::newRow("save: in the root")
            << u"save"_s << u"/"_s << none << none << u"new.txt"_s << u"accept"_s << u"Save As"_s
            << none << QStringList({ "//new.txt" });
    QTest::newRow("save: rejected") << u"save"_s << u"empty"_s << none << none << u"new.txt"_s
                                    << u"reject"_s << u"Save As"_s << u"new.txt"_s << null;
    QTest::newRow("folder: start")
            << u"dir"_s << u"onlydir"_s << none << none << none << u"accept"_s
            << u"Select Directory"_s << none << QStringList({ "onlydir" });
    QTest::newRow("folder: from the tree")
            << u"dir"_s << u"onlydir"_s << none << none << none << u"tree:onlydir/sub/"_s
            << u"Select Directory"_s << none << QStringList({ "onlydir/sub" });
    // An empty start folder makes the dialog begin in the root of the file system, not in the
    // current folder.
    QTest::newRow("folder: empty start")
            << u"dir"_s << u"-"_s << none << none << none << u"accept"_s << u"Select Directory"_s
            << none << QStringList({ "/" });
    QTest::newRow("folder: rejected") << u"dir"_s << u"onlydir"_s << none << none << none
                                      << u"reject"_s << u"Select Directory"_s << none << null;
    // Folders count as selected too and come before the files.
    QTest::newRow("files: all selected")
            << u"multi"_s << u"mixed"_s << none << none << none << u"select all"_s
            << u"Select Files"_s << none
            << QStringList({ "mixed/sub", "mixed/c.txt", "mixed/d.txt" });
    // With several files to choose, the first entry is not taken by default; without a selection
    // the result is empty.
    QTest::newRow("files: none selected") << u"multi"_s << u"mixed"_s << none << none << none
                                          << u"accept"_s << u"Select Files"_s << none << null;
    QTest::newRow("open: ok key")
            << u"open"_s << u"files"_s << none << none << none << u"ok key"_s << u"Open"_s << none
            << QStringList({ "files/a.txt" });
    QTest::newRow("save: ok key")
            << u"save"_s << u"empty"_s << none << none << u"new.txt"_s << u"ok key"_s
            << u"Save As"_s << u"new.txt"_s << QStringList({ "empty/new.txt" });
    QTest::newRow("folder: ok key")
            << u"dir"_s << u"onlydir"_s << none << none << none << u"ok key"_s
            << u"Select Directory"_s << none << QStringList({ "onlydir" });
    QTest::newRow("files: ok key")
            << u"multi"_s << u"mixed"_s << none << none << none << u"select all, ok key"_s
            << u"Select Files"_s << none
            << QStringList({ "mixed/sub", "mixed/c.txt", "mixed/d.txt" });
    QTest::newRow("files: rejected") << u"multi"_s << u"mixed"_s << none << u"Take"_s << none
                                     << u"select all, reject"_s << u"Take"_s << none << null;
}

void TestVxFileDialog::staticFunctions()
{
    QFETCH(QString, function);
    QFETCH(QString, start);
    QFETCH(QString, filter);
    QFETCH(QString, caption);
    QFETCH(QString, fileName);
    QFETCH(QString, answer);
    QFETCH(QString, title);
    QFETCH(QString, selectedName);
    QFETCH(QStringList, result);

    for (const char *folder : { "files", "onlydir/sub", "empty", "mixed/sub" })
        QVERIFY(m_tree.mkdir(QLatin1String(folder)));
    for (const char *file : { "files/b.txt", "files/a.txt", "mixed/d.txt", "mixed/c.txt" })
        QVERIFY(m_tree.touch(QLatin1String(file)));

    // No widget is ignored here: the file dialog opened by the static function is the very one to
    // be answered.
    ModalDriver driver;
    // Becomes null when the dialog is destroyed, which is how the test sees that the call leaves
    // no dialog behind.
    QPointer<QWidget> seen;
    QString seenTitle;
    QString seenName;
    QString seenSelection;
    bool modal = false;
    bool maximized = false;
    driver.add([&](QWidget *widget) {
        auto *dialog = qobject_cast<VxFileDialog *>(widget);
        if (!dialog) {
            widget->close();
            return;
        }
        seen = dialog;
        seenTitle = dialog->windowTitle();
        seenName = dialog->objectName();
        modal = dialog->isModal();
        maximized = dialog->windowState() & Qt::WindowMaximized;
        if (QLineEdit *field = nameField(dialog))
            seenSelection = field->selectedText();
        // The prefix is 5 characters long, and "type:" with nothing after it empties the field, as
        // one row needs.
        if (answer.startsWith("type:"_L1))
            nameField(dialog)->setText(answer.mid(5));
        // The Return key itself has to accept the dialog, so the handler stops here and does not
        // call accept() as well.
        if (answer.startsWith("return:"_L1)) {
            nameField(dialog)->setText(answer.mid(7));
            QTest::keyClick(nameField(dialog), Qt::Key_Return);
            return;
        }
        if (answer.startsWith("tree:"_L1))
            report(folderTree(dialog), "folderSelected", m_tree.path(answer.mid(5)));
        // Tested by the start of the answer and the closing action by its end, so "select all,
        // reject" and "select all, ok key" each do both steps.
        if (answer.startsWith("select all"_L1))
            fileView(dialog)->selectAll();
        if (answer.endsWith("ok key"_L1)) {
            // No mode has an OK button: the platform's OK key accepts,
            // wherever the focus is in the dialog.
            QWidget *focus = dialog->focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, Qt::Key_Return, Qt::ControlModifier);
            return;
        }
        if (answer.endsWith("reject"_L1))
            dialog->reject();
        else
            dialog->accept();
    });

    const QString dir = start == "-"_L1 ? QString() : m_tree.path(start);
    QStringList got;
    bool isNull = false;
    if (function == "open"_L1) {
        // Blocks until the handler has answered the dialog. Null is recorded apart from the path,
        // so that an empty but non-null string would not pass for a cancelled dialog.
        const QString path = VxFileDialog::getOpenFileName(dir, filter, nullptr, "picker", caption);
        isNull = path.isNull();
        if (!isNull)
            got << path;
    } else if (function == "save"_L1) {
        const QString path =
                VxFileDialog::getSaveFileName(dir, filter, nullptr, "picker", caption, fileName);
        isNull = path.isNull();
        if (!isNull)
            got << path;
    } else if (function == "dir"_L1) {
        const QString path = VxFileDialog::getExistingDirectory(dir, nullptr, "picker", caption);
        isNull = path.isNull();
        if (!isNull)
            got << path;
    } else {
        got = VxFileDialog::getOpenFileNames(dir, filter, nullptr, "picker", caption);
    }

    QVERIFY(driver.done());
    QVERIFY(seen.isNull()); // a local object of the call
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenName, u"picker"_s);
    QVERIFY(modal);
    QVERIFY(maximized);
    // Rows with a null name skip this check, either because the mode has no name field or because
    // the selection is not what the row is about.
    if (!selectedName.isNull())
        QCOMPARE(seenSelection, selectedName);

    QStringList expected;
    // Results are given relative to the tree; one that starts with a slash, such as "//new.txt",
    // is compared as it stands.
    for (const QString &path : std::as_const(result))
        expected << (path.startsWith(u'/') ? path : m_tree.path(path));
    QCOMPARE(got, expected);
    // The function for several files returns a list, so there is no null string to check; the
    // comparison of the lists covers it.
    if (function != "multi"_L1)
        QCOMPARE(isNull, expected.isEmpty());
}

// The application name given here decides which settings file the dialog uses. If it differed from
// AppName, the tests would prepare and read a file the dialog never touches.
VXM_TEST_MAIN_WITH(TestVxFileDialog, VxmApplication app("fdtest", vxmArgc, argv))

#include "tst_vxfiledialog.moc"
