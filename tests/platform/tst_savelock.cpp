// The save lock that the settings files and the category file share, tried
// with real processes: slow syncs (an LD_PRELOAD shim), a holder stopped in
// its sync, a holder that never lets go, and things at the lock path that
// are no lock file.
//
// By hand, the slow-flash case with other figures (writers, saves, sync ms):
//   VXM_CONTENTION=16,8,900 tst_savelock slowFlashLosesNothing

#include <vxm/config.h>

#include <qpe/categories.h>

#include <unprivileged.h>
#include <vxmtest.h>

#include <QtCore/qdeadlinetimer.h>
#include <QtCore/qdir.h>
#include <QtCore/qelapsedtimer.h>
#include <QtCore/qfile.h>
#include <QtCore/qprocess.h>
#include <QtCore/qtemporarydir.h>
#include <QtCore/qthread.h>

#include <functional>
#include <memory>
#include <vector>

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString settingsName = u"contended"_s;

QString settingsPath(const QString &home)
{
    return home + "/Settings/contended.conf"_L1;
}

QString categoryPath(const QString &home)
{
    return home + "/Settings/Categories.xml"_L1;
}

QString keyOf(const QString &writer, int save)
{
    return u"%1-%2"_s.arg(writer).arg(save);
}

bool waitForFile(const QString &path)
{
    const QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(path)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

// The children: each save of its own, on keys (or labels) of its own.
int runWriter(const QString &writer, int saves, const QString &startFile)
{
    if (!waitForFile(startFile))
        return 2;
    for (int save = 0; save < saves; ++save) {
        Config config(settingsName);
        config.setGroup(u"G"_s);
        config.writeEntry(keyOf(writer, save), save);
    }
    return 0;
}

int runCategoryWriter(const QString &writer, int saves, const QString &startFile)
{
    if (!waitForFile(startFile))
        return 2;
    const QString file = categoryPath(qEnvironmentVariable("HOME"));
    for (int save = 0; save < saves; ++save) {
        Categories categories;
        categories.load(file);
        categories.addCategory(writer, keyOf(writer, save));
        if (!categories.save(file))
            return 1;
    }
    return 0;
}

// Child processes of this program, started together once all are up.
class Writers
{
public:
    explicit Writers(const QString &home) : m_home(home), m_start(home + "/start"_L1)
    {
        QFile::remove(m_start);
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(u"HOME"_s, home);
    }

    void setEnvironment(const QString &name, const QString &value)
    {
        m_environment.insert(name, value);
    }
    // Loads the shim into the writers. In a sanitizer build AddressSanitizer
    // would refuse to start behind a library preloaded ahead of its runtime.
    void preload(const QString &library)
    {
        m_environment.insert(u"LD_PRELOAD"_s, library);
        const QString asan = m_environment.value(u"ASAN_OPTIONS"_s);
        m_environment.insert(u"ASAN_OPTIONS"_s,
                             asan.isEmpty() ? u"verify_asan_link_order=0"_s
                                            : asan + u":verify_asan_link_order=0"_s);
    }
    // The writers run as nobody (the test runs as root).
    void setUnprivileged(bool unprivileged) { m_unprivileged = unprivileged; }

    bool add(const QString &mode, const QString &writer, int saves)
    {
        auto process = std::make_unique<QProcess>();
        process->setProgram(QCoreApplication::applicationFilePath());
        process->setArguments({ mode, writer, QString::number(saves), m_start });
        process->setProcessEnvironment(m_environment);
        process->setStandardOutputFile(QProcess::nullDevice());
        if (m_unprivileged)
            VxmTest::runAsNobody(*process);
        process->start();
        if (!process->waitForStarted(10000))
            return false;
        m_processes.push_back(std::move(process));
        return true;
    }

    qint64 pid(int index) const { return m_processes.at(size_t(index))->processId(); }

    void go()
    {
        QFile start(m_start);
        start.open(QIODevice::WriteOnly);
    }

    // Waits for all; false when one had to be killed (it hung) or failed to start.
    bool finish(int guardMs)
    {
        const QDeadlineTimer deadline(guardMs);
        bool all = true;
        for (const auto &process : m_processes) {
            while (process->state() != QProcess::NotRunning
                   && !process->waitForFinished(
                           int(qBound(qint64(1), deadline.remainingTime(), qint64(1000))))) {
                m_errors += process->readAllStandardError();
                if (deadline.hasExpired()) {
                    process->kill();
                    process->waitForFinished(10000);
                    all = false;
                }
            }
            m_errors += process->readAllStandardError();
            if (process->exitStatus() != QProcess::NormalExit)
                all = false;
            else
                m_exitCodes.append(process->exitCode());
        }
        return all;
    }

    QByteArray errors() const { return m_errors; }
    QList<int> exitCodes() const { return m_exitCodes; }

private:
    QString m_home;
    QString m_start;
    QProcessEnvironment m_environment;
    bool m_unprivileged = false;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    QByteArray m_errors;
    QList<int> m_exitCodes;
};

// How many of the writers' keys the settings file lacks.
int lostKeys(const QString &home, int writers, int saves)
{
    const QByteArray saved = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    int lost = 0;
    {
        Config config(settingsName);
        config.setGroup(u"G"_s);
        for (int writer = 0; writer < writers; ++writer) {
            for (int save = 0; save < saves; ++save) {
                if (config.readNumEntry(keyOf(u"w%1"_s.arg(writer), save), -1) != save)
                    ++lost;
            }
        }
    }
    qputenv("HOME", saved);
    return lost;
}

int lostLabels(const QString &home, int writers, int saves)
{
    Categories categories;
    categories.load(categoryPath(home));
    int lost = 0;
    for (int writer = 0; writer < writers; ++writer) {
        for (int save = 0; save < saves; ++save) {
            const QString name = u"w%1"_s.arg(writer);
            if (categories.id(name, keyOf(name, save)) == 0)
                ++lost;
        }
    }
    return lost;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The lines of the writers' logs that tell of a save without the lock.
int unlockedSaves(const QByteArray &errors)
{
    return int(errors.count("without the lock"));
}

char processState(qint64 pid)
{
    const QByteArray stat = readAll(u"/proc/%1/stat"_s.arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    return close >= 0 && close + 2 < stat.size() ? stat.at(close + 2) : '?';
}

// A home for the writers that they own, reachable from the test's own.
QString makeHome(const QTemporaryDir &base, bool unprivileged)
{
    const QString home = base.path() + "/home"_L1;
    QDir().mkpath(home + "/Settings"_L1);
    if (unprivileged) {
        ::chmod(QFile::encodeName(base.path()).constData(), 0755);
        if (!VxmTest::giveToNobody(home) || !VxmTest::giveToNobody(home + "/Settings"_L1))
            return QString();
    }
    return home;
}

using Setup = std::function<bool(const QString &lockPath)>;

} // namespace
Q_DECLARE_METATYPE(Setup)

class TestSaveLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slowFlashLosesNothing()
    {
        // A busy SD card takes most of a second per sync, and a save syncs
        // twice. Those queued the longest are saved first: nobody waits past
        // the old 10 s only to save without the lock.
        int writers = 8;
        int saves = 1;
        int syncMs = 1300;
        const QList<QByteArray> figures = qgetenv("VXM_CONTENTION").split(',');
        if (figures.size() == 3) {
            writers = figures.at(0).toInt();
            saves = figures.at(1).toInt();
            syncMs = figures.at(2).toInt();
        }
        QTemporaryDir base;
        const QString home = makeHome(base, false);
        Writers processes(home);
        processes.preload(QStringLiteral(SLOW_SYSCALLS));
        processes.setEnvironment(u"VXM_SLOW_SYNC_MS"_s, QString::number(syncMs));
        for (int writer = 0; writer < writers; ++writer)
            QVERIFY(processes.add(u"--write"_s, u"w%1"_s.arg(writer), saves));
        QElapsedTimer timer;
        timer.start();
        processes.go();
        QVERIFY(processes.finish(writers * saves * (2 * syncMs + 500) * 2 + 30000));
        const int lost = lostKeys(home, writers, saves);
        const int unlocked = unlockedSaves(processes.errors());
        qInfo("%d writers x %d saves, syncs of %d ms: %d of %d keys lost, %d unlocked saves, %lld "
              "s",
              writers, saves, syncMs, lost, writers * saves, unlocked, timer.elapsed() / 1000);
        QVERIFY2(!processes.errors().contains("cannot save"), processes.errors().constData());
        QCOMPARE(unlocked, 0);
        QCOMPARE(lost, 0);
    }

    void stoppedHolderCostsNothing()
    {
        // The holder is stopped in its sync for longer than the old 10 s
        // wait: the others wait for it instead of saving without the lock,
        // which its commit would then undo.
        QTemporaryDir base;
        const QString home = makeHome(base, false);
        Writers holder(home);
        holder.preload(QStringLiteral(SLOW_SYSCALLS));
        holder.setEnvironment(u"VXM_STOP_IN_SYNC"_s, u"1"_s);
        QVERIFY(holder.add(u"--write"_s, u"w0"_s, 1));
        holder.go();
        const QDeadlineTimer stopped(30000);
        while (processState(holder.pid(0)) != 'T' && !stopped.hasExpired())
            QThread::msleep(10);
        QCOMPARE(processState(holder.pid(0)), 'T');

        Writers others(home);
        for (int writer = 1; writer <= 3; ++writer)
            QVERIFY(others.add(u"--write"_s, u"w%1"_s.arg(writer), 1));
        others.go();
        QTest::qSleep(11000);
        ::kill(pid_t(holder.pid(0)), SIGCONT);
        QVERIFY(holder.finish(60000));
        QVERIFY(others.finish(60000));
        QCOMPARE(holder.exitCodes() + others.exitCodes(), QList<int>({ 0, 0, 0, 0 }));
        QCOMPARE(unlockedSaves(others.errors()), 0);
        QCOMPARE(lostKeys(home, 4, 1), 0);
    }

    void heldPastTheBoundFailsTheSave_data()
    {
        QTest::addColumn<bool>("categories");
        QTest::newRow("settings file") << false;
        QTest::newRow("category file") << true;
    }

    void heldPastTheBoundFailsTheSave()
    {
        // Someone holds the lock and does not let go: the save fails, says
        // who holds it, and leaves the file as it is.
        QFETCH(bool, categories);
        QTemporaryDir base;
        const QString home = makeHome(base, false);
        const QString path = categories ? categoryPath(home) : settingsPath(home);
        const QByteArray before = categories
                ? QByteArray("<?xml version=\"1.0\"?>\n<Categories version=\"1\"/>\n")
                : QByteArray("[G]\nkept = 1\n");
        QVERIFY(VxmTest::writeFile(path, before));
        const int fd = ::open(QFile::encodeName(path + ".lock"_L1).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX), 0);

        Writers writer(home);
        writer.setEnvironment(u"VXM_SAVE_LOCK_WAIT_MS"_s, u"1500"_s);
        QVERIFY(writer.add(categories ? u"--write-categories"_s : u"--write"_s, u"w0"_s, 1));
        writer.go();
        const bool ended = writer.finish(30000);
        ::close(fd);
        QVERIFY(ended);
        QCOMPARE(writer.exitCodes(), QList<int>{ categories ? 1 : 0 });
        QCOMPARE(readAll(path), before);
        const QByteArray expected = "cannot save " + QFile::encodeName(path) + ": process "
                + QByteArray::number(QCoreApplication::applicationPid()) + " holds its lock";
        QVERIFY2(writer.errors().contains(expected), writer.errors().constData());
        QCOMPARE(unlockedSaves(writer.errors()), 0);
    }

    void strayLockFiles_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("unprivileged"); // the writers run as nobody
        QTest::addColumn<bool>("categories");
        QTest::addColumn<bool>("movable");

        const bool root = ::geteuid() == 0;
        const Setup directory = [](const QString &lock) { return QDir().mkdir(lock); };
        const Setup fifo = [](const QString &lock) {
            return ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0;
        };
        const Setup link = [](const QString &lock) {
            return VxmTest::writeFile(lock + ".target"_L1, QByteArray())
                    && QFile::link(lock + ".target"_L1, lock);
        };
        // As root: a root-owned read-only file in the user's folder. As
        // someone else: a file of one's own that one may not open.
        const Setup unopenable = [root](const QString &lock) {
            return VxmTest::writeFile(lock, QByteArray())
                    && ::chmod(QFile::encodeName(lock).constData(), root ? 0444 : 0) == 0;
        };
        QTest::newRow("directory") << directory << false << false << true;
        QTest::newRow("FIFO") << fifo << false << false << true;
        QTest::newRow("symbolic link") << link << false << false << true;
        QTest::newRow("file that cannot be opened") << unopenable << root << false << true;
        QTest::newRow("category file: FIFO") << fifo << false << true << true;
        QTest::newRow("category file: directory") << directory << false << true << true;
        if (root) {
            // Settings folder root's and sticky: nobody may move root's file.
            QTest::newRow("file that cannot be opened nor moved")
                    << Setup([unopenable](const QString &lock) {
                           const QByteArray folder = QFile::encodeName(QFileInfo(lock).path());
                           return unopenable(lock) && ::chown(folder.constData(), 0, 0) == 0
                                   && ::chmod(folder.constData(), 01777) == 0;
                       })
                    << true << false << false;
        }
    }

    void strayLockFiles()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, unprivileged);
        QFETCH(bool, categories);
        QFETCH(bool, movable);
        if (unprivileged && VxmTest::nobodyUid() == uid_t(-1))
            QSKIP("no user nobody");

        QTemporaryDir base;
        const QString home = makeHome(base, unprivileged);
        QVERIFY(!home.isEmpty());
        const QString path = categories ? categoryPath(home) : settingsPath(home);
        const QString lock = path + ".lock"_L1;
        const QByteArray before = "[G]\nkept = 1\n";
        if (!categories) {
            QVERIFY(VxmTest::writeFile(path, before));
            if (unprivileged)
                QVERIFY(VxmTest::giveToNobody(path));
        }
        QVERIFY(setup(lock));
        struct stat stray;
        QCOMPARE(::lstat(QFile::encodeName(lock).constData(), &stray), 0);

        constexpr int writers = 4;
        constexpr int saves = 3;
        Writers processes(home);
        processes.setUnprivileged(unprivileged);
        for (int writer = 0; writer < writers; ++writer)
            QVERIFY(processes.add(categories ? u"--write-categories"_s : u"--write"_s,
                                  u"w%1"_s.arg(writer), saves));
        processes.go();
        // A hang (a FIFO opened for writing waits for a reader) shows here.
        QVERIFY2(processes.finish(60000), processes.errors().constData());
        const QByteArray errors = processes.errors();
        QCOMPARE(unlockedSaves(errors), 0);

        if (!movable) {
            // Every save fails, says so, and leaves the file alone.
            QVERIFY2(errors.contains("nor be moved aside"), errors.constData());
            QVERIFY(errors.contains(QFile::encodeName(path)));
            QCOMPARE(readAll(path), before);
            return;
        }
        QCOMPARE(processes.exitCodes(), QList<int>(writers, 0));
        QCOMPARE(categories ? lostLabels(home, writers, saves) : lostKeys(home, writers, saves), 0);
        // The stray went aside, whole, and a lock file of ours took its place.
        QCOMPARE(errors.count("moved aside"), 1);
        struct stat now;
        QCOMPARE(::lstat(QFile::encodeName(lock).constData(), &now), 0);
        QVERIFY(S_ISREG(now.st_mode));
        const QStringList aside = QDir(QFileInfo(path).path())
                                          .entryList({ QFileInfo(lock).fileName() + ".aside-*"_L1 },
                                                     QDir::AllEntries | QDir::Hidden
                                                             | QDir::System);
        QCOMPARE(aside.size(), 1);
        struct stat moved;
        QCOMPARE(::lstat(QFile::encodeName(QFileInfo(path).path() + u'/' + aside.first())
                                 .constData(),
                         &moved),
                 0);
        QCOMPARE(moved.st_ino, stray.st_ino);
    }
};

int main(int argc, char **argv)
{
    if (argc > 4 && qstrcmp(argv[1], "--write") == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]), atoi(argv[3]),
                         QString::fromLocal8Bit(argv[4]));
    if (argc > 4 && qstrcmp(argv[1], "--write-categories") == 0)
        return runCategoryWriter(QString::fromLocal8Bit(argv[2]), atoi(argv[3]),
                                 QString::fromLocal8Bit(argv[4]));
    VxmTest::Environment environment;
    static int testArgc = argc;
    QCoreApplication app(testArgc, argv);
    TestSaveLock test;
    return QTest::qExec(&test, testArgc, argv);
}

#include "tst_savelock.moc"
