// The gallery as a user meets it: rendered on a device-sized screen, every
// picture is exactly the screen, in English and German; it leaves the
// user's home alone unless told otherwise; its pictures are the same on
// every run.

#include "vxmtest.h"

#include <QtCore/qdir.h>
#include <QtCore/qdiriterator.h>
#include <QtCore/qfile.h>
#include <QtCore/qprocess.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qimage.h>

#include <functional>

#include <signal.h>

#include <stylesegment.h>

using namespace Qt::StringLiterals;

namespace {

// Each run starts without the style's shared images: a segment of another
// screen size would hold scroll-bar strips of the wrong length.
void removeStyleSegment()
{
    VxmTest::removeStyleSegment(VxmTest::styleKey());
}

struct Run
{
    bool ok = false;
    bool crashed = true; // ended by a signal, or not at all
    int exitCode = -1;
    QString output;
    QStringList leftScratch; // scratch folders left in the temporary folder
};

QProcessEnvironment screenEnvironment(const QString &screen, const QString &lang)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString screenFile = qEnvironmentVariable(qPrintable(u"VXM_SCREEN_"_s + screen));
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen:configfile="_s + screenFile);
    environment.insert(QStringLiteral("LANG"), lang);
    return environment;
}

// The X11 platform with no display to connect to, as in a plain terminal.
QProcessEnvironment noDisplayEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    return environment;
}

// Runs the gallery; once started, whileRunning (if any) gets the process.
Run runGallery(QProcessEnvironment environment, const QStringList &arguments,
               const std::function<void(QProcess &)> &whileRunning = {})
{
    removeStyleSegment();
    QProcess gallery;
    // A temporary folder of the run's own shows what the gallery leaves there.
    QTemporaryDir temporary;
    environment.insert(u"TMPDIR"_s, temporary.path());
    gallery.setProcessEnvironment(environment);
    gallery.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gallery.start(qEnvironmentVariable("VXM_GALLERY"), arguments);
    Run run;
    if (whileRunning && gallery.waitForStarted())
        whileRunning(gallery);
    if (!gallery.waitForFinished(120000)) {
        gallery.kill();
        gallery.waitForFinished();
        return run;
    }
    run.output += QString::fromLocal8Bit(gallery.readAllStandardOutput());
    run.crashed = gallery.exitStatus() != QProcess::NormalExit;
    run.exitCode = gallery.exitCode();
    run.ok = !run.crashed && run.exitCode == 0;
    run.leftScratch = QDir(temporary.path()).entryList({ u"vxm-gallery-*"_s }, QDir::AllEntries);
    removeStyleSegment();
    return run;
}

Run runGallery(const QString &screen, const QString &lang, const QStringList &arguments)
{
    return runGallery(screenEnvironment(screen, lang), arguments);
}

QStringList pictures(const QString &dir)
{
    return QDir(dir).entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
}

QStringList filesUnder(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(dir).relativeFilePath(it.next()));
    return files;
}

// Where two pictures differ, for the failure message.
QRect difference(const QImage &a, const QImage &b)
{
    QRect where;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y) {
        for (int x = 0; x < qMin(a.width(), b.width()); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                where |= QRect(x, y, 1, 1);
        }
    }
    return where;
}

} // namespace

class TestGallery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void picturesAreTheScreen_data();
    void picturesAreTheScreen();
    void scratchHomeByDefault();
    void realHomeOnRequest();
    void picturesAreTheSameEveryRun();
    void badOptionsAreRefused_data();
    void badOptionsAreRefused();
    void withoutDisplay_data();
    void withoutDisplay();
    void stoppedBySignal_data();
    void stoppedBySignal();
};

void TestGallery::picturesAreTheScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QSize>("size");
    QTest::newRow("240x320") << u"240x320"_s << u"C"_s << u"HOMESTEAD"_s << QSize(240, 320);
    QTest::newRow("240x320 German") << u"240x320"_s << u"de"_s << u"BLUE"_s << QSize(240, 320);
    QTest::newRow("640x480") << u"640x480"_s << u"C"_s << u"METALLIC"_s << QSize(640, 480);
    QTest::newRow("640x480 German") << u"640x480"_s << u"de"_s << u"HOMESTEAD"_s << QSize(640, 480);
}

// The window is the screen, and so is every picture of a page, of the rest
// of a long page and of a dialog over the window.
void TestGallery::picturesAreTheScreen()
{
    QFETCH(QString, screen);
    QFETCH(QString, lang);
    QFETCH(QString, theme);
    QFETCH(QSize, size);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Run run = runGallery(screen, lang,
                               { u"--theme"_s, theme, u"--screenshot"_s, out.path() });
    QVERIFY(run.ok);
    QVERIFY(run.output.contains(u"theme "_s + theme));
    QCOMPARE(run.leftScratch, QStringList());

    const QStringList names = pictures(out.path());
    for (const char *expected :
         { "Overview.png", "Style.png", "Style (2).png", "Tabs.png", "File browser.png",
           "Dialogs - Delete.png", "Dialogs - 3 buttons.png", "Dialogs - About.png",
           "File dialogs - Bookmarks.png", "File dialogs - Rename.png",
           "File dialogs - New folder.png" }) {
        QVERIFY2(names.contains(QLatin1String(expected)), expected);
    }
    for (const QString &name : names) {
        const QImage picture(QDir(out.path()).filePath(name));
        QVERIFY2(picture.size() == size,
                 qPrintable(u"%1 is %2x%3"_s.arg(name).arg(picture.width()).arg(picture.height())));
    }
}

void TestGallery::scratchHomeByDefault()
{
    QTemporaryDir out;
    const Run run = runGallery(u"240x320"_s, u"C"_s, { u"--screenshot"_s, out.path() });
    QVERIFY(run.ok);
    // It says where the scratch home is, and removes it at exit.
    QVERIFY(run.output.contains(u"scratch home "_s));
    QVERIFY(run.output.contains(u"/vxm-gallery-"_s));
    QVERIFY(run.output.contains(u"theme HOMESTEAD"_s));
    QCOMPARE(run.leftScratch, QStringList());
    QCOMPARE(filesUnder(VxmTest::homeDir()), QStringList());
}

// The category page starts the user's category file when there is none, as
// any application would.
void TestGallery::realHomeOnRequest()
{
    QTemporaryDir out;
    const Run run = runGallery(u"240x320"_s, u"C"_s,
                               { u"--real-home"_s, u"--screenshot"_s, out.path() });
    QVERIFY(run.ok);
    QVERIFY(!run.output.contains(u"scratch home"_s));
    const QStringList files = filesUnder(VxmTest::homeDir());
    QVERIFY2(files.contains(u"Settings/Categories.xml"_s), qPrintable(files.join(u' ')));
}

// Every case starts with an empty home.
void TestGallery::cleanup()
{
    QDir(VxmTest::homeDir()).removeRecursively();
    QDir().mkpath(VxmTest::homeDir());
}

// The pictures do not change from run to run: the file pages show sample
// folders of the gallery's own (and the scratch area is gone afterwards),
// the date pages fixed dates, and nothing moves. The scratch area is in the
// test's own folder: the folder tree also shows the folders beside each
// folder above, which in /tmp come and go.
void TestGallery::picturesAreTheSameEveryRun()
{
    QTemporaryDir work;
    const QString scratch = QDir::current().filePath(u"scratch"_s);
    QString out[2];
    for (int round = 0; round < 2; ++round) {
        out[round] = work.filePath(QString::number(round));
        const Run run = runGallery(u"240x320"_s, u"C"_s,
                                   { u"--scratch"_s, scratch, u"--screenshot"_s, out[round] });
        QVERIFY(run.ok);
        QVERIFY(!QFileInfo::exists(scratch));
    }
    const QStringList names = pictures(out[0]);
    QCOMPARE(pictures(out[1]), names);
    for (const QString &name : names) {
        const QImage first(out[0] + u'/' + name);
        const QImage second(out[1] + u'/' + name);
        QVERIFY(!first.isNull());
        const QRect where = difference(first, second);
        QVERIFY2(where.isEmpty(),
                 qPrintable(u"%1 differs in %2,%3 %4x%5"_s.arg(name)
                                    .arg(where.x())
                                    .arg(where.y())
                                    .arg(where.width())
                                    .arg(where.height())));
    }
}

void TestGallery::badOptionsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown theme") << QStringList{ u"--theme"_s, u"PURPLE"_s };
    QTest::newRow("theme with real home")
            << QStringList{ u"--real-home"_s, u"--theme"_s, u"BLUE"_s };
    QTest::newRow("scratch that exists") << QStringList{ u"--scratch"_s, QDir::tempPath() };
    QTest::newRow("unknown option") << QStringList{ u"--colour"_s };
}

void TestGallery::badOptionsAreRefused()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir out;
    const Run run = runGallery(u"240x320"_s, u"C"_s,
                               arguments + QStringList{ u"--screenshot"_s, out.path() });
    QVERIFY(!run.ok);
    QCOMPARE(run.leftScratch, QStringList());
    QCOMPARE(pictures(out.path()), QStringList());
    QCOMPARE(filesUnder(VxmTest::homeDir()), QStringList());
}

// --help and refused options need no display, and nothing is left in the
// temporary folder, even when Qt gives up for want of a display.
void TestGallery::withoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status"); // -1: any, crash included

    QTest::newRow("--help") << QStringList{ u"--help"_s } << 0;
    QTest::newRow("-h with a Qt option") << QStringList{ u"-platform"_s, u"xcb"_s, u"-h"_s } << 0;
    QTest::newRow("--help-all") << QStringList{ u"--help-all"_s } << 0;
    QTest::newRow("unknown option") << QStringList{ u"--colour"_s } << 2;
    QTest::newRow("screenshot without a folder") << QStringList{ u"--screenshot"_s } << 2;
    QTest::newRow("unknown theme") << QStringList{ u"--theme"_s, u"PURPLE"_s } << 2;
    QTest::newRow("a start with no display") << QStringList() << -1;
}

void TestGallery::withoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);

    const Run run = runGallery(noDisplayEnvironment(), arguments);
    QCOMPARE(run.leftScratch, QStringList());
    QCOMPARE(filesUnder(VxmTest::homeDir()), QStringList());
    if (status < 0)
        return;
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, status);
    if (status == 0)
        QVERIFY(run.output.contains(u"--screenshot <DIR>"_s));
}

// Told to stop, the gallery removes its scratch area and ends by the signal.
void TestGallery::stoppedBySignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestGallery::stoppedBySignal()
{
    QFETCH(int, signal);
    QString said;
    const Run run = runGallery(
            screenEnvironment(u"240x320"_s, u"C"_s), {}, [&said, signal](QProcess &gallery) {
                // The line naming the scratch home comes once it is made.
                while (!said.contains(u'\n') && gallery.waitForReadyRead(60000))
                    said += QString::fromLocal8Bit(gallery.readAllStandardOutput());
                ::kill(pid_t(gallery.processId()), signal);
            });
    QVERIFY(said.contains(u"scratch home"_s));
    QVERIFY(run.crashed);
    QCOMPARE(run.leftScratch, QStringList());
}

VXM_TEST_MAIN(TestGallery)

#include "tst_gallery.moc"
