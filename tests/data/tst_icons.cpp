// The icons of the built data tree: every name the toolkit looks up, in
// both picture sets, and the file-type pictures in their three sizes; and
// the generator's refusal to build a tree with pictures missing.

#include <vxmtest.h>

#include <QtCore/qprocess.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qimage.h>

namespace {

// Read anew on each call. With QPEDIR unset the result is an empty string, and the paths load()
// builds then start at the file system root.
QString dataDir()
{
    return qEnvironmentVariable("QPEDIR");
}

// A missing or unreadable file gives a null image and no error, so each test checks isNull()
// before it looks at sizes or pixels.
QImage load(const QString &relative)
{
    return QImage(dataDir() + QLatin1Char('/') + relative);
}

// Each name is both the row tag and the file name without ".png". A name added here needs three
// files: normal, high-density and small.
const char *const toolkitIcons[] = {
    "button_ok", "button_cancel", "remove2", "dialog_critical", "dialog_warning", "dialog_info",
    "rename2", "Selvamo", "viewmag+", "viewmag-", "up", "down", "remove", "forward", "back",
    "bookmark", "newdir", "folder2", "filenew", "fileopen", "sort-name", "sort-size",
    "sort-date", "reload", "view_detailed", "view_multicolumn", "bookmark_add", "mouse",
    "package_utilities", "document", "play", "edit", "color_text", "color_line", "color_fill",
    "dateselector", "timeselector", "clock",
};

const char *const mimePictures[] = {
    "desktop", "link", "lockoverlay", "folder3_blue", "folder_blue", "empty", "binary",
    "document", "font", "html", "image", "info", "make", "pdf", "sound", "spreadsheet", "tar",
    "video", "wordprocessing",
};

// These are looked up in the "std/" folder of both sets, so "folder2" here is another file than
// the "folder2" of toolkitIcons.
const char *const stdFolders[] = {
    "folder2", "home", "documents", "pictures", "music", "video", "download", "storagecard",
};

// One pixel with alpha above 0 is enough, and the search ends there. A null image has no pixels
// and gives false.
bool hasVisiblePixels(const QImage &img)
{
    // A picture stored without an alpha channel becomes alpha 255 throughout and so counts as
    // visible. Where transparency itself is required, the caller has to ask hasAlphaChannel() as
    // well.
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in "_data" fills the table for the slot
// of the same name, which then runs once per row.
class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void toolkitIconInBothSets_data();
    void toolkitIconInBothSets();
    void colourIconsHaveTheSizesTheColourCornerNeeds_data();
    void colourIconsHaveTheSizesTheColourCornerNeeds();
    void fileTypePictures_data();
    void fileTypePictures();
    void standardFolderIcons_data();
    void standardFolderIcons();
    void gallerySplash();
    void generatorStopsOnMissingPictures_data();
    void generatorStopsOnMissingPictures();
};

void TestIcons::toolkitIconInBothSets_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : toolkitIcons)
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Found in the toolkit's folder of the normal set, the high-density set and
// its "small/" folder (no lookup falls back from one to another).
void TestIcons::toolkitIconInBothSets()
{
    QFETCH(QString, name);
    const QImage normal = load(QLatin1String("pics/vxm/") + name + QLatin1String(".png"));
    const QImage dense = load(QLatin1String("pics144/vxm/") + name + QLatin1String(".png"));
    const QImage small = load(QLatin1String("pics144/vxm/small/") + name + QLatin1String(".png"));
    // The null checks come first because a null image is 0 by 0 and would pass the square test
    // below. The text tells which of the three files is missing.
    QVERIFY2(!normal.isNull(), "pics");
    QVERIFY2(!dense.isNull(), "pics144");
    QVERIFY2(!small.isNull(), "pics144/small");
    for (const QImage &img : { normal, dense, small }) {
        QCOMPARE(img.width(), img.height());
        QVERIFY(img.hasAlphaChannel());
        QVERIFY(hasVisiblePixels(img));
    }
    // Only the order of the two sizes is fixed: 16 against 32 passes, 16 against 16 fails. The
    // small picture must be exactly 16 wide.
    QVERIFY(dense.width() > normal.width());
    QCOMPARE(small.width(), 16);
}

void TestIcons::colourIconsHaveTheSizesTheColourCornerNeeds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (const char *name : { "color_text", "color_line", "color_fill" }) {
        // The set's name in front keeps the tags distinct: "pics_color_text" is the 16-pixel row,
        // "pics144_color_text" the 32-pixel one.
        QTest::addRow("pics_%s", name) << QStringLiteral("pics/vxm/%1.png").arg(QLatin1String(name)) << 16;
        QTest::addRow("pics144_%s", name) << QStringLiteral("pics144/vxm/%1.png").arg(QLatin1String(name)) << 32;
    }
}

// The colour action paints its colour at fixed places of a 16- or a
// 32-pixel picture; any other size would put the corner astray.
void TestIcons::colourIconsHaveTheSizesTheColourCornerNeeds()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage img = load(path);
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), QSize(size, size));
}

void TestIcons::fileTypePictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    // 19 names in three sizes make 57 rows, with tags such as "24_pdf".
    for (int size : { 16, 24, 32 })
        for (const char *name : mimePictures)
            QTest::addRow("%d_%s", size, name) << QString::fromLatin1(name) << size;
}

void TestIcons::fileTypePictures()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    // Each arg() fills the lowest place marker left, so the size must come before the name: 24 and
    // "pdf" give "pics/vxm/mime/24/pdf.png".
    const QImage img = load(QStringLiteral("pics/vxm/mime/%1/%2.png").arg(size).arg(name));
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), QSize(size, size));
    QVERIFY(hasVisiblePixels(img));
}

void TestIcons::standardFolderIcons_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("name");
    for (const char *set : { "pics", "pics144" })
        for (const char *name : stdFolders)
            QTest::addRow("%s_%s", set, name) << QString::fromLatin1(set) << QString::fromLatin1(name);
}

void TestIcons::standardFolderIcons()
{
    QFETCH(QString, set);
    QFETCH(QString, name);
    const QImage img = load(set + QLatin1String("/vxm/std/") + name + QLatin1String(".png"));
    QVERIFY(!img.isNull());
    // The sizes are left open here, also between the two sets; the picture only has to be square.
    QCOMPARE(img.width(), img.height());
    QVERIFY(hasVisiblePixels(img));
}

void TestIcons::gallerySplash()
{
    // The about box builds the name from the application's name in lower case.
    const QImage img = load(QStringLiteral("pics/gallerysplash.png"));
    // Needed before the width check, which a null image with its width of 0 would pass.
    QVERIFY(!img.isNull());
    QVERIFY(img.width() <= 240 - 20);
    QVERIFY(hasVisiblePixels(img));
}

// Each row gives a map, whether a theme is written for it, and a piece of text that the
// generator's error output must contain.
void TestIcons::generatorStopsOnMissingPictures_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<bool>("withTheme");
    QTest::addColumn<QString>("message");

    QTest::newRow("no theme") << "[vxm]\nup actions/go-up 16 32\n" << false << "index.theme";
    QTest::newRow("picture the theme lacks")
        << "[vxm]\nup actions/go-up 16 32\nnothing actions/no-such-icon 16 32\n" << true
        << "map:3: nothing: the icon theme";
    QTest::newRow("drawing the generator lacks")
        << "[vxm]\nodd draw:no-such-drawing 16 32\n" << true << "map:2: odd";
    QTest::newRow("entry outside a section") << "up actions/go-up 16 32\n" << true << "map:1:";
    QTest::newRow("size missing") << "[vxm]\nup actions/go-up 16\n" << true << "map:2:";
}

// A tree with holes must never pass for a built one.
void TestIcons::generatorStopsOnMissingPictures()
{
    QFETCH(QString, map);
    QFETCH(bool, withTheme);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The path is handed to the generator in any case; without a theme the folder simply does not
    // exist.
    const QString theme = dir.filePath(QStringLiteral("theme"));
    if (withTheme) {
        // The smallest theme: one picture, in a larger size than asked for.
        QVERIFY(QDir().mkpath(theme + QLatin1String("/32x32/actions")));
        QFile index(theme + QLatin1String("/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Test\n");
        // Closing writes out the buffered text, which the generator, a separate process, could
        // otherwise miss. The same holds for the map file below.
        index.close();
        QImage up(32, 32, QImage::Format_ARGB32);
        up.fill(Qt::green);
        QVERIFY(up.save(theme + QLatin1String("/32x32/actions/go-up.png")));
    }
    const QString mapFile = dir.filePath(QStringLiteral("map"));
    QFile file(mapFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(map.toUtf8());
    file.close();

    QProcess generator;
    // VXM_DATAGEN has to be a string literal for QStringLiteral to take it. The arguments go as a
    // list without a shell, so spaces in the temporary path do no harm.
    generator.start(QStringLiteral(VXM_DATAGEN),
                    { QStringLiteral("icons"), mapFile, theme, dir.filePath(QStringLiteral("out")) });
    // Also false when the program cannot be started, so a missing generator fails here and is not
    // taken for a refusal.
    QVERIFY(generator.waitForFinished(60000));
    // The exit code means something only after a normal exit; a crash must not count as the
    // generator stopping by itself.
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QVERIFY(generator.exitCode() != 0);
    const QString err = QString::fromLocal8Bit(generator.readAllStandardError());
    QVERIFY2(err.contains(message), qPrintable(err));
}

VXM_TEST_MAIN(TestIcons)
#include "tst_icons.moc"
