/*
 * Runs the style in child processes that share one System V segment, and compares what each child
 * logged and loaded with what the test expects. The same program plays both parts: started with
 * --child it builds one style and prints its debug lines and one line per image slot; otherwise it
 * is the test, which starts children and parses that output into a Run of Slot records. A folder
 * links the two, because its key file determines the segment and lock key, and its home holds the
 * settings that name the theme. Between runs the test reads, plants or damages the segment
 * directly. Because message lists are compared exactly, both the wording and the order of the
 * style's debug lines matter here.
 */
#include "fixturetheme.h"
#include "ownkey.h"

#include <vxmstyle/styleimages.h>
#include <vxmstyle/vxstyle.h>

#include <vxmtest.h>

#include <QtCore/qcryptographichash.h>
#include <QtCore/qprocess.h>
#include <QtCore/qtemporarydir.h>

#include <cstdio>
#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

// The style in other processes: each test runs child processes (this program
// with --child) in a folder of its own, whose ftok file gives the segment a
// key no other test uses; the segment and its lock are removed afterwards.

namespace {

// One "slot" line of a child's output. The digest stands for the pixels, and shared tells whether
// they lay inside an attached segment.
struct Slot
{
    int width = 0;
    int height = 0;
    int format = 0;
    QByteArray digest;
    bool shared = false;

    // Leaves shared out, so an image read from the segment can equal one that a process keeps
    // privately.
    bool sameImage(const Slot &other) const
    {
        return width == other.width && height == other.height && format == other.format
                && digest == other.digest;
    }
};

// A default Run stands for a failed one: finished turns true only when the child's output was
// complete, so tests check it before they rely on the lists.
struct Run
{
    QStringList messages;
    QList<Slot> records;
    bool finished = false;
};

// Hashes width * 4 bytes of each row and skips any padding up to bytesPerLine, so a QImage and
// tightly packed segment pixels give the same digest. With height 0 no pixel is read, so pixels
// may then be null.
QByteArray digestOf(const uchar *pixels, int width, int height, qsizetype bytesPerLine)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < height; ++y)
        hash.addData(QByteArrayView(pixels + y * bytesPerLine, qsizetype(width) * 4));
    return hash.result().toHex();
}

// ---- the child ----

// With VXM_TEST_DIE_AT set, the child is killed right after that debug line,
// in the middle of whatever the style was doing.
void printMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && qstrcmp(context.category, "vxm.style") == 0) {
        std::printf("debug %s\n", message.toLocal8Bit().constData());
        // Output to a pipe is buffered and SIGKILL discards the buffer, so without this flush the
        // lines before the kill would be lost.
        std::fflush(stdout);
        static const QString dieAt = qEnvironmentVariable("VXM_TEST_DIE_AT");
        if (!dieAt.isEmpty() && message == dieAt)
            std::raise(SIGKILL);
    }
}

// The address ranges of the System V segments this process has attached.
QList<std::pair<quintptr, quintptr>> sharedRanges()
{
    QList<std::pair<quintptr, quintptr>> ranges;
    // Linux lists a process's mappings here, and a System V segment shows up under a name that
    // begins with /SYSV.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return ranges;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (!line.contains("/SYSV"))
            continue;
        // The address range is the text before the first space, in hex without a prefix:
        // "7f10-7f20 rw-s ..." gives the bounds 0x7f10 and 0x7f20, the second being exclusive.
        const QList<QByteArray> bounds = line.left(line.indexOf(' ')).split('-');
        if (bounds.size() == 2)
            ranges.append({ bounds[0].toULongLong(nullptr, 16), bounds[1].toULongLong(nullptr, 16) });
    }
    return ranges;
}

// The whole life of a child: build one style, then report each slot while that style still exists,
// since its images may point into the segment. A field added to the printed line must also be
// added in collect().
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Installed only around the style's construction, so that debug lines from the application's
    // start or from the reporting below do not enter the message list.
    qInstallMessageHandler(printMessage);
    const VxStyle style;
    qInstallMessageHandler(nullptr);
    // Read after the style is built, because the segment appears among the mappings only once it
    // has been attached.
    const auto ranges = sharedRanges();
    for (int slot = 0; slot < StyleImages::SlotCount; ++slot) {
        const QImage &image = style.images()->image(slot);
        // A null image has no bits, so its address is 0, which lies in no range, and it is
        // reported as not shared.
        const auto address = reinterpret_cast<quintptr>(image.constBits());
        bool shared = false;
        for (const auto &range : ranges)
            shared = shared || (address >= range.first && address < range.second);
        std::printf("slot %d %d %d %d %s %d\n", slot, image.width(), image.height(),
                    int(image.format()),
                    digestOf(image.constBits(), image.width(), image.height(), image.bytesPerLine())
                            .constData(),
                    shared ? 1 : 0);
    }
    // The closing mark lets the parent tell complete output from output that was cut short.
    std::printf("end\n");
    return 0;
}

// ---- the parent ----

class Segment
{
public:
    explicit Segment(key_t key)
    {
        // Size 0 and no flags look up an existing segment and never create one.
        m_id = shmget(key, 0, 0);
        if (m_id < 0)
            return;
        // Taken before the attach below, so the status does not include this object's own attach.
        shmctl(m_id, IPC_STAT, &m_status);
        void *address = shmat(m_id, nullptr, 0);
        // shmat() reports failure as address -1, not null; m_data then stays null and isValid() is
        // false.
        if (address != reinterpret_cast<void *>(-1))
            m_data = static_cast<uchar *>(address);
    }
    ~Segment()
    {
        if (m_data)
            shmdt(m_data);
    }
    bool isValid() const { return m_data; }
    size_t size() const { return m_status.shm_segsz; }
    // The mask drops status bits, such as the removal mark, that the kernel keeps in the same
    // field.
    int mode() const { return m_status.shm_perm.mode & 0777; }
    uchar *data() const { return m_data; }
    // Copies the bytes, so the offset need not be aligned. Nothing is checked: the segment must be
    // valid and offset + 4 must not pass its end.
    qint32 integerAt(size_t offset) const
    {
        qint32 value;
        std::memcpy(&value, m_data + offset, 4);
        return value;
    }
    void setIntegerAt(size_t offset, qint32 value) { std::memcpy(m_data + offset, &value, 4); }

private:
    int m_id = -1;
    shmid_ds m_status = {};
    uchar *m_data = nullptr;
};

// Another user, for segments and locks that are not ours.
uid_t otherUser()
{
    const passwd *nobody = getpwnam("nobody");
    // 65534 is the customary uid of nobody on Linux, used when the user database has no such
    // entry.
    return nobody ? nobody->pw_uid : 65534;
}

// Makes the segment holding bytes, or else the lock, under key as creator (in
// a forked child that takes that uid), then gives it owner and mode. The id,
// or -1.
int makeAs(key_t key, uid_t creator, uid_t owner, int mode, const QByteArray *bytes)
{
    // Root that gives up its uid with setuid() cannot take it back, so only a forked child does so
    // and the test process keeps its rights for the IPC_SET calls below.
    const pid_t child = fork();
    if (child == 0) {
        // Skipped when the creator is the current user, so rows without a foreign user work
        // without root.
        if (creator != geteuid() && setuid(creator) != 0)
            _exit(1);
        // The semaphore is created but never operated on, which leaves its sem_otime at 0;
        // foreignSegmentOrLock() relies on that. IPC_EXCL makes an existing one a failure.
        if (!bytes)
            _exit(semget(key, 1, IPC_CREAT | IPC_EXCL | 0600) < 0 ? 1 : 0);
        const int id = shmget(key, size_t(bytes->size()), IPC_CREAT | IPC_EXCL | 0600);
        void *address = id < 0 ? reinterpret_cast<void *>(-1) : shmat(id, nullptr, 0);
        if (address == reinterpret_cast<void *>(-1))
            _exit(1);
        std::memcpy(address, bytes->constData(), size_t(bytes->size()));
        shmdt(address);
        // _exit() skips the exit handlers and the flush of stdio buffers copied from the parent,
        // which would otherwise run or be printed twice.
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0) {
        return -1;
    }
    if (bytes) {
        const int id = shmget(key, 0, 0);
        shmid_ds ds;
        // The current status is read first because IPC_SET writes uid, gid and mode together; this
        // way the gid keeps its value.
        if (id < 0 || shmctl(id, IPC_STAT, &ds) < 0)
            return -1;
        // IPC_SET changes the owner but not the creator, so the two can differ: a segment made by
        // another user can belong to us and the reverse.
        ds.shm_perm.uid = owner;
        ds.shm_perm.mode = mode;
        return shmctl(id, IPC_SET, &ds) < 0 ? -1 : id;
    }
    const int id = semget(key, 0, 0);
    semid_ds ds;
    if (id < 0 || semctl(id, 0, IPC_STAT, &ds) < 0)
        return -1;
    ds.sem_perm.uid = owner;
    ds.sem_perm.mode = mode;
    return semctl(id, 0, IPC_SET, &ds) < 0 ? -1 : id;
}

// What a child logs when the key has no segment yet. The process that creates the images also
// attaches as a client afterwards, hence both "Have it" lines.
const QStringList createdMessages = {
    QStringLiteral("[client] Cannot find main shared memory."),
    QStringLiteral("Creating Images..."),
    QStringLiteral("[server] Have it..."),
    QStringLiteral("[client] Have it..."),
    QStringLiteral("Loading Shared Images..."),
};
// What a child logs when it finds a usable segment. The absence of "Creating Images..." shows that
// it decoded nothing.
const QStringList attachedMessages = {
    QStringLiteral("[client] Have it..."),
    QStringLiteral("Loading Shared Images..."),
};

} // namespace

// Each test function, and each data row, gets a fresh folder and key from init() and loses its
// segment in cleanup(), so no test sees what another left.
class TestSharedImages : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_pictures;
    // Stays empty. A child pointed here can get its images only from the segment.
    QTemporaryDir m_noPictures;
    std::unique_ptr<QTemporaryDir> m_run;
    // -1, the failure value of ftok(), means that there is nothing to remove.
    key_t m_key = -1;
    // Expected slots by theme, kept so that each theme is decoded once and not for each test.
    QHash<int, QList<Slot>> m_references;

    // A folder with its own key file and a HOME whose settings name the theme.
    static bool prepareFolder(const QString &folder, int theme)
    {
        QFile key(folder + u'/' + QLatin1String(OwnKey::fileName));
        // An existing key file is left alone, so preparing the same folder again for another theme
        // keeps its key.
        if (!key.exists() && !key.open(QIODevice::WriteOnly))
            return false;
        key.close();
        QDir().mkpath(folder + QLatin1String("/home/Settings"));
        QFile settings(folder + QLatin1String("/home/Settings/vxm.conf"));
        // Truncated, so the settings always name just the last theme asked for.
        if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        settings.write("[Style]\nid = " + QByteArray::number(theme) + '\n');
        return true;
    }

    // A folder prepared for the theme whose key no segment or lock uses yet:
    // ftok() keys keep only 16 bits of the key file's inode, so a new folder
    // may meet the key of another test's segment or of one left behind.
    static std::unique_ptr<QTemporaryDir> freeFolder(int theme)
    {
        // Taken folders stay until a free one is found, so that their inodes
        // are not handed out again.
        std::vector<std::unique_ptr<QTemporaryDir>> taken;
        for (int attempt = 0; attempt < 100; ++attempt) {
            auto folder = std::make_unique<QTemporaryDir>();
            if (!folder->isValid() || !prepareFolder(folder->path(), theme))
                return nullptr;
            const key_t key = OwnKey::keyIn(folder->path());
            // Both lookups only search. The folder is free when neither a segment nor a lock
            // answers to its key.
            if (key != -1 && shmget(key, 0, 0) < 0 && semget(key, 0, 0) < 0)
                return folder;
            taken.push_back(std::move(folder));
        }
        return nullptr;
    }

    // Returns without waiting for the child, which lets eightAtOnce() run several side by side.
    // The caller owns the process and must keep it until its output has been collected.
    static std::unique_ptr<QProcess> start(const QString &folder, const QString &qpeDir,
                                           const QString &dieAt = QString())
    {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder + QLatin1String("/home"));
        environment.insert(QStringLiteral("QPEDIR"), qpeDir);
        // Set only in this child's environment, so children started later are not killed.
        if (!dieAt.isEmpty())
            environment.insert(QStringLiteral("VXM_TEST_DIE_AT"), dieAt);
        child->setProcessEnvironment(environment);
        child->setWorkingDirectory(folder);
        // Standard output alone is parsed; errors go straight to the test's own error output and
        // cannot mix with the records.
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QCoreApplication::applicationFilePath(), { QStringLiteral("--child") });
        return child;
    }

    // Waits up to 60 seconds for the child and parses its output. A timeout, a non-zero exit code
    // or a malformed slot line gives a Run whose finished is false.
    static Run collect(QProcess &child)
    {
        Run run;
        if (!child.waitForFinished(60000) || child.exitCode() != 0)
            return run;
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith("debug ")) {
                run.messages << QString::fromLocal8Bit(line.mid(6));
            } else if (line.startsWith("slot ")) {
                const QList<QByteArray> f = line.split(' ');
                // Seven fields: the word slot, the slot number, width, height, format, digest and
                // the shared flag. The number is not read, so a record's place in the list is its
                // slot and the child must print slots in order.
                if (f.size() != 7)
                    return run;
                run.records.append({ f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5], f[6] == "1" });
            } else if (line == "end") {
                run.finished = run.records.size() == StyleImages::SlotCount;
            }
        }
        return run;
    }

    // Prepares the test's folder again for each run, so successive calls share one key and may
    // differ in theme. It waits for the child to end before it returns.
    Run runChild(int theme, const QString &qpeDir)
    {
        if (!prepareFolder(m_run->path(), theme))
            return Run();
        const auto child = start(m_run->path(), qpeDir);
        return collect(*child);
    }

    // What a style decodes from the pictures, in a folder and key of its own.
    QList<Slot> reference(int theme)
    {
        if (!m_references.contains(theme)) {
            const auto folder = freeFolder(theme);
            // An empty list stands for failure. sameImages() refuses it, so a missing reference
            // cannot pass as a match.
            if (!folder)
                return {};
            const auto child = start(folder->path(), m_pictures.path());
            const Run run = collect(*child);
            // Removed as soon as the child has ended; cleanup() knows only the key of the running
            // test.
            OwnKey::removeSegment(OwnKey::keyIn(folder->path()));
            // Only a run that really decoded the pictures is kept. After any other run the next
            // call tries again.
            if (run.finished && run.messages == createdMessages)
                m_references.insert(theme, run.records);
        }
        return m_references.value(theme);
    }

    // Requires the full number of slots on both sides, so two empty lists from failed runs do not
    // count as equal.
    static bool sameImages(const QList<Slot> &a, const QList<Slot> &b)
    {
        if (a.size() != StyleImages::SlotCount || b.size() != StyleImages::SlotCount)
            return false;
        for (int i = 0; i < a.size(); ++i) {
            if (!a[i].sameImage(b[i]))
                return false;
        }
        return true;
    }

    // Null images have no pixels to share and are passed over. An empty run also gives true, so
    // finished has to be checked first.
    static bool allShared(const Run &run)
    {
        for (const Slot &slot : run.records) {
            if (slot.width > 0 && !slot.shared)
                return false;
        }
        return true;
    }

    static bool noneShared(const Run &run)
    {
        for (const Slot &slot : run.records) {
            if (slot.shared)
                return false;
        }
        return true;
    }

    // Mirrors the segment's layout: a 4-byte theme id, then for each slot 12 bytes of width,
    // height and alpha flag followed by width * height * 4 bytes of pixels. If slot 0 is 10 by 5,
    // slot 1 starts at 4 + 12 + 200 = 216. With slot equal to SlotCount the result is the size of
    // the whole segment.
    static size_t recordOffset(const QList<Slot> &records, int slot)
    {
        size_t offset = 4;
        for (int i = 0; i < slot; ++i)
            offset += 12 + size_t(records[i].width) * records[i].height * 4;
        return offset;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Fixture::write(m_pictures.path()));
        // Decoding theme 0 once up front shows that the fixture works. If this fails, QtTest skips
        // the tests, which would otherwise all fail for the same cause.
        QVERIFY(!reference(0).isEmpty());
    }

    void init()
    {
        m_run = freeFolder(0);
        QVERIFY(m_run);
        m_key = OwnKey::keyIn(m_run->path());
        QVERIFY(m_key != -1);
    }

    void cleanup()
    {
        // The segment goes before the folder. Once the folder is deleted its inode may be reused,
        // and a new folder could then meet the same key.
        if (m_key != -1)
            OwnKey::removeSegment(m_key);
        m_key = -1;
        m_run.reset();
    }

    void firstCreatesSecondAttaches()
    {
        const Run first = runChild(0, m_pictures.path());
        QVERIFY(first.finished);
        QCOMPARE(first.messages, createdMessages);
        QVERIFY(sameImages(first.records, reference(0)));
        QVERIFY(allShared(first));

        // The segment: header, records in slot order, 0600, exactly the records' size.
        {
            const Segment segment(m_key);
            QVERIFY(segment.isValid());
            QCOMPARE(segment.mode(), 0600);
            QCOMPARE(segment.size(), recordOffset(first.records, StyleImages::SlotCount));
            QCOMPARE(segment.integerAt(0), 0);
            const Slot &arrows = first.records.at(StyleImages::ScrollArrows);
            // The first record starts right after the 4-byte header: width at 4, height at 8, the
            // flag at 12 and pixels from 16.
            QCOMPARE(segment.integerAt(4), arrows.width);
            QCOMPARE(segment.integerAt(8), arrows.height);
            QCOMPARE(segment.data()[12], uchar(0));
            // Rows in the segment are packed without padding, so the line length is width * 4.
            QCOMPARE(digestOf(segment.data() + 16, arrows.width, arrows.height, arrows.width * 4),
                     arrows.digest);
            const size_t radio = recordOffset(first.records, StyleImages::RadioButton);
            QCOMPARE(segment.data()[radio + 8], uchar(1)); // the picture with alpha
        }

        // No picture to read: everything comes from the segment.
        const Run second = runChild(0, m_noPictures.path());
        QVERIFY(second.finished);
        QCOMPARE(second.messages, attachedMessages);
        QVERIFY(sameImages(second.records, first.records));
        QVERIFY(allShared(second));
    }

    void themeChangedFromTwoToZero()
    {
        // Leaves a complete segment for theme 2 under the key that the next child will use.
        QVERIFY(runChild(2, m_pictures.path()).finished);
        const Run zero = runChild(0, m_pictures.path());
        QVERIFY(zero.finished);
        const QStringList expected = {
            QStringLiteral("[client] Have it..."),
            QStringLiteral("[client] Found style id 2, need 0, recreate images..."),
            QStringLiteral("Creating Images..."),
            QStringLiteral("[server] Have it..."),
            QStringLiteral("[client] Have it..."),
            QStringLiteral("Loading Shared Images..."),
        };
        QCOMPARE(zero.messages, expected);
        QVERIFY(sameImages(zero.records, reference(0)));
        QVERIFY(allShared(zero));
        const Segment segment(m_key);
        QVERIFY(segment.isValid());
        QCOMPARE(segment.integerAt(0), 0);
    }

    // A segment written by hand with the record layout is read as it stands:
    // sizes, null records, the alpha flag and pixels in place.
    void recordsReadInPlace()
    {
        QList<QByteArray> pixels;
        size_t size = 4;
        for (int slot = 0; slot < StyleImages::SlotCount; ++slot) {
            // Widths run 0, 1, 2, 3 and repeat, so every fourth slot is a null record that takes
            // only its 12 bytes.
            const int width = slot % 4;
            QByteArray bytes(width * 3 * 4, Qt::Uninitialized);
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char(slot * 7 + i);
            pixels << bytes;
            size += 12 + bytes.size();
        }
        const int id = shmget(m_key, size, IPC_CREAT | IPC_EXCL | 0600);
        QVERIFY(id >= 0);
        {
            Segment segment(m_key);
            QVERIFY(segment.isValid());
            // The same id as the child's theme below; any other would make it recreate the images.
            // The scope then ends and detaches before the child starts.
            segment.setIntegerAt(0, 1);
            size_t offset = 4;
            for (int slot = 0; slot < StyleImages::SlotCount; ++slot) {
                const int width = slot % 4;
                segment.setIntegerAt(offset, width);
                segment.setIntegerAt(offset + 4, width ? 3 : 0);
                // Odd slots carry the alpha flag and must come back as ARGB32, even ones as RGB32.
                segment.data()[offset + 8] = slot % 2;
                std::memcpy(segment.data() + offset + 12, pixels[slot].constData(),
                            size_t(pixels[slot].size()));
                offset += 12 + pixels[slot].size();
            }
        }

        const Run run = runChild(1, m_noPictures.path());
        QVERIFY(run.finished);
        QCOMPARE(run.messages, attachedMessages);
        for (int slot = 0; slot < StyleImages::SlotCount; ++slot) {
            const Slot &read = run.records.at(slot);
            const int width = slot % 4;
            QCOMPARE(read.width, width);
            QCOMPARE(read.height, width ? 3 : 0);
            if (!width) {
                QCOMPARE(read.format, int(QImage::Format_Invalid));
                continue;
            }
            QCOMPARE(read.format, int(slot % 2 ? QImage::Format_ARGB32 : QImage::Format_RGB32));
            QCOMPARE(read.digest, digestOf(reinterpret_cast<const uchar *>(pixels[slot].constData()),
                                           width, 3, width * 4));
            QVERIFY(read.shared);
        }
    }

    void tooSmallSegmentKeepsPrivateImages()
    {
        // A new segment is filled with zeros, so its header reads as theme 0 and passes the theme
        // check; the failure comes from the records.
        QVERIFY(shmget(m_key, 64, IPC_CREAT | IPC_EXCL | 0600) >= 0);
        QVERIFY(Segment(m_key).isValid()); // attached once, as by its writer
        const Run run = runChild(0, m_pictures.path());
        QVERIFY(run.finished);
        // Five null records fit in the 60 bytes after the header; the sixth does not.
        const QStringList expected = {
            QStringLiteral("[client] Have it..."),
            QStringLiteral("[client] Image 5 does not fit in main ram memory, using private images."),
            QStringLiteral("Creating Images..."),
            QStringLiteral("[server] Cannot allocate main ram shared memory."),
        };
        QCOMPARE(run.messages, expected);
        QVERIFY(sameImages(run.records, reference(0)));
        QVERIFY(noneShared(run));
        // The child left the small segment in place and did not replace it with a larger one.
        const Segment segment(m_key);
        QCOMPARE(segment.size(), size_t(64));
    }

    // A segment its creator never attached holds only zeros, which would
    // read as theme 0: it is filled, not built over.
    void unfilledSegmentIsFilled()
    {
        const QList<Slot> expected = reference(0);
        QVERIFY(!expected.isEmpty());
        const size_t size = recordOffset(expected, StyleImages::SlotCount);
        // Made in the right size but never attached, which is what sets it apart from a written
        // segment whose header is 0.
        QVERIFY(shmget(m_key, size, IPC_CREAT | IPC_EXCL | 0600) >= 0);

        const Run run = runChild(0, m_pictures.path());
        QVERIFY(run.finished);
        QStringList messages = createdMessages;
        messages[0] = QStringLiteral("[client] Main ram memory was never filled, recreate "
                                     "images...");
        QCOMPARE(run.messages, messages);
        QVERIFY(sameImages(run.records, expected));
        QVERIFY(allShared(run));
        QCOMPARE(Segment(m_key).size(), size);
    }

    // A damaged segment under the right theme id is never built over; the
    // process decodes its pictures and writes the segment anew.
    void damagedSegmentIsRewritten_data()
    {
        QTest::addColumn<int>("slot");  // record to damage; -1 the header
        QTest::addColumn<int>("field"); // byte offset in the record
        QTest::addColumn<qint32>("value");
        QTest::addColumn<QString>("message");

        // The width alone is far too large: 0x7fffffff * 4 is 8589934588 bytes, more than 32 bits
        // can hold.
        QTest::newRow("width past the end") << int(StyleImages::Button) << 0 << qint32(0x7fffffff)
                                            << QStringLiteral("[client] Image 7 does not fit in "
                                                              "main ram memory, using private images.");
        QTest::newRow("negative height") << int(StyleImages::ScrollThumbHorizontal) << 4
                                         << qint32(-5)
                                         << QStringLiteral("[client] Image 3 does not fit in "
                                                           "main ram memory, using private images.");
        // Only the low byte is stored, so the flag becomes 7, which is neither 0 nor 1.
        QTest::newRow("no alpha flag") << int(StyleImages::CheckBox) << 8 << qint32(0x07070707)
                                       << QStringLiteral("[client] Image 9 does not fit in "
                                                         "main ram memory, using private images.");
        // The header value that a process killed while filling leaves behind, as holderDies()
        // shows.
        QTest::newRow("left half-filled") << -1 << 0 << qint32(-1)
                                          << QStringLiteral("[client] Found style id -1, need 0, "
                                                            "recreate images...");
    }

    void damagedSegmentIsRewritten()
    {
        QFETCH(int, slot);
        QFETCH(int, field);
        QFETCH(qint32, value);
        QFETCH(QString, message);

        // Builds a genuine segment first, so that the one field changed below is its only damage.
        const Run first = runChild(0, m_pictures.path());
        QVERIFY(first.finished);
        {
            Segment segment(m_key);
            QVERIFY(segment.isValid());
            const size_t offset = slot < 0 ? 0 : recordOffset(first.records, slot) + field;
            // The flag is a single byte; a 4-byte write would also change the three bytes between
            // it and the pixels.
            if (field == 8)
                segment.data()[offset] = uchar(value);
            else
                segment.setIntegerAt(offset, value);
        }

        const Run repaired = runChild(0, m_pictures.path());
        QVERIFY(repaired.finished);
        const QStringList expected = {
            QStringLiteral("[client] Have it..."), message,
            QStringLiteral("Creating Images..."), QStringLiteral("[server] Have it..."),
            QStringLiteral("[client] Have it..."), QStringLiteral("Loading Shared Images..."),
        };
        QCOMPARE(repaired.messages, expected);
        QVERIFY(sameImages(repaired.records, first.records));
        QVERIFY(allShared(repaired));

        // A third process without pictures shows that the repair reached the segment and not just
        // the images of the process that made it.
        const Run next = runChild(0, m_noPictures.path());
        QCOMPARE(next.messages, attachedMessages);
        QVERIFY(sameImages(next.records, first.records));
    }

    // A process that cannot get the lock in time touches no segment and
    // keeps its own images.
    void lockHeldElsewhere()
    {
        const int lock = semget(m_key, 1, IPC_CREAT | 0600);
        QVERIFY(lock >= 0);
        sembuf take = {};
        // The lock is free at 0 and held at 1, so taking it adds one and releasing it subtracts
        // one.
        take.sem_op = 1;
        // The kernel takes the operation back if this process dies, so the lock cannot stay held
        // after a crash.
        take.sem_flg = SEM_UNDO;
        QCOMPARE(semop(lock, &take, 1), 0);
        const Run run = runChild(0, m_pictures.path());
        // Released before the first check on the run, because a failing QVERIFY returns at once
        // and would leave the lock held.
        sembuf release = {};
        release.sem_op = -1;
        release.sem_flg = SEM_UNDO;
        semop(lock, &release, 1);

        QVERIFY(run.finished);
        const QStringList expected = {
            QStringLiteral("[client] Shared memory stays locked by another process."),
            QStringLiteral("Creating Images..."),
        };
        QCOMPARE(run.messages, expected);
        QVERIFY(sameImages(run.records, reference(0)));
        QVERIFY(noneShared(run));
        // The child made no segment either, so the key is still without one.
        QVERIFY(shmget(m_key, 0, 0) < 0);
    }

    // The key is easy to predict: a segment or lock that another user made,
    // owns or may write is neither used nor removed, and the images are
    // built privately. A segment of our own that only we may write is used.
    void foreignSegmentOrLock_data()
    {
        QTest::addColumn<bool>("lock"); // the lock, else the segment
        QTest::addColumn<bool>("otherCreator");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("why"); // empty: used

        const uint self = geteuid();
        const uint other = otherUser();
        // The first arg() fills in the owner and the second the creator, in the order in which the
        // rows below pass them.
        const QString notOurs = QStringLiteral(
                " belongs to user %1, made by user %2, using private images.");
        const QString writable = QStringLiteral(
                " is writable by others (mode %1), using private images.");
        for (const bool lock : { false, true }) {
            const char *part = lock ? "lock" : "segment";
            QTest::addRow("%s: other owner, 0666", part)
                    << lock << true << true << 0666 << notOurs.arg(other).arg(other);
            QTest::addRow("%s: other creator", part)
                    << lock << true << false << 0600 << notOurs.arg(self).arg(other);
            QTest::addRow("%s: other owner, our creation", part)
                    << lock << false << true << 0600 << notOurs.arg(other).arg(self);
            QTest::addRow("%s: own, group-writable", part)
                    << lock << false << false << 0620 << writable.arg(QStringLiteral("620"));
            QTest::addRow("%s: own, others may write", part)
                    << lock << false << false << 0602 << writable.arg(QStringLiteral("602"));
            // An empty reason marks the rows in which the child is expected to use the segment or
            // lock.
            QTest::addRow("%s: own and private", part)
                    << lock << false << false << 0600 << QString();
        }
    }

    void foreignSegmentOrLock()
    {
        QFETCH(bool, lock);
        QFETCH(bool, otherCreator);
        QFETCH(bool, otherOwner);
        QFETCH(int, mode);
        QFETCH(QString, why);

        // Both setuid() to another user and handing over ownership need root. The rows about mode
        // alone run for any user.
        if ((otherCreator || otherOwner) && geteuid() != 0)
            QSKIP("Making a segment of another user needs root.");
        const uid_t self = geteuid();
        const uid_t creator = otherCreator ? otherUser() : self;
        const uid_t owner = otherOwner ? otherUser() : self;
        const QList<Slot> expected = reference(0);
        QVERIFY(!expected.isEmpty());
        QVERIFY(prepareFolder(m_run->path(), 0));

        // Planted records that pass every check: one-pixel pictures under
        // theme 0, in a segment large enough for the real set.
        QByteArray planted(qsizetype(recordOffset(expected, StyleImages::SlotCount)), '\0');
        for (int slot = 0; slot < StyleImages::SlotCount; ++slot) {
            // Width 1, height 1, a flag of 0 with its three spare bytes, and one pixel: 16 bytes,
            // so slot 2 starts at 4 + 2 * 16 = 36. The pixel differs from slot to slot.
            const qint32 record[4] = { 1, 1, 0, qint32(0xff102030 + slot) };
            std::memcpy(planted.data() + 4 + slot * 16, record, sizeof record);
        }
        const int id = makeAs(m_key, creator, owner, mode, lock ? nullptr : &planted);
        QVERIFY(id >= 0);
        shmid_ds segmentBefore = {};
        if (!lock) {
            // Read once here: from now on nobody else may attach it.
            const Segment segment(m_key);
            QVERIFY(segment.isValid());
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(segment.data()), planted.size()),
                     planted);
        }
        // Taken after the scope above has detached, since detaching also updates the segment's
        // status; from here a changed status means that someone else attached it.
        if (!lock)
            QCOMPARE(shmctl(id, IPC_STAT, &segmentBefore), 0);

        const Run run = runChild(0, m_pictures.path());
        QVERIFY(run.finished);

        if (why.isEmpty()) {
            QVERIFY(allShared(run));
            if (lock) {
                QCOMPARE(run.messages, createdMessages);
                QVERIFY(sameImages(run.records, expected));
            } else {
                QCOMPARE(run.messages, attachedMessages);
                // One-pixel images show that the child took the planted records and did not decode
                // the pictures.
                for (const Slot &slot : run.records)
                    QCOMPARE(slot.width, 1);
            }
            return;
        }

        QStringList messages;
        // A refused lock ends the matter before the segment is looked at, so it gives one message.
        // A refused segment is reported twice, once on reading and once when the new images were
        // to be stored.
        if (lock) {
            messages << QStringLiteral("[client] Shared memory lock") + why
                     << QStringLiteral("Creating Images...");
        } else {
            messages << QStringLiteral("[client] Main ram memory") + why
                     << QStringLiteral("Creating Images...")
                     << QStringLiteral("[server] Main ram memory") + why;
        }
        QCOMPARE(run.messages, messages);
        QVERIFY(sameImages(run.records, expected));
        QVERIFY(noneShared(run));

        if (lock) {
            // Still there, never operated on, and no segment was made under it.
            QCOMPARE(semget(m_key, 0, 0), id);
            semid_ds after;
            QCOMPARE(semctl(id, 0, IPC_STAT, &after), 0);
            // A semaphore that was never operated on has an operation time of 0, so the child did
            // not even try to take the lock.
            QCOMPARE(after.sem_otime, time_t(0));
            QVERIFY(shmget(m_key, 0, 0) < 0);
            return;
        }
        // Still there, not marked for removal, never attached since, unchanged.
        QCOMPARE(shmget(m_key, 0, 0), id);
        shmid_ds after;
        QCOMPARE(shmctl(id, IPC_STAT, &after), 0);
        QCOMPARE(after.shm_perm.mode & SHM_DEST, 0);
        QCOMPARE(after.shm_lpid, segmentBefore.shm_lpid);
        QCOMPARE(after.shm_atime, segmentBefore.shm_atime);
        // Attached only after the status checks, because this attach itself changes the time and
        // process compared above.
        const Segment segment(m_key);
        QVERIFY(segment.isValid());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(segment.data()), planted.size()),
                 planted);
    }

    // A process killed while it holds the lock, before or while it fills the
    // segment, keeps no one waiting and leaves nothing that is trusted.
    void holderDies_data()
    {
        QTest::addColumn<QString>("dieAt");
        QTest::addColumn<QStringList>("next");

        // Killed before any segment exists, so the next process goes through an ordinary first
        // creation.
        QTest::newRow("while decoding") << QStringLiteral("Creating Images...") << createdMessages;
        // Killed once the segment exists but is not complete. Its header still reads -1, which
        // matches no theme, so the next process recreates the images.
        QTest::newRow("while filling")
                << QStringLiteral("[server] Have it...")
                << QStringList{ QStringLiteral("[client] Have it..."),
                                QStringLiteral("[client] Found style id -1, need 0, recreate "
                                               "images..."),
                                QStringLiteral("Creating Images..."),
                                QStringLiteral("[server] Have it..."),
                                QStringLiteral("[client] Have it..."),
                                QStringLiteral("Loading Shared Images...") };
    }

    void holderDies()
    {
        QFETCH(QString, dieAt);
        QFETCH(QStringList, next);

        const auto dying = start(m_run->path(), m_pictures.path(), dieAt);
        QVERIFY(dying->waitForFinished(60000));
        // Shows that the child was killed at the chosen line; one that never logged it would have
        // ended normally.
        QCOMPARE(dying->exitStatus(), QProcess::CrashExit);

        const Run run = runChild(0, m_pictures.path());
        QVERIFY(run.finished);
        QCOMPARE(run.messages, next);
        QVERIFY(sameImages(run.records, reference(0)));
        QVERIFY(allShared(run));
    }

    // Started together with no segment: one process decodes, none builds
    // images over records still being written, all end with the same set.
    void eightAtOnce()
    {
        QVERIFY(prepareFolder(m_run->path(), 1));
        std::vector<std::unique_ptr<QProcess>> children;
        // All eight are started before any is waited for, so they compete for the same lock and
        // key.
        for (int i = 0; i < 8; ++i)
            children.push_back(start(m_run->path(), m_pictures.path()));
        // Decoded in another folder under another key, so it does not disturb the children that
        // are still running.
        const QList<Slot> expected = reference(1);
        QVERIFY(!expected.isEmpty());
        int creators = 0;
        for (const auto &child : children) {
            const Run run = collect(*child);
            QVERIFY(run.finished);
            // Only the creations are counted. The rest of each list depends on when that child got
            // the lock, so it is not compared.
            creators += run.messages.count(QStringLiteral("Creating Images..."));
            QVERIFY(sameImages(run.records, expected));
            QVERIFY(allShared(run));
        }
        QCOMPARE(creators, 1);
    }
};

int main(int argc, char **argv)
{
    // Decided before the test environment is set up, so the child runs with just the HOME, QPEDIR
    // and working folder that start() gave it.
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    VxmTest::Environment environment;
    // QApplication keeps a reference to the argument count, so the variable has to outlive it.
    static int vxmArgc = argc;
    QApplication app(vxmArgc, argv);
    VxmTest::Environment::setUpApplication();
    TestSharedImages test;
    return QTest::qExec(&test, vxmArgc, argv);
}

#include "tst_sharedimages.moc"
