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
    QVERIFY(MimeFixture::fontWithHeight(QApplication::font(), fontHeight, &font));
    Mime *mime = Mime::get();
    mime->init(QFontMetrics(font));
    QCOMPARE(mime->iconSize(), size);

    const QPixmap *named[] = { mime->root(), mime->link(), mime->lock(), mime->dir(),
                               mime->dirOpen() };
    for (const QPixmap *pixmap : named)
        QVERIFY(pixmap && !pixmap->isNull());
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

VXM_TEST_MAIN(TestMimeDataTree)

#include "tst_mimedatatree.moc"
