// The theme pictures of the built data tree, checked against the frame
// layouts the style cuts them by.

#include <vxmtest.h>

#include <QtGui/qimage.h>

namespace {

// In these tests only Stretched has an effect: it selects the pictures for
// stretchedEdgesAreUniform().
enum Slicing { Whole, Stretched, Tiled };

// One entry describes a picture in all three themes. The entries are filled by position, so a
// change in the order of the fields must be carried through the whole table.
struct Layout
{
    const char *name;
    int frames;
    int frameWidth;  // 0: any
    int frameHeight; // 0: any
    // Borders in pixels within one frame, not within the whole picture. BUTTON with 8 and 8, 9 and
    // 9 needs frames of at least 17 by 19.
    int left, right, top, bottom;
    Slicing slicing;
    // Frame numbers from 0, separated by commas. layout() requires each listed frame to show
    // something and to differ from each other listed one; an empty string skips both checks.
    const char *distinctFrames; // the looks the style draws must differ
};

// Frame counts, fixed sizes and borders as the style uses them.
const Layout layouts[] = {
    { "SCROLLARROWS", 16, 17, 17, 0, 0, 0, 0, Whole, "0,2,3" },
    { "SCROLLARROWGLYPHS", 16, 9, 9, 0, 0, 0, 0, Whole, "0,2,3,4,8,12" },
    { "SCROLLSHAFTHORIZONTAL", 4, 0, 17, 0, 0, 0, 0, Whole, "0,2,3" },
    { "SCROLLSHAFTVERTICAL", 4, 17, 17, 0, 0, 0, 0, Whole, "0,2,3" },
    { "SCROLLTHUMBHORIZONTAL", 4, 0, 15, 0, 0, 0, 0, Whole, "0,2,3" },
    { "SCROLLTHUMBVERTICAL", 4, 15, 22, 0, 0, 0, 0, Whole, "0,2,3" },
    { "SCROLLTHUMBGRIPPERHORIZONTAL", 4, 8, 8, 0, 0, 0, 0, Whole, "0,2,3" },
    { "SCROLLTHUMBGRIPPERVERTICAL", 4, 8, 8, 0, 0, 0, 0, Whole, "0,2,3" },
    { "BUTTON", 5, 0, 0, 8, 8, 9, 9, Stretched, "0,2,3,4" },
    { "TOOLBARBUTTONS", 6, 0, 0, 4, 4, 4, 4, Stretched, "1,4" },
    { "CHECKBOX13", 12, 13, 13, 0, 0, 0, 0, Whole, "0,2,3,4,6,7,8,10,11" },
    { "RADIOBUTTON13", 8, 13, 13, 0, 0, 0, 0, Whole, "0,2,3,4,6,7" },
    { "COMBOBUTTON", 4, 0, 0, 3, 3, 3, 3, Stretched, "0,2,3" },
    { "COMBOBUTTONGLYPH", 4, 0, 0, 0, 0, 0, 0, Whole, "0,3" },
    { "SLIDERTRACK", 1, 0, 0, 2, 2, 2, 2, Stretched, "" },
    { "TRACKBARDOWN13", 5, 0, 0, 0, 0, 0, 0, Whole, "" },
    { "TRACKBARUP13", 5, 0, 0, 0, 0, 0, 0, Whole, "" },
    { "TRACKBARRIGHT13", 5, 0, 0, 0, 0, 0, 0, Whole, "" },
    { "TRACKBARLEFT13", 5, 0, 0, 0, 0, 0, 0, Whole, "" },
    { "GROUPBOX", 1, 0, 0, 4, 4, 4, 4, Tiled, "" },
    { "PROGRESSTRACKVERT", 1, 0, 0, 4, 4, 3, 3, Stretched, "" },
    { "PROGRESSCHUNK", 1, 0, 0, 0, 0, 6, 5, Tiled, "" },
    { "SPINBUTTONBACKGROUNDUP", 4, 0, 0, 4, 4, 4, 4, Stretched, "0,2,3" },
    { "SPINUPGLYPH", 4, 0, 0, 0, 0, 0, 0, Whole, "0,3" },
    { "SPINBUTTONBACKGROUNDDOWN", 4, 0, 0, 4, 4, 4, 4, Stretched, "0,2,3" },
    { "SPINDOWNGLYPH", 4, 0, 0, 0, 0, 0, 0, Whole, "0,3" },
};

// Each name serves as folder and as file name prefix, so the spelling must match the data tree
// exactly.
const char *const themes[] = { "HOMESTEAD", "BLUE", "METALLIC" };

// BLUE and BUTTON give "pics/vxm/style/BLUE/BLUE_BUTTON_BMP.png" below QPEDIR.
QImage load(const QString &theme, const QString &name)
{
    const QString path = qEnvironmentVariable("QPEDIR") + QLatin1String("/pics/vxm/style/") + theme
                         + QLatin1Char('/') + theme + QLatin1Char('_') + name
                         + QLatin1String("_BMP.png");
    // One common format lets pixels be compared as plain 32-bit values, whatever the file holds. A
    // null image stays null, so callers can still test for a missing file.
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Compares rows y to y + h - 1, alpha included. The height is a parameter so that a caller can
// stay within one frame.
bool columnsEqual(const QImage &img, int x1, int x2, int y, int h)
{
    for (int row = y; row < y + h; ++row)
        if (img.pixel(x1, row) != img.pixel(x2, row))
            return false;
    return true;
}

// The counterpart for rows: the two rows come first, then the span of columns x to x + w - 1.
bool rowsEqual(const QImage &img, int y1, int y2, int x, int w)
{
    for (int col = x; col < x + w; ++col)
        if (img.pixel(col, y1) != img.pixel(col, y2))
            return false;
    return true;
}

// True for an image without pixels, so a caller must rule out a null image first.
bool opaque(const QImage &img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 255)
                return false;
    return true;
}

} // namespace

class TestThemePictures : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void stretchedEdgesAreUniform_data();
    void stretchedEdgesAreUniform();
    void scrollStripsTileSeamlessly_data();
    void scrollStripsTileSeamlessly();
    void roundedCornersCarryAlpha_data();
    void roundedCornersCarryAlpha();
    void themesAreToldApart();
};

// The rows carry an index into layouts, as a plain int needs no registration as a meta type. 26
// entries in three themes make 78 rows.
void TestThemePictures::layout_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("index");
    for (const char *theme : themes)
        for (int i = 0; i < int(std::size(layouts)); ++i)
            QTest::addRow("%s_%s", theme, layouts[i].name) << QString::fromLatin1(theme) << i;
}

void TestThemePictures::layout()
{
    QFETCH(QString, theme);
    QFETCH(int, index);
    const Layout &l = layouts[index];
    const QImage img = load(theme, QLatin1String(l.name));
    QVERIFY2(!img.isNull(), l.name);

    // Frames stacked top to bottom, all of one height.
    QCOMPARE(img.height() % l.frames, 0);
    // Exact only because the remainder was checked above; otherwise each later frame would be cut
    // at the wrong place. SCROLLARROWS, 16 frames of 17, must be 272 high.
    const int fh = img.height() / l.frames;
    if (l.frameWidth)
        QCOMPARE(img.width(), l.frameWidth);
    if (l.frameHeight)
        QCOMPARE(fh, l.frameHeight);

    // Every frame keeps a centre between its borders.
    QVERIFY(img.width() > l.left + l.right);
    QVERIFY(fh > l.top + l.bottom);

    // A frame the style draws is not blank.
    for (int f = 0; f < l.frames; ++f) {
        // Whole list items are compared, not parts of the text: in CHECKBOX13's list, frame 1 is
        // not found in "10" or "11" and is skipped.
        if (!QByteArray(l.distinctFrames).split(',').contains(QByteArray::number(f)))
            continue;
        const QImage frame = img.copy(0, f * fh, img.width(), fh);
        bool drawn = false;
        for (int y = 0; y < fh && !drawn; ++y)
            for (int x = 0; x < frame.width() && !drawn; ++x)
                drawn = qAlpha(frame.pixel(x, y)) > 0;
        QVERIFY2(drawn, qPrintable(QStringLiteral("frame %1 is empty").arg(f)));
    }

    // The looks are told apart.
    const QList<QByteArray> distinct = QByteArray(l.distinctFrames).split(',');
    for (int i = 0; i < distinct.size(); ++i) {
        for (int j = i + 1; j < distinct.size(); ++j) {
            const int a = distinct.at(i).toInt(), b = distinct.at(j).toInt();
            QVERIFY2(img.copy(0, a * fh, img.width(), fh) != img.copy(0, b * fh, img.width(), fh),
                     qPrintable(QStringLiteral("frames %1 and %2 are the same").arg(a).arg(b)));
        }
    }
}

void TestThemePictures::stretchedEdgesAreUniform_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("index");
    for (const char *theme : themes)
        for (int i = 0; i < int(std::size(layouts)); ++i)
            if (layouts[i].slicing == Stretched)
                QTest::addRow("%s_%s", theme, layouts[i].name) << QString::fromLatin1(theme) << i;
}

// Nearest-neighbour stretching repeats edge columns and rows: any variation
// along an edge or in the centre would come out as stripes.
void TestThemePictures::stretchedEdgesAreUniform()
{
    QFETCH(QString, theme);
    QFETCH(int, index);
    const Layout &l = layouts[index];
    const QImage img = load(theme, QLatin1String(l.name));
    QVERIFY(!img.isNull());
    const int fh = img.height() / l.frames, sw = img.width();
    for (int f = 0; f < l.frames; ++f) {
        const int fy = f * fh;
        // The first column inside the left border is the reference. In a BUTTON 20 wide, columns 9
        // to 11 must equal column 8 over the full height of the frame, top and bottom borders
        // included.
        for (int x = l.left + 1; x < sw - l.right; ++x)
            QVERIFY2(columnsEqual(img, l.left, x, fy, fh),
                     qPrintable(QStringLiteral("frame %1 column %2").arg(f).arg(x)));
        // Rows are counted in the whole picture. For frame 1 of a BUTTON with frames 25 high, fy
        // is 25, the reference is row 34, and rows 35 to 40 must equal it.
        for (int y = fy + l.top + 1; y < fy + fh - l.bottom; ++y)
            QVERIFY2(rowsEqual(img, fy + l.top, y, 0, sw),
                     qPrintable(QStringLiteral("frame %1 row %2").arg(f).arg(y)));
    }
}

void TestThemePictures::scrollStripsTileSeamlessly_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("from"); // the span that is repeated along the bar
    // Exclusive. -1 stands for the full width, or for the full height of one look; 0 leaves
    // nothing to compare, so the arrows are tested for opacity only.
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("mustBeOpaque");
    for (const char *theme : themes) {
        const QString t = QString::fromLatin1(theme);
        // Shafts are repeated over the whole screen and end in opaque strips.
        QTest::addRow("%s_shaft_h", theme) << t << "SCROLLSHAFTHORIZONTAL" << true << 0 << -1 << true;
        QTest::addRow("%s_shaft_v", theme) << t << "SCROLLSHAFTVERTICAL" << false << 0 << -1 << true;
        // Thumb middles are repeated between the caps, and a thumb is cut in
        // two halves that meet somewhere in the middle.
        QTest::addRow("%s_thumb_h", theme) << t << "SCROLLTHUMBHORIZONTAL" << true << 4 << 18 << false;
        // 4 to 18 covers rows 4 to 17 of a look 22 high, which leaves four rows for the cap at
        // either end.
        QTest::addRow("%s_thumb_v", theme) << t << "SCROLLTHUMBVERTICAL" << false << 4 << 18 << false;
        // The arrows end up in an opaque strip too.
        QTest::addRow("%s_arrows", theme) << t << "SCROLLARROWS" << true << 0 << 0 << true;
    }
}

void TestThemePictures::scrollStripsTileSeamlessly()
{
    QFETCH(QString, theme);
    QFETCH(QString, name);
    QFETCH(bool, horizontal);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, mustBeOpaque);
    const QImage img = load(theme, name);
    QVERIFY(!img.isNull());
    if (mustBeOpaque)
        QVERIFY(opaque(img));
    if (horizontal) {
        // The columns are compared over the whole picture height, so all the frames stacked in it
        // are checked in one pass.
        const int end = to < 0 ? img.width() : to;
        for (int x = from + 1; x < end; ++x)
            QVERIFY2(columnsEqual(img, from, x, 0, img.height()), qPrintable(QString::number(x)));
    } else {
        // Per look (the vertical thumb's looks are 22 high, shaft tiles 17).
        const int look = name == QLatin1String("SCROLLTHUMBVERTICAL") ? 22 : 17;
        // Rows are compared within one look only, since the looks differ from each other. For the
        // second thumb look base is 22, and rows 27 to 39 must equal row 26.
        for (int base = 0; base < img.height(); base += look) {
            const int end = to < 0 ? look : to;
            for (int y = from + 1; y < end; ++y)
                QVERIFY2(rowsEqual(img, base + from, base + y, 0, img.width()),
                         qPrintable(QString::number(base + y)));
        }
    }
}

void TestThemePictures::roundedCornersCarryAlpha_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("name");
    // These counts repeat the ones in layouts and must be changed together with them; a wrong one
    // would put the corners in the wrong rows.
    QTest::addColumn<int>("frames");
    // False for the round radio button, whose outline need not be solid at the middle of its
    // sides; its centre is tested instead.
    QTest::addColumn<bool>("straightEdges");
    for (const char *theme : themes) {
        const QString t = QString::fromLatin1(theme);
        QTest::addRow("%s_button", theme) << t << "BUTTON" << 5 << true;
        QTest::addRow("%s_combo", theme) << t << "COMBOBUTTON" << 4 << true;
        QTest::addRow("%s_radio", theme) << t << "RADIOBUTTON13" << 8 << false;
        QTest::addRow("%s_thumb", theme) << t << "SCROLLTHUMBHORIZONTAL" << 4 << true;
    }
}

// Corners are see-through (the widget's background shows), edges solid.
void TestThemePictures::roundedCornersCarryAlpha()
{
    QFETCH(QString, theme);
    QFETCH(QString, name);
    QFETCH(int, frames);
    QFETCH(bool, straightEdges);
    const QImage img = load(theme, name);
    QVERIFY(!img.isNull());
    const int fh = img.height() / frames, w = img.width();
    for (int f = 0; f < frames; ++f) {
        // First and last row of the frame: for frame 2 of the radio button, 13 high, these are 26
        // and 38.
        const int y0 = f * fh, y1 = y0 + fh - 1;
        for (const QPoint corner : { QPoint(0, y0), QPoint(w - 1, y0), QPoint(0, y1), QPoint(w - 1, y1) })
            QVERIFY2(qAlpha(img.pixel(corner)) < 128,
                     qPrintable(QStringLiteral("frame %1 corner %2,%3").arg(f).arg(corner.x()).arg(corner.y())));
        if (straightEdges) {
            // Two samples stand for the edges: the middle of the top row and the middle of the
            // left column.
            QCOMPARE(qAlpha(img.pixel(w / 2, y0)), 255);
            QCOMPARE(qAlpha(img.pixel(0, y0 + fh / 2)), 255);
        } else {
            QCOMPARE(qAlpha(img.pixel(w / 2, y0 + fh / 2)), 255);
        }
    }
}

// At a glance: HOMESTEAD olive green, BLUE blue, METALLIC silver, seen on
// the scroll-bar thumb, the widest coloured surface.
void TestThemePictures::themesAreToldApart()
{
    // Hues are in degrees, and the two ranges do not overlap. A negative hueLow marks a theme
    // without a hue, and only then is maxSaturation read.
    struct Expect { const char *theme; int hueLow, hueHigh; qreal maxSaturation; };
    const Expect expects[] = {
        { "HOMESTEAD", 55, 110, 1.0 },
        { "BLUE", 200, 235, 1.0 },
        { "METALLIC", -1, -1, 0.15 },
    };
    for (const Expect &e : expects) {
        const QImage img = load(QLatin1String(e.theme), QStringLiteral("SCROLLTHUMBHORIZONTAL"));
        QVERIFY(!img.isNull());
        // The middle of the normal look, below its highlight.
        const QColor colour = QColor::fromRgba(img.pixel(10, 11));
        if (e.hueLow >= 0) {
            QVERIFY2(colour.hsvHue() >= e.hueLow && colour.hsvHue() <= e.hueHigh,
                     qPrintable(QStringLiteral("%1 hue %2").arg(e.theme).arg(colour.hsvHue())));
            // The hue of a near-grey says little, so a coloured theme must also exceed 0.15, the
            // very limit METALLIC has to stay within. No colour can pass as both.
            QVERIFY2(colour.hsvSaturationF() > 0.15, e.theme);
        } else {
            QVERIFY2(colour.hsvSaturationF() <= e.maxSaturation, e.theme);
        }
    }
}

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below.
VXM_TEST_MAIN(TestThemePictures)
#include "tst_themepictures.moc"
