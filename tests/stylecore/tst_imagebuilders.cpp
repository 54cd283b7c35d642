/*
 * Checks the functions that scale, transform and grey images, and the builders that assemble a
 * button pixmap from nine pieces of a strip. Many tests use strips whose pixels carry their own
 * coordinates, so one sampled pixel tells which source pixel was taken. generateButton is tested
 * at chosen points against worked positions, and bit for bit against referenceButton, which cuts
 * its pieces with nineSlice. That reference itself calls scaleImage and qt_xForm_helper, whose
 * rounding is pinned by their own tests. Theme strips are read from the folder named by QPEDIR,
 * which must hold the pictures before the table is filled.
 */
#include <vxmstyle/imagetransform.h>
#include <vxmstyle/vxstyle.h>

#include <vxmtest.h>

#include <QtCore/qfile.h>
#include <QtGui/qicon.h>
#include <QtGui/qpainter.h>

#include <array>
#include <cmath>
#include <cstring>

namespace {

// A 32-bit strip whose every pixel names its own coordinates, so that a
// sample of a built button tells which strip pixel landed there.
QImage coordinateStrip(int width, int height, QImage::Format format)
{
    // Red holds x and green holds y, so a strip can be at most 256 pixels in either direction
    // before the coordinates wrap.
    QImage strip(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            strip.setPixel(x, y, qRgb(x, y, 77));
    }
    return strip;
}

// The inverse of coordinateStrip. It holds only for pixels that were copied; a blended pixel
// yields coordinates that mean nothing.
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

// The nine pieces of a button, in drawing order: centre, top, bottom, left and
// right edges, then the top-left, bottom-left, top-right and bottom-right corners.
struct Piece
{
    // The source is in strip coordinates with the frame's offset already added, the target in
    // button coordinates. Either may have a zero or negative size, so ask hasArea before using
    // them.
    QRect source;
    QRect target;
};
// Frame 2 of 5 in a 40 x 100 strip starts at row 40. With borders 8, 8, 9, 9 and a 60 x 30 button,
// the bottom edge is 24 x 9 pixels from (8, 51) and goes to 44 x 9 pixels at (8, 21). The order of
// the list matters: referenceButton skips index 0 under a fill and takes indices from 5 up as
// corners.
std::array<Piece, 9> nineSlice(const QSize &size, const QImage &strip, int frame,
                               int frameCount, int l, int r, int t, int b)
{
    const int sw = strip.width();
    // A frame count of zero must not divide; the frame height becomes 0 instead. With borders 8,
    // 8, 9, 9, only the top edge and the two top corners then still have a source inside the
    // strip.
    const int fh = frameCount > 0 ? strip.height() / frameCount : 0;
    const int fy = frame * fh;
    const int w = size.width();
    const int h = size.height();
    return { {
            { { l, fy + t, sw - l - r, fh - t - b }, { l, t, w - l - r, h - t - b } },
            { { l, fy, sw - l - r, t }, { l, 0, w - l - r, t } },
            { { l, fy + fh - b, sw - l - r, b }, { l, h - b, w - l - r, b } },
            { { 0, fy + t, l, fh - t - b }, { 0, t, l, h - t - b } },
            { { sw - r, fy + t, r, fh - t - b }, { w - r, t, r, h - t - b } },
            { { 0, fy, l, t }, { 0, 0, l, t } },
            { { 0, fy + fh - b, l, b }, { 0, h - b, l, b } },
            { { sw - r, fy, r, t }, { w - r, 0, r, t } },
            { { sw - r, fy + fh - b, r, b }, { w - r, h - b, r, b } },
    } };
}

bool hasArea(const QRect &rect)
{
    return rect.width() > 0 && rect.height() > 0;
}

// The button as the builder has always drawn it, written plainly. When the
// pieces tile the button and each is a plain copy (an opaque strip, or a
// strip with alpha over nothing), every piece is resampled with
// qt_xForm_helper straight into a cleared (or filled) ARGB32 image, RGB32 when
// the strip is opaque and covers it all, which becomes the pixmap. Otherwise
// each piece is copied out, resized with scaleImage (the corners as they are)
// and drawn in order with a painter over the fill colour or a transparent
// pixmap. Pieces with no pixels in the strip are left out.
QImage referenceButton(const QSize &size, const QImage &strip, int frame, int frameCount, int l,
                       int r, int t, int b, const QColor *fill)
{
    const std::array<Piece, 9> pieces = nineSlice(size, strip, frame, frameCount, l, r, t, b);
    // A piece counts only if both rectangles have pixels and the source lies wholly in the strip.
    // One that sticks out is skipped as a whole, not clipped.
    const auto drawn = [&](int p) {
        return hasArea(pieces[p].target) && hasArea(pieces[p].source)
                && strip.rect().contains(pieces[p].source);
    };
    // Under a fill the centre piece, index 0, is left out, so the fill colour itself shows there.
    const int first = fill ? 1 : 0;
    const bool opaque = strip.format() == QImage::Format_RGB32;
    // At least as large as the borders means that no two pieces overlap, so plain copies in any
    // order give the same result. At 10 x 10 with borders of 8 the corners do overlap, and the
    // drawing order decides.
    const bool tiled = l >= 0 && r >= 0 && t >= 0 && b >= 0 && size.width() >= l + r
            && size.height() >= t + b;
    if (tiled && (opaque || (strip.format() == QImage::Format_ARGB32 && !fill))) {
        // A hole is an area of the button that should get a piece but has none, such as the centre
        // from a strip 16 pixels wide with borders 8 and 8. It rules out RGB32 below, since that
        // format could not show the area as transparent.
        bool holes = false;
        for (int p = first; p < 9; ++p)
            holes |= hasArea(pieces[p].target) && !drawn(p);
        QImage source = strip;
        if (opaque) {
            // What is copied from an opaque strip is opaque, whatever its top byte.
            source = strip.copy();
            for (int y = 0; y < source.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(source.scanLine(y));
                for (int x = 0; x < source.width(); ++x)
                    line[x] |= 0xff000000u;
            }
        }
        QImage image(size, opaque && !fill && !holes ? QImage::Format_RGB32
                                                      : QImage::Format_ARGB32);
        if (fill)
            image.fill(fill->rgba());
        else // cleared bytes: RGB32 pixels a step misses keep a zero top byte
            std::memset(image.bits(), 0, size_t(image.sizeInBytes()));
        for (int p = first; p < 9; ++p) {
            if (!drawn(p))
                continue;
            const QRect &from = pieces[p].source;
            const QRect &to = pieces[p].target;
            // The matrix leads from target to source: 24 source columns spread over 44 target
            // columns give a factor of 24 / 44, so target column 22 reads source column 12.
            const QTransform scale = QTransform::fromScale(double(from.width()) / to.width(),
                                                           double(from.height()) / to.height());
            // Widths and skips are in bytes. In an image 60 pixels wide a row has 240 bytes; a
            // piece 44 wide writes 176 of them and skips 64 to reach its place in the next row.
            qt_xForm_helper(scale, image.scanLine(to.y()) + to.x() * 4, to.width() * 4,
                            int(image.bytesPerLine()) - to.width() * 4, to.height(),
                            source.constScanLine(from.y()) + from.x() * 4,
                            int(source.bytesPerLine()), from.width(), from.height());
        }
        // The round trip through QPixmap gives the expected picture the pixmap's own format, as
        // the picture taken from the built button has; without it sameBits would compare different
        // formats.
        return QPixmap::fromImage(image).toImage();
    }

    // This way is for overlapping pieces and for alpha over a fill, where a pixel depends on what
    // already lies below it.
    QPixmap pixmap(size);
    pixmap.fill(fill ? *fill : QColor(Qt::transparent));
    QPainter painter(&pixmap);
    for (int p = first; p < 9; ++p) {
        if (!drawn(p))
            continue;
        const QImage piece = strip.copy(pieces[p].source);
        const QRect &to = pieces[p].target;
        // Indices 5 to 8 are the corners, whose source and target have the same size, so they need
        // no scaling.
        painter.drawImage(to.topLeft(), p >= 5 ? piece : scaleImage(piece, to.width(), to.height()));
    }
    // The painter has to finish before the pixmap it draws on is read.
    painter.end();
    return pixmap.toImage();
}

// Same format, size and bytes, the unused top byte of RGB32 pixels included.
bool sameBits(const QImage &a, const QImage &b)
{
    // The format is compared too, so a button that looks right but is stored differently fails.
    // The byte count below takes 4 bytes per pixel, so both images must be 32-bit ones.
    if (a.format() != b.format() || a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4) != 0)
            return false;
    }
    return true;
}

// Every alpha value, in colours that change from pixel to pixel.
QImage everyAlphaStrip(int width, int height)
{
    QImage strip(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(strip.scanLine(y));
        // Alpha counts the pixels in reading order and wraps at 256: in a strip 40 wide, pixel
        // (15, 6) has 255 and pixel (16, 6) has 0 again. The strip needs at least 256 pixels to
        // show all values.
        for (int x = 0; x < width; ++x)
            line[x] = qRgba(x * 6, y * 2, (x * y) & 0xff, (x + y * width) & 0xff);
    }
    return strip;
}

// RGB32 pixels whose unused top byte is not 0xff, as raw data may have them.
QImage strayTopByteStrip(int width, int height)
{
    QImage strip = coordinateStrip(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(strip.scanLine(y));
        // Written through the scan line because setPixel would set the top byte of an RGB32 pixel
        // to 0xff. Pixel (1, 2) gets 13 + 2 = 15 there.
        for (int x = 0; x < width; ++x)
            line[x] = (line[x] & 0x00ffffffu) | (quint32((x * 13 + y) & 0xff) << 24);
    }
    return strip;
}

QImage themeButtonStrip(const char *theme)
{
    const QString name = QString::fromLatin1(theme);
    // The path has the same layout as Fixture::picturePath. A file that cannot be read gives a
    // null image, which stays null through the conversion and is caught when the table is filled.
    const QImage image(QFile::decodeName(qgetenv("QPEDIR")) + QLatin1String("/pics/vxm/style/")
                       + name + u'/' + name + QLatin1String("_BUTTON_BMP.png"));
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

} // namespace

// For a slot with a _data partner, Qt Test calls the partner first and then runs the slot once per
// row. Several slots bear the name of the function they test, so that function has to be called
// with a leading :: or it would be hidden by the slot.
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
        // The step is 3 / 5 = 0.6, and positions 0, 0.6, 1.2, 1.8 and 2.4 are cut down to whole
        // columns, not rounded to the nearest.
        QTest::newRow("3 to 5 in fixed point") << strip3 << QSize(5, 1)
                                              << QList<int>{ 0, 0, 1, 1, 2 };
        QTest::newRow("halving takes every other pixel") << strip4 << QSize(2, 1)
                                                         << QList<int>{ 0, 2 };
        // The step is 5 / 3, so positions 0, 1.67 and 3.33 give columns 0, 1 and 3; columns 2 and
        // 4 are dropped and not averaged in.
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
        // Holds for the indexed source as well: the result has colours in its pixels, not indices
        // into a table.
        QCOMPARE(result.depth(), 32);
        QCOMPARE(result.hasAlphaChannel(), source.hasAlphaChannel());
        for (int x = 0; x < target.width(); ++x)
            QCOMPARE(sourceOf(result.pixel(x, 0)).x(), columns.at(x));
    }

    void scaleImageBlocks()
    {
        // The colours under low alpha are chosen on purpose. A detour through premultiplied pixels
        // would turn the blue with alpha 0 into plain zero and lose the 9 under alpha 9, so only a
        // raw copy passes.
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
        // An empty or negative target is answered with a null image, which callers can test for.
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
        // In units of 1 / 65536 the shift is 65535.5, which rounds to 65536, one whole column.
        // Cutting it off to 65535 would leave the first pixel at column 0.
        QTest::newRow("just under one step rounds up")
                << QTransform::fromTranslate((65536 - 0.5) / 65536, 0)
                << QList<int>{ 1, 2, 3, -1 };
        // The shift of -0.5 units rounds to -1, so the first pixel lies just left of the source
        // and is skipped. The next one is at 65536 - 1 = 65535, which is still column 0.
        QTest::newRow("half a unit below zero rounds away, outside")
                << QTransform::fromTranslate(-0.5 / 65536, 0) << QList<int>{ -1, 0, 1, 2 };
        QTest::newRow("mirrored") << QTransform(-1, 0, 0, 1, 3, 0) << QList<int>{ 3, 2, 1, 0 };
        // From column 2 leftwards the positions are 2, 1, 0 and -1. The last is negative, which as
        // an unsigned number is larger than any width, so one comparison catches both sides.
        QTest::newRow("mirrored past the edge")
                << QTransform(-1, 0, 0, 1, 2, 0) << QList<int>{ 2, 1, 0, -1 };
    }

    void xFormHelper()
    {
        QFETCH(QTransform, matrix);
        QFETCH(QList<int>, columns);

        const QImage source = coordinateStrip(4, 1, QImage::Format_RGB32);
        // No strip pixel can have this value, since their blue is 77, so an entry that still holds
        // it was not written.
        constexpr quint32 untouched = 0xdeadbeef;
        quint32 destination[4 + 2] = { untouched, untouched, untouched,
                                       untouched, untouched, untouched };
        // One row of 16 bytes, which is four pixels, with no skip. The two further entries in the
        // array lie behind that row, and the first of them is checked for writes past the end.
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
        // A row of the target is 12 bytes: 8 are written, 4 skipped. The source is 3 wide and 2
        // high, so after the turn the target is 2 wide and 3 high, and no position falls outside.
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

        // The expected shifts fit corners taken at 0.0001 and at the size less one, moved so that
        // the smallest mapped coordinate becomes 0. Mirroring a width of 10 maps the far corner to
        // -9, hence 9; a scale of 2 maps 0.0001 to 0.0002, hence -0.0002.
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
        // The tolerance has to stay far below 0.0001, or the small offset under test would pass
        // unseen.
        QVERIFY2(std::abs(result.dx() - translation.x()) < 1e-9, qPrintable(QString::number(result.dx())));
        QVERIFY2(std::abs(result.dy() - translation.y()) < 1e-9, qPrintable(QString::number(result.dy())));
    }

    void iconSetPixmap_data()
    {
        QTest::addColumn<QRgb>("normal");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QRgb>("expected");

        QTest::newRow("enabled keeps the colour") << qRgb(255, 0, 0) << true << qRgb(255, 0, 0);
        // The numbers fit qGray followed by going halfway to white: red gives 255 * 11 / 32 = 87,
        // then (87 + 255) / 2 = 171. Green gives 127 and then 191, black 0 and then 127.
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
        // A pixmap may hold premultiplied pixels, in which the colour under alpha 0 is lost, so
        // for clear pixels only the alpha is compared.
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
        // Blue shows that the icon's own disabled picture is used as it is; greying the normal red
        // one would have given 171 in all three channels.
        QCOMPARE(IconSetPixmap(&icon, false).toImage().pixel(3, 3), qRgb(0, 0, 255));
        // A null pointer and an icon without pictures both lead to a null pixmap.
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

        // Frame 2 covers rows 40 to 59. For the bottom edge, target column 30 is 22 columns past
        // the left border; at 24 source columns over 44 that is column 12, so x is 8 + 12 = 20.
        // Row 25 is 4 rows into the border that starts at row 51, so y is 55.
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
                // Under a fill the centre is not taken from the strip, so its samples expect the
                // fill colour instead.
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
        // The red of 200 is beyond the strip's 40 columns, so the fill cannot be mistaken for a
        // strip pixel.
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

    // Over strips of every kind (the themes' own, every alpha value, opaque
    // with alpha channel, RGB32 with stray top bytes, a 2-pixel centre whose
    // last column or row the steps can miss) and sizes from 1 x 1 past the
    // borders to large: the builder gives the very pixels, and the pixmap
    // format, of the plain way of building the button.
    void generateButtonMatchesPlainWay_data()
    {
        QTest::addColumn<QImage>("strip");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("fill"); // invalid: none

        // All its pixels are opaque although the format has an alpha channel, so the format and
        // not the content is what differs from an RGB32 strip.
        QImage opaqueArgb = coordinateStrip(40, 100, QImage::Format_ARGB32);
        const struct {
            const char *name;
            QImage strip;
            int frame;
            int frameCount;
        } strips[] = {
            { "homestead", themeButtonStrip("HOMESTEAD"), 0, 5 },
            { "homestead pressed", themeButtonStrip("HOMESTEAD"), 2, 5 },
            { "blue", themeButtonStrip("BLUE"), 1, 5 },
            { "metallic", themeButtonStrip("METALLIC"), 3, 5 },
            { "every alpha", everyAlphaStrip(40, 100), 2, 5 },
            { "every alpha, one frame", everyAlphaStrip(40, 100), 0, 1 },
            { "every alpha, no frames", everyAlphaStrip(40, 100), 0, 0 },
            { "every alpha, frame past the end", everyAlphaStrip(40, 100), 5, 5 },
            { "opaque argb32", opaqueArgb, 2, 5 },
            { "rgb32 stray top bytes", strayTopByteStrip(40, 100), 2, 5 },
            { "rgb32 narrow centre", coordinateStrip(18, 100, QImage::Format_RGB32), 1, 5 },
            { "argb32 narrow centre", everyAlphaStrip(18, 100), 4, 5 },
        };
        // With borders 8, 8, 9, 9, 16 x 18 is all corners and 17 x 19 leaves a middle of one
        // pixel; 1 x 1, 10 x 10 and 33 x 7 are too small for the borders. A width of 529 leaves
        // 513 columns: stretching 2 source columns over them takes a step of 131072 / 513 = 255.5,
        // rounded to 256, so the last column reads 512 * 256 / 65536 = 2, just outside. A height
        // of 531 does the same for rows.
        const QSize sizes[] = { { 1, 1 },    { 16, 18 },   { 17, 19 },   { 60, 30 },
                                { 120, 40 }, { 240, 100 }, { 10, 10 },   { 33, 7 },
                                { 529, 24 }, { 20, 531 },  { 240, 320 } };
        // The invalid colour stands for no fill. The translucent one tests that the fill's own
        // alpha reaches the pixmap.
        const QColor fills[] = { QColor(), QColor(200, 100, 50), QColor(10, 200, 90, 100) };
        for (const auto &s : strips) {
            // Stops here with the strip's name if a theme picture could not be loaded; otherwise a
            // null strip would go into the comparison.
            QVERIFY2(!s.strip.isNull(), s.name);
            for (const QSize &size : sizes) {
                for (const QColor &fill : fills) {
                    QTest::addRow("%s, %dx%d, %s", s.name, size.width(), size.height(),
                                  !fill.isValid()        ? "no fill"
                                          : fill.alpha() == 255 ? "fill"
                                                                : "translucent fill")
                            << s.strip << s.frame << s.frameCount << size << fill;
                }
            }
        }
    }

    void generateButtonMatchesPlainWay()
    {
        QFETCH(QImage, strip);
        QFETCH(int, frame);
        QFETCH(int, frameCount);
        QFETCH(QSize, size);
        QFETCH(QColor, fill);

        // The builder takes a null pointer as no fill, so the invalid colour must not be passed on
        // by address.
        const QColor *fillColour = fill.isValid() ? &fill : nullptr;
        const QImage built = VxStyle::generateButton(size, strip, frame, frameCount, 8, 8, 9, 9,
                                                     fillColour)
                                     .toImage();
        const QImage expected = referenceButton(size, strip, frame, frameCount, 8, 8, 9, 9,
                                                fillColour);
        QVERIFY(sameBits(built, expected));
    }

    void generateButtonOverlappingCorners()
    {
        // Smaller than its borders: only the corners are drawn, later ones on top.
        const QImage strip = coordinateStrip(40, 100, QImage::Format_RGB32);
        const QImage button = VxStyle::generateButton(QSize(10, 10), strip, 2, 5, 8, 8, 9, 9,
                                                      nullptr)
                                      .toImage();
        // At 10 x 10 the bottom corners start at row 1 and the right ones at column 2, so (0, 0)
        // keeps the top-left corner. Pixel (5, 5) lies in all four; the last drawn wins with
        // column 32 + 3 = 35 and row 51 + 4 = 55.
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
        // Frame 7 would start at row 7 * 20 = 140 of a strip with 100 rows, so no piece has a
        // source.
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
        // The strip is opaque RGB32, yet the pixmap must have alpha so that the uncovered centre
        // can be clear.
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
        // White with alpha 128 over black gives 255 * 128 / 255 = 128; one step either way is
        // allowed for rounding in the blend.
        QVERIFY2(qAbs(qRed(edge) - 128) <= 1, qPrintable(QString::number(qRed(edge))));
        // The centre is the fill colour alone: with a fill the half-transparent centre piece is
        // not laid over it.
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
        // Both builders have to agree on this: a size without area gives a null pixmap, before any
        // piece is worked out.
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
        // The button is 20 x 25, so the top edge fills rows 0 to 5, the centre 6 to 19 and the
        // bottom edge 20 to 24. The centre tile is 8 x 3 from row 6 of the strip: target (9, 9) is
        // column 9 - 8 = 1 and, three rows down, the tile's first row again, giving (1, 6).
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
        // A negative x marks the rows that expect the fill colour.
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
        // Two frames in 24 rows make 12 rows each, so frame 1 starts at row 12 and its
        // bottom-right pixel is (11, 23).
        QCOMPARE(sourceOf(button.pixel(0, 0)), QPoint(0, 12));
        QCOMPARE(sourceOf(button.pixel(29, 19)), QPoint(11, 23));
        // Between the borders of 4 the tile is 4 pixels wide, so column 9 is 5 past the border and
        // one into the second tile. Stretching 4 columns over 22 would read column 4 here instead
        // of 5.
        QCOMPARE(sourceOf(button.pixel(4 + 4 + 1, 0)), QPoint(4 + 1, 12)); // top edge, 2nd tile
        QCOMPARE(sourceOf(button.pixel(0, 4 + 4 + 2)), QPoint(0, 12 + 4 + 2)); // left, 2nd tile
    }
};

VXM_TEST_MAIN(TestImageBuilders)
#include "tst_imagebuilders.moc"
