#include <vxmstyle/imagetransform.h>
#include <vxmstyle/vxstyle.h>

#include <vxmtest.h>

#include <QtGui/qicon.h>

#include <cmath>

namespace {

// A 32-bit strip whose every pixel names its own coordinates, so that a
// sample of a built button tells which strip pixel landed there.
QImage coordinateStrip(int width, int height, QImage::Format format)
{
    QImage strip(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            strip.setPixel(x, y, qRgb(x, y, 77));
    }
    return strip;
}

QPoint sourceOf(QRgb pixel)
{
    return QPoint(qRed(pixel), qGreen(pixel));
}

QImage solid(int width, int height, QImage::Format format, QRgb value)
{
    QImage image(width, height, format);
    image.fill(value);
    return image;
}

} // namespace

class TestImageBuilders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaleImage_data()
    {
        QTest::addColumn<QImage>("source");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QList<int>>("columns"); // expected source column per target column

        const QImage strip5 = coordinateStrip(5, 1, QImage::Format_RGB32);
        const QImage strip3 = coordinateStrip(3, 1, QImage::Format_RGB32);
        const QImage strip4 = coordinateStrip(4, 1, QImage::Format_ARGB32);
        QTest::newRow("2x up repeats every pixel")
                << coordinateStrip(2, 1, QImage::Format_RGB32) << QSize(4, 1)
                << QList<int>{ 0, 0, 1, 1 };
        QTest::newRow("3 to 5 in fixed point") << strip3 << QSize(5, 1)
                                              << QList<int>{ 0, 0, 1, 1, 2 };
        QTest::newRow("halving takes every other pixel") << strip4 << QSize(2, 1)
                                                         << QList<int>{ 0, 2 };
        QTest::newRow("5 to 3") << strip5 << QSize(3, 1) << QList<int>{ 0, 1, 3 };
        QTest::newRow("indexed source is read as colours")
                << strip5.convertToFormat(QImage::Format_Indexed8) << QSize(5, 1)
                << QList<int>{ 0, 1, 2, 3, 4 };
    }

    void scaleImage()
    {
        QFETCH(QImage, source);
        QFETCH(QSize, target);
        QFETCH(QList<int>, columns);

        const QImage result = ::scaleImage(source, target.width(), target.height());
        QCOMPARE(result.size(), target);
        QCOMPARE(result.depth(), 32);
        QCOMPARE(result.hasAlphaChannel(), source.hasAlphaChannel());
        for (int x = 0; x < target.width(); ++x)
            QCOMPARE(sourceOf(result.pixel(x, 0)).x(), columns.at(x));
    }

    void scaleImageBlocks()
    {
        QImage source(2, 2, QImage::Format_ARGB32);
        source.setPixel(0, 0, qRgba(255, 0, 0, 255));
        source.setPixel(1, 0, qRgba(0, 255, 0, 128));
        source.setPixel(0, 1, qRgba(0, 0, 255, 0));
        source.setPixel(1, 1, qRgba(9, 9, 9, 9));
        const QImage result = ::scaleImage(source, 4, 4);
        QCOMPARE(result.format(), QImage::Format_ARGB32);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x)
                QCOMPARE(result.pixel(x, y), source.pixel(x / 2, y / 2));
        }
    }

    void scaleImageEmptyTarget_data()
    {
        QTest::addColumn<QSize>("target");
        QTest::newRow("zero width") << QSize(0, 4);
        QTest::newRow("zero height") << QSize(4, 0);
        QTest::newRow("negative") << QSize(-3, 4);
    }

    void scaleImageEmptyTarget()
    {
        QFETCH(QSize, target);
        const QImage source = solid(3, 3, QImage::Format_RGB32, qRgb(1, 2, 3));
        QVERIFY(::scaleImage(source, target.width(), target.height()).isNull());
    }

    // Destination pixels that map outside the source are left as they were;
    // the matrix elements are rounded half away from zero and positions are
    // compared unsigned, so a position just left of the source is outside.
    void xFormHelper_data()
    {
        QTest::addColumn<QTransform>("matrix");
        QTest::addColumn<QList<int>>("columns"); // -1: left unchanged

        QTest::newRow("identity") << QTransform() << QList<int>{ 0, 1, 2, 3 };
        QTest::newRow("shifted right: last pixel outside")
                << QTransform::fromTranslate(1, 0) << QList<int>{ 1, 2, 3, -1 };
        QTest::newRow("shifted left: first pixel outside")
                << QTransform::fromTranslate(-1, 0) << QList<int>{ -1, 0, 1, 2 };
        QTest::newRow("just under one step rounds up")
                << QTransform::fromTranslate((65536 - 0.5) / 65536, 0)
                << QList<int>{ 1, 2, 3, -1 };
        QTest::newRow("half a unit below zero rounds away, outside")
                << QTransform::fromTranslate(-0.5 / 65536, 0) << QList<int>{ -1, 0, 1, 2 };
        QTest::newRow("mirrored") << QTransform(-1, 0, 0, 1, 3, 0) << QList<int>{ 3, 2, 1, 0 };
        QTest::newRow("mirrored past the edge")
                << QTransform(-1, 0, 0, 1, 2, 0) << QList<int>{ 2, 1, 0, -1 };
    }

    void xFormHelper()
    {
        QFETCH(QTransform, matrix);
        QFETCH(QList<int>, columns);

        const QImage source = coordinateStrip(4, 1, QImage::Format_RGB32);
        constexpr quint32 untouched = 0xdeadbeef;
        quint32 destination[4 + 2] = { untouched, untouched, untouched,
                                       untouched, untouched, untouched };
        QVERIFY(qt_xForm_helper(matrix, reinterpret_cast<uchar *>(destination), 16, 0, 1,
                                source.constBits(), int(source.bytesPerLine()), 4, 1));
        for (int x = 0; x < 4; ++x) {
            if (columns.at(x) < 0)
                QCOMPARE(destination[x], untouched);
            else
                QCOMPARE(sourceOf(destination[x]).x(), columns.at(x));
        }
        QCOMPARE(destination[4], untouched);
    }

    void xFormHelperRowsAndSkip()
    {
        // A quarter turn (destination x runs down the source) with a skip
        // between rows; the skipped bytes must stay as they were.
        const QImage source = coordinateStrip(3, 2, QImage::Format_RGB32);
        constexpr quint32 untouched = 0xdeadbeef;
        quint32 destination[3][3];
        for (auto &row : destination)
            std::fill(std::begin(row), std::end(row), untouched);
        const QTransform quarter(0, 1, 1, 0, 0, 0); // (x, y) -> (y, x)
        qt_xForm_helper(quarter, reinterpret_cast<uchar *>(destination), 8, 4, 3,
                        source.constBits(), int(source.bytesPerLine()), 3, 2);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 2; ++x)
                QCOMPARE(sourceOf(destination[y][x]), QPoint(y, x));
            QCOMPARE(destination[y][2], untouched);
        }
    }

    void trueMatrix_data()
    {
        QTest::addColumn<QTransform>("matrix");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPointF>("translation");

        QTest::newRow("identity") << QTransform() << QSize(10, 5) << QPointF(-0.0001, -0.0001);
        QTest::newRow("scaled") << QTransform::fromScale(2, 3) << QSize(10, 5)
                                << QPointF(-0.0002, -0.0003);
        QTest::newRow("quarter turn") << QTransform().rotate(90) << QSize(10, 5)
                                      << QPointF(4, -0.0001);
        QTest::newRow("mirrored") << QTransform::fromScale(-1, 1) << QSize(10, 5)
                                  << QPointF(9, -0.0001);
        QTest::newRow("translation is replaced") << QTransform::fromTranslate(50, -20)
                                                 << QSize(10, 5) << QPointF(-0.0001, -0.0001);
    }

    void trueMatrix()
    {
        QFETCH(QTransform, matrix);
        QFETCH(QSize, size);
        QFETCH(QPointF, translation);

        const QTransform result = ::trueMatrix(matrix, size.width(), size.height());
        QCOMPARE(result.m11(), matrix.m11());
        QCOMPARE(result.m12(), matrix.m12());
        QCOMPARE(result.m21(), matrix.m21());
        QCOMPARE(result.m22(), matrix.m22());
        QVERIFY2(std::abs(result.dx() - translation.x()) < 1e-9, qPrintable(QString::number(result.dx())));
        QVERIFY2(std::abs(result.dy() - translation.y()) < 1e-9, qPrintable(QString::number(result.dy())));
    }

    void iconSetPixmap_data()
    {
        QTest::addColumn<QRgb>("normal");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QRgb>("expected");

        QTest::newRow("enabled keeps the colour") << qRgb(255, 0, 0) << true << qRgb(255, 0, 0);
        QTest::newRow("red greys to 171") << qRgb(255, 0, 0) << false << qRgb(171, 171, 171);
        QTest::newRow("green greys to 191") << qRgb(0, 255, 0) << false << qRgb(191, 191, 191);
        QTest::newRow("black lightens halfway") << qRgb(0, 0, 0) << false << qRgb(127, 127, 127);
        QTest::newRow("alpha is kept") << qRgba(0, 0, 255, 0) << false << qRgba(0, 0, 0, 0);
    }

    void iconSetPixmap()
    {
        QFETCH(QRgb, normal);
        QFETCH(bool, enabled);
        QFETCH(QRgb, expected);

        const QIcon icon(QPixmap::fromImage(solid(12, 12, QImage::Format_ARGB32, normal)));
        const QPixmap pixmap = IconSetPixmap(&icon, enabled);
        QCOMPARE(pixmap.size(), QSize(12, 12)); // the stored size, not a default one
        const QRgb pixel = pixmap.toImage().convertToFormat(QImage::Format_ARGB32).pixel(5, 5);
        if (qAlpha(expected) == 0)
            QCOMPARE(qAlpha(pixel), 0);
        else
            QCOMPARE(pixel, expected);
    }

    void iconSetPixmapOwnDisabled()
    {
        QIcon icon;
        icon.addPixmap(QPixmap::fromImage(solid(8, 8, QImage::Format_RGB32, qRgb(255, 0, 0))),
                       QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(solid(8, 8, QImage::Format_RGB32, qRgb(0, 0, 255))),
                       QIcon::Disabled);
        QCOMPARE(IconSetPixmap(&icon, false).toImage().pixel(3, 3), qRgb(0, 0, 255));
        QVERIFY(IconSetPixmap(nullptr, false).isNull());
        const QIcon empty;
        QVERIFY(IconSetPixmap(&empty, false).isNull());
    }

    // The 5-frame 40 x 100 strip, frame 2, borders 8, 8, 9, 9 at 60 x 30: every
    // piece is sampled at its ends. The strip formats and the fill take the
    // different ways through the builder; all must agree.
    void generateButton_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("withFill");
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<QPoint>("source"); // (-1, -1): the fill colour

        const struct {
            const char *name;
            QPoint target;
            QPoint source;
        } samples[] = {
            { "top-left corner", { 0, 0 }, { 0, 40 } },
            { "top-left corner end", { 7, 8 }, { 7, 48 } },
            { "bottom-left corner", { 0, 21 }, { 0, 51 } },
            { "bottom-left corner end", { 7, 29 }, { 7, 59 } },
            { "top-right corner", { 52, 0 }, { 32, 40 } },
            { "bottom-right corner end", { 59, 29 }, { 39, 59 } },
            { "top edge start", { 8, 0 }, { 8, 40 } },
            { "top edge stretched end", { 51, 8 }, { 31, 48 } },
            { "bottom edge", { 30, 25 }, { 8 + 22 * 24 / 44, 51 + 4 } },
            { "left edge", { 3, 9 }, { 3, 49 } },
            { "left edge end", { 3, 20 }, { 3, 50 } },
            { "right edge", { 55, 15 }, { 35, 49 + 6 * 2 / 12 } },
            { "centre start", { 8, 9 }, { 8, 49 } },
            { "centre end", { 51, 20 }, { 31, 50 } },
        };
        const struct {
            const char *name;
            QImage::Format format;
            bool fill;
        } ways[] = {
            { "rgb32", QImage::Format_RGB32, false },
            { "argb32", QImage::Format_ARGB32, false },
            { "rgb32 filled", QImage::Format_RGB32, true },
            { "argb32 filled", QImage::Format_ARGB32, true },
        };
        for (const auto &way : ways) {
            for (const auto &sample : samples) {
                const bool centre = QByteArray(sample.name).startsWith("centre");
                QTest::addRow("%s, %s", way.name, sample.name)
                        << int(way.format) << way.fill << sample.target
                        << (centre && way.fill ? QPoint(-1, -1) : sample.source);
            }
        }
    }

    void generateButton()
    {
        QFETCH(int, format);
        QFETCH(bool, withFill);
        QFETCH(QPoint, target);
        QFETCH(QPoint, source);

        const QImage strip = coordinateStrip(40, 100, QImage::Format(format));
        const QColor fill(200, 100, 50);
        const QPixmap button = VxStyle::generateButton(QSize(60, 30), strip, 2, 5, 8, 8, 9, 9,
                                                       withFill ? &fill : nullptr);
        QCOMPARE(button.size(), QSize(60, 30));
        const QRgb pixel = button.toImage().pixel(target);
        if (source.x() < 0)
            QCOMPARE(pixel, fill.rgb());
        else
            QCOMPARE(sourceOf(pixel), source);
    }

    void generateButtonOverlappingCorners()
    {
        // Smaller than its borders: only the corners are drawn, later ones on top.
        const QImage strip = coordinateStrip(40, 100, QImage::Format_RGB32);
        const QImage button = VxStyle::generateButton(QSize(10, 10), strip, 2, 5, 8, 8, 9, 9,
                                                      nullptr)
                                      .toImage();
        QCOMPARE(sourceOf(button.pixel(0, 0)), QPoint(0, 40));  // top-left only
        QCOMPARE(sourceOf(button.pixel(0, 5)), QPoint(0, 55));  // bottom-left over it
        QCOMPARE(sourceOf(button.pixel(5, 5)), QPoint(35, 55)); // bottom-right last
        QCOMPARE(sourceOf(button.pixel(9, 0)), QPoint(39, 40)); // top-right
    }

    void generateButtonUncoveredIsTransparent_data()
    {
        QTest::addColumn<int>("stripWidth");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<QPoint>("probe");

        // No centre columns in the strip: the centre stays clear.
        QTest::newRow("empty centre piece") << 16 << 0 << 5 << QPoint(30, 15);
        QTest::newRow("frame past the strip") << 40 << 7 << 5 << QPoint(30, 15);
        QTest::newRow("no frames") << 40 << 0 << 0 << QPoint(30, 15);
    }

    void generateButtonUncoveredIsTransparent()
    {
        QFETCH(int, stripWidth);
        QFETCH(int, frame);
        QFETCH(int, frameCount);
        QFETCH(QPoint, probe);

        const QImage strip = coordinateStrip(stripWidth, 100, QImage::Format_RGB32);
        const QPixmap button = VxStyle::generateButton(QSize(60, 30), strip, frame, frameCount,
                                                       8, 8, 9, 9, nullptr);
        QCOMPARE(button.size(), QSize(60, 30));
        QCOMPARE(qAlpha(button.toImage().pixel(probe)), 0);
    }

    void generateButtonBlendsAlpha()
    {
        // A half-transparent strip over a fill colour is blended, not copied.
        QImage strip = solid(20, 20, QImage::Format_ARGB32, qRgba(255, 255, 255, 128));
        const QColor fill(0, 0, 0);
        const QImage button = VxStyle::generateButton(QSize(30, 30), strip, 0, 1, 5, 5, 5, 5,
                                                      &fill)
                                      .toImage();
        const QRgb edge = button.pixel(15, 1);
        QCOMPARE(qAlpha(edge), 255);
        QVERIFY2(qAbs(qRed(edge) - 128) <= 1, qPrintable(QString::number(qRed(edge))));
        QCOMPARE(button.pixel(15, 15), fill.rgb());
    }

    void emptySizeGivesNullPixmap_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tiled");
        for (bool tiled : { false, true }) {
            const char *kind = tiled ? "tiled" : "stretched";
            QTest::addRow("%s 0x10", kind) << QSize(0, 10) << tiled;
            QTest::addRow("%s 10x0", kind) << QSize(10, 0) << tiled;
            QTest::addRow("%s -1x5", kind) << QSize(-1, 5) << tiled;
        }
    }

    void emptySizeGivesNullPixmap()
    {
        QFETCH(QSize, size);
        QFETCH(bool, tiled);
        const QImage strip = coordinateStrip(40, 100, QImage::Format_RGB32);
        const QPixmap pixmap = tiled
                ? VxStyle::generateTiledButton(size, strip, 0, 5, 8, 8, 9, 9, nullptr)
                : VxStyle::generateButton(size, strip, 0, 5, 8, 8, 9, 9, nullptr);
        QVERIFY(pixmap.isNull());
    }

    // The progress chunk's borders 0, 0, 6, 5 on an 8 x 14 strip: no left or
    // right edge, corners without width, edges and centre repeated from their
    // rectangles' top-left corners.
    void generateTiledButton_data()
    {
        QTest::addColumn<bool>("withFill");
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<QPoint>("source");

        for (bool fill : { false, true }) {
            const char *kind = fill ? "filled" : "plain";
            QTest::addRow("%s top edge", kind) << fill << QPoint(0, 0) << QPoint(0, 0);
            QTest::addRow("%s top edge repeats", kind) << fill << QPoint(11, 5) << QPoint(3, 5);
            QTest::addRow("%s bottom edge", kind) << fill << QPoint(17, 20) << QPoint(1, 9);
            QTest::addRow("%s bottom edge end", kind) << fill << QPoint(8, 24) << QPoint(0, 13);
            QTest::addRow("%s centre", kind) << fill << QPoint(9, 7)
                                             << (fill ? QPoint(-1, -1) : QPoint(1, 7));
            QTest::addRow("%s centre repeats down", kind)
                    << fill << QPoint(9, 9) << (fill ? QPoint(-1, -1) : QPoint(1, 6));
        }
    }

    void generateTiledButton()
    {
        QFETCH(bool, withFill);
        QFETCH(QPoint, target);
        QFETCH(QPoint, source);

        const QImage strip = coordinateStrip(8, 14, QImage::Format_RGB32);
        const QColor fill(1, 2, 3);
        const QImage button = VxStyle::generateTiledButton(QSize(20, 25), strip, 0, 1, 0, 0, 6, 5,
                                                           withFill ? &fill : nullptr)
                                      .toImage();
        QCOMPARE(button.size(), QSize(20, 25));
        if (source.x() < 0)
            QCOMPARE(button.pixel(target), fill.rgb());
        else
            QCOMPARE(sourceOf(button.pixel(target)), source);
    }

    void generateTiledButtonCorners()
    {
        // Corners are copied as they are, edges tiled from the frame chosen.
        const QImage strip = coordinateStrip(12, 24, QImage::Format_RGB32);
        const QImage button = VxStyle::generateTiledButton(QSize(30, 20), strip, 1, 2, 4, 4, 4, 4,
                                                           nullptr)
                                      .toImage();
        QCOMPARE(sourceOf(button.pixel(0, 0)), QPoint(0, 12));
        QCOMPARE(sourceOf(button.pixel(29, 19)), QPoint(11, 23));
        QCOMPARE(sourceOf(button.pixel(4 + 4 + 1, 0)), QPoint(4 + 1, 12)); // top edge, 2nd tile
        QCOMPARE(sourceOf(button.pixel(0, 4 + 4 + 2)), QPoint(0, 12 + 4 + 2)); // left, 2nd tile
    }
};

VXM_TEST_MAIN(TestImageBuilders)
#include "tst_imagebuilders.moc"
