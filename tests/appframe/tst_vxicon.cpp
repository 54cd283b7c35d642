/*
 * Checks how VxIcon finds pictures in a folder named by QPEDIR and how it greys them for the
 * disabled look. The lookup tests fill a temporary folder with tiny pictures, each in its own
 * colour, ask VxIcon for a name, and turn the colour that comes back into the path it was read
 * from. The folder, the list of written paths and the application's object name are shared between
 * tests, so the lookup tests start by clearing the pictures. The disabled look tests need no files
 * and compare pixels and colour tables instead.
 */
#include <vxm/vxicon.h>
#include <vxm/vxmapplication.h>

#include <vxmtest.h>

#include <QtCore/qdir.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qfontmetrics.h>
#include <QtGui/qpixmapcache.h>

using namespace Qt::StringLiterals;

namespace {

// Decides which picture set the expectations name: pics144 when true, pics when false. An unset
// variable reads as empty and so means the normal set.
bool highDensityScreen()
{
    // The screens of this test's registrations that are 640 or 480 wide.
    const QByteArray screen = qgetenv("VXM_TEST_SCREEN");
    return screen == "480x640" || screen == "640x480" || screen == "480x480";
}

} // namespace

class TestVxIcon : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_qpeDir;
    QStringList m_written; // fixture pictures by colour number

    // A 2x2 picture whose colour tells which file it is.
    void addPicture(const QString &path)
    {
        // Numbers start at 1 and go into the red channel, so the third picture written has red 3.
        // Red holds at most 255, which limits how many pictures may exist between two clearings.
        const int number = int(m_written.size()) + 1;
        QImage picture(2, 2, QImage::Format_ARGB32);
        picture.fill(qRgb(number, 255 - number, 7));
        const QString file = m_qpeDir.path() + u'/' + path + ".png"_L1;
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(picture.save(file));
        // Must follow a successful save: the path's position in the list plus one has to equal the
        // number painted into the picture.
        m_written.append(path);
    }

    // Emptying the list restarts the numbers at 1, so the files and cached pixmaps that carry old
    // numbers have to go with it. Otherwise a leftover colour would be read as the wrong path.
    void clearPictures()
    {
        QDir(m_qpeDir.path() + "/pics"_L1).removeRecursively();
        QDir(m_qpeDir.path() + "/pics144"_L1).removeRecursively();
        m_written.clear();
        // Qt keys its pixmap cache by path, size and time to the second.
        QPixmapCache::clear();
    }

    // The fixture path a loaded picture came from; "" for a null one.
    QString whichFile(const QImage &image) const
    {
        if (image.isNull())
            return QString();
        // Undoes the numbering of addPicture: with three pictures written, red 2 gives entry 1 of
        // the list, while red 0 or 4 gives "<unknown>".
        const int number = qRed(image.pixel(0, 0));
        return number >= 1 && number <= m_written.size() ? m_written.at(number - 1)
                                                         : u"<unknown>"_s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_qpeDir.isValid());
        // Before the first lookup: the picture set's folder is fixed by it.
        qputenv("QPEDIR", QFile::encodeName(m_qpeDir.path()));
        // The rows with "editor/" paths depend on this name, because the first folder searched is
        // called after the application object.
        QCOMPARE(qApp->objectName(), u"editor"_s);
    }

    void searchOrder_data()
    {
        QTest::addColumn<QStringList>("files"); // in both sets
        QTest::addColumn<bool>("small");
        // A null string in either result column means that no picture may be found.
        QTest::addColumn<QString>("normal");      // found in the normal set
        QTest::addColumn<QString>("highDensity"); // found in the high-density set

        const QStringList three = { u"editor/up"_s, u"vxm/up"_s, u"up"_s };
        QTest::newRow("application folder first") << three << false << u"editor/up"_s
                                                  << u"editor/up"_s;
        // The files are listed in the reverse of the search order, so the expected hit is not
        // simply the first one written.
        QTest::newRow("then vxm") << QStringList{ u"up"_s, u"vxm/up"_s } << false << u"vxm/up"_s
                                  << u"vxm/up"_s;
        QTest::newRow("then the top") << QStringList{ u"up"_s, u"vxm/other"_s } << false
                                      << u"up"_s << u"up"_s;
        // The near miss "vxm/UP" shows that the name's case counts.
        QTest::newRow("nowhere") << QStringList{ u"down"_s, u"vxm/UP"_s } << false << QString()
                                 << QString();
        const QStringList smalls = { u"editor/small/up"_s, u"vxm/small/up"_s, u"small/up"_s };
        // The small flag matters in the high-density set alone: the normal set still yields the
        // full-size picture from the same call.
        QTest::newRow("small: application folder first")
                << three + smalls << true << u"editor/up"_s << u"editor/small/up"_s;
        QTest::newRow("small: then vxm")
                << QStringList{ u"editor/up"_s, u"vxm/small/up"_s, u"small/up"_s } << true
                << u"editor/up"_s << u"vxm/small/up"_s;
        QTest::newRow("small: then the top") << QStringList{ u"small/up"_s, u"up"_s } << true
                                             << u"up"_s << u"small/up"_s;
        // Full-size pictures are present in both sets, yet a high-density screen gets nothing,
        // since small pictures are looked for just in the small folders.
        QTest::newRow("small: no fallback to the full size")
                << three << true << u"editor/up"_s << QString();
        QTest::newRow("small flag without small pictures")
                << smalls << false << QString() << QString();
    }

    void searchOrder()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, small);
        QFETCH(QString, normal);
        QFETCH(QString, highDensity);

        clearPictures();
        // Both sets hold every file, each its own colour: a wrong set shows.
        for (const QString &file : std::as_const(files)) {
            addPicture("pics/"_L1 + file);
            addPicture("pics144/"_L1 + file);
        }
        const QString expected = highDensityScreen() ? highDensity : normal;
        // A null expectation stays null here; with the set's prefix added it would become "pics/"
        // and no longer match what whichFile returns for a null image.
        const QString expectedFile = expected.isNull()
                ? QString()
                : (highDensityScreen() ? "pics144/"_L1 : "pics/"_L1) + expected;

        // The image, pixmap and icon calls have to agree on the same file.
        QCOMPARE(whichFile(VxIcon::image(u"up"_s, small)), expectedFile);
        QCOMPARE(whichFile(VxIcon::pixmap(u"up"_s, small).toImage()), expectedFile);
        const QIcon icon = VxIcon::icon(u"up"_s, small);
        QCOMPARE(icon.isNull(), expected.isNull());
        if (!expected.isNull())
            QCOMPARE(whichFile(icon.pixmap(QSize(2, 2)).toImage()), expectedFile);
    }

    void noFallbackBetweenSets()
    {
        clearPictures();
        // Only in the set this screen does not use.
        addPicture((highDensityScreen() ? "pics/vxm/up"_L1 : "pics144/vxm/up"_L1));
        // One call without and one with the small flag, so that neither way reaches into the other
        // set.
        QVERIFY(VxIcon::image(u"up"_s, false).isNull());
        QVERIFY(VxIcon::pixmap(u"up"_s, true).isNull());
    }

    // With an empty object name the top-level picture wins over the one in vxm, the reverse of the
    // "then vxm" row.
    void unnamedApplicationSearchesTheTopFirst()
    {
        clearPictures();
        const QString set = highDensityScreen() ? u"pics144/"_s : u"pics/"_s;
        addPicture(set + "vxm/up"_L1);
        addPicture(set + "up"_L1);
        qApp->setObjectName(QString());
        const QImage image = VxIcon::image(u"up"_s, false);
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the later tests without the name.
        qApp->setObjectName(u"editor"_s);
        QCOMPARE(whichFile(image), set + "up"_L1);
    }

    // The rows pin the limits: heights up to 16 use folder 16, 18 to 24 use folder 24, and 25 or
    // more use folder 32, which also serves heights above its own size such as 40.
    void sizeFolderByFontHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("folder");
        // DejaVu Sans, the one font the tests have, has no size 12 or 17
        // pixels high.
        QTest::newRow("13") << 13 << u"16"_s;
        QTest::newRow("16") << 16 << u"16"_s;
        QTest::newRow("18") << 18 << u"24"_s;
        QTest::newRow("24") << 24 << u"24"_s;
        QTest::newRow("25") << 25 << u"32"_s;
        QTest::newRow("40") << 40 << u"32"_s;
    }

    void sizeFolderByFontHeight()
    {
        QFETCH(int, height);
        QFETCH(QString, folder);

        // A font whose metrics are exactly that high.
        QFont font(u"DejaVu Sans"_s);
        bool found = false;
        // The loop stops right after a match, so the font keeps the pixel size that gave the
        // wanted height and the metrics below are built from it.
        for (int pixels = 4; pixels < 60 && !found; ++pixels) {
            font.setPixelSize(pixels);
            found = QFontMetrics(font).height() == height;
        }
        QVERIFY2(found, "no size of DejaVu Sans gives that height");
        const QFontMetrics metrics(font);

        clearPictures();
        const QString set = highDensityScreen() ? u"pics144/"_s : u"pics/"_s;
        for (const char *size : { "16", "24", "32" })
            addPicture(set + "vxm/"_L1 + QLatin1String(size) + "/mouse"_L1);
        // A decoy outside the size folders: finding it would show that the size was ignored.
        addPicture(set + "mouse"_L1);
        const QString expected = set + "vxm/"_L1 + folder + "/mouse"_L1;
        QCOMPARE(whichFile(VxIcon::image2(u"mouse"_s, metrics)), expected);
        QCOMPARE(whichFile(VxIcon::pixmap2(u"mouse"_s, metrics).toImage()), expected);
        QCOMPARE(whichFile(VxIcon::icon2(u"mouse"_s, metrics).pixmap(QSize(2, 2)).toImage()),
                 expected);
    }

    // The expected greys fit (3 * qGray + 255) / 4 and the alphas fit a - a / 4, in whole numbers.
    // Red has qGray 87, so (261 + 255) / 4 = 129, and alpha 255 becomes 255 - 63 = 192. For alpha
    // 100 the result is 100 - 25 = 75.
    void disabledLook_data()
    {
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QRgb>("disabled");

        QTest::newRow("opaque white") << qRgba(255, 255, 255, 255) << qRgba(255, 255, 255, 192);
        QTest::newRow("opaque black") << qRgba(0, 0, 0, 255) << qRgba(63, 63, 63, 192);
        QTest::newRow("opaque red") << qRgba(255, 0, 0, 255) << qRgba(129, 129, 129, 192);
        QTest::newRow("opaque green") << qRgba(0, 255, 0, 255) << qRgba(159, 159, 159, 192);
        QTest::newRow("opaque blue") << qRgba(0, 0, 255, 255) << qRgba(93, 93, 93, 192);
        QTest::newRow("mid grey") << qRgba(128, 128, 128, 255) << qRgba(159, 159, 159, 192);
        QTest::newRow("alpha 100") << qRgba(255, 0, 0, 100) << qRgba(129, 129, 129, 75);
        QTest::newRow("transparent") << qRgba(0, 0, 0, 0) << qRgba(63, 63, 63, 0);
    }

    void disabledLook()
    {
        QFETCH(QRgb, colour);
        QFETCH(QRgb, disabled);

        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(colour);
        // Braces are needed: with parentheses this line would declare a function instead of an
        // icon.
        VxIcon icon{ QPixmap() };
        icon.makeDisabled(image);
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        // The last pixel of the picture, so a conversion that stops early is noticed. makeDisabled
        // changes the caller's image in place.
        QCOMPARE(image.pixel(2, 1), disabled);
        // The same call also stores the result in the icon as its picture for the disabled mode.
        QCOMPARE(icon.availableSizes(QIcon::Disabled), QList<QSize>{ QSize(3, 2) });

        // From an image: the caller's image stays as it was.
        QImage source(3, 2, QImage::Format_ARGB32);
        source.fill(colour);
        const VxIcon fromImage(source);
        QCOMPARE(source.pixel(0, 0), colour);
        const QImage shown = fromImage.pixmap(QSize(3, 2), QIcon::Disabled)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
        // Pixmaps hold premultiplied pixels, which round the grey of translucent ones.
        QCOMPARE(qAlpha(shown.pixel(0, 0)), qAlpha(disabled));
        if (qAlpha(disabled) >= 192)
            QVERIFY(qAbs(qRed(shown.pixel(0, 0)) - qRed(disabled)) <= 1);
        // The normal look must keep the source colour. The source is premultiplied first, so that
        // both sides have been rounded the same way.
        QCOMPARE(fromImage.pixmap(QSize(3, 2), QIcon::Normal).toImage().pixel(0, 0),
                 QImage(source).convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(0, 0));
    }

    void disabledLookWithoutAlpha()
    {
        // A picture without alpha gets one: opaque becomes three quarters.
        QImage image(1, 1, QImage::Format_RGB32);
        image.fill(qRgb(255, 0, 0));
        VxIcon icon{ QPixmap() };
        icon.makeDisabled(image);
        // Reading back alpha 192 shows that the image itself now has an alpha channel, which RGB32
        // lacks.
        QCOMPARE(image.pixel(0, 0), qRgba(129, 129, 129, 192));
    }

    // An indexed picture is changed through its colour table. The greys are those of the
    // true-colour rows, 129 for red and 63 for black, but the alpha is 255 and not 192.
    void disabledLookOfAColourTable()
    {
        QImage image(2, 1, QImage::Format_Indexed8);
        image.setColorTable({ qRgba(255, 0, 0, 255), qRgba(0, 0, 0, 0) });
        image.setPixel(0, 0, 0);
        image.setPixel(1, 0, 1);
        VxIcon icon{ QPixmap() };
        icon.makeDisabled(image);
        // Table entries become opaque greys: the table's transparency is not kept.
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QCOMPARE(image.colorTable(),
                 QList<QRgb>({ qRgba(129, 129, 129, 255), qRgba(63, 63, 63, 255) }));
    }

    void iconFromPixmap()
    {
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::black);
        const VxIcon icon(pixmap);
        QCOMPARE(icon.availableSizes(QIcon::Normal), QList<QSize>{ QSize(4, 4) });
        // The disabled picture is listed at the full size, so the constructor has stored one
        // beside the normal picture.
        QCOMPARE(icon.availableSizes(QIcon::Disabled), QList<QSize>{ QSize(4, 4) });
        const QImage shown = icon.pixmap(QSize(4, 4), QIcon::Disabled).toImage();
        QCOMPARE(qAlpha(shown.pixel(1, 1)), 192);
    }

    // A null picture must add nothing in either mode, so callers can tell from isNull that there
    // is no icon.
    void nullPicturesGiveEmptyIcons()
    {
        QVERIFY(VxIcon{ QPixmap() }.isNull());
        QVERIFY(VxIcon{ QImage() }.isNull());
        QVERIFY(VxIcon{ QImage() }.availableSizes(QIcon::Disabled).isEmpty());
    }
};

// The name given here is the object name that initTestCase checks and that the "editor/" fixture
// paths rely on, so the three have to change together.
VXM_TEST_MAIN_WITH(TestVxIcon, VxmApplication app("editor", vxmArgc, argv))

#include "tst_vxicon.moc"
