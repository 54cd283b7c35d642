// The fault-injection helper itself: each fault reaches Qt's file classes, only
// on the named files, and child processes inherit it.
#include <faultinject.h>

#include <QLockFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// init() writes a new file of 1000 bytes before each test, which then sets its faults, and
// cleanup() lifts them again.
class tst_FaultInject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Runs after a failed test too. A fault left behind could hit the file that the next init()
    // writes.
    void cleanup() { FaultInject::clear(); }

    void readFailsAfterLimit();
    void openForReadingRefused();
    void writeFailsAfterLimit();
    void syncFails();
    void locksFail();
    void otherFilesUntouched();
    void childInherits();

private:
    QByteArray readAll(const QString &path, bool *ok);
    QTemporaryDir m_dir;
    QString m_file;
};

void tst_FaultInject::init()
{
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath("data");
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(QByteArray(1000, 'x')), 1000);
}

QByteArray tst_FaultInject::readAll(const QString &path, bool *ok)
{
    // Opened unbuffered, so that QFile does not read ahead in larger blocks than the 64 bytes
    // asked for.
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QByteArray data;
    if (!*ok)
        return data;
    char buffer[64];
    for (;;) {
        // Negative means an error, 0 the end of the file. Bytes read before an error are kept, so
        // a caller can check both the failure and the amount.
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n < 0) {
            *ok = false;
            break;
        }
        if (n == 0)
            break;
        data.append(buffer, n);
    }
    return data;
}

void tst_FaultInject::readFailsAfterLimit()
{
    FaultInject::set(m_dir.path(), "read:300");
    bool ok = true;
    const QByteArray data = readAll(m_file, &ok);
    QVERIFY(!ok);
    // Four reads of 64 bytes give 256, the fifth gets the remaining 44, and the next one fails.
    QCOMPARE(data.size(), 300);
}

void tst_FaultInject::openForReadingRefused()
{
    // Names the file itself instead of its folder. Only opening for reading is refused; appending
    // still works.
    FaultInject::set(m_file, "open-read");
    QFile file(m_file);
    QVERIFY(!file.open(QIODevice::ReadOnly));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
}

void tst_FaultInject::writeFailsAfterLimit()
{
    FaultInject::set(m_dir.path(), "write:10");
    QFile file(m_dir.filePath("out"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // The first write is cut short at the limit, 10 of 20 bytes, and only the next one reports an
    // error.
    QCOMPARE(file.write(QByteArray(20, 'y')), 10);
    QCOMPARE(file.write("z"), -1);
}

void tst_FaultInject::syncFails()
{
    FaultInject::set(m_dir.path(), "fsync");
    QSaveFile file(m_dir.filePath("saved"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("content");
    QVERIFY(file.flush());
    // Cleared first, so that a value left by an earlier call cannot pass for the injected one.
    errno = 0;
    QCOMPARE(::fsync(file.handle()), -1);
    QCOMPARE(errno, EIO);
    QCOMPARE(::fdatasync(file.handle()), -1);
    // Discards the temporary file instead of renaming it to "saved".
    file.cancelWriting();
}

void tst_FaultInject::locksFail()
{
    FaultInject::set(m_dir.path(), "nolock");
    const int fd = ::open(QFile::encodeName(m_file).constData(), O_RDWR);
    QVERIFY(fd >= 0);
    errno = 0;
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), -1);
    QCOMPARE(errno, ENOLCK);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    QCOMPARE(::fcntl(fd, F_SETLK, &lock), -1);
    QCOMPARE(errno, ENOLCK);
    // Only the lock commands of fcntl() are refused; others still work on the same descriptor.
    QVERIFY(::fcntl(fd, F_GETFD) >= 0);
    ::close(fd);
}

void tst_FaultInject::otherFilesUntouched()
{
    QTemporaryDir other;
    QFile file(other.filePath("free"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(500, 'f'));
    file.close();
    // A limit of 0 would allow no byte at all, so reading all 500 shows that the fault missed this
    // folder.
    FaultInject::set(m_dir.path(), "read:0,open-read,fsync,nolock");
    bool ok = false;
    QCOMPARE(readAll(file.fileName(), &ok).size(), 500);
    QVERIFY(ok);
    QLockFile lock(other.filePath("lock"));
    QVERIFY(lock.tryLock());
}

void tst_FaultInject::childInherits()
{
    // The program starts itself again, and this variable marks the second run. Without this branch
    // the child would start a child in turn.
    if (qEnvironmentVariableIsSet("FAULTINJECT_CHILD")) {
        bool ok = true;
        readAll(qEnvironmentVariable("FAULTINJECT_CHILD"), &ok);
        QVERIFY(!ok);
        return;
    }
    FaultInject::set(m_dir.path(), "read:1");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FAULTINJECT_CHILD", m_file);
    child.setProcessEnvironment(environment);
    // The argument limits the child to this one function. The child never calls set(), so its read
    // can fail only through what it inherited.
    child.start(QCoreApplication::applicationFilePath(), {"childInherits"});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_FaultInject)
#include "tst_faultinject.moc"
