/*
 * Tests the category combo, the edit button beside it and the lock file that lets one application
 * at a time edit categories. The program is also its own helper: main() looks at the first
 * argument and becomes the test, a second application with the editor open, a racing editor or a
 * process that ends at once. Tests start these as children that share HOME and talk over pipes and
 * a "release" file. Pressing the edit button blocks until the dialog closes, so a test sets up a
 * polling timer first, acts from within it and checks the outcome after click() returns.
 */
#include "categoryfixture.h"

#include <vxm/categorycombo.h>
#include <vxm/categoryedit.h>
#include <vxm/categoryselect.h>
#include <vxm/categorywidget.h>
#include <vxm/vxlistview.h>
#include <vxm/vxpushbutton.h>

#include <faultinject.h>
#include <vxmtest.h>

#include <qpe/qpeapplication.h>

#include <QtCore/qfileinfo.h>
#include <QtCore/qscopeguard.h>
#include <QtCore/qprocess.h>
#include <QtCore/qrandom.h>
#include <QtCore/qthread.h>
#include <QtCore/qtimer.h>
#include <QtTest/qsignalspy.h>
#include <QtWidgets/qdialog.h>
#include <QtWidgets/qlayout.h>
#include <QtWidgets/qtoolbutton.h>
#include <QtWidgets/qmessagebox.h>

#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <cstdio>
#include <functional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace Qt::StringLiterals;

// In the racing editors (VXM_SLOW_LOCK set), renames, links and removals of
// the edit lock's files take up to 2 ms, as on a slow card: the moments
// between the steps of taking a lock last long enough to meet each other.
namespace {

void slowDown(const char *path)
{
    // Read once per process. Only the racing children get this variable, so the test itself and
    // the other helpers run at full speed.
    static const bool slow = qEnvironmentVariableIsSet("VXM_SLOW_LOCK");
    // A substring match, so temporary files whose names contain the lock's name are slowed too.
    // The delay is 0 to 1999 microseconds, and its randomness makes the racers meet at different
    // steps.
    if (slow && path && std::strstr(path, ".cateditting"))
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(2000)));
}

// Looks up the next definition of the name after this program, which is the C library's. The
// functions below carry the same names, so calling rename() from within rename() would recurse
// without end.
template<typename Function> Function realCall(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// With C linkage and default visibility, this definition takes the place of the library's for
// calls that are bound to the name, including those from shared libraries. The result and errno of
// the real call pass through.
extern "C" __attribute__((visibility("default"))) int rename(const char *from, const char *to)
{
    // The pause comes before the real call and so widens the gap between the caller's previous
    // step and this one.
    slowDown(from);
    static const auto real = realCall<int (*)(const char *, const char *)>("rename");
    return real(from, to);
}

extern "C" __attribute__((visibility("default"))) int link(const char *from, const char *to)
{
    slowDown(from);
    static const auto real = realCall<int (*)(const char *, const char *)>("link");
    return real(from, to);
}

// Files other than the lock's pass without a delay, among them the racers' "inside" marker.
extern "C" __attribute__((visibility("default"))) int unlink(const char *path)
{
    slowDown(path);
    static const auto real = realCall<int (*)(const char *)>("unlink");
    return real(path);
}

namespace {

const QString todo = u"Todo"_s;

// Lists the texts by index, so a position in the result can be handed to setCurrentItem().
QStringList entries(const CategoryCombo &combo)
{
    QStringList result;
    for (int i = 0; i < combo.count(); ++i)
        result.append(combo.text(i));
    return result;
}

VxPushButton *editButton(CategorySelect &select)
{
    // Finds the button by its type alone. A second VxPushButton inside CategorySelect could make
    // this return the wrong one.
    return select.findChild<VxPushButton *>();
}

CategoryCombo *comboOf(CategorySelect &select)
{
    return select.findChild<CategoryCombo *>();
}

// What the first modal window looked like while it was open.
struct ModalSeen
{
    bool seen = false;
    QString className;
    QString title;
    // Stays empty unless the window is a QMessageBox.
    QString text;
    // The lock's state is recorded while the window is open, because the file is gone again once
    // the dialog has closed.
    bool lockExisted = false;
    QByteArray lockContent;
    QFileDevice::Permissions lockPermissions;
};

// Handles the first modal window that opens with \a act (which must close
// it); stops looking when the returned object goes.
std::unique_ptr<QTimer> watchModal(ModalSeen *seen, std::function<void(QWidget *)> act)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(10);
    QTimer *const t = timer.get();
    // Captures copies of the pointer and of the action, so the ModalSeen object has to outlive the
    // returned timer.
    QObject::connect(t, &QTimer::timeout, t, [=] {
        QWidget *const modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stops before anything else, so a tick that arrives while the action runs cannot start it
        // a second time.
        t->stop();
        seen->seen = true;
        seen->className = QString::fromLatin1(modal->metaObject()->className());
        seen->title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            seen->text = box->text();
        const QFileInfo lock(categoryLockFileName());
        seen->lockExisted = lock.exists();
        QFile lockFile(lock.filePath());
        // Opening fails when there is no lock file, and lockContent then stays empty.
        if (lockFile.open(QIODevice::ReadOnly))
            seen->lockContent = lockFile.readAll();
        seen->lockPermissions = lock.permissions();
        // The action has to close the window; otherwise the click() that opened it would not
        // return and the test would hang.
        act(modal);
    });
    timer->start();
    return timer;
}

// Handles every modal window that opens while the returned object lives:
// \a act gets each one with its number (from 0) and must close it.
std::unique_ptr<QTimer> watchModals(std::function<void(QWidget *, int)> act)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(10);
    // The lambda holds its captures as constants, so the counter and the flag live behind shared
    // pointers that go away with the connection.
    auto count = std::make_shared<int>(0);
    // Ticks are ignored while the action runs. A window that the action opens itself is therefore
    // not passed to it again, and the action has to deal with it.
    auto busy = std::make_shared<bool>(false);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [=] {
        QWidget *const modal = QApplication::activeModalWidget();
        // A modal window opened by act() runs its own loop inside this call.
        if (!modal || *busy)
            return;
        *busy = true;
        // The number is passed before it is raised, so the first window gets 0.
        act(modal, (*count)++);
        *busy = false;
    });
    timer->start();
    return timer;
}

QString messageOf(QWidget *modal)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    // An unexpected window gives a text with its class name, so the failing comparison tells what
    // has opened.
    return box ? box->text() : u"no message box: "_s + modal->metaObject()->className();
}

// The process's start in clock ticks after boot, as the lock file names it.
QByteArray ownStartTime()
{
    QFile stat(u"/proc/self/stat"_s);
    if (!stat.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray text = stat.readAll();
    // The command name is in parentheses and may hold spaces or brackets itself, so counting
    // starts after the last ")". Skipping that and a space leaves field 3 at index 0, so index 19
    // is field 22, the start time.
    return text.mid(text.lastIndexOf(')') + 2).split(' ').value(19);
}

QByteArray ownBootId()
{
    QFile boot(u"/proc/sys/kernel/random/boot_id"_s);
    // The kernel ends the id with a newline, which must not get into the one-line lock text.
    return boot.open(QIODevice::ReadOnly) ? boot.readAll().trimmed() : QByteArray();
}

QByteArray ownHostName()
{
    char name[256] = {};
    // One byte less than the zeroed buffer, so the name stays terminated even if it is cut.
    gethostname(name, sizeof name - 1);
    return QByteArray(name);
}

// Gives the one line a lock file holds, in the form "pid=42 start=1000 boot=<id> host=<name>". The
// tests compare it byte for byte with what the application writes, so order and spacing matter.
QByteArray lockText(qint64 pid, const QByteArray &start, const QByteArray &boot,
                    const QByteArray &host)
{
    return "pid=" + QByteArray::number(pid) + " start=" + start + " boot=" + boot + " host="
            + host + '\n';
}

void closeModal(QWidget *modal)
{
    // A QMessageBox is also a QDialog, so it has to be tried first. A message is accepted, while
    // the edit dialog is rejected and saves nothing.
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        box->accept();
    else if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
}

// The other process of the lock cases: a second application that opens the
// category editor and keeps it open until a file named "release" appears
// in HOME.
int runEditor(int argc, char **argv)
{
    QApplication app(argc, argv);
    CategorySelect select({}, todo);
    QTimer poll;
    bool editing = false;
    bool refused = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *const modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            refused = true;
            // The parent reads the output line by line, so a message of several lines is joined
            // into one.
            std::printf("message: %s\n", qPrintable(box->text().replace(u'\n', u' ')));
            box->accept();
            return;
        }
        auto *dialog = qobject_cast<QDialog *>(modal);
        // Covers the ticks without a modal window as well, since casting null gives null.
        if (!dialog)
            return;
        if (!editing) {
            std::printf("editing\n");
            // Output to a pipe is held back until flushed, and the parent waits for this line
            // before it goes on.
            std::fflush(stdout);
            editing = true;
        }
        // Looked at with each tick while the dialog is open. Rejecting makes the blocked click()
        // below return.
        if (QFileInfo::exists(VxmTest::homeDir() + u"/release"_s))
            dialog->reject();
    });
    poll.start(10);
    // Pressed from the running event loop and after the poll has started, since click() returns
    // only when a tick has closed the window.
    QTimer::singleShot(0, &app, [&] {
        editButton(select)->click();
        // If a message box was seen, "refused" wins. "nothing" means that the press opened no
        // window at all.
        std::printf(refused ? "refused\n" : editing ? "released\n" : "nothing\n");
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}

// One of the racing editors: for each line on its input, presses the edit
// button; an editor that opens holds a marker file made with O_EXCL for a
// moment, so that two editors open at once show as "double". Prints what
// happened on each press.
int runRacer(int argc, char **argv)
{
    QApplication app(argc, argv);
    CategorySelect select({}, todo);
    const QByteArray marker = QFile::encodeName(VxmTest::homeDir() + u"/inside"_s);
    QByteArray outcome;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *const modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            outcome = "refused";
            box->accept();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            // Creating with O_EXCL is a single step for the system and fails if the file exists. A
            // failure here means that another racer has its editor open at this moment.
            const int fd = ::open(marker.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            outcome = fd >= 0 ? "edited" : "double";
            // Keeps the editor open long enough for a second one, wrongly let in, to run into the
            // marker.
            QThread::msleep(20);
            // Only the racer that made the marker removes it. One that found it there has to leave
            // it to its owner.
            if (fd >= 0) {
                ::unlink(marker.constData());
                ::close(fd);
            }
            dialog->reject();
        }
    });
    poll.start(2);
    char line[16];
    // There is no app.exec() here: the poll timer runs only in the modal loops inside click(). The
    // loop ends when the parent closes the pipe and fgets() returns null.
    while (std::fgets(line, sizeof line, stdin)) {
        // Set anew for each press, so a press without any window is reported as "nothing" and not
        // with the result of the one before.
        outcome = "nothing";
        editButton(select)->click();
        std::printf("%s\n", outcome.constData());
        std::fflush(stdout);
    }
    return 0;
}

// Reads and drops lines until the wanted one arrives. It gives up when ten seconds pass without
// output or when the process ends.
bool waitForLine(QProcess &process, const QByteArray &line)
{
    while (process.waitForReadyRead(10000)) {
        while (process.canReadLine()) {
            if (process.readLine().trimmed() == line)
                return true;
        }
    }
    return false;
}

} // namespace

class TestCategorySelect : public QObject
{
    Q_OBJECT

private:
    bool startEditor(QProcess &editor)
    {
        // A file left from an earlier run would make the child close its editor at once.
        QFile::remove(VxmTest::homeDir() + u"/release"_s);
        editor.setProgram(QCoreApplication::applicationFilePath());
        editor.setArguments({ u"--edit"_s });
        // Passes the child's warnings on to the test's own output and keeps standard output for
        // the lines the test waits for.
        editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        editor.start();
        // The child prints "editing" with its dialog open, so on success the lock is already
        // taken.
        return editor.waitForStarted(10000) && waitForLine(editor, "editing");
    }

    static void releaseEditor(QProcess &editor)
    {
        QFile release(VxmTest::homeDir() + u"/release"_s);
        // The existence of the file is the whole message; the child looks for it every 10 ms.
        QVERIFY(release.open(QIODevice::WriteOnly));
        release.close();
        QVERIFY(waitForLine(editor, "released"));
        QVERIFY(editor.waitForFinished(10000));
        // Removed again because later checks expect no stray files in HOME.
        QFile::remove(release.fileName());
    }

private Q_SLOTS:
    void init()
    {
        // A failed or killed test may have left its lock behind, which would have the next one
        // refused.
        QFile::remove(categoryLockFileName());
        writeCategoryFixture();
    }

    void fileNames()
    {
        const QString home = VxmTest::homeDir();
        // Starts without a home folder's content, which shows that asking for the file name
        // creates Settings.
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        QCOMPARE(categoryFileName(), home + u"/Settings/Categories.xml"_s);
        const QFileInfo settings(home + u"/Settings"_s);
        QVERIFY(settings.isDir());
        // The mask 0x7077 keeps the owner, group and other bits and drops the "user" bits in
        // 0x0700, which describe the current user. What remains has to be 0x7000, that is mode
        // 0700.
        QCOMPARE(settings.permissions() & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(categoryLockFileName(), home + u"/.cateditting"_s);

        // Without HOME, the user's home from the password database, as for
        // the settings files: never a lock in / shared by every user.
        const QByteArray saved = qgetenv("HOME");
        // Restores HOME even when a comparison below fails and returns early; the other tests
        // depend on it.
        const auto restore = qScopeGuard([&] { qputenv("HOME", saved); });
        qunsetenv("HOME");
        const struct passwd *user = ::getpwuid(::getuid());
        QVERIFY(user && user->pw_dir);
        const QString passwordHome = QDir::cleanPath(QFile::decodeName(user->pw_dir));
        QCOMPARE(categoryLockFileName(), QDir(passwordHome).filePath(u".cateditting"_s));
    }

    void comboFill_data()
    {
        QTest::addColumn<QString>("file"); // "fixture", "missing" or "malformed"
        // The ids stored in the record that the combo is filled for. The first one decides which
        // entry becomes current.
        QTest::addColumn<QList<int>>("record");
        QTest::addColumn<bool>("refind");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("category");
        // What initComboWithRefind() returns; rows that use the plain fill do not check it.
        QTest::addColumn<QList<int>>("kept");

        const QString multi = u" (Multi.)"_s;
        const QStringList plain{ u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"Unfiled"_s };
        for (const bool refind : { false, true }) {
            const char *how = refind ? "refind: " : "fill: ";
            // With two ids in the record both entries carry the mark, and the first id, 5, makes
            // entry 1 current.
            QTest::addRow("%sseveral categories are marked", how)
                    << u"fixture"_s << QList<int>{ 5, 7 } << refind
                    << QStringList{ u"Alpha"_s, "Beta"_L1 + multi, "Gamma"_L1 + multi,
                                    u"Unfiled"_s }
                    << 1 << 5 << QList<int>{ 5, 7 };
            QTest::addRow("%sone category, no mark", how)
                    << u"fixture"_s << QList<int>{ 7 } << refind << plain << 2 << 7
                    << QList<int>{ 7 };
            QTest::addRow("%sno category", how)
                    << u"fixture"_s << QList<int>() << refind << plain << 3 << -1 << QList<int>();
            // An absent file is no proof that the categories are gone, so the ids {5, 7} are kept
            // although the combo can show only "Unfiled".
            QTest::addRow("%sfile missing", how)
                    << u"missing"_s << QList<int>{ 5, 7 } << refind << QStringList{ u"Unfiled"_s }
                    << 0 << -1 << QList<int>{ 5, 7 };
            QTest::addRow("%sfile malformed", how)
                    << u"malformed"_s << QList<int>{ 5 } << refind << QStringList{ u"Unfiled"_s }
                    << 0 << -1 << QList<int>{ 5 };
        }
        // Id 99 has no entry, so entry 0 stays current, which is Alpha with id 3. Beta is still
        // marked, because the record has two ids.
        QTest::newRow("fill: an unknown first category leaves the first entry current")
                << u"fixture"_s << QList<int>{ 99, 5 } << false
                << QStringList{ u"Alpha"_s, "Beta"_L1 + multi, u"Gamma"_s, u"Unfiled"_s } << 0
                << 3 << QList<int>{ 99, 5 };
        // Dropping 99 leaves a single id, so the "(Multi.)" mark disappears along with it.
        QTest::newRow("refind: a category that no longer exists is dropped")
                << u"fixture"_s << QList<int>{ 5, 99 } << true << plain << 1 << 5
                << QList<int>{ 5 };
        QTest::newRow("refind: another application's category is dropped")
                << u"fixture"_s << QList<int>{ 9, 7 } << true << plain << 2 << 7
                << QList<int>{ 7 };
    }

    void comboFill()
    {
        QFETCH(QString, file);
        QFETCH(QList<int>, record);
        QFETCH(bool, refind);
        QFETCH(QStringList, entries);
        QFETCH(int, current);
        QFETCH(int, category);
        QFETCH(QList<int>, kept);

        if (file == "missing"_L1) {
            QFile::remove(categoryFileName());
        } else if (file == "malformed"_L1) {
            QFile f(categoryFileName());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("<Categories><Category id=\"5\" name=\"Beta\"/");
        }

        CategoryCombo combo;
        // A previous fill must not show through.
        combo.initCombo({ 3 }, u"Other"_s);
        if (refind)
            QCOMPARE(combo.initComboWithRefind(record, todo), kept);
        else
            combo.initCombo(record, todo);
        // The scope operator reaches the helper function, which the fetched column of the same
        // name hides.
        QCOMPARE(::entries(combo), entries);
        QCOMPARE(combo.currentItem(), current);
        QCOMPARE(combo.currentCategory(), category);
    }

    void comboCodes()
    {
        CategorySelect select({ 7 }, todo);
        CategoryCombo *combo = comboOf(select);
        QCOMPARE(select.currentCategory(), 7);

        // The code -1 stands for no category and is shown as the "Unfiled" entry.
        select.setCurrentCategory(-1);
        QCOMPARE(combo->currentText(), u"Unfiled"_s);
        QCOMPARE(select.currentCategory(), -1);
        select.setCurrentCategory(-2); // no "All" entry yet: nothing to select
        QCOMPARE(select.currentCategory(), -1);
        // No category has this id, so the call leaves the selection where it was.
        select.setCurrentCategory(42);
        QCOMPARE(select.currentCategory(), -1);
        select.setCurrentCategory(3);
        QCOMPARE(combo->currentText(), u"Alpha"_s);

        // Adding the entry also selects it, which makes the current category -2.
        select.setAllCategories(true);
        QCOMPARE(combo->currentText(), u"All"_s);
        QCOMPARE(select.currentCategory(), -2);
        select.setCurrentCategory(5);
        QCOMPARE(select.currentCategory(), 5);
        select.setCurrentCategory(-2);
        QCOMPARE(combo->currentText(), u"All"_s);

        combo->setCurrentText(u"Gamma"_s);
        QCOMPARE(select.currentCategory(), 7);
        // The record has one id, so no entry carries this text. The current category has to remain
        // Gamma's.
        combo->setCurrentText(u"Gamma (Multi.)"_s);
        QCOMPARE(select.currentCategory(), 7);
    }

    // Adding "All" twice, or removing it when it is not there, must not
    // take the no-category entry away.
    void allEntryAddedAndRemovedOnce()
    {
        CategorySelect select({ 7 }, todo);
        CategoryCombo *combo = comboOf(select);
        const QStringList plain = entries(*combo);

        select.setAllCategories(false);
        QCOMPARE(entries(*combo), plain);
        select.setAllCategories(true);
        select.setAllCategories(true);
        QCOMPARE(entries(*combo), plain + QStringList{ u"All"_s });
        select.setAllCategories(false);
        QCOMPARE(entries(*combo), plain);
        select.setAllCategories(false);
        QCOMPARE(entries(*combo), plain);
    }

    void choices_data()
    {
        // How often both ways of filling run before the choice. A connection made anew by each
        // fill would show up as extra signals.
        QTest::addColumn<int>("fills");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QList<int>>("categories");
        QTest::addColumn<int>("signalled");

        for (const int fills : { 1, 3 }) {
            // Choosing a category that the record already has keeps the whole record {5, 7}, while
            // the signal names the chosen one.
            QTest::addRow("one of the record's categories, %d fills", fills)
                    << fills << u"Gamma (Multi.)"_s << QList<int>{ 5, 7 } << 7;
            // A category from outside the record replaces the record's ids.
            QTest::addRow("another category, %d fills", fills)
                    << fills << u"Alpha"_s << QList<int>{ 3 } << 3;
            QTest::addRow("no category, %d fills", fills)
                    << fills << u"Unfiled"_s << QList<int>() << -1;
            QTest::addRow("all categories, %d fills", fills)
                    << fills << u"All"_s << QList<int>{ -2 } << -2;
        }
    }

    void choices()
    {
        QFETCH(int, fills);
        QFETCH(QString, chosen);
        QFETCH(QList<int>, categories);
        QFETCH(int, signalled);

        CategorySelect select;
        CategoryCombo *combo = comboOf(select);
        // Both ways of filling, each more than once when asked.
        for (int i = 0; i < fills; ++i) {
            // The returned text is the record in its stored form, with the ids joined by
            // semicolons.
            QCOMPARE(select.setCategories({ 5, 7 }, todo, u"To-do list"_s), u"5;7"_s);
            combo->initCombo({ 5, 7 }, todo, u"To-do list"_s);
        }
        select.setAllCategories(true);
        // The spies start after the fills, so they count the user's choice alone.
        QSignalSpy selected(&select, &CategorySelect::signalSelected);
        QSignalSpy changed(combo, &CategoryCombo::sigCatChanged);

        const int index = entries(*combo).indexOf(chosen);
        QVERIFY(index >= 0);
        // Setting the item from code does not count as a choice by the user, so activated has to
        // be emitted separately, and after the item is current.
        combo->setCurrentItem(index);
        Q_EMIT combo->activated(index); // what the combo emits for the user's choice
        // With three rounds the combo has been filled six times, and still one choice has to give
        // one signal.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), signalled);
        QCOMPARE(select.currentCategories(), categories);
    }

    void editButtonLooks()
    {
        CategorySelect select({}, todo);
        VxPushButton *button = editButton(select);
        QVERIFY(button);
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        QVERIFY(!button->icon().isNull());
        QCOMPARE(select.layout()->spacing(), 2);

        // isVisible() is false for anything inside a window that is not shown, so the check
        // further down needs this.
        select.show();
        select.setRemoveCategoryEdit(true);
        QVERIFY(!button->isEnabled());
        QVERIFY(!button->isVisible());
        select.setRemoveCategoryEdit(false);
        QVERIFY(button->isEnabled());
        QVERIFY(button->isVisible());
    }

    void dialogAcceptedOrRejected_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("rejected") << false;
    }

    void dialogAcceptedOrRejected()
    {
        QFETCH(bool, accept);
        const QByteArray before = categoryFileContent();

        CategorySelect select({ 5 }, todo, u"To-do list"_s);
        QSignalSpy selected(&select, &CategorySelect::signalSelected);
        ModalSeen seen;
        QStringList rows;
        // Has to be in place before the button is pressed, since the dialog can be reached only
        // while that click is blocked.
        const auto watch = watchModal(&seen, [&](QWidget *modal) {
            auto *dialog = qobject_cast<QDialog *>(modal);
            auto *widget = modal->findChild<CategoryWidget *>();
            auto *edit = modal->findChild<CategoryEdit *>();
            // Closes an unexpected window, so the test fails at the comparisons below instead of
            // hanging.
            if (!dialog || !widget || !edit) {
                closeModal(modal);
                return;
            }
            for (int i = 0; i < edit->lvView->topLevelItemCount(); ++i) {
                auto *item = static_cast<VxCheckListItem *>(edit->lvView->topLevelItem(i));
                // The row is recorded before its tick is changed, so the comparison below sees the
                // list as the dialog opened.
                rows.append(item->text(0) + u'|' + item->text(1) + u'|'
                            + QString::number(item->isOn()));
                if (item->text(0) == "Gamma"_L1)
                    item->setOn(true);
            }
            edit->cmdAdd->click();
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        editButton(select)->click();

        QVERIFY(seen.seen);
        QCOMPARE(seen.className, u"QDialog"_s);
        QCOMPARE(seen.title, u"Edit Categories"_s);
        QVERIFY(seen.lockExisted);
        QCOMPARE(seen.lockContent, lockText(QCoreApplication::applicationPid(), ownStartTime(),
                                            ownBootId(), ownHostName()));
        // The same mask as for the settings folder; the result 0x6000 is mode 0600.
        QCOMPARE(seen.lockPermissions & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(!QFileInfo::exists(categoryLockFileName()));
        QCOMPARE(rows, (QStringList{ u"Alpha|To-do list|0"_s, u"Beta|All|1"_s,
                                     u"Gamma|To-do list|0"_s }));
        // Editing the categories is not a choice in the combo, so neither outcome may emit the
        // signal.
        QCOMPARE(selected.count(), 0);

        CategoryCombo *combo = comboOf(select);
        if (accept) {
            // Beta was in the record and Gamma was ticked in the dialog. "New Category" was added
            // without a tick, so it appears in the combo but not in the record.
            QCOMPARE(select.currentCategories(), (QList<int>{ 5, 7 }));
            QCOMPARE(entries(*combo),
                     (QStringList{ u"Alpha"_s, u"Beta (Multi.)"_s, u"Gamma (Multi.)"_s,
                                   u"New Category"_s, u"Unfiled"_s }));
            QCOMPARE(select.currentCategory(), 5);
            Categories saved;
            QVERIFY(saved.load(categoryFileName()));
            QVERIFY(saved.id(todo, u"New Category"_s) > 0);
        } else {
            QCOMPARE(select.currentCategories(), QList<int>{ 5 });
            QCOMPARE(entries(*combo),
                     (QStringList{ u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"Unfiled"_s }));
            QCOMPARE(categoryFileContent(), before);
        }
    }

    // A category file that cannot be read holds categories that an editor
    // starting from nothing would write over.
    void unreadableFileIsNeverWrittenOver_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("the end cut off") << u"cut"_s;
        QTest::newRow("reading fails") << u"read"_s;
        QTest::newRow("opening fails") << u"open"_s;
    }

    void unreadableFileIsNeverWrittenOver()
    {
        QFETCH(QString, damage);
        QByteArray content = categoryFileContent();
        std::unique_ptr<FaultInject::Scope> faults;
        if (damage == "cut"_L1) {
            // The closing tag and its newline make 14 bytes. The other six come off Delta's
            // element, so the file ends with name="Del in the middle of an attribute.
            content.chop(20);
            QFile file(categoryFileName());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
        } else {
            const QByteArray fault = damage == "read"_L1 ? "read:30" : "open-read";
            // Held outside the branch so that the fault lasts through the click. It is ended
            // before the file is compared, which has to read it normally.
            faults = std::make_unique<FaultInject::Scope>(categoryFileName(), fault);
        }

        CategorySelect select({ 5 }, todo);
        QStringList seen;
        const auto watch = watchModals([&](QWidget *modal, int) {
            if (auto *edit = modal->findChild<CategoryEdit *>()) {
                seen.append(u"dialog"_s);
                // Makes a change, so accepting the dialog has something to save and really comes
                // to the refusal.
                edit->cmdAdd->click();
                qobject_cast<QDialog *>(modal)->accept();
                return;
            }
            seen.append(messageOf(modal));
            closeModal(modal);
        });
        editButton(select)->click();
        faults.reset();

        // The order counts: the warning comes before the dialog, and the failed save is reported
        // after it.
        QCOMPARE(seen, (QStringList{
                               u"The category file could not be read.\nIt is kept as it is; "
                               "changes made\nhere cannot be saved."_s,
                               u"dialog"_s,
                               u"The categories could not be saved.\n"
                               "The category file is kept as it was."_s }));
        QCOMPARE(categoryFileContent(), content);
        QCOMPARE(select.currentCategories(), QList<int>{ 5 });
    }

    // The record must not be given categories that the file does not hold.
    void failedSaveKeepsTheRecord_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::newRow("sync fails") << QByteArray("fsync");
        QTest::newRow("disk full") << QByteArray("write:0");
        // Saving reads the file once more to take in what others have changed. If that fails,
        // writing would lose their changes, so it has to stop as well.
        QTest::newRow("the file cannot be read again") << QByteArray("read:30");
    }

    void failedSaveKeepsTheRecord()
    {
        QFETCH(QByteArray, fault);
        const QByteArray before = categoryFileContent();

        CategorySelect select({ 5 }, todo);
        QStringList seen;
        const auto watch = watchModals([&](QWidget *modal, int) {
            auto *edit = modal->findChild<CategoryEdit *>();
            // A modal window without an editor in it is the message about the failed save.
            if (!edit) {
                FaultInject::clear(); // the combo reads the file again after this
                seen.append(messageOf(modal));
                closeModal(modal);
                return;
            }
            seen.append(u"dialog"_s);
            for (int i = 0; i < edit->lvView->topLevelItemCount(); ++i) {
                auto *item = static_cast<VxCheckListItem *>(edit->lvView->topLevelItem(i));
                // Moves the tick from Beta to Gamma, so a record wrongly taken over from the
                // dialog would differ from {5}.
                item->setOn(item->text(0) == "Gamma"_L1);
            }
            edit->cmdAdd->click();
            // The added row is the current one. Its category never reaches the file, so its id
            // must not reach the record either.
            static_cast<VxCheckListItem *>(edit->lvView->currentItem())->setOn(true);
            // Set only now, because the dialog had to read the file without trouble when it
            // opened.
            FaultInject::set(VxmTest::settingsDir(), fault);
            qobject_cast<QDialog *>(modal)->accept();
        });
        editButton(select)->click();
        // Clears the fault once more for the case that no message appeared and the line in the
        // watcher did not run.
        FaultInject::clear();

        QCOMPARE(seen, (QStringList{ u"dialog"_s,
                                     u"The categories could not be saved.\n"
                                     "The category file is kept as it was."_s }));
        QCOMPARE(categoryFileContent(), before);
        QCOMPARE(select.currentCategories(), QList<int>{ 5 });
        QCOMPARE(entries(*comboOf(select)),
                 (QStringList{ u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"Unfiled"_s }));
        QCOMPARE(select.currentCategory(), 5);
    }

    // A category may read like the entry for no category; that entry still
    // stands for none.
    void categoryNamedLikeTheNoCategoryEntry()
    {
        QFile file(categoryFileName());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<Categories><Category id=\"1\" name=\"Business\"/>"
                   "<Category id=\"2\" app=\"Todo\" name=\"Unfiled\"/></Categories>");
        // Closing writes the buffered text out before CategorySelect reads the file.
        file.close();

        CategorySelect select({}, todo);
        CategoryCombo *combo = comboOf(select);
        // The two "Unfiled" entries differ by position alone: entry 1 is the category with id 2,
        // entry 2 stands for none. Looking an entry up by its text would confuse them.
        QCOMPARE(entries(*combo), (QStringList{ u"Business"_s, u"Unfiled"_s, u"Unfiled"_s }));
        QCOMPARE(combo->currentItem(), 2);
        QCOMPARE(select.currentCategory(), -1);

        QSignalSpy selected(&select, &CategorySelect::signalSelected);
        combo->setCurrentItem(1);
        Q_EMIT combo->activated(1);
        QCOMPARE(select.currentCategories(), QList<int>{ 2 });
        combo->setCurrentItem(2);
        Q_EMIT combo->activated(2);
        QCOMPARE(select.currentCategories(), QList<int>());
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.at(1).at(0).toInt(), -1);
        // Selecting by id has to find entry 1, and -1 below entry 2, although both read the same.
        select.setCurrentCategory(2);
        QCOMPARE(combo->currentItem(), 1);
        select.setCurrentCategory(-1);
        QCOMPARE(combo->currentItem(), 2);
    }

    // The dialog has no OK button: the device's OK key accepts it, from
    // whichever of the editor's widgets has the focus.
    void okKeyAcceptsTheEditor_data()
    {
        // The object name of the widget that gets the key, as the form sets it.
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("accepted");
        // The OK key arrives as Return with the Control modifier.
        QTest::newRow("OK key in the name field") << u"txtCat"_s
                                                  << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        QTest::newRow("OK key in the list") << u"lvView"_s
                                            << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        QTest::newRow("OK key on the Global box") << u"chkGlobal"_s
                                                  << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        QTest::newRow("plain Return is no OK key") << u"txtCat"_s
                                                   << Qt::KeyboardModifiers() << false;
    }

    void okKeyAcceptsTheEditor()
    {
        QFETCH(QString, target);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, accepted);

        CategorySelect select({ 5 }, todo);
        ModalSeen seen;
        bool stillOpen = false;
        const auto watch = watchModal(&seen, [&](QWidget *modal) {
            auto *edit = modal->findChild<CategoryEdit *>();
            // Null if the name is not found. No key is sent then, the dialog is still open, and
            // the comparison of stillOpen fails for the accepted rows.
            QWidget *const widget = edit ? edit->findChild<QWidget *>(target) : nullptr;
            if (widget) {
                for (int i = 0; i < edit->lvView->topLevelItemCount(); ++i) {
                    auto *item = static_cast<VxCheckListItem *>(edit->lvView->topLevelItem(i));
                    if (item->text(0) == "Gamma"_L1)
                        item->setOn(true);
                }
                QTest::keyClick(widget, Qt::Key_Return, modifiers);
            }
            // Accepting hides the dialog at once, so its visibility tells whether the key has
            // closed it.
            stillOpen = modal->isVisible();
            if (stillOpen)
                closeModal(modal);
        });
        editButton(select)->click();

        QCOMPARE(seen.className, u"QDialog"_s);
        QCOMPARE(stillOpen, !accepted);
        // Gamma was ticked before the key was pressed, so it joins the record only if the dialog
        // was accepted.
        const QList<int> expected = accepted ? QList<int>{ 5, 7 } : QList<int>{ 5 };
        QCOMPARE(select.currentCategories(), expected);
        QVERIFY(!QFileInfo::exists(categoryLockFileName()));
    }

    void lockSituations_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("refused");
        QTest::newRow("another application is editing") << u"held"_s << true;
        QTest::newRow("the other editor has finished") << u"released"_s << false;
        // The file is still there but its process is gone, so the next editor takes it over.
        QTest::newRow("left by an editor that was killed") << u"killed"_s << false;
        QTest::newRow("an empty file of another program") << u"empty"_s << true;
        QTest::newRow("a file of another program") << u"foreign"_s << true;
        QTest::newRow("names a process that runs") << u"running"_s << true;
        QTest::newRow("names a process that ended") << u"ended"_s << false;
        QTest::newRow("names a process id that another process has now") << u"reused"_s << false;
        // A process on another host cannot be looked up from here, so the lock has to be
        // respected.
        QTest::newRow("names another host") << u"host"_s << true;
        // Differs from the row below by the file's age alone: this one is older than the running
        // system, so its writer cannot be alive.
        QTest::newRow("from before the machine booted") << u"rebooted"_s << false;
        QTest::newRow("another boot, written since this one") << u"otherBoot"_s << true;
        QTest::newRow("no locks on the file system") << u"nolock"_s << false;
        // pid 1 here is another process than the one that wrote the file.
        QTest::newRow("held by an editor in another PID namespace") << u"namespaceHeld"_s << true;
        QTest::newRow("left by an editor in another PID namespace") << u"namespaceGone"_s << false;
    }

    void lockSituations()
    {
        QFETCH(QString, situation);
        QFETCH(bool, refused);

        const qint64 self = QCoreApplication::applicationPid();
        const QByteArray start = ownStartTime();
        const QByteArray boot = ownBootId();
        const QByteArray host = ownHostName();
        // Without these values the texts below would no longer describe the situations they are
        // named for.
        QVERIFY(!start.isEmpty() && !boot.isEmpty() && !host.isEmpty());
        qint64 ended = 0;
        if (situation == "ended"_L1) {
            QProcess quick;
            quick.start(QCoreApplication::applicationFilePath(), { u"--exit"_s });
            QVERIFY(quick.waitForStarted(10000));
            ended = quick.processId();
            QVERIFY(quick.waitForFinished(10000));
            // Signal 0 delivers nothing and only asks whether the process exists. The child has
            // been waited for, so its id should be free.
            QVERIFY(ended == 0 || kill(pid_t(ended), 0) != 0);
        }
        // Each text changes one part of a valid lock. Adding a digit turns a start time such as
        // 5000 into 50001, so the pid matches but the process is another one.
        const QHash<QString, QByteArray> files{
            { u"empty"_s, QByteArray() },
            { u"foreign"_s, QByteArray("editing since 10:04\n") },
            { u"running"_s, lockText(self, start, boot, host) },
            { u"reused"_s, lockText(self, start + "1", boot, host) },
            { u"host"_s, lockText(999999999, start, boot, host + ".elsewhere") },
            { u"rebooted"_s, lockText(self, start, boot + "0", host) },
            { u"otherBoot"_s, lockText(self, start, boot + "0", host) },
            { u"namespaceHeld"_s, lockText(1, start + "7", boot, host) },
            { u"namespaceGone"_s, lockText(1, start + "7", boot, host) },
        };
        // The other namespace's editor holds its file as ours do.
        QFile holder(categoryLockFileName());

        QProcess editor;
        std::unique_ptr<FaultInject::Scope> faults;
        bool held = false;
        if (files.contains(situation) || situation == "ended"_L1) {
            QFile lock(categoryLockFileName());
            QVERIFY(lock.open(QIODevice::WriteOnly));
            if (situation == "ended"_L1) {
                QVERIFY(ended > 0);
                lock.write(lockText(ended, start, boot, host));
            } else {
                lock.write(files.value(situation));
            }
            // Closed before the time stamp is set, since writing the buffered text later would
            // make the file new again.
            lock.close();
            if (situation == "rebooted"_L1) {
                // 1000 seconds after the start of 1970, which is before any boot of this machine.
                const utimbuf old{ 1000, 1000 };
                QCOMPARE(utime(QFile::encodeName(lock.fileName()).constData(), &old), 0);
            }
            if (situation == "namespaceHeld"_L1) {
                QVERIFY(holder.open(QIODevice::ReadOnly));
                // flock() belongs to the opened file, so it conflicts with another opening of it
                // even within this process. The two namespace rows have the same text and differ
                // in this lock alone; it lasts until holder is closed.
                QCOMPARE(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
            }
        } else if (situation == "nolock"_L1) {
            faults = std::make_unique<FaultInject::Scope>(VxmTest::homeDir(), "nolock");
        } else {
            QVERIFY(startEditor(editor));
            held = true;
            QVERIFY(QFileInfo::exists(categoryLockFileName()));
            if (situation == "released"_L1) {
                releaseEditor(editor);
                held = false;
                QVERIFY(!QFileInfo::exists(categoryLockFileName()));
            } else if (situation == "killed"_L1) {
                // The process gets no chance to tidy up, so its lock file stays behind.
                editor.kill();
                QVERIFY(editor.waitForFinished(10000));
                held = false;
                QVERIFY(QFileInfo::exists(categoryLockFileName()));
            }
        }
        const QByteArray before = categoryFileContent();
        QFile lockBefore(categoryLockFileName());
        // Kept to show later that a refused editor has not changed the other one's file.
        const QByteArray lockContentBefore =
                lockBefore.open(QIODevice::ReadOnly) ? lockBefore.readAll() : QByteArray();

        CategorySelect select({ 5 }, todo);
        ModalSeen seen;
        const auto watch = watchModal(&seen, closeModal);
        editButton(select)->click();
        QVERIFY(seen.seen);
        // A refusal must leave the lock as it was, so the test itself then removes it or releases
        // its owner. Otherwise the final checks for an empty HOME could not hold.
        if (refused) {
            QCOMPARE(seen.className, u"QMessageBox"_s);
            QCOMPARE(seen.title, u"Error"_s);
            QCOMPARE(seen.text, u"Sorry, another application is\nediting categories."_s);
            // Still the other one's, as it was.
            QVERIFY(QFileInfo::exists(categoryLockFileName()));
            QFile lock(categoryLockFileName());
            QVERIFY(lock.open(QIODevice::ReadOnly));
            QCOMPARE(lock.readAll(), lockContentBefore);
            if (held)
                releaseEditor(editor);
            else
                QFile::remove(categoryLockFileName());
            holder.close();
        } else {
            QCOMPARE(seen.className, u"QDialog"_s);
            // The file names this process now, which shows that the left-over lock was replaced
            // and not just ignored.
            QVERIFY(seen.lockContent.startsWith("pid=" + QByteArray::number(self) + ' '));
        }
        QCOMPARE(categoryFileContent(), before);
        QVERIFY(!QFileInfo::exists(categoryLockFileName()));
        // Lists hidden files too, so temporary files from taking the lock would be noticed.
        QCOMPARE(QDir(VxmTest::homeDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // While this application edits, a second one is refused.
    void secondEditorRefused()
    {
        CategorySelect select({ 5 }, todo);
        ModalSeen seen;
        QByteArray otherSaid;
        const auto watch = watchModal(&seen, [&](QWidget *modal) {
            // The second application runs while the dialog, and with it the lock, is still open
            // here. Blocking this process meanwhile is fine, since the child needs no answer from
            // it.
            QProcess other;
            other.setProgram(QCoreApplication::applicationFilePath());
            other.setArguments({ u"--edit"_s });
            other.start();
            if (other.waitForFinished(20000))
                otherSaid = other.readAllStandardOutput().trimmed().split('\n').constLast();
            closeModal(modal);
        });
        editButton(select)->click();
        QCOMPARE(seen.className, u"QDialog"_s);
        QCOMPARE(otherSaid, QByteArray("refused"));
        QVERIFY(!QFileInfo::exists(categoryLockFileName()));
    }

    // Four editors press the edit button at once over a lock file left by
    // an editor that ended, round after round: one of them edits at a time.
    void racingEditorsOverALeftOverLock()
    {
        // Two hundred rounds unless the variable holds a positive number; unset or unreadable text
        // gives 0 and so the default.
        const int rounds = qEnvironmentVariableIntValue("VXM_EDIT_LOCK_ROUNDS") > 0
                ? qEnvironmentVariableIntValue("VXM_EDIT_LOCK_ROUNDS")
                : 200;
        // Above the largest pid Linux hands out: no process has it.
        const QByteArray leftOver = lockText(4194305, ownStartTime(), ownBootId(), ownHostName());
        std::vector<std::unique_ptr<QProcess>> racers;
        for (int i = 0; i < 4; ++i) {
            auto racer = std::make_unique<QProcess>();
            racer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Set for the children alone and not in the test's own environment.
            environment.insert(u"VXM_SLOW_LOCK"_s, u"1"_s);
            racer->setProcessEnvironment(environment);
            racer->start(QCoreApplication::applicationFilePath(), { u"--race"_s });
            QVERIFY(racer->waitForStarted(10000));
            racers.push_back(std::move(racer));
        }
        // Runs on early returns as well. Closing the pipe ends a racer's input loop, and one that
        // has not finished after ten seconds is killed.
        const auto stop = qScopeGuard([&] {
            for (auto &racer : racers) {
                racer->closeWriteChannel();
                if (!racer->waitForFinished(10000))
                    racer->kill();
            }
        });
        int doubles = 0;
        int edits = 0;
        for (int round = 0; round < rounds; ++round) {
            // Written anew for each round, because the racer that took the lock over has removed
            // it at the end.
            QFile lock(categoryLockFileName());
            QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
            lock.write(leftOver);
            lock.close();
            // All at once: QProcess writes only when asked to wait.
            for (auto &racer : racers) {
                racer->write("go\n");
                QVERIFY(racer->waitForBytesWritten(10000));
            }
            int editors = 0;
            for (auto &racer : racers) {
                // Each racer gives one line per press. Reading all four before the next round
                // keeps them in step, so nobody still holds the lock when it is written again.
                while (!racer->canReadLine())
                    QVERIFY(racer->waitForReadyRead(20000));
                const QByteArray outcome = racer->readLine().trimmed();
                // "nothing" is not accepted: it would mean that a press opened neither the editor
                // nor a message.
                QVERIFY2(outcome == "edited" || outcome == "refused" || outcome == "double",
                         outcome.constData());
                doubles += outcome == "double";
                // A "double" counts as an editor too, since its dialog was open.
                editors += outcome != "refused";
            }
            // A left-over file is taken over by someone in every round.
            QVERIFY2(editors > 0, qPrintable(u"round %1"_s.arg(round)));
            edits += editors;
            QVERIFY(!QFileInfo::exists(categoryLockFileName()));
        }
        QCOMPARE(doubles, 0);
        // Several racers may edit one after the other in a round, so the total may exceed the
        // number of rounds.
        QVERIFY(edits >= rounds);
        QCOMPARE(QDir(VxmTest::homeDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Whatever sits at the lock's path that is not a regular file blocks the
    // edit with a message, in a second application that must not hang.
    void lockPathNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << u"fifo"_s;
        QTest::newRow("a folder") << u"folder"_s;
        QTest::newRow("a symbolic link to a file") << u"link"_s;
        QTest::newRow("a dangling symbolic link") << u"dangling"_s;
    }

    void lockPathNotAFile()
    {
        QFETCH(QString, kind);
        const QString path = categoryLockFileName();
        const QByteArray name = QFile::encodeName(path);
        const QString target = VxmTest::homeDir() + u"/target"_s;
        if (kind == "fifo"_L1) {
            // Opening a FIFO for reading normally blocks until a writer comes, which is how an
            // editor could hang here.
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (kind == "folder"_L1) {
            QVERIFY(QDir().mkdir(path));
        } else {
            // The target is made for one kind only; for the other the link points at nothing.
            if (kind == "link"_L1)
                QVERIFY(VxmTest::writeFile(target, QByteArray()));
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), name.constData()), 0);
        }
        const auto cleanUp = qScopeGuard([&] {
            // The path may be a folder, a FIFO or a link, so both ways of removing are tried, and
            // the one that does not fit has no effect.
            QDir(path).removeRecursively();
            QFile::remove(path);
            QFile::remove(target);
        });
        const QByteArray before = categoryFileContent();

        QProcess other;
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(QCoreApplication::applicationFilePath(), { u"--edit"_s });
        QVERIFY(other.waitForStarted(10000));
        const bool finished = other.waitForFinished(30000);
        // The child is stopped before the check below fails the test, so that it does not linger.
        if (!finished)
            other.kill();
        QVERIFY2(finished, "the editor hangs");
        const QList<QByteArray> said = other.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(said.constLast(), QByteArray("refused"));
        // The child puts its message on one line and prints it before "refused", so it is the
        // first line of the output.
        QCOMPARE(said.constFirst(),
                 "message: The category edit lock " + name
                         + " is not a file. Remove it to edit "
                           "categories.");
        QCOMPARE(categoryFileContent(), before);
        const QFileInfo lock(path);
        // exists() follows a link and is false for a dangling one, so the link itself is asked for
        // as well.
        QVERIFY(lock.exists() || lock.isSymLink());
        QCOMPARE(lock.isSymLink(), kind == "link"_L1 || kind == "dangling"_L1);
        // The System filter is needed for the FIFO and the dangling link, which the listing would
        // leave out otherwise.
        QStringList left = QDir(VxmTest::homeDir())
                                   .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot
                                              | QDir::System);
        // What is expected in HOME besides the lock path is taken out, so anything else the
        // refused editor left would show.
        left.removeAll(u"Settings"_s);
        left.removeAll(u"target"_s);
        QCOMPARE(left, QStringList{ u".cateditting"_s });
    }

    void lockCannotBeCreated()
    {
        const QByteArray saved = qgetenv("HOME");
        CategorySelect select({ 5 }, todo);
        // Changed after the widget was built, so only the attempt to create the lock meets the
        // folder that does not exist.
        qputenv("HOME", saved + "/no/such/folder");
        ModalSeen seen;
        auto watch = watchModal(&seen, closeModal);
        editButton(select)->click();
        QCoreApplication::processEvents();
        watch.reset();
        // Put back before the check, which may return early; the following tests need the real
        // folder.
        qputenv("HOME", saved);
        // Pressing the button has to open nothing at all, neither the editor nor a message.
        QVERIFY(!seen.seen);
    }
};

// The helper modes are handled first and return before the test environment is made, so they work
// in the HOME handed down by the test that started them.
int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--exit") == 0)
        return 0;
    if (argc > 1 && qstrcmp(argv[1], "--race") == 0) {
        // Qt keeps a reference to the count for the application's lifetime, so it is static. The
        // value 1 keeps the option itself from being read as an argument.
        static int racerArgc = 1;
        return runRacer(racerArgc, argv);
    }
    if (argc > 1 && qstrcmp(argv[1], "--edit") == 0) {
        static int editorArgc = 1;
        return runEditor(editorArgc, argv);
    }
    VxmTest::Environment environment;
    static int testArgc = argc;
    QPEApplication app(testArgc, argv);
    VxmTest::Environment::setUpApplication();
    TestCategorySelect test;
    return QTest::qExec(&test, testArgc, argv);
}

#include "tst_categoryselect.moc"
