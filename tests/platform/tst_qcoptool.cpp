// The qcop tool's command line: what a good one encodes, and that every bad
// one is refused with a message and exit status 2 before anything is sent.
#include <qcopcommand.h>

#include <QtCore/qprocess.h>
#include <QtTest/qtest.h>

using namespace Qt::StringLiterals;

// Tests the tool at two levels: encodes() calls the parser in this process and looks at the
// command it fills in, while commandLines() runs the real program and checks its exit status and
// both output streams. Each gets its rows from the slot of the same name ending in _data, which Qt
// Test calls first.
class TestQcopTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encodes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("data"); // hex

        QTest::newRow("no signature") << QStringList{ u"QPE/System"_s, u"applyVxmStyle()"_s }
                                      << QByteArray();
        // Declaring a type without giving its value is accepted and leaves the payload empty;
        // giving more values than types is refused, as a row of commandLines_data() shows.
        QTest::newRow("arguments left out")
                << QStringList{ u"QPE/System"_s, u"setDateFormat(DateFormat)"_s } << QByteArray();
        QTest::newRow("bool true") << QStringList{ u"C"_s, u"f(bool)"_s, u"true"_s }
                                   << QByteArray("01");
        QTest::newRow("bool false") << QStringList{ u"C"_s, u"f(bool)"_s, u"false"_s }
                                    << QByteArray("00");
        QTest::newRow("bool number") << QStringList{ u"C"_s, u"f(bool)"_s, u"0"_s }
                                     << QByteArray("00");
        // An int takes four bytes, highest first, in two's complement, so -2 becomes fffffffe.
        QTest::newRow("int") << QStringList{ u"C"_s, u"f(int)"_s, u"-2"_s }
                             << QByteArray("fffffffe");
        // A QString is written as its length in bytes and then its UTF-16 units: "ab" gives
        // 00000004, 0061 and 0062.
        QTest::newRow("string") << QStringList{ u"C"_s, u"f(QString)"_s, u"ab"_s }
                                << QByteArray("0000000400610062");
        // The space after the comma must not become part of the type's name. Values follow one
        // another with nothing between them: 00000001 for the int, then 01 for the bool.
        QTest::newRow("several, spaced")
                << QStringList{ u"C"_s, u"f(int, bool)"_s, u"1"_s, u"true"_s }
                << QByteArray("0000000101");
    }

    void encodes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, data);
        QcopCommand command;
        // The parser returns its complaint as text, so an empty string means success.
        QCOMPARE(parseQcopCommand(arguments, &command), QString());
        QCOMPARE(command.channel, arguments.at(0).toUtf8());
        // The signature has to come through as typed, including the space in "f(int, bool)".
        QCOMPARE(command.message, arguments.at(1).toUtf8());
        QCOMPARE(command.data.toHex(), data);
    }

    void commandLines_data()
    {
        // In these rows "out" is how standard output must begin, and "err" is a text that must
        // occur somewhere in standard error. An empty one demands that the stream be empty.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");

        // Good command lines reach the bus step: there is none here.
        const QByteArray noBus = "no session bus";
        // Status 1 stands for a failure after the command line was accepted, which sets it apart
        // from the 2 of a refused one.
        QTest::newRow("good") << QStringList{ u"QPE/System"_s, u"applyVxmStyle()"_s } << 1
                              << QByteArray() << noBus;
        QTest::newRow("bool false") << QStringList{ u"QPE/System"_s, u"weekChange(bool)"_s,
                                                    u"false"_s }
                                    << 1 << QByteArray() << noBus;
        // Behind "--" a word with a leading dash is taken as the channel's name and not as an
        // option.
        QTest::newRow("after --") << QStringList{ u"--"_s, u"-chan"_s, u"f()"_s } << 1
                                  << QByteArray() << noBus;
        QTest::newRow("help") << QStringList{ u"--help"_s } << 0 << QByteArray("usage: qcop")
                              << QByteArray();
        QTest::newRow("-h") << QStringList{ u"-h"_s } << 0 << QByteArray("usage: qcop")
                            << QByteArray();
        QTest::newRow("version") << QStringList{ u"--version"_s } << 0 << QByteArray("qcop 2.")
                                 << QByteArray();

        // Usage that was not asked for is an error: it goes to standard error with status 2,
        // whereas --help prints to standard output with status 0.
        QTest::newRow("nothing") << QStringList() << 2 << QByteArray() << QByteArray("usage:");
        QTest::newRow("no message") << QStringList{ u"QPE/System"_s } << 2 << QByteArray()
                                    << QByteArray("a channel and a message");
        // The number of arguments is right here, so the tool has to notice the emptiness itself.
        QTest::newRow("empty channel") << QStringList{ QString(), u"f()"_s } << 2 << QByteArray()
                                       << QByteArray("the channel is empty");
        QTest::newRow("unclosed") << QStringList{ u"C"_s, u"x("_s } << 2 << QByteArray()
                                  << QByteArray("'x(' is not a message");
        QTest::newRow("no parentheses") << QStringList{ u"C"_s, u"raise"_s } << 2 << QByteArray()
                                        << QByteArray("is not a message");
        // Having both parentheses is not enough; the closing one must end the message.
        QTest::newRow("trailing text") << QStringList{ u"C"_s, u"f()x"_s } << 2 << QByteArray()
                                       << QByteArray("is not a message");
        // Two values are given so that a wrong count cannot be the reason for the refusal; the
        // empty place after the comma is.
        QTest::newRow("empty type") << QStringList{ u"C"_s, u"f(int,)"_s, u"1"_s, u"2"_s } << 2
                                    << QByteArray() << QByteArray("malformed");
        QTest::newRow("too many") << QStringList{ u"C"_s, u"f(int)"_s, u"1"_s, u"2"_s } << 2
                                  << QByteArray() << QByteArray("takes 1 arguments, 2 given");
        QTest::newRow("arguments for none") << QStringList{ u"C"_s, u"f()"_s, u"1"_s } << 2
                                            << QByteArray() << QByteArray("takes 0 arguments");
        QTest::newRow("bad bool") << QStringList{ u"C"_s, u"f(bool)"_s, u"maybe"_s } << 2
                                  << QByteArray() << QByteArray("'maybe' is not a bool");
        // The whole word has to be a number: "1x" is not read as 1.
        QTest::newRow("bad int") << QStringList{ u"C"_s, u"f(int)"_s, u"1x"_s } << 2
                                 << QByteArray() << QByteArray("'1x' is not an int");
        // One more than 2147483647, the largest 32-bit int. It has to be refused and not wrapped
        // round to a negative number.
        QTest::newRow("int overflow") << QStringList{ u"C"_s, u"f(int)"_s, u"2147483648"_s } << 2
                                      << QByteArray() << QByteArray("is not an int");
        // A well-formed signature may still name a type that the tool cannot encode; the message
        // then tells which.
        QTest::newRow("unknown type") << QStringList{ u"C"_s, u"f(QDate)"_s, u"today"_s } << 2
                                      << QByteArray() << QByteArray("type QDate");
    }

    void commandLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);

        QProcess tool;
        tool.start(QStringLiteral(QCOP_TOOL), arguments);
        QVERIFY(tool.waitForFinished(10000));
        // Checked ahead of the exit code, which means nothing after a crash.
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        // Reading empties the process's buffer, so the bytes are kept for both the check and the
        // failure message.
        const QByteArray standardOutput = tool.readAllStandardOutput();
        const QByteArray standardError = tool.readAllStandardError();
        QCOMPARE(tool.exitCode(), status);
        // With nothing expected, stray output fails the row, so a complaint on the wrong stream is
        // noticed.
        QVERIFY2(out.isEmpty() ? standardOutput.isEmpty() : standardOutput.startsWith(out),
                 standardOutput.constData());
        QVERIFY2(err.isEmpty() ? standardError.isEmpty() : standardError.contains(err),
                 standardError.constData());
    }
};

// No GUI application is needed, as the code under test is a parser and a child process.
QTEST_GUILESS_MAIN(TestQcopTool)
#include "tst_qcoptool.moc"
