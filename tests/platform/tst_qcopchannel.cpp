/*
 * Exercises QCopChannel inside one process and between two. main() picks the role: with --listen
 * as its first argument the executable becomes a listener that prints what reaches it, otherwise
 * it runs the test cases. The cross-process cases start this same executable through
 * startListener(), which waits for its "ready" line, then send messages and compare the lines read
 * back from its standard output. Cases that need a session bus skip themselves without one, and
 * the case for working without a bus skips when there is one.
 */
#include <qpe/qcopchannel.h>
#include <qpe/qpeapplication.h>

#include <vxmtest.h>

#include <QtCore/qelapsedtimer.h>
#include <QtCore/qprocess.h>
#include <QtTest/qsignalspy.h>

#include <cstdio>

namespace {

// Looks at the environment without connecting; a variable that is set but empty counts as no bus.
bool haveBus()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

// The other process of the cross-process cases: reports what reaches it.
int runListener(int argc, char **argv)
{
    QPEApplication app(argc, argv);
    // Has to exist before "ready" is printed, since the parent sends to this name as soon as it
    // has read that line.
    QCopChannel channel("Test/Channel");
    QObject::connect(&channel, &QCopChannel::received,
                     [](const QByteArray &message, const QByteArray &data) {
        // Hex keeps binary payloads readable on one line: ping(int) with the bytes 01 02 prints
        // "got ping(int) 0102".
        std::printf("got %s %s\n", message.constData(), data.toHex().constData());
        // Output to a pipe is normally held back in a buffer, so without the flush the parent
        // would wait for a line that is still here.
        std::fflush(stdout);
    });
    QObject::connect(&app, &QPEApplication::weekChanged, [](bool monday) {
        std::printf("week %d\n", monday ? 1 : 0);
        std::fflush(stdout);
        // The week message also ends the listener: exec() returns and the parent can check the
        // exit code.
        QCoreApplication::quit();
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

} // namespace

class TestQCopChannel : public QObject
{
    Q_OBJECT

private:
    // Starts this executable as a listener and returns true once it has reported "ready". The
    // result is false if it does not start within 5 seconds, falls silent for 10, or ends first.
    bool startListener(QProcess &listener)
    {
        listener.setProgram(QCoreApplication::applicationFilePath());
        listener.setArguments({ QStringLiteral("--listen") });
        // Errors of the listener show up among the test's own, while its standard output stays
        // readable for the comparison.
        listener.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        listener.start();
        if (!listener.waitForStarted(5000))
            return false;
        while (listener.waitForReadyRead(10000)) {
            if (listener.readLine().trimmed() == "ready")
                return true;
        }
        return false;
    }

    static QByteArray readLineFrom(QProcess &process)
    {
        QElapsedTimer timer;
        timer.start();
        // Waits for a whole line, as readLine() would also hand out half of one. The short waits
        // let the 10 second limit be checked in between; after it, whatever has come is returned.
        while (!process.canReadLine() && timer.elapsed() < 10000)
            process.waitForReadyRead(500);
        return process.readLine().trimmed();
    }

private Q_SLOTS:
    void deliveredToEveryChannelOfTheName()
    {
        QCopChannel first("Test/A");
        QCopChannel second("Test/A");
        QCopChannel other("Test/B");
        QSignalSpy firstSpy(&first, &QCopChannel::received);
        QSignalSpy secondSpy(&second, &QCopChannel::received);
        QSignalSpy otherSpy(&other, &QCopChannel::received);

        QVERIFY(QCopChannel::isRegistered("Test/A"));
        QVERIFY(QCopChannel::send("Test/A", "hello(QString)", "payload"));
        // Queued: nothing arrives inside send().
        QCOMPARE(firstSpy.size(), 0);
        QVERIFY(firstSpy.wait(2000));
        // The spy above returns at the first channel's signal, when the second may still be due.
        QTRY_COMPARE(secondSpy.size(), 1);
        QCOMPARE(firstSpy.at(0).at(0).toByteArray(), QByteArray("hello(QString)"));
        QCOMPARE(firstSpy.at(0).at(1).toByteArray(), QByteArray("payload"));
        QTest::qWait(20);
        QCOMPARE(firstSpy.size(), 1); // not again from the bus
        QCOMPARE(otherSpy.size(), 0);
    }

    void unregisteredChannelIsDropped()
    {
        QVERIFY(!QCopChannel::isRegistered("Test/Nobody"));
        // A true result does not mean that somebody received the message: no channel has this
        // name.
        QVERIFY(QCopChannel::send("Test/Nobody", "lost()"));
        QTest::qWait(20);
        {
            QCopChannel transient("Test/Gone");
        }
        // The destructor at the end of the block has to take the name out again.
        QVERIFY(!QCopChannel::isRegistered("Test/Gone"));
    }

    void receiverMayDestroyAnotherChannel()
    {
        // The owner deletes the channel that survives.
        QObject owner;
        auto *first = new QCopChannel("Test/C", &owner);
        auto *second = new QCopChannel("Test/C", &owner);
        int calls = 0;
        // The pointer is captured by value because the parameter is gone once the slot has been
        // made; the counter is shared by reference.
        auto destroyOther = [&](QCopChannel *other) {
            return [&calls, other]() { ++calls; delete other; };
        };
        // Whichever is called first deletes the other, which then must not be called.
        connect(first, &QCopChannel::received, this, destroyOther(second));
        connect(second, &QCopChannel::received, this, destroyOther(first));
        QCopChannel::send("Test/C", "x()");
        QTRY_COMPARE(calls, 1);
        // Gives a delivery still queued for the deleted channel time to show up, which would make
        // calls 2.
        QTest::qWait(20);
        QCOMPARE(calls, 1);
        // A deleted QObject leaves its parent's list, so one child means that one channel went and
        // the other lives on.
        QCOMPARE(owner.children().size(), 1);
    }

    void noBusMeansInProcessWithoutDelay()
    {
        if (haveBus())
            QSKIP("a session bus is reachable");
        // With no bus flush() reports false, yet the send() below still has to reach the channel
        // in this process.
        QVERIFY(!QCopChannel::flush());
        QCopChannel channel("Test/Local");
        QSignalSpy spy(&channel, &QCopChannel::received);
        QElapsedTimer timer;
        timer.start();
        QCopChannel::send("Test/Local", "quick()");
        QVERIFY(spy.wait(1000));
        // Generous: only a stall waiting for a bus would come near it.
        QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    }

    void otherProcessReceives()
    {
        if (!haveBus())
            QSKIP("needs a session bus (the _bus variant starts one)");
        QProcess listener;
        QVERIFY(startListener(listener));

        QVERIFY(QCopChannel::send("Test/Channel", "ping(int)", "\x01\x02"));
        // Reading from the listener blocks without running this process's event loop, so the
        // message has to be pushed out first.
        QVERIFY(QCopChannel::flush());
        QCOMPARE(readLineFrom(listener), QByteArray("got ping(int) 0102"));

        // The single byte 01 is how QDataStream writes true; the listener answers "week 1" and
        // quits.
        QVERIFY(QCopChannel::send("QPE/System", "weekChange(bool)", QByteArray(1, '\x01')));
        QVERIFY(QCopChannel::flush());
        QCOMPARE(readLineFrom(listener), QByteArray("week 1"));
        QVERIFY(listener.waitForFinished(10000));
        QCOMPARE(listener.exitCode(), 0);
    }

    void qcopToolReachesAnApplication()
    {
        if (!haveBus())
            QSKIP("needs a session bus (the _bus variant starts one)");
        QProcess listener;
        QVERIFY(startListener(listener));

        QProcess tool;
        tool.start(QStringLiteral(QCOP_TOOL),
                   { QStringLiteral("Test/Channel"), QStringLiteral("someMessage()") });
        QVERIFY(tool.waitForFinished(10000));
        QCOMPARE(tool.exitCode(), 0);
        // There is no payload, so the listener's line ends in a space, which readLineFrom() trims
        // off.
        QCOMPARE(readLineFrom(listener), QByteArray("got someMessage()"));

        tool.start(QStringLiteral(QCOP_TOOL),
                   { QStringLiteral("QPE/System"), QStringLiteral("weekChange(bool)"),
                     QStringLiteral("true") });
        QVERIFY(tool.waitForFinished(10000));
        QCOMPARE(tool.exitCode(), 0);
        QCOMPARE(readLineFrom(listener), QByteArray("week 1"));
        QVERIFY(listener.waitForFinished(10000));
    }

    void qcopToolRejectsBadArguments()
    {
        QProcess tool;
        tool.start(QStringLiteral(QCOP_TOOL),
                   { QStringLiteral("QPE/System"), QStringLiteral("weekChange(bool)"),
                     QStringLiteral("maybe") });
        QVERIFY(tool.waitForFinished(10000));
        // Status 2 means that the command line was refused; this needs no bus, so the case does
        // not skip.
        QCOMPARE(tool.exitCode(), 2);
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--listen") == 0) {
        // Counts the program name alone, so the application does not see --listen as an argument.
        static int listenerArgc = 1;
        return runListener(listenerArgc, argv);
    }
    // Declared before the application, so it is set up first and torn down last.
    VxmTest::Environment environment;
    static int testArgc = argc;
    QPEApplication app(testArgc, argv);
    TestQCopChannel test;
    // QCoreApplication keeps a reference to testArgc and may lower it when it takes options of its
    // own, so the same variable is passed on here.
    return QTest::qExec(&test, testArgc, argv);
}

#include "tst_qcopchannel.moc"
