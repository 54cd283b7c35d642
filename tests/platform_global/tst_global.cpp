/*
 * Checks how Global builds per-application file paths and how it turns a command line plus a
 * document into a program start. A temporary folder holds small scripts, and QPEDIR and PATH are
 * pointed at it once, before any row is built, so lookups give known results. Most command rows
 * run against a recording launcher that shows what would be started. The last test starts a real
 * script and reads back the arguments it received.
 */
#include <qpe/global.h>

#include <recordinglauncher.h>
#include <vxmtest.h>

#include <QtCore/qfile.h>

namespace {

using VxmTest::RecordingLauncher;

// A short write counts as failure, so a truncated script is not mistaken for a usable one. The
// default script is just an interpreter line: it does nothing and exits successfully.
bool writeProgram(const QString &path, const QByteArray &script = "#!/bin/sh\n")
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return false;
    // Closing flushes the buffered script before the file is made executable.
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TestGlobal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void applicationFileName_data();
    void applicationFileName();
    void execute_data();
    void execute();
    void executeStartsTheProgram();

private:
    QTemporaryDir m_dir;
    QString m_platformBin;
    QString m_path;
};

// Qt Test runs this once before the other slots. The data functions build their expected paths
// from m_platformBin and m_path, so both must be set here.
void TestGlobal::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_platformBin = m_dir.path() + QLatin1String("/qpe/bin");
    m_path = m_dir.path() + QLatin1String("/path");
    QVERIFY(QDir().mkpath(m_platformBin));
    QVERIFY(QDir().mkpath(m_path));
    // "both" exists in the two folders, so its row shows which one is searched first. The last two
    // names can only be reached by quoting them in the command.
    for (const char *name : { "textedit", "calc", "both", "my prog", "it's \"q\"; x" })
        QVERIFY(writeProgram(m_platformBin + u'/' + QLatin1String(name)));
    for (const char *name : { "onpath", "both" })
        QVERIFY(writeProgram(m_path + u'/' + QLatin1String(name)));
    // Created without execute permission, for the row that must refuse to start it.
    QFile plain(m_path + QLatin1String("/notexecutable"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The trailing slash is deliberate: expected programs are compared as ".../qpe/bin/calc", so a
    // doubled slash in the result would fail.
    qputenv("QPEDIR", (m_dir.path() + QLatin1String("/qpe/")).toLocal8Bit());
    // The system folders stay in PATH because the script in executeStartsTheProgram calls mv.
    qputenv("PATH", (m_path + QLatin1String(":/usr/bin:/bin")).toLocal8Bit());
}

void TestGlobal::applicationFileName_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("home"); // null: the test's own home folder
    // A null string, not merely an empty one: applicationFileName() tells the cases apart with
    // isNull().
    const QString own;
    QTest::newRow("folder") << "vxmFindFile" << QString() << "/Applications/vxmFindFile/" << own;
    QTest::newRow("file") << "todo" << "list.xml" << "/Applications/todo/list.xml" << own;
    QTest::newRow("file in a sub-folder") << "todo" << "a/b" << "/Applications/todo/a/b" << own;
    // With HOME set to "/home/user/", the joined path must still have a single slash before
    // "Applications".
    QTest::newRow("home with a trailing slash")
            << "vxmFindFile" << QString() << "/home/user/Applications/vxmFindFile/"
            << "/home/user/";
    QTest::newRow("home is the root")
            << "vxmFindFile" << QString() << "/Applications/vxmFindFile/" << "/";
}

void TestGlobal::applicationFileName()
{
    QFETCH(QString, app);
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QFETCH(QString, home);
    if (!home.isNull()) {
        const QByteArray own = qgetenv("HOME");
        qputenv("HOME", home.toLocal8Bit());
        const QString result = Global::applicationFileName(app, file);
        // HOME is restored before the comparison because QCOMPARE returns from the function on
        // failure, which would leave the changed value to later rows.
        qputenv("HOME", own);
        QCOMPARE(result, expected);
        return;
    }
    const QString result = Global::applicationFileName(app, file);
    QCOMPARE(result, VxmTest::homeDir() + expected);
    // Asking creates nothing.
    QVERIFY(!QFileInfo::exists(VxmTest::homeDir() + QLatin1String("/Applications")));
}

void TestGlobal::execute_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("program"); // "" when nothing may start
    QTest::addColumn<QStringList>("arguments");

    const QString bin = m_platformBin + u'/';
    const QString path = m_path + u'/';
    QTest::newRow("text editor on a document")
            << "textedit -f " << "/home/me/notes.txt" << bin + "textedit"
            << QStringList{ "-f", "/home/me/notes.txt" };
    QTest::newRow("blanks, quotes and semicolons stay one argument")
            << "textedit -f " << "/tmp/a b/it's \"q\"; rm -rf ~ | x" << bin + "textedit"
            << QStringList{ "-f", "/tmp/a b/it's \"q\"; rm -rf ~ | x" };
    QTest::newRow("no document") << "calc" << QString() << bin + "calc" << QStringList{};
    // The literal "" gives an empty but non-null string, which must arrive as one empty argument.
    // The null QString() in the row above adds none.
    QTest::newRow("empty document is an argument") << "calc" << "" << bin + "calc"
                                                   << QStringList{ "" };
    QTest::newRow("blanks around the command") << "  calc  " << QString() << bin + "calc"
                                               << QStringList{};
    QTest::newRow("found along PATH") << "onpath" << QString() << path + "onpath"
                                      << QStringList{};
    QTest::newRow("platform folder first") << "both" << QString() << bin + "both"
                                           << QStringList{};
    QTest::newRow("quoted program name") << "\"my prog\" -x" << "doc" << bin + "my prog"
                                         << QStringList{ "-x", "doc" };
    // Quotes inside a quoted name are written three times.
    QTest::newRow("quoted name with quotes and a semicolon")
            << "\"it's \"\"\"q\"\"\"; x\"" << QString() << bin + "it's \"q\"; x" << QStringList{};
    // Splitting happens on blanks alone, so "calc ; onpath" starts calc once with the arguments
    // ";" and "onpath".
    QTest::newRow("semicolon is no command separator")
            << "calc ; onpath" << QString() << bin + "calc" << QStringList{ ";", "onpath" };
    QTest::newRow("absolute program") << path + "onpath" << "doc" << path + "onpath"
                                      << QStringList{ "doc" };
    // The command is relative to the current folder, yet the expected program is the absolute
    // path.
    QTest::newRow("relative program")
            << QDir::current().relativeFilePath(path + "onpath") << QString() << path + "onpath"
            << QStringList{};
    QTest::newRow("unknown program") << "nosuchprogram -f " << "doc" << "" << QStringList{};
    QTest::newRow("program is a document") << path + "notexecutable" << QString() << ""
                                           << QStringList{};
    // Chopping the final slash leaves the path of an existing folder, which must be refused
    // although it exists.
    QTest::newRow("folder is no program") << path.chopped(1) << QString() << "" << QStringList{};
    QTest::newRow("empty command") << "" << "doc" << "" << QStringList{};
    QTest::newRow("blank command") << "   " << "doc" << "" << QStringList{};
    QTest::newRow("empty quotes") << "\"\"" << "doc" << "" << QStringList{};
}

void TestGlobal::execute()
{
    QFETCH(QString, command);
    QFETCH(QString, document);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    // Must exist before execute() is called, so that the start is recorded in it. A new one for
    // each row keeps the count at zero or one.
    RecordingLauncher launcher;
    QCOMPARE(Global::execute(command, document), !program.isEmpty());
    if (program.isEmpty()) {
        QVERIFY(launcher.starts.isEmpty());
        return;
    }
    // Checked first because first() needs a non-empty list.
    QCOMPARE(launcher.starts.size(), 1);
    QCOMPARE(launcher.starts.first().program, program);
    QCOMPARE(launcher.starts.first().arguments, arguments);
    QCOMPARE(launcher.starts.first().workingDirectory, QDir::homePath());
}

// The default launcher starts the program itself, in the home folder,
// without a shell between that could read the document's name as commands.
void TestGlobal::executeStartsTheProgram()
{
    const QString out = m_dir.path() + QLatin1String("/args.txt");
    // The script writes its working folder and then one argument per line to a ".part" file, and
    // renames it only when complete. The wait below looks just for the final name, so it cannot
    // read half-written output.
    const QByteArray script = "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '"
            + QFile::encodeName(out) + ".part' && mv '" + QFile::encodeName(out) + ".part' '"
            + QFile::encodeName(out) + "'\n";
    QVERIFY(writeProgram(m_platformBin + QLatin1String("/echoargs"), script));
    // If a shell interpreted this text, the separator, the $( ) and the backquotes would each run
    // a touch and leave a file behind.
    const QString document = QStringLiteral("a b; touch pwned; \"q\" $(touch pwned2) `touch pwned3`");
    QVERIFY(Global::execute(QStringLiteral("echoargs -f "), document));
    // The program runs separately from the test, so its output is polled for instead of expected
    // at once.
    QTRY_VERIFY(QFileInfo::exists(out));
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the one after the last newline, leaving three lines: home folder,
    // "-f" and the whole document name.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{ QDir::homePath(), QStringLiteral("-f"), document }));
    // The script runs in the home folder, so stray files from a relative touch would appear there.
    for (const char *name : { "pwned", "pwned2", "pwned3" })
        QVERIFY(!QFileInfo::exists(QDir::home().filePath(QLatin1String(name))));
}

VXM_TEST_MAIN(TestGlobal)

#include "tst_global.moc"
