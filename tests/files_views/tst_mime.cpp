/*
 * Checks the process-wide Mime registry against a generated folder of pictures whose corner colour
 * tells which picture and which size was loaded. initTestCase builds that folder without the
 * 24-pixel video picture and points QPEDIR at it, and init then loads a set chosen by font height.
 * The slots run in declaration order and share the one registry, so a slot that needs a certain
 * size sets its own height first. main doubles as the program of a child process: with
 * --init-and-quit it initialises the registry once and exits, so that one slot can count what a
 * whole process prints.
 */
#include "mimefixture.h"

#include <vxm/mime.h>

#include <vxmtest.h>

#include <QtCore/qprocess.h>
#include <QtGui/qpixmap.h>

class TestMime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void nothingBeforeInit();
    void createdOnceForTheProcess();
    void sizeFollowsFontHeight_data();
    void sizeFollowsFontHeight();
    void sameBandLoadsNothing();
    void pointersSurviveSizeChanges();
    void pictureForFile_data();
    void pictureForFile();
    void missingPictureIsNull();

private:
    void initWithHeight(int height);
    static QString pictureName(const QPixmap *pixmap);

    // Has to live as long as the test object: each change of size reads the pictures from this
    // folder again.
    QTemporaryDir m_data;
};

void TestMime::initTestCase()
{
    QVERIFY(m_data.isValid());
    // The second argument names the picture to leave out; missingPictureIsNull depends on that
    // gap, and the other slots that look for the video picture stay at 16 pixels.
    QVERIFY(MimeFixture::build(m_data.path(), { QStringLiteral("24/video") }));
    // Read once, at the first init.
    qputenv("QPEDIR", m_data.path().toLocal8Bit());
}

// By height: no font gives every height (DejaVu Sans has none 17 high).
void TestMime::initWithHeight(int height)
{
    Mime::get()->init(height);
}

// Recognises a picture by its top-left pixel. A null pointer and a null pixmap both give an empty
// name, so a comparison fails with a readable message instead of reading a pixel that does not
// exist.
QString TestMime::pictureName(const QPixmap *pixmap)
{
    if (!pixmap || pixmap->isNull())
        return QString();
    return MimeFixture::pictureOf(pixmap->toImage().pixelColor(0, 0));
}

// Has to stay ahead of the slots that call init, because no slot can undo an init in this process.
// Before it, the size is 0 and the getters return null pointers, which is different from the null
// pixmap that stands for a missing file later on.
void TestMime::nothingBeforeInit()
{
    Mime *mime = Mime::get();
    QCOMPARE(mime->iconSize(), 0);
    QVERIFY(!mime->icon(QStringLiteral("a.txt"), false));
    QVERIFY(!mime->root());
    QVERIFY(!mime->link());
    QVERIFY(!mime->lock());
    QVERIFY(!mime->dir());
    QVERIFY(!mime->dirOpen());
}

// The registry is built with the library and says so once; freeing its
// pictures with the application object builds nothing again.
void TestMime::createdOnceForTheProcess()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    // The child inherits QPEDIR from initTestCase, so it loads the same generated pictures.
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--init-and-quit") });
    QVERIFY(child.waitForFinished(60000));
    // The child returns 0 only when init gave it an icon size, so the count below is about a
    // registry that was really used.
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines = QString::fromLocal8Bit(child.readAllStandardError())
                                      .split(u'\n', Qt::SkipEmptyParts);
    // Whole lines are compared: the message with anything before or after it would not be counted.
    QCOMPARE(lines.count(QStringLiteral("vxm.files: Mime created.")), 1);
}

void TestMime::sizeFollowsFontHeight_data()
{
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<int>("iconSize");
    // The rows sit on both sides of each limit, which belongs to the smaller size: 16 still gives
    // 16 and 17 gives 24, 24 still gives 24 and 25 gives 32. Height 40 shows that 32 is kept for
    // much taller fonts.
    QTest::newRow("13") << 13 << 16;
    QTest::newRow("16") << 16 << 16;
    QTest::newRow("17") << 17 << 24;
    QTest::newRow("20") << 20 << 24;
    QTest::newRow("24") << 24 << 24;
    QTest::newRow("25") << 25 << 32;
    QTest::newRow("40") << 40 << 32;
}

void TestMime::sizeFollowsFontHeight()
{
    QFETCH(int, fontHeight);
    QFETCH(int, iconSize);
    initWithHeight(fontHeight);
    Mime *mime = Mime::get();
    QCOMPARE(mime->iconSize(), iconSize);
    QCOMPARE(mime->dir()->size(), QSize(iconSize, iconSize));
    // The pictures come from the folder of that size.
    QCOMPARE(mime->root()->toImage().pixelColor(0, 0), MimeFixture::colourOf(0, iconSize));
    // The link mark in the generated folder is half as wide as the icon, so height 17 gives an
    // icon size of 24 and a mark of 12 by 12.
    QCOMPARE(mime->link()->size(), QSize(iconSize / 2, iconSize / 2));
}

// Traces one changed file through four inits. Height 13 loads the 16-pixel set, then the folder
// picture is overwritten in black; 15 is in the same band and still shows the old colour. 20 moves
// to 24 pixels, and 14 comes back to 16 and reads the black file.
void TestMime::sameBandLoadsNothing()
{
    initWithHeight(13);
    QCOMPARE(Mime::get()->iconSize(), 16);
    // A changed file shows only when the size changes.
    QVERIFY(MimeFixture::writePicture(m_data.path(), 16, 3, Qt::black));
    initWithHeight(15);
    QCOMPARE(Mime::get()->dir()->toImage().pixelColor(0, 0), MimeFixture::colourOf(3, 16));
    initWithHeight(20);
    initWithHeight(14);
    QCOMPARE(Mime::get()->dir()->toImage().pixelColor(0, 0), QColor(Qt::black));
    // Puts the file back and leaves the 16-pixel band, so that the next slot's init at 13 reads
    // the restored picture and not the black one held in memory.
    QVERIFY(MimeFixture::writePicture(m_data.path(), 16, 3, MimeFixture::colourOf(3, 16)));
    initWithHeight(20);
}

// Views keep plain pointers: after a size change they draw the new pictures.
void TestMime::pointersSurviveSizeChanges()
{
    // Takes both pointers at 16 pixels; after the init at 30 the same addresses must hold 32-pixel
    // pictures.
    initWithHeight(13);
    QPixmap *folder = Mime::get()->dir();
    QPixmap *text = Mime::get()->icon(QStringLiteral("notes.txt"), false);
    initWithHeight(30);
    QCOMPARE(Mime::get()->dir(), folder);
    QCOMPARE(Mime::get()->icon(QStringLiteral("notes.txt"), false), text);
    QCOMPARE(folder->size(), QSize(32, 32));
    QCOMPARE(pictureName(text), QStringLiteral("document"));
}

void TestMime::pictureForFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("picture");

    // Together the rows fix an order: a known extension decides first, whatever its case, so
    // README.txt is a document. Without one, the name is tried with its case respected, so COPYING
    // stays "info" even when executable, and Library does not count as lib. Only then does the
    // executable flag choose "make" over "empty", as for data.xyz.
    QTest::newRow("extension in capitals") << "Report.PDF" << false << "pdf";
    QTest::newRow("only the last extension") << "archive.tar.gz" << false << "tar";
    QTest::newRow("jpeg in capitals") << "photo.JPEG" << false << "image";
    QTest::newRow("postscript") << "print.ps" << false << "pdf";
    QTest::newRow("package") << "tool.ipk" << false << "tar";
    QTest::newRow("font") << "sans.qpf" << false << "font";
    QTest::newRow("web page") << "index.htm" << false << "html";
    QTest::newRow("sound") << "song.ogg" << false << "sound";
    QTest::newRow("spreadsheet") << "sums.xls" << false << "spreadsheet";
    QTest::newRow("video") << "film.wmv" << false << "video";
    QTest::newRow("word processing") << "letter.rtf" << false << "wordprocessing";
    QTest::newRow("static library") << "libm.a" << false << "binary";
    QTest::newRow("extension beats executable") << "run.txt" << true << "document";
    QTest::newRow("begins with lib") << "libc.so.6" << false << "binary";
    QTest::newRow("contains .so.") << "foo.so.1" << false << "binary";
    QTest::newRow("Lib is not lib") << "Library" << false << "empty";
    QTest::newRow("Lib is not lib, executable") << "Library" << true << "make";
    QTest::newRow("README") << "README" << false << "info";
    QTest::newRow("ChangeLog") << "ChangeLog" << false << "info";
    QTest::newRow("COPYING executable") << "COPYING" << true << "info";
    QTest::newRow("README.txt") << "README.txt" << false << "document";
    QTest::newRow("readme.1st") << "readme.1st" << false << "empty";
    QTest::newRow("readme.1st executable") << "readme.1st" << true << "make";
    QTest::newRow("READMEs is no read-me") << "READMEs" << false << "empty";
    QTest::newRow("configure executable") << "configure" << true << "make";
    QTest::newRow("configure") << "configure" << false << "empty";
    QTest::newRow("name ending in a dot") << "lib." << false << "binary";
    QTest::newRow("dot at the end, nothing else") << "notes." << false << "empty";
    QTest::newRow("hidden name is an extension") << ".txt" << false << "document";
    QTest::newRow("unknown extension") << "data.xyz" << true << "make";
}

void TestMime::pictureForFile()
{
    QFETCH(QString, fileName);
    QFETCH(bool, executable);
    QFETCH(QString, picture);
    // Uses the 16-pixel set, because the film.wmv row needs the video picture that the 24-pixel
    // folder lacks.
    initWithHeight(13);
    QCOMPARE(pictureName(Mime::get()->icon(fileName, executable)), picture);
}

void TestMime::missingPictureIsNull()
{
    initWithHeight(20);
    QCOMPARE(Mime::get()->iconSize(), 24);
    QPixmap *video = Mime::get()->icon(QStringLiteral("film.avi"), false);
    // A missing file still gives a pointer, to a null pixmap, so callers have to test both. The
    // same pointer shows the picture once a size that has it is loaded.
    QVERIFY(video);
    QVERIFY(video->isNull());
    QCOMPARE(pictureName(Mime::get()->icon(QStringLiteral("film.pdf"), false)),
             QStringLiteral("pdf"));
    initWithHeight(13);
    QCOMPARE(pictureName(video), QStringLiteral("video"));
}

int main(int argc, char **argv)
{
    // Handled before the test environment is set up, so the child does nothing but start,
    // initialise the registry and quit.
    if (argc > 1 && qstrcmp(argv[1], "--init-and-quit") == 0) {
        QApplication app(argc, argv);
        Mime::get()->init(QFontMetrics(QApplication::font()));
        return Mime::get()->iconSize() ? 0 : 1;
    }
    VxmTest::Environment environment;
    // QApplication keeps a reference to the count and takes out the options it knows, so the
    // variable must outlive it; qExec then sees only what is left.
    static int testArgc = argc;
    QApplication app(testArgc, argv);
    VxmTest::Environment::setUpApplication();
    TestMime test;
    return QTest::qExec(&test, testArgc, argv);
}

#include "tst_mime.moc"
