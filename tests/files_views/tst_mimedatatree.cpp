/*
 * Loads the pictures of the data tree through the Mime registry at three font heights, one for
 * each icon size, and checks that they are there and have the right dimensions. A second test
 * scans the link and lock marks pixel by pixel, since those are drawn on top of other pictures.
 * Both tests share one data table and start by finding a font of the wanted height, because init
 * is given font metrics here.
 */
#include "mimefixture.h"

#include <vxm/mime.h>

#include <vxmtest.h>

#include <QtGui/qpixmap.h>

// The built data tree holds every picture the registry loads, in each size.
class TestMimeDataTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPictureLoads_data();
    void everyPictureLoads();
    void overlaysLeaveThePictureVisible_data();
    void overlaysLeaveThePictureVisible();
};

void TestMimeDataTree::everyPictureLoads_data()
{
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<int>("size");
    QTest::newRow("small") << 14 << 16;
    QTest::newRow("medium") << 20 << 24;
    QTest::newRow("large") << 30 << 32;
}

void TestMimeDataTree::everyPictureLoads()
{
    QFETCH(int, fontHeight);
    QFETCH(int, size);
    QFont font;
    // Not every height can be had from a font, so the test stops here if none fits, before a wrong
    // height could select another size.
    QVERIFY(MimeFixture::fontWithHeight(QApplication::font(), fontHeight, &font));
    Mime *mime = Mime::get();
    mime->init(QFontMetrics(font));
    QCOMPARE(mime->iconSize(), size);

    const QPixmap *named[] = { mime->root(), mime->link(), mime->lock(), mime->dir(),
                               mime->dirOpen() };
    for (const QPixmap *pixmap : named)
        QVERIFY(pixmap && !pixmap->isNull());
    // One name for each kind of file, since pictures can be reached only through a file name; the
    // plain "x" has no extension and gets the fallback picture. The picture for executables needs
    // the flag and is asked for after the loop.
    const char *const files[] = { "x", "x.so", "x.txt", "x.ttf", "x.html", "x.png", "README",
                                  "x.pdf", "x.mp3", "x.xls", "x.zip", "x.avi", "x.doc" };
    for (const char *file : files) {
        const QPixmap *pixmap = mime->icon(QLatin1String(file), false);
        QVERIFY2(pixmap && !pixmap->isNull(), file);
        QCOMPARE(pixmap->size(), QSize(size, size));
    }
    QVERIFY(!mime->icon(QStringLiteral("configure"), true)->isNull());
    QCOMPARE(mime->dir()->size(), QSize(size, size));
}

void TestMimeDataTree::overlaysLeaveThePictureVisible_data()
{
    everyPictureLoads_data();
}

// The link and lock marks are drawn over an entry's picture, corner on
// corner: they must cover only their own corner, or the picture is lost.
void TestMimeDataTree::overlaysLeaveThePictureVisible()
{
    QFETCH(int, fontHeight);
    QFETCH(int, size);
    QFont font;
    QVERIFY(MimeFixture::fontWithHeight(QApplication::font(), fontHeight, &font));
    Mime *mime = Mime::get();
    mime->init(QFontMetrics(font));

    struct Overlay {
        const char *name;
        const QPixmap *pixmap;
        // Tells which lower corner the mark belongs to: left for the link, right for the lock.
        bool leftCorner;
    };
    const Overlay overlays[] = { { "link", mime->link(), true }, { "lock", mime->lock(), false } };
    for (const Overlay &overlay : overlays) {
        // Brings both marks to one format with an alpha channel before the pixels are read.
        const QImage image = overlay.pixmap->toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        int opaque = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Pixels less than half opaque count as clear, so soft edges may reach past the
                // limits below.
                if (qAlpha(image.pixel(x, y)) < 128)
                    continue;
                ++opaque;
                // Nothing in the upper half, nothing on the other side's edge.
                QVERIFY2(y >= size / 2, overlay.name);
                // At size 16 a mark may use rows 8 to 15, and columns 0 to 11 on the left or 4 to
                // 15 on the right.
                QVERIFY2(overlay.leftCorner ? x < size - size / 4 : x >= size / 4, overlay.name);
            }
        }
        QVERIFY2(opaque > 0, overlay.name);
        // Tighter than the area allowed above: at size 16 that area has 96 pixels, but at most 85
        // may be opaque. An empty mark is refused as well.
        QVERIFY2(opaque <= size * size / 3, overlay.name);
    }
}

VXM_TEST_MAIN(TestMimeDataTree)

#include "tst_mimedatatree.moc"
