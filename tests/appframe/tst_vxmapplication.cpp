/*
 * Tests the application object in two roles of one executable. The normal role is a QtTest run
 * inside a live VxmApplication, whose formats, settings file and style carry over from test to
 * test. Start-up and the first read of the formats happen once per process, so those tests run
 * this program again as a child with a prepared HOME and environment. The child prints plain lines
 * to standard output, and the parent compares them and the settings files left behind with its
 * data rows.
 */
#include <vxm/config.h>
#include <vxm/vxmapplication.h>
#include <qpe/qcopchannel.h>
#include <vxmstyle/vxstyle.h>

#include <vxmtest.h>

#include <QtCore/qfile.h>
#include <QtCore/qpointer.h>
#include <QtCore/qprocess.h>
#include <QtCore/qtemporarydir.h>
#include <QtTest/qsignalspy.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// What each test screen is, as the toolkit must see it.
struct ScreenModes
{
    const char *screen;
    bool mode240x320;
    bool mode640x480;
    // Compared with orientation(), which is true for an upright screen. The square 480x480 counts
    // as upright too.
    bool vertical;
};

// Each row sets exactly one of the two mode flags. The mode need not repeat the screen's own size:
// 240x400 runs in 240x320 mode and 480x480 in 640x480 mode.
constexpr ScreenModes screenTable[] = {
    { "240x320", true, false, true },  { "320x240", true, false, false },
    { "240x400", true, false, true },  { "480x640", false, true, true },
    { "640x480", false, true, false }, { "480x480", false, true, true },
};

// Finds the row for VXM_TEST_SCREEN, or null when the variable is unset or names a screen outside
// the table. initTestCase() fails on null, which keeps the other tests from running, so they use
// the result without a check.
const ScreenModes *currentScreen()
{
    const QByteArray screen = qgetenv("VXM_TEST_SCREEN");
    for (const ScreenModes &modes : screenTable) {
        if (screen == modes.screen)
            return &modes;
    }
    return nullptr;
}

// A null style gives false, as does a style of another class, because qobject_cast returns null
// for both.
bool isVxStyle(const QStyle *style)
{
    return qobject_cast<const VxStyle *>(style) != nullptr;
}

// QVERIFY returns from this function alone: on a failed write the test is marked as failed, but
// the caller carries on.
void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(VxmTest::writeFile(path, content));
}

using VxmTest::readFile;

// Replaces Qt's own message output in the child. Lines about catalogue look-ups go to standard
// output with a "debug " prefix, where translations() picks them out; other messages, warnings
// included, are dropped.
void printDebugLines(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg && message.startsWith("tr for "_L1))
        std::printf("debug %s\n", message.toLocal8Bit().constData());
}

// Child: start-up as a program sees it, in the HOME, QPEDIR and LANG given.
int runStartup(int argc, char **argv)
{
    // Installed before the application is constructed, so that what is logged during construction
    // is caught as well.
    qInstallMessageHandler(printDebugLines);
    {
        // The inner block ends the application's life before the last line is printed, which lets
        // "after" report whether vxmApp was reset by the destructor.
        VxmApplication app("probe", argc, argv);
        std::printf("vxmApp %s\n", vxmApp == &app ? "set" : "wrong");
        std::printf("name %s\n", qPrintable(app.objectName()));
        std::printf("style %s\n", isVxStyle(QApplication::style()) ? "VxStyle" : "other");
        // translate() hands back the source text when no catalogue has an entry, so lower case
        // "lib" or "pim" means untranslated and the upper case form means that the fixture
        // catalogue was loaded.
        std::printf("lib %s\n", qPrintable(QCoreApplication::translate("Probe", "lib")));
        std::printf("pim %s\n", qPrintable(QCoreApplication::translate("Probe", "pim")));
    }
    std::printf("after %s\n", vxmApp ? "set" : "null");
    return 0;
}

// Child: the first read of the formats, through the accessor named.
int runFirstLoad(int argc, char **argv, const QByteArray &accessor)
{
    const QString qpe = qEnvironmentVariable("HOME") + "/Settings/qpe.conf"_L1;
    // Taken before the application exists. A read of the formats can add missing groups to the
    // file, so a difference after construction betrays an early read.
    const QByteArray atStart = readFile(qpe);
    VxmApplication app("probe", argc, argv);
    int emitted = 0;
    QString seenInside;
    // Connected before the first accessor call, since that call is what loads the formats and
    // emits the signal.
    QObject::connect(&app, &VxmApplication::dateTimeSettingChanged, &app, [&] {
        ++emitted;
        // Reading again from a receiver must not load again.
        seenInside = QString::number(app.shortOrder());
    });
    // Construction must not have read (and so rewritten) the file.
    const bool readAtStart = readFile(qpe) != atStart;
    // Any name not listed here falls through to longOrder().
    if (accessor == "ampm")
        app.ampm();
    else if (accessor == "onMonday")
        app.onMonday();
    else if (accessor == "separator")
        app.separator();
    else if (accessor == "shortOrder")
        app.shortOrder();
    else
        app.longOrder();
    // The accessor called above has already loaded the formats, so the unspecified order in which
    // these arguments are evaluated cannot change the result. The separator is printed as four hex
    // digits: "/" gives 002f and a null character 0000.
    std::printf("%s %d %d %04x %d %d signals %d inside %s\n", readAtStart ? "eager" : "lazy",
                app.ampm(), app.onMonday(), app.separator().unicode(), app.shortOrder(),
                app.longOrder(), emitted, qPrintable(seenInside));
    return 0;
}

// Runs this same executable in a child role and returns its non-empty output lines. A child that
// does not start, does not finish within 30 seconds or exits with a code other than 0 yields the
// single line "child failed", which then shows up in the caller's comparison.
QStringList runChild(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    // Errors of the child appear among the test's own, while standard output stays separate for
    // the lines to be compared.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return { u"child failed"_s };
    return QString::fromLocal8Bit(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// A HOME of its own for one child, with the settings files given.
QProcessEnvironment childEnvironment(const QTemporaryDir &home,
                                     const QList<std::pair<QString, QByteArray>> &files)
{
    // The Settings folder is made even when no file is given, so the child can create its files
    // there. The caller must keep the QTemporaryDir alive until it has read those files, as its
    // destructor removes them.
    QDir().mkpath(home.path() + "/Settings"_L1);
    for (const auto &[name, content] : files)
        writeFile(home.path() + "/Settings/"_L1 + name + ".conf"_L1, content);
    // Starting from the parent's environment passes VXM_TEST_SCREEN on, so the child runs on the
    // same test screen.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home.path());
    return environment;
}

} // namespace

// QtTest runs the slots in the order of their declaration and calls a slot ending in _data first
// to fill the rows of its namesake. Moving a test above formatsAreReadOnFirstUse() could load the
// formats too early for it.
class TestVxmApplication : public QObject
{
    Q_OBJECT

private:
    // Sends \a message and waits until the system channel has delivered it.
    static bool sendAndWait(const QByteArray &message)
    {
        // A second listener on the channel the application listens to. Its first message must be
        // the one sent, so a different message arriving earlier makes the function return false.
        QCopChannel witness("QPE/System");
        QSignalSpy spy(&witness, &QCopChannel::received);
        QCopChannel::send("QPE/System", message);
        // wait() runs the event loop and counts only signals that arrive after it was called. This
        // relies on send() delivering later from the event loop, not during the call.
        return spy.wait(5000) && spy.at(0).at(0).toByteArray() == message;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(currentScreen(), "run with one of the screens of screenTable");
        QCOMPARE(vxmApp, qobject_cast<VxmApplication *>(QCoreApplication::instance()));
    }

    // First: nothing in this process may have read the formats before.
    void formatsAreReadOnFirstUse()
    {
        const QString qpe = VxmTest::settingsDir() + "/qpe.conf"_L1;
        // The file must be absent, or an earlier load could have left it behind.
        QVERIFY(!QFile::exists(qpe));
        writeFile(qpe, "[Date]\nSeparator = .\nShortOrder = 84\nLongOrder = 266\n"
                       "[Time]\nAMPM = 0\nMONDAY = 1\n");
        QSignalSpy spy(vxmApp, &VxmApplication::dateTimeSettingChanged);
        // This first accessor call triggers the load, and the values differ from those held since
        // construction, hence the one signal. The calls below find the formats loaded.
        QCOMPARE(vxmApp->separator(), u'.');
        QCOMPARE(spy.size(), 1);
        QCOMPARE(vxmApp->shortOrder(), 84);
        QCOMPARE(vxmApp->longOrder(), 266);
        QCOMPARE(vxmApp->ampm(), false);
        QCOMPARE(vxmApp->onMonday(), true);
        // Loaded once: later changes wait for a platform signal.
        writeFile(qpe, "[Date]\nShortOrder = 273\n");
        // The file now says 273, but the loaded 84 stays.
        QCOMPARE(vxmApp->shortOrder(), 84);
        QCOMPARE(spy.size(), 1);
    }

    void reloadOnPlatformChange_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("change");
        const char *const names[] = { "clock", "date format", "week" };
        for (int which = 0; which < 3; ++which) {
            // The number kept in "which" selects the signal in the switch of
            // reloadOnPlatformChange(); three signals with two cases each make six rows.
            QTest::addRow("%s, values changed", names[which]) << which << true;
            QTest::addRow("%s, nothing changed", names[which]) << which << false;
        }
    }

    void reloadOnPlatformChange()
    {
        QFETCH(int, which);
        QFETCH(bool, change);

        const QString qpe = VxmTest::settingsDir() + "/qpe.conf"_L1;
        const QByteArray baseline = "[Date]\nLongOrder = 266\nSeparator = /\nShortOrder = 266\n"
                                    "[Time]\nAMPM = 1\nMONDAY = 0\n";
        writeFile(qpe, baseline);
        // Brings the application to the baseline whatever the previous row left, and does so
        // before the spy exists, so that this reload is not counted.
        Q_EMIT vxmApp->weekChanged(false);
        QCOMPARE(vxmApp->longOrder(), 266);

        QByteArray next = baseline;
        if (change)
            next.replace("LongOrder = 266", "LongOrder = 84");
        // The file changes first and the signal follows, because the reload reads the file while
        // the signal is being emitted. The counts below are checked without running the event
        // loop.
        writeFile(qpe, next);
        QSignalSpy spy(vxmApp, &VxmApplication::dateTimeSettingChanged);
        // The arguments are ignored: only the file counts.
        switch (which) {
        case 0:
            Q_EMIT vxmApp->clockChanged(false);
            break;
        case 1:
            Q_EMIT vxmApp->dateFormatChanged(DateFormat(u'-', DateFormat::YearMonthDay));
            break;
        default:
            Q_EMIT vxmApp->weekChanged(true);
            break;
        }
        // A reload that finds the same values stays silent.
        QCOMPARE(spy.size(), change ? 1 : 0);
        QCOMPARE(vxmApp->longOrder(), change ? 84 : 266);
        // The week row emitted weekChanged(true) while the file says MONDAY = 0, and the file
        // wins.
        QCOMPARE(vxmApp->onMonday(), false);
    }

    void screenModes()
    {
        const ScreenModes *modes = currentScreen();
        QCOMPARE(vxmApp->is240x320Mode(), modes->mode240x320);
        QCOMPARE(vxmApp->is640x480Mode(), modes->mode640x480);
        QCOMPARE(vxmApp->orientation(), modes->vertical);
    }

    void startupStyle_data()
    {
        // Null and empty differ here: a null content writes no file at all, and a null
        // "afterwards" means that the file must come back unchanged.
        QTest::addColumn<QByteArray>("content"); // null: no "vxm" file
        QTest::addColumn<bool>("styleNamed");
        QTest::addColumn<QByteArray>("afterwards");

        // Start-up leaves an empty Style group behind when there was none. An existing group is
        // left as it was.
        QTest::newRow("no file") << QByteArray() << false << QByteArray("[Style]\n");
        QTest::newRow("id 0") << QByteArray("[Style]\nid = 0\n") << true << QByteArray();
        QTest::newRow("id 2") << QByteArray("[Style]\nid = 2\n") << true << QByteArray();
        // A number without a theme, and even text that is no number, still counts as naming a
        // style. An id of -1 or an empty one counts as naming none.
        QTest::newRow("id outside the themes") << QByteArray("[Style]\nid = 9\n") << true
                                               << QByteArray();
        QTest::newRow("id not a number") << QByteArray("[Style]\nid = abc\n") << true
                                         << QByteArray();
        QTest::newRow("id -1") << QByteArray("[Style]\nid = -1\n") << false << QByteArray();
        QTest::newRow("id empty") << QByteArray("[Style]\nid =\n") << false << QByteArray();
        QTest::newRow("no Style group") << QByteArray("[Other]\nid = 0\n") << false
                                        << QByteArray("[Other]\nid = 0\n[Style]\n");
    }

    void startupStyle()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, styleNamed);
        QFETCH(QByteArray, afterwards);

        QTemporaryDir home;
        QList<std::pair<QString, QByteArray>> files;
        if (!content.isNull())
            files.append({ u"vxm"_s, content });
        const QStringList output = runChild({ u"--startup"_s }, childEnvironment(home, files));

        // A named style is installed in 240x320 mode alone. On the larger screens every row
        // expects another style.
        const bool installed = styleNamed && currentScreen()->mode240x320;
        // contains() compares whole lines, so the text must match the child's output exactly.
        QVERIFY2(output.contains(installed ? "style VxStyle"_L1 : "style other"_L1),
                 qPrintable(output.join(u'|')));
        QVERIFY(output.contains("vxmApp set"_L1));
        QVERIFY(output.contains("name probe"_L1));
        QVERIFY(output.contains("after null"_L1));
        QCOMPARE(readFile(home.path() + "/Settings/vxm.conf"_L1),
                 afterwards.isNull() ? content : afterwards);
    }

    void translations_data()
    {
        QTest::addColumn<QString>("language"); // null: LANG unset
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("tried"); // the i18n folders, in order, for each catalogue
        QTest::addColumn<QString>("lib");
        QTest::addColumn<QString>("pim");

        const QStringList both{ u"vxmlib"_s, u"vxmpim"_s };
        QTest::newRow("both") << u"de"_s << both << QStringList{ u"de"_s } << u"LIB"_s << u"PIM"_s;
        QTest::newRow("vxmlib only") << u"de"_s << QStringList{ u"vxmlib"_s }
                                     << QStringList{ u"de"_s } << u"LIB"_s << u"pim"_s;
        QTest::newRow("vxmpim only") << u"de"_s << QStringList{ u"vxmpim"_s }
                                     << QStringList{ u"de"_s } << u"lib"_s << u"PIM"_s;
        QTest::newRow("other language") << u"fr"_s << both << QStringList{ u"fr"_s } << u"lib"_s
                                        << u"pim"_s;
        // An unset LANG gives an empty folder name, so the path expected for the first catalogue
        // ends in "/i18n//vxmlib.qm", with two slashes.
        QTest::newRow("LANG unset") << QString() << both << QStringList{ QString() } << u"lib"_s
                                    << u"pim"_s;
        QTest::newRow("C") << u"C"_s << both << QStringList{ u"C"_s } << u"lib"_s << u"pim"_s;
        // The folder name is shortened step by step: first the codeset after the dot goes, then
        // the territory after the underscore. The fixtures lie in "de", so the third attempt finds
        // them.
        QTest::newRow("territory and codeset")
                << u"de_DE.UTF-8"_s << both << QStringList{ u"de_DE.UTF-8"_s, u"de_DE"_s, u"de"_s }
                << u"LIB"_s << u"PIM"_s;
        QTest::newRow("other territory") << u"de_AT"_s << both
                                         << QStringList{ u"de_AT"_s, u"de"_s } << u"LIB"_s
                                         << u"PIM"_s;
        QTest::newRow("fallback without catalogue")
                << u"fr_FR.UTF-8"_s << both << QStringList{ u"fr_FR.UTF-8"_s, u"fr_FR"_s, u"fr"_s }
                << u"lib"_s << u"pim"_s;
    }

    void translations()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, present);
        QFETCH(QStringList, tried);
        QFETCH(QString, lib);
        QFETCH(QString, pim);

        QTemporaryDir qpeDir;
        // Only a "de" folder exists, which is why the French rows and "C" end with the source
        // texts.
        QDir().mkpath(qpeDir.path() + "/i18n/de"_L1);
        const QString sources[] = { QStringLiteral(FIXTURE_LIB_QM), QStringLiteral(FIXTURE_PIM_QM) };
        const QString bases[] = { u"vxmlib"_s, u"vxmpim"_s };
        // The two arrays run in parallel: sources[i] is copied under the name bases[i].
        for (int i = 0; i < 2; ++i) {
            if (present.contains(bases[i]))
                QVERIFY(QFile::copy(sources[i], qpeDir.path() + "/i18n/de/"_L1 + bases[i] + ".qm"_L1));
        }

        QTemporaryDir home;
        QProcessEnvironment environment = childEnvironment(home, {});
        environment.insert(u"QPEDIR"_s, qpeDir.path());
        // A null language takes the variable away, which is not the same as setting it to an empty
        // value.
        if (language.isNull())
            environment.remove(u"LANG"_s);
        else
            environment.insert(u"LANG"_s, language);
        const QStringList output = runChild({ u"--startup"_s }, environment);

        QStringList debug;
        for (const QString &line : output) {
            if (line.startsWith("debug "_L1))
                debug.append(line);
        }
        // One catalogue is tried in every folder before the next one starts. For de_AT that is
        // vxmlib in de_AT and de, then vxmpim in de_AT and de: four lines, compared with their
        // order.
        QStringList expected;
        for (const QString &base : bases) {
            for (const QString &folder : tried)
                expected.append("debug tr for "_L1 + base + ": "_L1 + qpeDir.path() + "/i18n/"_L1
                                + folder + u'/' + base + ".qm"_L1);
        }
        QCOMPARE(debug, expected);
        QVERIFY2(output.contains("lib "_L1 + lib), qPrintable(output.join(u'|')));
        QVERIFY2(output.contains("pim "_L1 + pim), qPrintable(output.join(u'|')));
    }

    void firstLoad_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no "qpe" file
        QTest::addColumn<QString>("accessor");
        QTest::addColumn<QString>("result");   // ampm monday separator short long
        QTest::addColumn<int>("emitted");
        QTest::addColumn<QByteArray>("afterwards");

        // These are the values the application holds before any load. Reading them changes
        // nothing, so this row expects no signal, while the missing file brings 273 for both
        // orders and one signal.
        const QByteArray asConstructed = "[Date]\nLongOrder = 266\nSeparator = /\n"
                                         "ShortOrder = 266\n[Time]\nAMPM = 1\nMONDAY = 0\n";
        QTest::newRow("no file") << QByteArray() << u"ampm"_s << u"1 0 002f 273 273"_s << 1
                                 << QByteArray("[Date]\n[Time]\n");
        QTest::newRow("as constructed") << asConstructed << u"separator"_s
                                        << u"1 0 002f 266 266"_s << 0 << asConstructed;
        QByteArray changed = asConstructed;
        changed.replace("LongOrder = 266", "LongOrder = 84");
        QTest::newRow("long order differs") << changed << u"onMonday"_s << u"1 0 002f 266 84"_s
                                            << 1 << changed;
        // Just the first character is used: "-." gives "-", which is 002d.
        QTest::newRow("two-character separator")
                << QByteArray("[Date]\nSeparator = -.\n") << u"shortOrder"_s
                << u"1 0 002d 273 273"_s << 1 << QByteArray("[Date]\nSeparator = -.\n[Time]\n");
        QTest::newRow("empty separator")
                << QByteArray("[Date]\nSeparator =\n[Time]\n") << u"longOrder"_s
                << u"1 0 0000 273 273"_s << 1 << QByteArray("[Date]\nSeparator =\n[Time]\n");
        // A value that is present but not a number reads as 0: "true" turns AMPM off and "x" makes
        // the short order 0. MONDAY = -1 is on, as it is not zero, and the missing LongOrder takes
        // its default 273.
        QTest::newRow("only numbers count as flags")
                << QByteArray("[Time]\nAMPM = true\nMONDAY = -1\n[Date]\nShortOrder = x\n")
                << u"ampm"_s << u"0 1 002f 0 273"_s << 1
                << QByteArray("[Time]\nAMPM = true\nMONDAY = -1\n[Date]\nShortOrder = x\n");
    }

    void firstLoad()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, accessor);
        QFETCH(QString, result);
        QFETCH(int, emitted);
        QFETCH(QByteArray, afterwards);

        QTemporaryDir home;
        QList<std::pair<QString, QByteArray>> files;
        if (!content.isNull())
            files.append({ u"qpe"_s, content });
        const QStringList output =
                runChild({ u"--first-load"_s, accessor }, childEnvironment(home, files));
        QCOMPARE(output.size(), 1);
        // Field 3, counted from 0, is the short order, which the receiver read back during the
        // signal: "1 0 002f 266 84" gives 266. Without a signal nothing follows "inside", so both
        // sides are trimmed before the comparison.
        const QString reported = emitted ? u" signals 1 inside %1"_s.arg(result.section(u' ', 3, 3))
                                        : u" signals 0 inside "_s;
        QCOMPARE(output.first().trimmed(), ("lazy "_L1 + result + reported).trimmed());
        // The read adds the groups it selected when they were missing, nothing else.
        QCOMPARE(readFile(home.path() + "/Settings/qpe.conf"_L1), afterwards);
    }

    void applyStyleMessage_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("applies");
        // The message must match to the letter, with its empty parentheses.
        QTest::newRow("applyVxmStyle()") << QByteArray("applyVxmStyle()") << true;
        QTest::newRow("without parentheses") << QByteArray("applyVxmStyle") << false;
        QTest::newRow("other case") << QByteArray("applyvxmstyle()") << false;
        QTest::newRow("with an argument") << QByteArray("applyVxmStyle(int)") << false;
        QTest::newRow("another message") << QByteArray("weekChange(bool)") << false;
    }

    void applyStyleMessage()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, applies);

        // Whatever the screen and the settings: start from a style of another kind.
        QApplication::setStyle(u"Fusion"_s);
        // QApplication deletes the style it replaces, which turns this pointer null. A message
        // that does not apply must leave the same object installed.
        QPointer<QStyle> before = QApplication::style();
        QVERIFY(sendAndWait(message));
        QCOMPARE(isVxStyle(QApplication::style()), applies);
        QCOMPARE(before.isNull(), applies);

        if (applies) {
            // Each message installs a new style, replacing (and deleting) the last.
            QPointer<QStyle> first = QApplication::style();
            QVERIFY(sendAndWait(message));
            QVERIFY(isVxStyle(QApplication::style()));
            QVERIFY(first.isNull());
        }
    }

    void applyStyleFromQcopTool()
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("needs a session bus (the _bus variant starts one)");
        QApplication::setStyle(u"Fusion"_s);
        QPointer<QStyle> before = QApplication::style();
        QProcess tool;
        tool.start(QStringLiteral(QCOP_TOOL), { u"QPE/System"_s, u"applyVxmStyle()"_s });
        QVERIFY(tool.waitForFinished(10000));
        QCOMPARE(tool.exitCode(), 0);
        // The tool's exit does not mean that the message has arrived here, so the event loop keeps
        // running until the style changes or 10 seconds pass.
        QTRY_VERIFY_WITH_TIMEOUT(isVxStyle(QApplication::style()), 10000);
        QVERIFY(before.isNull());
    }
};

int main(int argc, char **argv)
{
    // Hides the child options from the application, which sees the program name alone. It is
    // static because QApplication keeps a reference to its argument count.
    static int childArgc = 1;
    if (argc > 1 && qstrcmp(argv[1], "--startup") == 0)
        return runStartup(childArgc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--first-load") == 0)
        return runFirstLoad(childArgc, argv, argv[2]);
    // The child roles have returned by now, so they keep the HOME their parent gave them. In the
    // test role this object is created before the application and, as locals go in reverse order,
    // destroyed after it.
    VxmTest::Environment environment;
    static int testArgc = argc;
    VxmApplication app("tester", testArgc, argv);
    VxmTest::Environment::setUpApplication();
    TestVxmApplication test;
    return QTest::qExec(&test, testArgc, argv);
}

#include "tst_vxmapplication.moc"
