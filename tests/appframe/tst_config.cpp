/*
 * Tests the toolkit's Config against real files: what it reads, when it rewrites a file, how saves
 * of several processes merge, and what is kept when a lock, a read, a sync or the disk fails. A
 * typical case puts bytes on disk, runs steps on a Config inside a block whose end saves, then
 * compares the file byte for byte. The binary is also its own child process: main() looks at the
 * first argument and runs a writer loop, a single setter or a key writer instead of the tests.
 * Table cases take a fresh name from rowName(), while the race cases use fixed names that parent
 * and children share.
 */
#include <vxm/config.h>

#include <qpe/config.h>

#include <faultinject.h>
#include <unprivileged.h>
#include <vxmtest.h>

#include <QtCore/qdeadlinetimer.h>
#include <QtCore/qdir.h>
#include <QtCore/qelapsedtimer.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qprocess.h>
#include <QtCore/qrandom.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qscopeguard.h>
#include <QtCore/qtemporarydir.h>
#include <QtCore/qthread.h>
#include <QtCore/qtimer.h>
#include <QtCore/qtranslator.h>
#include <QtWidgets/qmessagebox.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using ConfigSteps = std::function<void(Config &)>;
// Lets addColumn() and QFETCH carry a function, so that a table row can hold the steps to run on a
// Config.
Q_DECLARE_METATYPE(ConfigSteps)

namespace {

// Has to name the same file that Config derives from the name, since the tests write and read that
// file behind its back.
QString settingsFile(const QString &name)
{
    return VxmTest::settingsDir() + u'/' + name + ".conf"_L1;
}

// QVERIFY returns from this helper only: after a failed write the test is marked as failed, but
// the caller goes on with its next line.
void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(VxmTest::writeFile(path, content));
}

using VxmTest::readFile;

// A unique settings name per data row, so that rows never share a file.
QString rowName()
{
    // Counts over the whole run and not per test function, so names differ between cases as well.
    // Each call makes a new name; a case therefore calls it once and keeps the result.
    static int counter = 0;
    return u"row%1"_s.arg(++counter);
}

// Files left beside a settings file but its lock file, which stays once made.
QStringList temporaryFilesBeside(const QString &name)
{
    // The pattern asks for at least one character after ".conf": for row1 it finds row1.conf.lock
    // and a leftover such as row1.conf.x, but not row1.conf itself.
    QStringList files = QDir(VxmTest::settingsDir())
                                .entryList({ name + ".conf?*"_L1 },
                                           QDir::Files | QDir::Hidden | QDir::System);
    files.removeOne(name + ".conf.lock"_L1);
    return files;
}

// The file the race writers produce for one token: 20 groups of 50 entries.
QByteArray raceText(const QByteArray &token)
{
    // Has to match, byte for byte, what Config writes for runWriter(): the groups A to T in order,
    // the sorted keys, and one blank on each side of the equals sign. Change the loops in both
    // places together, or wholeFileToken() rejects good files.
    QByteArray text;
    for (char group = 'A'; group < 'A' + 20; ++group) {
        text += '[';
        text += group;
        text += "]\n";
        // Starting at 10 keeps the numbers at two digits, so that counting order is also the order
        // of the sorted keys. With key9 in the range, the written file would have it after key59
        // and not at the front.
        for (int key = 10; key < 60; ++key)
            text += "key" + QByteArray::number(key) + " = " + token + '\n';
    }
    return text;
}

// Fixed and not from rowName(), whose counter lives in one process: the children have to arrive at
// the same name as the parent.
QString raceName()
{
    return u"race"_s;
}

// The child of the race and kill cases: saves the same file over and over.
int runWriter(const QByteArray &writer)
{
    // Has no end of its own; the parent stops the process by killing it.
    for (int generation = 0;; ++generation) {
        // Gives "first-0", "first-1" and so on. The prefix tells the parent whose save it reads,
        // and the changing number makes each round a real change, since equal values would not
        // cause a rewrite.
        const QString token = QString::fromLatin1(writer + '-' + QByteArray::number(generation));
        {
            // The block ends before the line is printed, so the destructor has done its save by
            // then and each "wrote" line stands for a finished round.
            Config config(raceName());
            for (char group = 'A'; group < 'A' + 20; ++group) {
                config.setGroup(QString(QLatin1Char(group)));
                for (int key = 10; key < 60; ++key)
                    config.writeEntry(u"key%1"_s.arg(key), token);
            }
        }
        std::printf("wrote %d\n", generation);
        // Standard output is a pipe here and would be buffered in large pieces. Without the flush,
        // startWriter() would wait a long time for its first lines.
        std::fflush(stdout);
    }
}

// What a reader finds: a whole file of one writer's generation, or "" when it is not whole.
QByteArray wholeFileToken(const QByteArray &content)
{
    // The token of the first entry stands for the whole file: the text for that token is built
    // anew and compared. A file cut short, or one with "first-7" in some entries and "second-3" in
    // others, differs from it and gives "".
    const qsizetype start = content.indexOf(" = ");
    const qsizetype end = content.indexOf('\n', start);
    if (start < 0 || end < 0)
        return QByteArray();
    // Skips the three characters of " = ", so "key10 = first-7" yields "first-7".
    const QByteArray token = content.mid(start + 3, end - start - 3);
    return raceText(token) == content ? token : QByteArray();
}

// The key writers: each saves its own keys one at a time, alternating
// between two groups, so that every save of every writer races the others.
constexpr int keyWriterCount = 8;
// With 8 writers this makes 200 keys, each saved on its own, so 200 saves compete for one file and
// 200 keys have to be found at the end.
constexpr int keysPerWriter = 25;

QString keyWriterName()
{
    return u"keywriters"_s;
}

// Used by the writers and by the parent's final check, so that both look for key 3 in Odd and for
// key 4 in Even.
QString keyWriterGroup(int key)
{
    return key % 2 ? u"Odd"_s : u"Even"_s;
}

// The writer's name is part of the key, as in "w3-7": no two writers set the same key, so a key
// missing at the end can only be a lost save and not one overwritten by a neighbour.
QString keyWriterKey(const QString &writer, int key)
{
    return u"%1-%2"_s.arg(writer).arg(key);
}

int runKeyWriter(const QString &writer, const QString &startFile)
{
    // Started one after the other, the writers begin together.
    const QDeadlineTimer deadline(30000);
    // The parent creates the start file once the last writer runs. Should it never appear, the
    // child ends after 30 s with code 2, which the parent's check of the exit code reports, and
    // does not stay behind.
    while (!QFileInfo::exists(startFile)) {
        if (deadline.hasExpired())
            return 2;
        QThread::msleep(1);
    }
    for (int key = 0; key < keysPerWriter; ++key) {
        // A new object for each key makes each key a save of its own. One object around the loop
        // would collect the 25 keys and save them together, and there would be little left to
        // race.
        Config config(keyWriterName());
        config.setGroup(keyWriterGroup(key));
        config.writeEntry(keyWriterKey(writer, key), key);
    }
    return 0;
}

// The steps in the group named, which they select first.
ConfigSteps inGroup(const char *group, ConfigSteps then)
{
    // The steps are copied into the function, but of the group name only the pointer is kept. Pass
    // a string literal: the function runs long after the data function that built it has returned.
    return ConfigSteps([group, then](Config &config) {
        config.setGroup(QString::fromUtf8(group));
        then(config);
    });
}

// The child of the save-after-save and read-only cases: one entry set and saved.
int runSetter(const QString &name, const QString &group, const QString &key, const QString &value)
{
    // The destructor saves on the way out. The code returned is 0 whether that save worked or not,
    // so a caller who cares has to look at the warnings on standard error.
    Config config(name);
    config.setGroup(group);
    config.writeEntry(key, value);
    return 0;
}

// Runs the setter in another process, as nobody when \a unprivileged, with
// HOME \a home; its warnings, or "<failed>".
QByteArray setInAnotherProcess(const QStringList &arguments, const QString &home = QString(),
                               bool unprivileged = false)
{
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    // Behind "--set", main() expects four more arguments in this order: settings name, group, key
    // and value. With fewer the child would run the tests themselves.
    process.setArguments(QStringList{ u"--set"_s } + arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With an empty home the child inherits HOME and works on the same settings folder as the
    // running test.
    if (!home.isEmpty())
        environment.insert(u"HOME"_s, home);
    process.setProcessEnvironment(environment);
    if (unprivileged)
        VxmTest::runAsNobody(process);
    process.start();
    // Covers a child that cannot be started, crashes, takes longer than 30 s or returns a code
    // other than 0. A save that was merely refused is not among these; it comes back as warning
    // text.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return "<failed>";
    return process.readAllStandardError();
}

// Whether a file is one whole save: header and entry lines only, each ended.
bool isWholeSave(const QByteArray &content)
{
    // A save cut within a line, or an empty file, lacks the final line feed and is rejected here.
    if (!content.endsWith('\n'))
        return false;
    // Without taking off the last line feed, the split would end in an empty piece, which is
    // neither header nor entry and would fail the loop.
    const QList<QByteArray> lines = content.chopped(1).split('\n');
    for (const QByteArray &line : lines) {
        const bool header = line.startsWith('[') && line.endsWith(']');
        if (!header && !line.contains(" = "))
            return false;
    }
    return true;
}

// A file of 2000 entries, 40 groups of 50.
QByteArray largeFile()
{
    // Comes to 71340 bytes, so that the 40000 of the "EIO half-way" rows lies well inside the
    // file.
    QByteArray text;
    for (int group = 0; group < 40; ++group) {
        // Adding 10 keeps names at two digits and thus in sorted order. The name and the text
        // therefore differ: key10 in [G12] holds "value of key 0 in group 2", which
        // readErrorsKeepTheFile() looks up.
        text += "[G" + QByteArray::number(group + 10) + "]\n";
        for (int key = 0; key < 50; ++key)
            text += "key" + QByteArray::number(key + 10) + " = value of key "
                    + QByteArray::number(key) + " in group " + QByteArray::number(group) + '\n';
    }
    return text;
}

// Whether another open file description holds an flock() on the file.
bool isHeld(const QString &lockFile)
{
    // Opened anew because an flock() belongs to the open file description: through a descriptor of
    // its own this function also sees a lock that the same process holds elsewhere. A lock file
    // that is missing counts as not held.
    const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // When nobody holds the lock, this call takes it for a moment and the close lets it go again.
    // Another error than EWOULDBLOCK says nothing about a holder and gives false.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// Closes the message box a save shows and remembers its text.
class MessageCloser : public QObject
{
public:
    // lockFile: noted whether someone holds it while the box is up.
    explicit MessageCloser(const QString &lockFile)
    {
        // A modal box runs an event loop while the saving code waits for it, and the timer keeps
        // firing there. Looking every 10 ms finds the box and accepts it; otherwise the test would
        // wait for a user. The object has to exist before the save starts and outlive it.
        connect(&m_timer, &QTimer::timeout, this, [this, lockFile] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            caption = box->windowTitle();
            // Asked while the box is still up, since once it is accepted the answer would no
            // longer tell whether others had to wait for the user.
            lockHeld = isHeld(lockFile);
            box->accept();
        });
        m_timer.start(10);
    }

    // Stays empty as long as no box has appeared, so comparing it also proves that there was one.
    QString caption;
    bool lockHeld = false;

private:
    QTimer m_timer;
};

} // namespace

// One lookup for the reading table: with the group selected, the key has to give this value. A
// null value means that the key is absent, so the default comes back and hasKey() is false.
struct Probe
{
    QString group;
    QString key;
    QString value; // compared exactly: null and empty differ
};
Q_DECLARE_METATYPE(QList<Probe>)

class TestConfig : public QObject
{
    Q_OBJECT

private:
    // Starts this binary as an endless writer and returns once three of its saves are complete.
    // False means that it did not start, ended, or stayed silent for 10 s.
    bool startWriter(QProcess &process, const QByteArray &writer)
    {
        process.setProgram(QCoreApplication::applicationFilePath());
        process.setArguments({ u"--write-loop"_s, QString::fromLatin1(writer) });
        // The child's warnings appear in the test's own error output, while its standard output
        // stays readable here for the counting.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        if (!process.waitForStarted(10000))
            return false;
        // Wait for a few complete saves, so that the kill lands inside the loop.
        int saves = 0;
        // One arrival of data may bring several lines, so the inner loop empties the buffer and
        // the count can go past 3.
        while (saves < 3 && process.waitForReadyRead(10000)) {
            while (process.canReadLine()) {
                process.readLine();
                ++saves;
            }
        }
        return saves >= 3;
    }

private Q_SLOTS:
    void location()
    {
        const QString home = VxmTest::homeDir();
        const QString settings = home + "/Settings"_L1;
        // The folder has to be gone, as its permissions are checked below: only one that Config
        // makes itself shows which mode it uses.
        QDir(settings).removeRecursively();
        {
            // Repeated separators and ".." are cleaned; the folder is made private.
            const QByteArray untidy = QFile::encodeName(home + "//Settings/../"_L1);
            // HOME becomes "<home>//Settings/../", which cleans to the home folder. Taken
            // literally, the path would lead through the Settings folder just removed, so nothing
            // could be found or made there.
            qputenv("HOME", untidy);
            Config config(u"place"_s);
            // Set back at once, before the block ends and the file is saved, so that the odd value
            // does not reach other cases.
            qputenv("HOME", QFile::encodeName(home));
            config.setGroup(u"G"_s);
        }
        QCOMPARE(readFile(settings + "/place.conf"_L1), QByteArray("[G]\n"));
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(settings).constData(), &info), 0);
        // The mask drops the file type bits of st_mode and leaves the permissions, which have to
        // admit the owner alone.
        QCOMPARE(info.st_mode & 0777, 0700u);
    }

    void missingFile()
    {
        const QString name = rowName();
        {
            Config config(name);
            // Without a file there is no last header to select, so the object starts with no
            // current group and reads give the caller's default.
            QVERIFY(!config.isValid());
            QVERIFY(config.group().isNull());
            QCOMPARE(config.readEntry(u"id"_s, u"d"_s), u"d"_s);
            QCOMPARE(config.readNumEntry(u"id"_s, -1), -1);
            QVERIFY(!config.hasKey(u"id"_s));
            // Without a group, writes are ignored.
            config.writeEntry(u"id"_s, 3);
            config.setGroup(u"Style"_s);
            QVERIFY(config.isValid());
            QCOMPARE(config.group(), u"Style"_s);
        }
        // Selecting the group was enough to create it and to cause a save. The id written earlier,
        // with no group selected, has left no trace.
        QCOMPARE(readFile(settingsFile(name)), QByteArray("[Style]\n"));
        QVERIFY(temporaryFilesBeside(name).isEmpty());
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The columns valid and group describe the object right after construction, when the last
        // header of a file read to its end is the current group. The probes then select their
        // groups themselves.
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QList<Probe>>("probes");

        // As a group it stands for no current group, in a probe for an absent key. An empty text
        // is something else: a group with an empty name, or a key with an empty value.
        const QString null;
        QTest::newRow("blanks around key, equals sign and value")
                << QByteArray("[G]\n   key   =    value  x  \t\n") << true << u"G"_s
                << QList<Probe>{ { u"G"_s, u"key"_s, u"value  x"_s } };
        QTest::newRow("equals sign at the end gives an empty value")
                << QByteArray("[G]\nkey =\n") << true << u"G"_s
                << QList<Probe>{ { u"G"_s, u"key"_s, u""_s } };
        QTest::newRow("second equals sign belongs to the value")
                << QByteArray("[G]\na = b = c\n") << true << u"G"_s
                << QList<Probe>{ { u"G"_s, u"a"_s, u"b = c"_s } };
        QTest::newRow("empty key") << QByteArray("[G]\n= v\n") << true << u"G"_s
                                   << QList<Probe>{ { u"G"_s, u""_s, u"v"_s } };
        QTest::newRow("last entry of a key wins")
                << QByteArray("[G]\nk = 1\nk = 2\n") << true << u"G"_s
                << QList<Probe>{ { u"G"_s, u"k"_s, u"2"_s } };
        // The second [G] starts the group afresh: a is gone and only c = 3 is found there, while
        // [H] in between keeps its entry.
        QTest::newRow("repeated header drops the earlier entries")
                << QByteArray("[G]\na = 1\n[H]\nb = 2\n[G]\nc = 3\n") << true << u"G"_s
                << QList<Probe>{ { u"G"_s, u"a"_s, null },
                                 { u"G"_s, u"c"_s, u"3"_s },
                                 { u"H"_s, u"b"_s, u"2"_s } };
        // Trimming applies to the line as a whole and not to what stands between the brackets, so
        // " G " and "G" are two different groups.
        QTest::newRow("blanks inside the brackets stay in the name")
                << QByteArray("  [ G ]  \nk = v\n") << true << u" G "_s
                << QList<Probe>{ { u" G "_s, u"k"_s, u"v"_s }, { u"G"_s, u"k"_s, null } };
        QTest::newRow("header without closing bracket")
                << QByteArray("[G\nk = v\n") << true << u"G"_s
                << QList<Probe>{ { u"G"_s, u"k"_s, u"v"_s } };
        // The name is empty but a group it is, so the object has to be valid, unlike one that has
        // no current group.
        QTest::newRow("header of the brackets alone") << QByteArray("[]\nk = v\n") << true << u""_s
                                                      << QList<Probe>{ { u""_s, u"k"_s, u"v"_s } };
        QTest::newRow("blank lines are ignored")
                << QByteArray("\n[G]\n\n  \nk = v\n\n") << true << u"G"_s
                << QList<Probe>{ { u"G"_s, u"k"_s, u"v"_s } };
        QTest::newRow("carriage returns") << QByteArray("[G]\r\nk = v\r\n") << true << u"G"_s
                                          << QList<Probe>{ { u"G"_s, u"k"_s, u"v"_s } };
        QTest::newRow("no final line feed") << QByteArray("[G]\nk = v") << true << u"G"_s
                                            << QList<Probe>{ { u"G"_s, u"k"_s, u"v"_s } };
        // The literal is split after \x9f because a hexadecimal escape takes in each hexadecimal
        // digit that follows, and the "e" of the name is one.
        QTest::newRow("UTF-8") << QByteArray("[Gr\xc3\xbc\xc3\x9f""e]\nk = \xe2\x82\xac\n")
                               << true << u"Grüße"_s
                               << QList<Probe>{ { u"Grüße"_s, u"k"_s, u"€"_s } };
        QTest::newRow("case matters") << QByteArray("[g]\nK = 1\n[G]\nk = 2\n") << true << u"G"_s
                                      << QList<Probe>{ { u"g"_s, u"K"_s, u"1"_s },
                                                       { u"g"_s, u"k"_s, null },
                                                       { u"G"_s, u"k"_s, u"2"_s } };
        // What stands above the bad line has been read, so a = 1 is found. [B] lies below it and
        // is not seen, and no group is current, not even [A].
        QTest::newRow("line without equals sign stops reading")
                << QByteArray("[A]\na = 1\ngarbage\n[B]\nb = 2\n") << false << null
                << QList<Probe>{ { u"A"_s, u"a"_s, u"1"_s }, { u"B"_s, u"b"_s, null } };
        // Reading stops at the very first line, so the well-formed group below it is not seen
        // either.
        QTest::newRow("entry before any header stops reading")
                << QByteArray("k = v\n[A]\na = 1\n") << false << null
                << QList<Probe>{ { u"A"_s, u"a"_s, null } };
        // Blank lines are legal and the file is read to its end, yet there is no header that could
        // become the current group.
        QTest::newRow("no header at all") << QByteArray("\n\n") << false << null
                                          << QList<Probe>{};
    }

    void reading()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, valid);
        QFETCH(QString, group);
        QFETCH(QList<Probe>, probes);

        const QString name = rowName();
        writeFile(settingsFile(name), content);
        Config config(name);
        // These checks come before the probes, because selecting a group below makes the object
        // valid whatever the file held.
        QCOMPARE(config.isValid(), valid);
        QCOMPARE(config.group(), group);
        // Comparing two strings treats null and empty as equal, so whether the group is null needs
        // a comparison of its own.
        QCOMPARE(config.group().isNull(), group.isNull());
        for (const Probe &probe : std::as_const(probes)) {
            config.setGroup(probe.group);
            const QString value = config.readEntry(probe.key, u"default"_s);
            // An empty value in the file has to come back as empty; the default is for keys that
            // are absent.
            const QString expected = probe.value.isNull() ? u"default"_s : probe.value;
            QCOMPARE(value, expected);
            QCOMPARE(value.isEmpty(), expected.isEmpty());
            QCOMPARE(config.hasKey(probe.key), !probe.value.isNull());
        }
    }

    void typedReads_data()
    {
        // The defaults 7 and true differ from what unusable text gives, 0 and false. A row thus
        // shows whether the stored text was judged or the default was used.
        QTest::addColumn<QString>("stored"); // null: the key is absent
        QTest::addColumn<int>("number");     // read with the default 7
        QTest::addColumn<bool>("flag");      // read with the default true
        QTest::addColumn<QStringList>("list");

        QTest::newRow("one") << u"1"_s << 1 << true << QStringList{ u"1"_s };
        QTest::newRow("negative") << u"-3"_s << -3 << true << QStringList{ u"-3"_s };
        QTest::newRow("zero") << u"0"_s << 0 << false << QStringList{ u"0"_s };
        // A flag is true when its number is not 0. Words are no numbers: "true" and "yes" count as
        // 0 and give false, although the default is true.
        QTest::newRow("word true") << u"true"_s << 0 << false << QStringList{ u"true"_s };
        QTest::newRow("word yes") << u"yes"_s << 0 << false << QStringList{ u"yes"_s };
        QTest::newRow("trailing letters") << u"12a"_s << 0 << false << QStringList{ u"12a"_s };
        // The typed reads treat an empty value like an absent key, whereas readEntry() returns the
        // empty text.
        QTest::newRow("empty gives the defaults") << u""_s << 7 << true << QStringList();
        QTest::newRow("absent gives the defaults") << QString() << 7 << true << QStringList();
        // Lists are written with a separator after the last item, so that final one has to end
        // item b and not begin a third, empty item.
        QTest::newRow("final separator") << u"a;b;"_s << 0 << false
                                         << QStringList{ u"a"_s, u"b"_s };
        QTest::newRow("empty items dropped") << u";a;;b"_s << 0 << false
                                             << QStringList{ u"a"_s, u"b"_s };
    }

    void typedReads()
    {
        QFETCH(QString, stored);
        QFETCH(int, number);
        QFETCH(bool, flag);
        QFETCH(QStringList, list);

        const QString name = rowName();
        // An empty stored text still produces the line "k = ", so the key exists; a null one
        // leaves the header alone in the file.
        QByteArray content = "[G]\n";
        if (!stored.isNull())
            content += "k = " + stored.toUtf8() + '\n';
        writeFile(settingsFile(name), content);
        Config config(name);
        // No group is selected here: [G] is the last header of the file and so already the current
        // group.
        QCOMPARE(config.readNumEntry(u"k"_s, 7), number);
        QCOMPARE(config.readBoolEntry(u"k"_s, true), flag);
        QCOMPARE(config.readListEntry(u"k"_s, u';'), list);
    }

    void changes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<ConfigSteps>("steps");
        QTest::addColumn<QByteArray>("written"); // empty: the file is not rewritten

        // Untidy on purpose: a rewrite always shows as the tidy form.
        const QByteArray timeDate = "[Time]\nAMPM=1\n[Date]\nShortOrder=273\n[Empty]\n";
        const QByteArray unchanged;
        const auto in = inGroup;

        // Selecting a group that the file has is not a change, and neither is a read.
        QTest::newRow("only reading")
                << timeDate << in("Time", [](Config &c) { QVERIFY(c.readBoolEntry(u"AMPM"_s)); })
                << unchanged;
        // The number 273 has the same text as the stored one. If the save went ahead regardless,
        // the blanks around the equals signs would give it away.
        QTest::newRow("equal value")
                << timeDate << in("Date", [](Config &c) { c.writeEntry(u"ShortOrder"_s, 273); })
                << unchanged;
        // The flag, the character text and the string all end up as the stored "1", so none of the
        // three is a change.
        QTest::newRow("equal flag and text")
                << timeDate << in("Time", [](Config &c) {
                       c.writeEntry(u"AMPM"_s, true);
                       c.writeEntry(u"AMPM"_s, "1");
                       c.writeEntry(u"AMPM"_s, u"1"_s);
                   })
                << unchanged;
        QTest::newRow("different value, groups and keys sorted")
                << timeDate << in("Date", [](Config &c) { c.writeEntry(u"ShortOrder"_s, 84); })
                << QByteArray("[Date]\nShortOrder = 84\n[Empty]\n[Time]\nAMPM = 1\n");
        // The order follows the code of the letters and no language's rules: group B comes before
        // a, and key Z before z.
        QTest::newRow("upper case sorts first")
                << QByteArray("[a]\n") << ConfigSteps([](Config &c) {
                       c.setGroup(u"B"_s);
                       c.writeEntry(u"z"_s, u"1"_s);
                       c.writeEntry(u"Z"_s, u"2"_s);
                   })
                << QByteArray("[B]\nZ = 2\nz = 1\n[a]\n");
        QTest::newRow("selecting a missing group")
                << timeDate << in("New", [](Config &) {})
                << QByteArray("[Date]\nShortOrder = 273\n[Empty]\n[New]\n[Time]\nAMPM = 1\n");
        // Asking for the removal counts as a change even when there is nothing to remove. The
        // entries stay the same, but the file is rewritten in its tidy form.
        QTest::newRow("removing an absent key")
                << timeDate << in("Time", [](Config &c) { c.removeEntry(u"nothing"_s); })
                << QByteArray("[Date]\nShortOrder = 273\n[Empty]\n[Time]\nAMPM = 1\n");
        QTest::newRow("removing a key")
                << timeDate << in("Time", [](Config &c) { c.removeEntry(u"AMPM"_s); })
                << QByteArray("[Date]\nShortOrder = 273\n[Empty]\n[Time]\n");
        QTest::newRow("clearing a group keeps its header")
                << timeDate << in("Date", [](Config &c) { c.clearGroup(); })
                << QByteArray("[Date]\n[Empty]\n[Time]\nAMPM = 1\n");
        // Unlike the removal of an absent key, clearing a group that has no entries is not a
        // change.
        QTest::newRow("clearing an empty group")
                << timeDate << in("Empty", [](Config &c) { c.clearGroup(); }) << unchanged;
        // An absent key already reads as null, so writing a null text changes nothing. The next
        // row shows the difference: an empty text is a value and makes an entry.
        QTest::newRow("null text to an absent key")
                << timeDate << in("Time", [](Config &c) { c.writeEntry(u"Z"_s, QString()); })
                << unchanged;
        QTest::newRow("empty text to an absent key")
                << timeDate << in("Time", [](Config &c) { c.writeEntry(u"Z"_s, u""_s); })
                << QByteArray("[Date]\nShortOrder = 273\n[Empty]\n[Time]\nAMPM = 1\nZ = \n");
        QTest::newRow("empty text to a read empty value")
                << QByteArray("[G]\nk =\n") << in("G", [](Config &c) { c.writeEntry(u"k"_s, u""_s); })
                << unchanged;
        // The value read from "k =" is empty and not null, so a null text differs from it. The
        // rewritten line is "k = ", with a blank after the equals sign.
        QTest::newRow("null text to a read empty value")
                << QByteArray("[G]\nk =\n")
                << in("G", [](Config &c) { c.writeEntry(u"k"_s, QString()); })
                << QByteArray("[G]\nk = \n");
        // An empty list behaves like a null text: it does not create a key, but it does empty one
        // that holds a value, as the next row shows.
        QTest::newRow("empty list to an absent key")
                << timeDate
                << in("Time", [](Config &c) { c.writeEntry(u"Z"_s, QStringList(), u';'); })
                << unchanged;
        QTest::newRow("empty list to a value")
                << timeDate
                << in("Time", [](Config &c) { c.writeEntry(u"AMPM"_s, QStringList(), u';'); })
                << QByteArray("[Date]\nShortOrder = 273\n[Empty]\n[Time]\nAMPM = \n");
        // The content is null here, so changes() writes no file and Config starts from nothing.
        // The list is stored with a separator after its last item, and the keys come out sorted.
        QTest::newRow("list, number, flag") << QByteArray() << in("G", [](Config &c) {
            c.writeEntry(u"list"_s, QStringList{ u"a"_s, u"b"_s }, u';');
            c.writeEntry(u"number"_s, -5);
            c.writeEntry(u"flag"_s, false);
        }) << QByteArray("[G]\nflag = 0\nlist = a;b;\nnumber = -5\n");
        // The bad line leaves the object without a current group, so the write, the removal and
        // the clearing have nothing to act on and no save follows.
        QTest::newRow("no current group after a rejected line")
                << QByteArray("[A]\nbad\n") << ConfigSteps([](Config &c) {
                       c.writeEntry(u"k"_s, u"v"_s);
                       c.removeEntry(u"k"_s);
                       c.clearGroup();
                   })
                << unchanged;
        // From the rejected line on, the old bytes are carried over as they are, with their blanks
        // and in their order. That is why [A] stays below [B] here, although rewritten groups are
        // sorted.
        QTest::newRow("unread lines are written back after the groups")
                << QByteArray("[B]\nb=1\n  no equals sign \n[A]\na = 2\n")
                << in("B", [](Config &c) { c.writeEntry(u"b"_s, 3); })
                << QByteArray("[B]\nb = 3\n  no equals sign \n[A]\na = 2\n");
        // The new group goes in front of the first rejected line, where the next reader still
        // finds it. The carried part had no final line feed and gets none.
        QTest::newRow("unread lines after a headless line without equals sign")
                << QByteArray("junk\n[A]\na = 1") << in("S", [](Config &) {})
                << QByteArray("[S]\njunk\n[A]\na = 1");
        // Carried over, the entry would join the written group and the old [A]
        // below it would undo the write: such a file is left alone.
        QTest::newRow("entry before any header: file kept")
                << QByteArray("k = v\n[A]\na = 1") << in("S", [](Config &) {}) << unchanged;
        QTest::newRow("entry before any header: write not undone later")
                << QByteArray("k = v\n[A]\na = 1")
                << in("A", [](Config &c) { c.writeEntry(u"a"_s, 2); }) << unchanged;
    }

    void changes()
    {
        QFETCH(QByteArray, content);
        QFETCH(ConfigSteps, steps);
        QFETCH(QByteArray, written);

        const QString name = rowName();
        // Null and empty content differ: null means that there is no file before the steps run.
        if (!content.isNull())
            writeFile(settingsFile(name), content);
        {
            Config config(name);
            steps(config);
        }
        // An empty expectation stands for the content itself, as left on disk before.
        QCOMPARE(readFile(settingsFile(name)), written.isEmpty() ? content : written);
    }

    void unreadLinesSurviveRepeatedSaves()
    {
        const QString name = rowName();
        const QByteArray tail = "junk\n[Z]\nz = 1\n";
        writeFile(settingsFile(name), "[A]\na = 0\n" + tail);
        for (int round = 1; round <= 3; ++round) {
            Config config(name);
            // The rejected line is still there after each save, so each round begins without a
            // current group and has to select [A] again.
            QVERIFY(!config.isValid());
            config.setGroup(u"A"_s);
            // Round 1 finds 0 and writes 1, round 2 finds 1 and writes 2, round 3 finds 2 and
            // writes 3: the group in front of the tail stays readable from save to save.
            QCOMPARE(config.readNumEntry(u"a"_s), round - 1);
            config.writeEntry(u"a"_s, round);
        }
        // The tail appears exactly once, so a save replaces it and does not append another copy.
        QCOMPARE(readFile(settingsFile(name)), "[A]\na = 3\n" + tail);
    }

    void explicitWrite()
    {
        const QString name = rowName();
        Config config(name);
        config.setGroup(u"G"_s);
        config.writeEntry(u"k"_s, u"1"_s);
        config.write();
        QCOMPARE(readFile(settingsFile(name)), QByteArray("[G]\nk = 1\n"));
        config.writeEntry(u"k"_s, u"2"_s);
        // A change made after write() waits for the next save. The object is still alive at this
        // point, so the file has to show the old value.
        QCOMPARE(readFile(settingsFile(name)), QByteArray("[G]\nk = 1\n"));
    }

    void temporaryFileCannotBeOpened()
    {
        // The name may hold folders, which are not created.
        Config config(u"nowhere/x"_s);
        config.setGroup(u"G"_s);
        config.writeEntry(u"k"_s, u"v"_s);
        config.write();
        // Selecting the group had made the object valid, so this shows that the failed write()
        // took the current group away. Callers can tell a failed save by it.
        QVERIFY(!config.isValid());
        QVERIFY(!QFileInfo::exists(VxmTest::settingsDir() + "/nowhere"_L1));
    }

    void shortWrite_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("caption");
        QTest::newRow("untranslated") << QString() << u"Out of Space"_s;
        // The message belongs to the context "QObject", whoever shows it.
        QTest::newRow("translated") << QStringLiteral(FIXTURE_QOBJECT_QM) << u"Kein Platz"_s;
    }

    void shortWrite()
    {
        QFETCH(QString, translation);
        QFETCH(QString, caption);

        QTranslator translator;
        if (!translation.isNull()) {
            // Installed before the save, since the texts of the box are looked up when it is
            // shown. It is removed again ahead of the comparisons below.
            QVERIFY(translator.load(translation));
            QCoreApplication::installTranslator(&translator);
        }
        const QString name = rowName();
        const QByteArray before = "[G]\nk = old\n";
        writeFile(settingsFile(name), before);

        QString shownCaption;
        QString shownText;
        QTimer closer;
        // Works like MessageCloser, but also keeps the text of the box.
        connect(&closer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shownCaption = box->windowTitle();
            shownText = box->text();
            box->accept();
        });
        closer.start(10);

        // A file size limit makes the write stop short, as a full disk would.
        struct rlimit saved;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Passing the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write comes back short or with an error that Config can handle.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = saved;
        // The old file takes 12 bytes and the new one would take 38, so the write breaks off
        // inside the new entry. Only the soft limit is lowered, because a process without
        // privileges could not raise the hard one again.
        limited.rlim_cur = 16;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        {
            // The save happens at the end of this block and so under the limit.
            Config config(name);
            config.setGroup(u"G"_s);
            config.writeEntry(u"k"_s, u"a value longer than the limit"_s);
        }
        ::setrlimit(RLIMIT_FSIZE, &saved);
        // The limit and the handler are put back ahead of the comparisons: a failing one returns
        // from the function and would leave them in force for later cases.
        std::signal(SIGXFSZ, oldHandler);
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownText, u"There was a problem creating\nConfiguration Information \n"
                            "for this program.\n\nPlease free up some space and\ntry again."_s);
        // The short write hit another file than the settings file, which still holds the old
        // value, and nothing half-written is left beside it.
        QCOMPARE(readFile(settingsFile(name)), before);
        QCOMPARE(temporaryFilesBeside(name), QStringList());
    }

    void concurrentWritersLoseNothing()
    {
        const QString path = settingsFile(keyWriterName());
        // No writer touches this group. It has to be in each file read during the race and still
        // be there at the end.
        writeFile(path, "[Keep]\nk = 1\n");
        const QString startFile = VxmTest::homeDir() + "/start-writers"_L1;
        // A start file left from before would let the first writers run off while the others are
        // still being started.
        QFile::remove(startFile);
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int writer = 0; writer < keyWriterCount; ++writer) {
            auto process = std::make_unique<QProcess>();
            process->setProgram(QCoreApplication::applicationFilePath());
            process->setArguments({ u"--write-keys"_s, u"w%1"_s.arg(writer), startFile });
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // Nobody reads this output, so it goes to the null device and cannot fill a pipe.
            process->setStandardOutputFile(QProcess::nullDevice());
            process->start();
            QVERIFY(process->waitForStarted(10000));
            writers.push_back(std::move(process));
        }
        writeFile(startFile, QByteArray());

        // Readers meanwhile find one whole save each time.
        auto running = [&] {
            return std::any_of(writers.cbegin(), writers.cend(), [](const auto &process) {
                return process->state() != QProcess::NotRunning;
            });
        };
        // Bounds the reading at 60 s; writers still busy then get 10 s more each in the loop that
        // follows before the case fails.
        const QDeadlineTimer deadline(60000);
        while (running() && !deadline.hasExpired()) {
            const QByteArray content = readFile(path);
            QVERIFY2(isWholeSave(content) && content.contains("[Keep]\nk = 1\n"),
                     content.left(200).constData());
            // No event loop runs here, so the short wait is also what lets each QProcess notice
            // that its child has ended. Without it running() would stay true until the deadline.
            for (const auto &process : writers)
                process->waitForFinished(1);
        }
        for (const auto &process : writers) {
            // The state is asked first because waitForFinished() returns false for a process that
            // has already ended.
            QVERIFY(process->state() == QProcess::NotRunning || process->waitForFinished(10000));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }
        QFile::remove(startFile);

        Config config(keyWriterName());
        int lost = 0;
        for (int writer = 0; writer < keyWriterCount; ++writer) {
            for (int key = 0; key < keysPerWriter; ++key) {
                config.setGroup(keyWriterGroup(key));
                // The keys hold the values 0 to 24, so the default -1 cannot be mistaken for one.
                // Counting the misses tells how many saves were lost, where a comparison inside
                // the loop would stop at the first.
                if (config.readNumEntry(keyWriterKey(u"w%1"_s.arg(writer), key), -1) != key)
                    ++lost;
            }
        }
        QCOMPARE(lost, 0);
        config.setGroup(u"Keep"_s);
        QCOMPARE(config.readEntry(u"k"_s), u"1"_s);
        QCOMPARE(temporaryFilesBeside(keyWriterName()), QStringList());
    }

    void savesMergeWithOthers_data()
    {
        QTest::addColumn<QByteArray>("faults");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<ConfigSteps>("ours");
        QTest::addColumn<ConfigSteps>("theirs"); // saved while ours is open...
        QTest::addColumn<QByteArray>("between"); // ...or, when not null, this file written
        QTest::addColumn<QByteArray>("written");

        const auto in = inGroup;
        const ConfigSteps nothing = [](Config &) {};
        // Null, so the steps of theirs are run. A row that gives a file in between passes nothing
        // as theirs.
        const QByteArray none;
        // Without a lock (ENOLCK) saves still merge.
        for (const QByteArray &faults : { QByteArray(), QByteArray("nolock") }) {
            const QByteArray tag = faults.isEmpty() ? "locked: " : "no lock: ";
            // Returns the row after its first column, so the calls below stream in the other five.
            auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow((tag + name).constData()) << faults;
            };
            // Their object is saved first, ours second. Ours knows nothing of c, so c survives
            // only if our save starts from the file as it is now and adds b to it.
            row("other keys of the group") << QByteArray("[G]\na = 1\n")
                                           << in("G", [](Config &c) { c.writeEntry(u"b"_s, 2); })
                                           << in("G", [](Config &c) { c.writeEntry(u"c"_s, 3); })
                                           << none << QByteArray("[G]\na = 1\nb = 2\nc = 3\n");
            // We still hold b = 1 from our first read. Only keys that we changed may be applied,
            // or our save would bring the removed b back.
            row("their removal of a key we left alone")
                    << QByteArray("[G]\na = 1\nb = 1\n")
                    << in("G", [](Config &c) { c.writeEntry(u"a"_s, 2); })
                    << in("G", [](Config &c) { c.removeEntry(u"b"_s); }) << none
                    << QByteArray("[G]\na = 2\n");
            // The removal has to be remembered as a change: it also applies to the value 5 that
            // they saved after we had read 1.
            row("our removal of a key they changed")
                    << QByteArray("[G]\na = 1\n")
                    << in("G", [](Config &c) { c.removeEntry(u"a"_s); })
                    << in("G", [](Config &c) { c.writeEntry(u"a"_s, 5); }) << none
                    << QByteArray("[G]\n");
            // When both change one key, the save that comes last wins.
            row("our change of a key they changed")
                    << QByteArray("[G]\na = 1\n")
                    << in("G", [](Config &c) { c.writeEntry(u"a"_s, 2); })
                    << in("G", [](Config &c) { c.writeEntry(u"a"_s, 5); }) << none
                    << QByteArray("[G]\na = 2\n");
            row("groups each of us created") << QByteArray("[A]\n") << in("N", [](Config &) {})
                                             << in("T", [](Config &c) { c.writeEntry(u"t"_s, 1); })
                                             << none << QByteArray("[A]\n[N]\n[T]\nt = 1\n");
            // Clearing applies to the group as it stands at our save, so their b goes as well
            // although we never saw it. Our z was written after the clearing and stays, and so
            // does their h in the other group.
            row("our cleared group drops what they added") << QByteArray(
                    "[G]\na = 1\n[H]\n") << in("G", [](Config &c) {
                c.clearGroup();
                c.writeEntry(u"z"_s, 1);
            }) << ConfigSteps([](Config &c) {
                c.setGroup(u"G"_s);
                c.writeEntry(u"b"_s, 2);
                c.setGroup(u"H"_s);
                c.writeEntry(u"h"_s, 3);
            }) << none << QByteArray("[G]\nz = 1\n[H]\nh = 3\n");
            // The junk line came into the file after we had read it. Our b joins [A] above it, and
            // the unread part follows unchanged.
            row("their unread lines stay after the groups")
                    << QByteArray("[A]\na = 1\n")
                    << in("A", [](Config &c) { c.writeEntry(u"b"_s, 2); }) << nothing
                    << QByteArray("[A]\na = 1\njunk\n[Z]\nz = 1\n")
                    << QByteArray("[A]\na = 1\nb = 2\njunk\n[Z]\nz = 1\n");
            // Our change is given up here, since an entry without a header leaves no place for our
            // group that later readers would see.
            row("their file with an entry before any header is left alone")
                    << QByteArray("[A]\n") << in("A", [](Config &c) { c.writeEntry(u"a"_s, 1); })
                    << nothing << QByteArray("k = v\n[A]\n") << QByteArray("k = v\n[A]\n");
            // The array is empty but not null, so the file really is emptied. Only b, our change,
            // is written; a = 1 was merely read and does not return.
            row("emptied in between: what we did not change stays gone")
                    << QByteArray("[G]\na = 1\n")
                    << in("G", [](Config &c) { c.writeEntry(u"b"_s, 2); }) << nothing
                    << QByteArray("") << QByteArray("[G]\nb = 2\n");
        }
    }

    void savesMergeWithOthers()
    {
        QFETCH(QByteArray, faults);
        QFETCH(QByteArray, content);
        QFETCH(ConfigSteps, ours);
        QFETCH(ConfigSteps, theirs);
        QFETCH(QByteArray, between);
        QFETCH(QByteArray, written);

        const QString name = rowName();
        writeFile(settingsFile(name), content);
        {
            // Declared before the Config, hence destroyed after it: the faults are still in force
            // when the destructor saves.
            FaultInject::Scope scope(VxmTest::settingsDir(), faults);
            Config config(name);
            ours(config);
            if (between.isNull()) {
                // Lives in a block of its own and saves at the end of it, while ours is open and
                // has its changes pending.
                Config other(name);
                theirs(other);
            } else {
                writeFile(settingsFile(name), between);
            }
        }
        QCOMPARE(readFile(settingsFile(name)), written);
        QCOMPARE(temporaryFilesBeside(name), QStringList());
    }

    void explicitWriteThenMoreChanges()
    {
        // The object holds the file as saved; a second save merges again.
        const QString name = rowName();
        Config config(name);
        config.setGroup(u"G"_s);
        config.writeEntry(u"a"_s, 1);
        config.write();
        {
            Config other(name);
            other.setGroup(u"G"_s);
            // Finding 1 here shows that write() has brought the value to the file and not only
            // kept it in the object.
            QCOMPARE(other.readNumEntry(u"a"_s), 1);
            other.writeEntry(u"b"_s, 2);
        }
        config.writeEntry(u"c"_s, 3);
        config.write();
        // The first object never set b. It has to see it after its second save, because it takes
        // over the merged state it has just written.
        QCOMPARE(config.readNumEntry(u"b"_s), 2);
        QCOMPARE(readFile(settingsFile(name)), QByteArray("[G]\na = 1\nb = 2\nc = 3\n"));
    }

    void saveAfterSaveAppliesOnlyNewChanges_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<ConfigSteps>("beforeWrite");
        QTest::addColumn<QStringList>("theirs"); // group, key, value: set by another process
        QTest::addColumn<ConfigSteps>("afterWrite");
        QTest::addColumn<QByteArray>("written");

        const ConfigSteps nothing = [](Config &) {};
        // The value A1 went to the file with write() and is no longer a pending change. The save
        // at the end may only add x; applying A1 once more would undo the other process's B1.
        QTest::newRow("our value, their value, our other key")
                << QByteArray("[G]\n")
                << ConfigSteps([](Config &c) { c.writeEntry(u"a"_s, u"A1"_s); })
                << QStringList{ u"G"_s, u"a"_s, u"B1"_s }
                << ConfigSteps([](Config &c) { c.writeEntry(u"x"_s, 1); })
                << QByteArray("[G]\na = B1\nx = 1\n");
        // There is nothing new to save here. If the removal were still pending, it would delete
        // the B1 set in the meantime.
        QTest::newRow("our removal, their value, no new change")
                << QByteArray("[G]\na = 0\n")
                << ConfigSteps([](Config &c) { c.removeEntry(u"a"_s); })
                << QStringList{ u"G"_s, u"a"_s, u"B1"_s } << nothing << QByteArray("[G]\na = B1\n");
        // The clearing was done by write() as well; repeated at the end, it would drop the b that
        // was added since.
        QTest::newRow("our cleared group, their addition")
                << QByteArray("[G]\na = 0\n") << ConfigSteps([](Config &c) { c.clearGroup(); })
                << QStringList{ u"G"_s, u"b"_s, u"2"_s } << nothing << QByteArray("[G]\nb = 2\n");
    }

    void saveAfterSaveAppliesOnlyNewChanges()
    {
        // An object that saved and lives on must not undo, at its next save,
        // what another process saved in between.
        QFETCH(QByteArray, content);
        QFETCH(ConfigSteps, beforeWrite);
        QFETCH(QStringList, theirs);
        QFETCH(ConfigSteps, afterWrite);
        QFETCH(QByteArray, written);

        const QString name = rowName();
        writeFile(settingsFile(name), content);
        {
            Config config(name);
            config.setGroup(u"G"_s);
            beforeWrite(config);
            config.write();
            // The settings name and the three texts of the row make up the four arguments that
            // "--set" needs.
            QVERIFY(setInAnotherProcess(QStringList{ name } + theirs) != "<failed>");
            afterWrite(config);
        }
        QCOMPARE(readFile(settingsFile(name)), written);
    }

    void formatLimits_data()
    {
        QTest::addColumn<ConfigSteps>("steps");
        // The number of warnings that the steps have to produce; formatLimits() announces each of
        // them in advance.
        QTest::addColumn<int>("refusals");
        QTest::addColumn<QByteArray>("written"); // empty: the file is not rewritten

        const QByteArray unchanged;
        const auto in = inGroup;
        auto value = [in](const QString &text) {
            return in("A", [text](Config &c) { c.writeEntry(u"note"_s, text); });
        };
        auto key = [in](const QString &text) {
            return in("A", [text](Config &c) { c.writeEntry(text, u"v"_s); });
        };
        auto group = [](const QString &text) {
            return ConfigSteps([text](Config &c) {
                // Selecting [A] first shows that a refused name does not leave the former group
                // current, where the next write would land by mistake.
                c.setGroup(u"A"_s);
                c.setGroup(text);
                // Nothing is selected now: this lands nowhere, not in A.
                c.writeEntry(u"k"_s, u"v"_s);
                QVERIFY(!c.isValid());
            });
        };
        // Written as it stands, this would put line2 on a line of its own without an equals sign.
        // Reading would stop there, and [Z] below it would be lost to each later reader.
        QTest::newRow("line feed in a value") << value(u"line1\nline2"_s) << 1 << unchanged;
        // Here the second line would read as a genuine entry b of the same group, so nothing would
        // even look wrong.
        QTest::newRow("an entry after a line feed in a value")
                << value(u"a\nb = c"_s) << 1 << unchanged;
        QTest::newRow("a header after a line feed in a value")
                << value(u"x\n[not a group]"_s) << 1 << unchanged;
        QTest::newRow("carriage return in a value") << value(u"x\ry"_s) << 1 << unchanged;
        // White space at the end of a value is stripped when reading, a carriage return included,
        // so "x\r" would come back as "x".
        QTest::newRow("carriage return ending a value") << value(u"x\r"_s) << 1 << unchanged;
        QTest::newRow("line feed in a list item") << in("A", [](Config &c) {
            c.writeEntry(u"list"_s, QStringList{ u"a"_s, u"b\nc"_s }, u';');
        }) << 1 << unchanged;
        QTest::newRow("line feed in a key") << key(u"k\nx"_s) << 1 << unchanged;
        // The line would be "k=x = v". The first equals sign splits it, so it would read as key
        // "k" with the value "x = v".
        QTest::newRow("equals sign in a key") << key(u"k=x"_s) << 1 << unchanged;
        // The line "[k = v" starts with a bracket and would read as the header of a group named "k
        // = v". Blanks in front do not help, as they are stripped first.
        QTest::newRow("key starting with a bracket") << key(u"[k"_s) << 1 << unchanged;
        QTest::newRow("key starting with blanks and a bracket")
                << key(u" \t[k"_s) << 1 << unchanged;
        QTest::newRow("line feed in a group") << group(u"B\n[A]"_s) << 1 << unchanged;
        QTest::newRow("carriage return in a group") << group(u"B\r"_s) << 1 << unchanged;
        QTest::newRow("closing bracket in a group") << group(u"B]x"_s) << 1 << unchanged;
        // A refusal does not spoil the object: the later write is saved, and the note is simply
        // not in the file.
        QTest::newRow("refused value, then a write to a later group") << ConfigSteps([](Config &c) {
            c.setGroup(u"A"_s);
            c.writeEntry(u"note"_s, u"line1\nline2"_s);
            c.setGroup(u"Z"_s);
            c.writeEntry(u"y"_s, 2);
        }) << 1 << QByteArray("[A]\na = 1\n[Z]\ny = 2\nz = keep\n");
        // The line starts with the key, so a bracket at the start of the value is not at the start
        // of the line.
        QTest::newRow("a value that looks like a header is held")
                << value(u"[not a group]"_s) << 0
                << QByteArray("[A]\na = 1\nnote = [not a group]\n[Z]\nz = keep\n");
        // Only the first equals sign splits the line "k[] = = [x] =", which leaves "= [x] =" as
        // the value.
        QTest::newRow("brackets and equals signs inside are held")
                << in("A", [](Config &c) { c.writeEntry(u"k[]"_s, u"= [x] ="_s); }) << 0
                << QByteArray("[A]\na = 1\nk[] = = [x] =\n[Z]\nz = keep\n");
        // Reading takes off one bracket at each end, so "[[B]" gives back "[B". The group is
        // written behind [Z] because the bracket has the next code after the letter Z.
        QTest::newRow("opening bracket in a group is held")
                << in("[B", [](Config &c) { c.writeEntry(u"k"_s, 1); }) << 0
                << QByteArray("[A]\na = 1\n[Z]\nz = keep\n[[B]\nk = 1\n");
    }

    void formatLimits()
    {
        // Whatever an application passes, the file stays whole: what the
        // format cannot hold is refused with a warning.
        QFETCH(ConfigSteps, steps);
        QFETCH(int, refusals);
        QFETCH(QByteArray, written);

        const QString name = rowName();
        const QByteArray content = "[A]\na = 1\n[Z]\nz = keep\n";
        writeFile(settingsFile(name), content);
        // Each call stands for one warning, and one that does not come fails the test. The count
        // is therefore exact in this direction.
        for (int i = 0; i < refusals; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"cannot hold"_s));
        {
            Config config(name);
            steps(config);
        }
        const QByteArray file = readFile(settingsFile(name));
        QCOMPARE(file, written.isEmpty() ? content : written);
        // Read to its end: every group readable.
        Config reader(name);
        // Checked before a group is selected, so valid means that the reader found no line to stop
        // at.
        QVERIFY(reader.isValid());
        reader.setGroup(u"Z"_s);
        QCOMPARE(reader.readEntry(u"z"_s), u"keep"_s);
    }

    void groupReadWithCarriageReturnIsWrittenBack()
    {
        // The file holds it already, as another program wrote it.
        const QString name = rowName();
        writeFile(settingsFile(name), "[Sty\rle]\nid = 2\n");
        {
            Config config(name);
            // A new group with a carriage return is refused, as formatLimits() shows. This one is
            // in the file already, so it can be selected, changed and written back under the same
            // name.
            config.setGroup(u"Sty\rle"_s);
            QVERIFY(config.isValid());
            config.writeEntry(u"id"_s, 3);
        }
        QCOMPARE(readFile(settingsFile(name)), QByteArray("[Sty\rle]\nid = 3\n"));
    }

    void readOnlyFolderSaysSo_data()
    {
        QTest::addColumn<bool>("lockFileThere");
        QTest::newRow("no lock file yet") << false;
        QTest::newRow("lock file from an earlier save") << true;
    }

    void readOnlyFolderSaysSo()
    {
        // The change is lost; the log names the file.
        QFETCH(bool, lockFileThere);
        // Permissions do not stop root, so as root the child has to run as the user nobody to meet
        // a folder it cannot write to.
        const bool root = ::geteuid() == 0;
        if (root && VxmTest::nobodyUid() == uid_t(-1))
            QSKIP("root writes into read-only folders, and there is no user nobody");
        QTemporaryDir base;
        const QString home = base.path() + "/home"_L1;
        const QString folder = home + "/Settings"_L1;
        const QString path = folder + "/ro.conf"_L1;
        writeFile(path, "[G]\nk = 1\n");
        if (lockFileThere)
            writeFile(path + ".lock"_L1, QByteArray());
        if (root) {
            // A QTemporaryDir admits only its owner. The child runs as another user and has to
            // pass through it to reach its home.
            QCOMPARE(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
            // The child has to own its folder and files, so that the mode set below is what stops
            // it. The lock file exists in one of the two rows only, hence the look before.
            for (const QString &owned : { home, folder, path, path + ".lock"_L1 })
                QVERIFY(!QFileInfo::exists(owned) || VxmTest::giveToNobody(owned));
        }
        // Done last, once the files are in place: 0500 allows entering and listing the folder, but
        // not making, renaming or removing files in it. The mode is put back after the child has
        // run, so that the temporary folder can be cleaned up.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
        const QByteArray warnings = setInAnotherProcess({ u"ro"_s, u"G"_s, u"k"_s, u"2"_s }, home,
                                                        root);
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        QCOMPARE(readFile(path), QByteArray("[G]\nk = 1\n"));
        // The two rows may fail at different steps, one when making the lock file, the other after
        // locking the one that exists. The check therefore asks for the common word and the path,
        // not for one exact message.
        QVERIFY2(warnings.contains("cannot ") && warnings.contains(QFile::encodeName(path)),
                 warnings.constData());
    }

    void heldLockFailsTheSave()
    {
        // A holder that does not let go: no write without the lock, the file
        // as it was, the holder named, and no current group, as for a
        // temporary file that cannot be made.
        const QString name = rowName();
        const QByteArray before = "[G]\nk = old\n";
        writeFile(settingsFile(name), before);
        const int fd = ::open(QFile::encodeName(settingsFile(name) + ".lock"_L1).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        // Shortens the wait from 60 s to 200 ms for each save; the value is read anew whenever a
        // lock is taken.
        qputenv("VXM_SAVE_LOCK_WAIT_MS", "200");
        // A failing comparison returns early. The guard still restores the normal wait and closes
        // the descriptor, which releases the lock.
        const auto release = qScopeGuard([fd] {
            qunsetenv("VXM_SAVE_LOCK_WAIT_MS");
            ::close(fd);
        });
        // A lock taken by this very process also keeps out the Config below, because the save
        // opens the lock file for itself and an flock() belongs to one open file description.
        QCOMPARE(::flock(fd, LOCK_EX), 0);
        // The holder is this test process, so its own number has to appear in the warning. The
        // path is escaped, as the dots in it would otherwise match anything.
        const QRegularExpression held(u"cannot save %1: process %2 holds its lock"_s.arg(
                QRegularExpression::escape(settingsFile(name)),
                QString::number(QCoreApplication::applicationPid())));
        // Once by write(), once more by the destructor: the change stays to be made.
        QTest::ignoreMessage(QtWarningMsg, held);
        QTest::ignoreMessage(QtWarningMsg, held);
        {
            Config config(name);
            config.setGroup(u"G"_s);
            config.writeEntry(u"k"_s, u"new"_s);
            config.write();
            // The change is still pending after this, which is why the destructor tries again and
            // the warning is expected twice.
            QVERIFY(!config.isValid());
            QCOMPARE(readFile(settingsFile(name)), before);
        }
        QCOMPARE(readFile(settingsFile(name)), before);
    }

    void leftoverLockFileIsTaken()
    {
        // A writer killed while saving leaves its lock file, but not its lock.
        const QString name = rowName();
        // The file exists but nobody holds an flock() on it. What counts is the lock and not the
        // file, so the save has to go through at once.
        writeFile(settingsFile(name) + ".lock"_L1, QByteArray());
        {
            Config config(name);
            config.setGroup(u"G"_s);
            config.writeEntry(u"k"_s, 1);
        }
        QCOMPARE(readFile(settingsFile(name)), QByteArray("[G]\nk = 1\n"));
        QCOMPARE(temporaryFilesBeside(name), QStringList());
    }

    void readErrorsKeepTheFile_data()
    {
        QTest::addColumn<QByteArray>("faults");
        QTest::addColumn<bool>("whenSaving"); // the faults start after a good read
        QTest::newRow("EIO half-way") << QByteArray("read:40000") << false;
        QTest::newRow("EIO at once") << QByteArray("read:0") << false;
        QTest::newRow("EACCES on opening") << QByteArray("open-read") << false;
        QTest::newRow("EIO half-way when saving") << QByteArray("read:40000") << true;
        QTest::newRow("EACCES when saving") << QByteArray("open-read") << true;
    }

    void readErrorsKeepTheFile()
    {
        QFETCH(QByteArray, faults);
        QFETCH(bool, whenSaving);

        const QString name = rowName();
        const QByteArray content = largeFile();
        writeFile(settingsFile(name), content);
        {
            // Filled at one of two moments, before the first read or just before the save. As it
            // is declared ahead of the Config, the faults also last through the save in the
            // destructor.
            std::optional<FaultInject::Scope> scope;
            if (!whenSaving)
                scope.emplace(settingsFile(name), faults);
            Config config(name);
            // A file not read whole reads as an unreadable one: defaults only.
            QCOMPARE(config.isValid(), whenSaving);
            // The third group of largeFile(); its first key, key10, is the one for key 0.
            config.setGroup(u"G12"_s);
            QCOMPARE(config.readEntry(u"key10"_s, u"default"_s),
                     whenSaving ? u"value of key 0 in group 2"_s : u"default"_s);
            config.writeEntry(u"key10"_s, u"changed"_s);
            config.setGroup(u"New"_s);
            if (whenSaving)
                scope.emplace(settingsFile(name), faults);
            config.write();
            // In both variants write() has to fail: what cannot be read whole cannot be merged,
            // and writing only what we know would throw the other entries away.
            QVERIFY(!config.isValid());
        }
        QCOMPARE(readFile(settingsFile(name)), content);
        QCOMPARE(temporaryFilesBeside(name), QStringList());
    }

    void failedSyncKeepsTheOldFile()
    {
        const QString name = rowName();
        const QByteArray before = "[G]\nk = old\n";
        writeFile(settingsFile(name), before);
        // Started before the faults and the Config, so that the box shown by the destructor finds
        // its closer running.
        MessageCloser closer(settingsFile(name) + ".lock"_L1);
        {
            FaultInject::Scope scope(VxmTest::settingsDir(), "fsync");
            Config config(name);
            config.setGroup(u"G"_s);
            config.writeEntry(u"k"_s, u"new"_s);
        }
        // The same box as for a short write: data that cannot be synced is treated as not written.
        QCOMPARE(closer.caption, u"Out of Space"_s);
        // Other saves of the file need not wait for the user.
        QVERIFY(!closer.lockHeld);
        QCOMPARE(readFile(settingsFile(name)), before);
        QCOMPARE(temporaryFilesBeside(name), QStringList());
    }

    void bothReadersAgree_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("value"); // of the key "id"; null: absent

        const QString absent;
        // UTF-8 only: a UTF-16 file is not a settings file.
        QTest::newRow("UTF-16LE with byte-order mark")
                << QByteArray("\xff\xfe[\0S\0t\0y\0l\0e\0]\0\n\0i\0d\0 \0=\0 \0"
                              "2\0\n\0",
                              32)
                << u"Style"_s << absent;
        // The size is given because the text is full of NUL bytes, where a plain literal would
        // end: 2 bytes of mark and 15 characters of 2 bytes make 32. The literal is split before
        // the 2 because \0 takes in octal digits that follow.
        QTest::newRow("UTF-16BE with byte-order mark")
                << QByteArray("\xfe\xff\0[\0S\0t\0y\0l\0e\0]\0\n\0i\0d\0 \0=\0 \0"
                              "2\0\n",
                              32)
                << u"Style"_s << absent;
        QTest::newRow("UTF-8 byte-order mark")
                << QByteArray("\xef\xbb\xbf[Style]\nid = 2\n") << u"Style"_s << u"2"_s;
        QTest::newRow("CR LF line ends")
                << QByteArray("[Style]\r\nid = 2\r\n") << u"Style"_s << u"2"_s;
        // A carriage return inside a line is part of it, as the writer keeps it.
        QTest::newRow("CR inside a header: not this group")
                << QByteArray("[Sty\rle]\nid = 2\n") << u"Style"_s << absent;
        // The same bytes as in the row above, now looked up under the name as it stands in the
        // file, with the carriage return inside.
        QTest::newRow("CR inside a header: that group")
                << QByteArray("[Sty\rle]\nid = 2\n") << u"Sty\rle"_s << u"2"_s;
        QTest::newRow("CR inside a value")
                << QByteArray("[Style]\nid = 2\r3\n") << u"Style"_s << u"2\r3"_s;
        // Without a line feed the whole file is one line. It starts with a bracket and, once the
        // last carriage return is stripped, does not end with one, so everything behind the first
        // bracket is the group's name and there is no entry.
        QTest::newRow("CR alone ends no line")
                << QByteArray("[Style]\rid = 2\r") << u"Style]\rid = 2"_s << absent;
        // The lone first byte of a two-byte character reads as the replacement character; the
        // entry is not dropped for it.
        QTest::newRow("incomplete UTF-8 at the end")
                << QByteArray("[Style]\nid = ab\xc3") << u"Style"_s << u"ab\ufffd"_s;
        // Split before the b, which is a hexadecimal digit and would otherwise belong to the
        // escape.
        QTest::newRow("byte that is not UTF-8") << QByteArray("[Style]\nid = a\xff"
                                                              "b\n")
                                                << u"Style"_s << u"a\ufffdb"_s;
        // The size of 17 keeps the part behind the NUL, 8 bytes of header line and 9 of entry.
        QTest::newRow("NUL inside a value")
                << QByteArray("[Style]\nid = a\0b\n", 17) << u"Style"_s << u"a\0b"_s;
    }

    void bothReadersAgree()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, group);
        QFETCH(QString, value);

        const QString name = rowName();
        writeFile(settingsFile(name), content);
        const QString fallback = u"default"_s;
        const QString expected = value.isNull() ? fallback : value;
        {
            // Closed again before the toolkit's Config opens the file, so the two readers do not
            // overlap.
            Qtopia::Config platform(name);
            platform.setGroup(group);
            QCOMPARE(platform.readEntry(u"id"_s, fallback), expected);
        }
        Config toolkit(name);
        toolkit.setGroup(group);
        QCOMPARE(toolkit.readEntry(u"id"_s, fallback), expected);
    }

    void concurrentSavesAndKills()
    {
        // Two processes save the same file in a loop while this one reads it;
        // then each is killed mid-loop, again and again. Every read must find
        // one save whole.
        QFile::remove(settingsFile(raceName()));
        // Both children have finished at least three saves before the loop below starts, so the
        // first read already finds a file.
        QProcess first;
        QProcess second;
        QVERIFY(startWriter(first, "first"));
        QVERIFY(startWriter(second, "second"));

        QSet<QByteArray> writersSeen;
        for (int i = 0; i < 300; ++i) {
            const QByteArray content = readFile(settingsFile(raceName()));
            const QByteArray token = wholeFileToken(content);
            QVERIFY2(!token.isEmpty(), content.left(200).constData());
            // Keeps the writer's name only: "first-12" becomes "first".
            writersSeen.insert(token.left(token.indexOf('-')));
            // Drops the progress lines, which nobody counts in this phase.
            first.readAll();
            second.readAll();
        }
        // One writer is enough here: the 300 reads are quick and may fall into a time in which the
        // other one is still waiting for its turn.
        QVERIFY(writersSeen.contains("first") || writersSeen.contains("second"));

        for (int round = 0; round < 12; ++round) {
            // Even rounds kill the second writer and odd rounds the first. The other one goes on
            // saving meanwhile.
            QProcess &victim = round % 2 ? first : second;
            // Between 1 and 24 ms, so that the kill lands at a different point of a save each
            // time, be it while waiting, writing or replacing the file.
            QTest::qSleep(QRandomGenerator::global()->bounded(1, 25));
            // This signal cannot be caught, so the victim has no chance to finish or tidy up; its
            // lock goes with its descriptors.
            victim.kill(); // SIGKILL
            QVERIFY(victim.waitForFinished(10000));
            const QByteArray content = readFile(settingsFile(raceName()));
            QVERIFY2(!wholeFileToken(content).isEmpty(), content.left(200).constData());
            // Returns true only after three new saves, which also shows that whatever the killed
            // process left behind does not block later writers.
            QVERIFY(startWriter(victim, round % 2 ? "first" : "second"));
        }
        // Both have to be gone before the last checks, so that the content read here and the
        // Config made below describe the same save.
        first.kill();
        second.kill();
        QVERIFY(first.waitForFinished(10000));
        QVERIFY(second.waitForFinished(10000));
        const QByteArray content = readFile(settingsFile(raceName()));
        QVERIFY(!wholeFileToken(content).isEmpty());

        // And the toolkit's own reader takes it in as one generation.
        Config config(raceName());
        QVERIFY(config.isValid());
        // The last of the 20 groups A to T, hence the one current after reading to the end.
        QCOMPARE(config.group(), u"T"_s);
        const QString token = QString::fromLatin1(wholeFileToken(content));
        config.setGroup(u"A"_s);
        // The first and the last entry of the file carry the same token, so the values come from
        // one generation.
        QCOMPARE(config.readEntry(u"key10"_s), token);
        config.setGroup(u"T"_s);
        QCOMPARE(config.readEntry(u"key59"_s), token);
    }
};

int main(int argc, char **argv)
{
    // The child modes return before the test environment and the application are made, so a child
    // works with the HOME it inherited and on the parent's files.
    if (argc > 2 && qstrcmp(argv[1], "--write-loop") == 0)
        return runWriter(argv[2]);
    // The count includes the program's name: with "--set" and the four texts it is 6.
    if (argc > 5 && qstrcmp(argv[1], "--set") == 0)
        return runSetter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                         QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
    if (argc > 3 && qstrcmp(argv[1], "--write-keys") == 0)
        return runKeyWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    VxmTest::Environment environment;
    // QApplication keeps a reference to this count for its whole life and lowers it when it takes
    // arguments for itself. Passing the same variable on gives the test runner what is left.
    static int testArgc = argc;
    QApplication app(testArgc, argv);
    VxmTest::Environment::setUpApplication();
    TestConfig test;
    return QTest::qExec(&test, testArgc, argv);
}

#include "tst_config.moc"
