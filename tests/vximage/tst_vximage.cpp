/*
 * Exercises the VxImage class: building images by depth, reading JPEG headers, decoding JPEGs
 * whole or by region, scaling and transforming. Before the first test, initTestCase() fills a
 * temporary folder with generated pictures and damaged files, and the tests refer to them by file
 * name through path(). Most tests are driven by a table from the matching _data() slot. The
 * decoding results are checked against Qt's own reader, against a full decode cut by hand, or
 * against the colours the fixtures were made from. Failing loads start from a sentinel image,
 * whose cache key shows whether anything touched it.
 */
#include <vxm/vximage.h>

#include <vxmtest.h>

#include "jpegfixture.h"

#include <QtCore/qdiriterator.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qimagereader.h>

#include <climits>
#include <utility>

// Both enums are column types in the data tables below, which QtTest stores and fetches by
// meta-type.
Q_DECLARE_METATYPE(VxImage::ScaleMode)
Q_DECLARE_METATYPE(VxImage::Endian)

namespace {

// The fill expected wherever a region lies outside a colour picture. The alpha byte is set because
// pixel() reports RGB32 pixels as opaque.
constexpr QRgb opaqueBlack = 0xff000000;

// An image the loaders must leave alone when they fail.
VxImage sentinel()
{
    // The image is not null, so a loader that clears it on failure is noticed as well as one that
    // stores a partial picture.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(0xff123456);
    return image;
}

// The bytes of row y that hold pixels (bytesPerLine may pad).
QByteArray rowBytes(const QImage &image, int y)
{
    // The count suits formats of whole bytes per pixel. A grey row 203 pixels wide gives 203 bytes
    // although QImage pads it to 204; comparing the padding could fail on bytes that mean nothing.
    return QByteArray(reinterpret_cast<const char *>(image.constScanLine(y)),
                      qsizetype(image.width()) * image.depth() / 8);
}

// Component c of the raw 32-bit word at (x, y), in memory order.
int byteAt(const QImage &image, int x, int y, int c)
{
    // Bypasses QRgb, whose channel positions in memory depend on the byte order of the machine.
    // The image must have 32 bits per pixel.
    return image.constScanLine(y)[x * 4 + c];
}

// Collects the warning output while it lives.
class WarningCollector
{
public:
    // The list is static, so messages left by an earlier collector are dropped before the handler
    // can add new ones.
    WarningCollector() { s_messages.clear(), m_previous = qInstallMessageHandler(collect); }
    // Puts back the handler found at construction. Collectors therefore have to end in the reverse
    // order of their creation, which local variables do by themselves.
    ~WarningCollector() { qInstallMessageHandler(m_previous); }
    // The messages since the last call.
    QStringList take() { return std::exchange(s_messages, {}); }

private:
    // A message handler is a plain function pointer without a context argument, so this function
    // and its list must be static. Messages of other types are swallowed while the collector
    // lives.
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg) {
            s_messages << message;
        }
    }
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

// The colour table expected of grey results: index i stands for grey level i, so the index bytes
// can be compared directly with grey values.
QList<QRgb> greyTable()
{
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) {
        table << qRgb(i, i, i);
    }
    return table;
}

} // namespace

// QtTest runs the private slots and pairs each test with the slot of the same name plus _data,
// which supplies its rows. Renaming one of a pair without the other leaves the test without its
// table.
class TestVxImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void constructFromDepth_data();
    void constructFromDepth();

    void jpegInfo_data();
    void jpegInfo();
    void nonAsciiFileName();
    void libraryMessageOnWarningOutput_data();
    void libraryMessageOnWarningOutput();

    void loadScaledJpegSize_data();
    void loadScaledJpegSize();
    void loadScaledJpegColours_data();
    void loadScaledJpegColours();
    void matchesQtDecoder_data();
    void matchesQtDecoder();
    void greyResult_data();
    void greyResult();
    void cmykBytesAsDelivered_data();
    void cmykBytesAsDelivered();
    void otherComponentCountGivesNullImage();

    void roiMatchesFullDecode_data();
    void roiMatchesFullDecode();
    void roiNegativeX();
    void roiOutsideThePictureIsBlack_data();
    void roiOutsideThePictureIsBlack();
    void roiRejected_data();
    void roiRejected();
    void damageBelowTheRegionFails_data();
    void damageBelowTheRegionFails();

    void corpus_data();
    void corpus();
    void filesClosedOnEveryPath();

    void scaleSize_data();
    void scaleSize();
    void smoothScaleByDepth_data();
    void smoothScaleByDepth();
    void smoothScaleOwnSizeIsIndependentCopy();
    void smoothScaleNull();

    void xForm_data();
    void xForm();
    void xFormIdentitySharesData_data();
    void xFormIdentitySharesData();
    void xFormOutsideIsTransparent();
    void xFormConvertsOtherDepths();

private:
    // Only joins the names and does not check for the file, so the tests can also ask for one that
    // does not exist.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString writeFixture(const QString &name, int width, int height,
                         const JpegFixture::Options &options,
                         const JpegFixture::Sampler &sample = JpegFixture::pattern);

    // Owned by the test object, so the fixtures last for all tests and the folder is removed when
    // the object is destroyed.
    QTemporaryDir m_dir;
};

QString TestVxImage::writeFixture(const QString &name, int width, int height,
                                  const JpegFixture::Options &options,
                                  const JpegFixture::Sampler &sample)
{
    // A failed write ends the whole run through qFatal(), because the tests that depend on the
    // file would otherwise report misleading errors.
    const QString file = path(name);
    if (!JpegFixture::writeFile(file, JpegFixture::encode(width, height, options, sample))) {
        qFatal("cannot write %s", qPrintable(file));
    }
    return file;
}

// QtTest calls this before any other slot, including the _data() ones, some of which read the
// files written here. The order inside matters too: later option sets are copies of earlier ones,
// and the cut files are made from region420.jpg.
void TestVxImage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    JpegFixture::Options colour;
    writeFixture("colour1600.jpg", 1600, 1200, colour);

    // Four flat quadrants, losslessly enough to tell the channels apart.
    JpegFixture::Options exact;
    exact.quality = 100;
    exact.lumaH = exact.lumaV = 1;
    // The colour index is built from two comparisons: pixel (40, 20) gives 1 * 2 + 1 = 3, the last
    // entry. The borders at x = 32 and y = 16 are multiples of 8, so each 8x8 JPEG block holds a
    // single colour and loses almost nothing.
    writeFixture("quadrants.jpg", 64, 32, exact, [](int x, int y, int c) {
        static const int colours[4][3] = {
            { 255, 0, 0 }, { 0, 255, 0 }, { 0, 0, 255 }, { 200, 150, 100 }
        };
        return colours[(y >= 16) * 2 + (x >= 32)][c];
    });

    JpegFixture::Options grey;
    grey.components = 1;
    grey.quality = 100;
    // The largest sample is 119 * 2 = 238, which still fits a byte, so the grey level identifies
    // the column without wrapping.
    writeFixture("grey.jpg", 120, 80, grey, [](int x, int, int) { return x * 2; });

    JpegFixture::Options cmyk = exact;
    cmyk.components = 4;
    // Four values far enough apart that a swapped or converted component stands out from the
    // coding loss.
    writeFixture("cmyk.jpg", 40, 24, cmyk, [](int, int, int c) {
        static const int values[4] = { 10, 100, 200, 30 };
        return values[c];
    });

    JpegFixture::Options two;
    // A component count that is neither grey, three-channel colour nor four-channel, for
    // otherComponentCountGivesNullImage().
    two.components = 2;
    writeFixture("two.jpg", 16, 16, two);

    writeFixture("narrow.jpg", 50, 40, colour);

    // Odd sizes, so that the picture ends inside a block.
    writeFixture("region420.jpg", 203, 157, colour);
    // Changes only the vertical luma factor of the default options, which puts a 4:2:2 file
    // between the 4:2:0 and 4:4:4 ones.
    JpegFixture::Options h2v1 = colour;
    h2v1.lumaV = 1;
    writeFixture("region422.jpg", 203, 157, h2v1);
    writeFixture("region444.jpg", 203, 157, exact);
    writeFixture("regiongrey.jpg", 203, 157, grey);
    JpegFixture::Options progressive = colour;
    progressive.progressive = true;
    writeFixture("regionprogressive.jpg", 203, 157, progressive);
    JpegFixture::Options restart = colour;
    restart.restartRows = 2;
    writeFixture("regionrestart.jpg", 203, 157, restart);

    // 216, 200 and 136 are all multiples of 8, so each reduction down to an eighth gives whole
    // numbers, for example 216x136 to 27x17.
    writeFixture("oracle420-216.jpg", 216, 136, colour);
    writeFixture("oracle444-200.jpg", 200, 136, exact);
    writeFixture("oracleprogressive-216.jpg", 216, 136, progressive);
    writeFixture("oraclegrey-200.jpg", 200, 136, grey);

    // Something that exists under its name but cannot be read as a file, unlike the missing file
    // and the empty one.
    QVERIFY(QDir(m_dir.path()).mkdir("folder"));
    QFile empty(path("empty.jpg"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QImage png(8, 8, QImage::Format_RGB32);
    png.fill(Qt::red);
    QVERIFY(png.save(path("picture.png"), "PNG"));

    QFile full(path("region420.jpg"));
    QVERIFY(full.open(QIODevice::ReadOnly));
    const QByteArray data = full.readAll();
    // Half of the data keeps the header whole and loses pixel data, while the 100 bytes of the
    // next file end before the picture size can be read. jpegInfo() has to tell the two apart.
    QVERIFY(JpegFixture::writeFile(path("header-only.jpg"), data.left(data.size() / 2)));
    QVERIFY(JpegFixture::writeFile(path("header-cut.jpg"), data.left(100)));
}

void TestVxImage::constructFromDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<VxImage::Endian>("bitOrder");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("colorCount");

    QTest::newRow("1 bit, big endian") << 1 << VxImage::BigEndian << QImage::Format_Mono << 2;
    QTest::newRow("1 bit, little endian")
            << 1 << VxImage::LittleEndian << QImage::Format_MonoLSB << 2;
    // A count of 17 rather than 256 shows that the requested number of colours is kept and not
    // replaced by the maximum for the depth.
    QTest::newRow("8 bits") << 8 << VxImage::IgnoreEndian << QImage::Format_Indexed8 << 17;
    QTest::newRow("16 bits") << 16 << VxImage::IgnoreEndian << QImage::Format_RGB16 << 0;
    QTest::newRow("32 bits") << 32 << VxImage::IgnoreEndian << QImage::Format_RGB32 << 0;
    // No format is expected for this depth, so the constructor has to give a null image. The test
    // then skips the size and colour checks.
    QTest::newRow("24 bits: none") << 24 << VxImage::IgnoreEndian << QImage::Format_Invalid << 0;
}

void TestVxImage::constructFromDepth()
{
    QFETCH(int, depth);
    QFETCH(VxImage::Endian, bitOrder);
    QFETCH(QImage::Format, format);
    QFETCH(int, colorCount);

    // The bit order matters only for depth 1, where it selects between Format_Mono and
    // Format_MonoLSB.
    const VxImage image(QSize(7, 5), depth, colorCount, bitOrder);
    QCOMPARE(image.format(), format);
    QCOMPARE(image.isNull(), format == QImage::Format_Invalid);
    if (!image.isNull()) {
        QCOMPARE(image.size(), QSize(7, 5));
        QCOMPARE(image.colorCount(), colorCount);
    }
}

void TestVxImage::jpegInfo_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QSize>("size");

    QTest::newRow("colour 1600x1200") << "colour1600.jpg" << true << QSize(1600, 1200);
    QTest::newRow("grey") << "grey.jpg" << true << QSize(120, 80);
    QTest::newRow("four components") << "cmyk.jpg" << true << QSize(40, 24);
    // Only the header is read: damage in the pixel data goes unnoticed.
    QTest::newRow("cut in the pixel data") << "header-only.jpg" << true << QSize(203, 157);
    QTest::newRow("cut in the header") << "header-cut.jpg" << false << QSize();
    QTest::newRow("missing file") << "missing.jpg" << false << QSize();
    QTest::newRow("zero-length file") << "empty.jpg" << false << QSize();
    QTest::newRow("not a JPEG") << "picture.png" << false << QSize();
}

void TestVxImage::jpegInfo()
{
    QFETCH(QString, file);
    QFETCH(bool, ok);
    QFETCH(QSize, size);

    // The failing rows make the library write warnings. They are tested in
    // libraryMessageOnWarningOutput() and would only clutter the log here.
    WarningCollector quiet;
    // Two different values that no picture can have. On failure both must survive unchanged, so
    // callers can rely on their variables being left alone.
    int width = -7;
    int height = -9;
    QCOMPARE(VxImage::jpegInfo(path(file), width, height), ok);
    QCOMPARE(QSize(width, height), ok ? size : QSize(-7, -9));
}

void TestVxImage::nonAsciiFileName()
{
    // Combines a Latin-1 letter with Japanese characters that Latin-1 lacks, so a conversion of
    // the name to Latin-1 on the way to opening the file would lose it. All three entry points
    // that take a file name are tried.
    const QString name = path(QStringLiteral("\u00dcber \u65e5\u672c.jpg"));
    QVERIFY(QFile::copy(path("grey.jpg"), name));
    int width = 0;
    int height = 0;
    QVERIFY(VxImage::jpegInfo(name, width, height));
    QCOMPARE(QSize(width, height), QSize(120, 80));
    VxImage image;
    QVERIFY(image.loadScaledJpeg(name, 0, 0));
    QVERIFY(image.loadJpegROI(name, 0, 0, 4, 4, 1));
}

void TestVxImage::libraryMessageOnWarningOutput_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");

    // 0x89 0x50 are the first two bytes of every PNG file. An empty message in this table means
    // that the call must fail without any warning.
    QTest::newRow("not a JPEG") << "picture.png" << "Not a JPEG file: starts with 0x89 0x50";
    QTest::newRow("zero-length") << "empty.jpg" << "Empty input file";
    QTest::newRow("truncated") << "header-only.jpg" << "Premature end of JPEG file";
    QTest::newRow("missing: nothing reported") << "missing.jpg" << QString();
    QTest::newRow("a folder: nothing reported") << "folder" << QString();
}

void TestVxImage::libraryMessageOnWarningOutput()
{
    QFETCH(QString, file);
    QFETCH(QString, message);

    // Must run before each call that is tested, because ignoreMessage() covers a single message
    // and also fails the test if that message does not arrive. With an empty message, any warning
    // at all fails the test.
    const auto expect = [&] {
        if (message.isEmpty()) {
            QTest::failOnWarning(QRegularExpression("."));
        } else {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        }
    };
    VxImage image = sentinel();
    expect();
    QVERIFY(!image.loadScaledJpeg(path(file), 10, 10));
    expect();
    QVERIFY(!image.loadJpegROI(path(file), 0, 0, 10, 10, 1));
    // The header of this file is intact, so jpegInfo() would succeed and give no message.
    if (file != "header-only.jpg") {
        int width, height;
        expect();
        QVERIFY(!VxImage::jpegInfo(path(file), width, height));
    }
}

void TestVxImage::loadScaledJpegSize_data()
{
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("maxHeight");
    QTest::addColumn<QSize>("size");

    // The expected reduction is the smaller of the two quotients, rounded down to 1, 2, 4 or 8.
    // For 640x480, 1600 / 640 and 1200 / 480 are both 2.5, which becomes 2 and gives 800x600. The
    // limits can thus be exceeded: the result is the nearest decoder size that is not too small.
    QTest::newRow("400x300: a quarter") << 400 << 300 << QSize(400, 300);
    QTest::newRow("640x480: a half") << 640 << 480 << QSize(800, 600);
    QTest::newRow("2000x2000: full size") << 2000 << 2000 << QSize(1600, 1200);
    QTest::newRow("exact fit") << 1600 << 1200 << QSize(1600, 1200);
    QTest::newRow("200x150: an eighth") << 200 << 150 << QSize(200, 150);
    // The quotients are 4 for the width and 1 for the height. Taking the larger would make the
    // picture only 300 high where 1200 was asked for.
    QTest::newRow("smaller quotient wins") << 400 << 1200 << QSize(1600, 1200);
    QTest::newRow("one quotient below 1") << 10000 << 500 << QSize(1600, 1200);
    // A limit of 0 leaves that side out of the choice, so only 1200 / 150 = 8 counts.
    QTest::newRow("only the height limits") << 0 << 150 << QSize(200, 150);
    QTest::newRow("only the width limits") << 400 << 0 << QSize(400, 300);
    QTest::newRow("no limits") << 0 << 0 << QSize(1600, 1200);
    // Negative is not the same as 0: the height alone would allow a reduction by 4, yet the
    // picture stays at full size.
    QTest::newRow("negative limit") << -1 << 300 << QSize(1600, 1200);
}

void TestVxImage::loadScaledJpegSize()
{
    QFETCH(int, maxWidth);
    QFETCH(int, maxHeight);
    QFETCH(QSize, size);

    VxImage image;
    QVERIFY(image.loadScaledJpeg(path("colour1600.jpg"), maxWidth, maxHeight));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_RGB32);
}

void TestVxImage::loadScaledJpegColours_data()
{
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("scale");

    QTest::newRow("full size") << 64 << 1;
    QTest::newRow("a half") << 32 << 2;
    QTest::newRow("a quarter") << 16 << 4;
}

void TestVxImage::loadScaledJpegColours()
{
    QFETCH(int, maxWidth);
    QFETCH(int, scale);

    VxImage image;
    // Half the width is passed as the height to keep the 2:1 shape of the picture, so both
    // quotients equal the scale.
    QVERIFY(image.loadScaledJpeg(path("quadrants.jpg"), maxWidth, maxWidth / 2));
    QCOMPARE(image.size(), QSize(64 / scale, 32 / scale));
    // At a scale of 4 the picture is 16x8, left is 4 and top is 2. Three times these values, 12
    // and 6, are the middles of the right and lower quadrants, so no probe comes near a colour
    // border.
    const int left = 16 / scale; // the middle of the top-left quadrant
    const int top = 8 / scale;
    const struct
    {
        QPoint at;
        QColor colour;
    } expected[] = {
        { QPoint(left, top), QColor(255, 0, 0) },
        { QPoint(3 * left, top), QColor(0, 255, 0) },
        { QPoint(left, 3 * top), QColor(0, 0, 255) },
        { QPoint(3 * left, 3 * top), QColor(200, 150, 100) },
    };
    for (const auto &e : expected) {
        // Reads the stored word itself. pixel() would report an alpha of 255 for RGB32 whatever
        // the top byte holds, and the check of that byte would prove nothing.
        const QRgb raw = reinterpret_cast<const QRgb *>(image.constScanLine(e.at.y()))[e.at.x()];
        QCOMPARE(qAlpha(raw), 255);
        // Even at quality 100 the colour conversion and the transform round, hence a tolerance of
        // 3 per channel.
        QVERIFY2(qAbs(qRed(raw) - e.colour.red()) <= 3 && qAbs(qGreen(raw) - e.colour.green()) <= 3
                         && qAbs(qBlue(raw) - e.colour.blue()) <= 3,
                 qPrintable(QString::number(raw, 16)));
    }
}

void TestVxImage::matchesQtDecoder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scale");

    // Qt's reader reduces in the decoder only by exact factors. Widths of 8 x
    // an odd number end the rows of the colour expansion in every way: 216
    // gives 27, 54, 108, 216 and 200 gives 25, 50, 100, 200; 203 ends oddly
    // at full size.
    for (const char *file : { "oracle420-216.jpg", "oracle444-200.jpg",
                              "oracleprogressive-216.jpg", "oraclegrey-200.jpg" }) {
        for (const int scale : { 1, 2, 4, 8 }) {
            QTest::addRow("%s 1/%d", file, scale) << QString::fromLatin1(file) << scale;
        }
    }
    // Only at full size, because 203 has no exact half and Qt would then rescale after decoding,
    // which changes the pixels.
    QTest::newRow("203 wide") << "region420.jpg" << 1;
    QTest::newRow("203 wide, grey") << "regiongrey.jpg" << 1;
}

// Qt's reader drives the same decoder with the same settings, so its pixels
// are a reference for the byte order and the in-place expansion.
void TestVxImage::matchesQtDecoder()
{
    QFETCH(QString, file);
    QFETCH(int, scale);

    QImageReader reader(path(file));
    const QSize full = reader.size();
    // Dividing a QSize rounds, but here it is exact: the oracle files have sides that are
    // multiples of 8, and the 203 wide files use a scale of 1.
    const QSize size = full / scale;
    reader.setScaledSize(size);
    const QImage reference = reader.read();
    // The JPEG reader is a plugin, so its absence says nothing about VxImage and the row is
    // skipped instead of failed.
    if (reference.isNull()) {
        QSKIP("Qt's JPEG reader is not installed");
    }
    VxImage image;
    QVERIFY(image.loadScaledJpeg(path(file), size.width(), size.height()));
    QCOMPARE(image.size(), size);
    // VxImage delivers grey as indices into a grey table. The index equals the grey level, so the
    // rows can be compared byte by byte with Format_Grayscale8.
    const bool grey = image.format() == QImage::Format_Indexed8;
    const QImage expected = reference.convertToFormat(grey ? QImage::Format_Grayscale8
                                                           : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        QVERIFY2(rowBytes(image, y) == rowBytes(expected, y), qPrintable(QString::number(y)));
    }
}

void TestVxImage::greyResult_data()
{
    // The column selects the loader. cmykBytesAsDelivered() uses the same table, so a change here
    // affects both tests.
    QTest::addColumn<bool>("region");
    QTest::newRow("loadScaledJpeg") << false;
    QTest::newRow("loadJpegROI") << true;
}

void TestVxImage::greyResult()
{
    QFETCH(bool, region);

    VxImage image;
    QVERIFY(region ? image.loadJpegROI(path("grey.jpg"), 10, 5, 60, 30, 1)
                   : image.loadScaledJpeg(path("grey.jpg"), 0, 0));
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.colorTable(), greyTable());
    // The fixture's grey is twice the picture column.
    const int column = region ? 10 + 20 : 20;
    // Column 20 of the region is picture column 30, so its index is near 60; in the full decode it
    // is near 40. An ignored x offset would be off by 20, far beyond the tolerance.
    QVERIFY(qAbs(image.pixelIndex(20, 10) - 2 * column) <= 2);
}

void TestVxImage::cmykBytesAsDelivered_data()
{
    greyResult_data();
}

// Four-component files are not converted to RGB: component c of the file is expected in byte c of
// each word. RGB32 is only the container here, so the colours pixel() would report have no
// meaning.
void TestVxImage::cmykBytesAsDelivered()
{
    QFETCH(bool, region);

    VxImage image;
    QVERIFY(region ? image.loadJpegROI(path("cmyk.jpg"), 4, 4, 20, 10, 1)
                   : image.loadScaledJpeg(path("cmyk.jpg"), 0, 0));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    const int values[4] = { 10, 100, 200, 30 };
    for (int c = 0; c < 4; ++c) {
        QVERIFY(qAbs(byteAt(image, 5, 5, c) - values[c]) <= 2);
    }
}

void TestVxImage::otherComponentCountGivesNullImage()
{
    // Both loaders return true here and still leave a null image. Starting from the sentinel
    // proves that the old picture was replaced, and it is set again because the first load has
    // already emptied the image.
    VxImage image = sentinel();
    QVERIFY(image.loadScaledJpeg(path("two.jpg"), 0, 0));
    QVERIFY(image.isNull());
    image = sentinel();
    QVERIFY(image.loadJpegROI(path("two.jpg"), 0, 0, 8, 8, 1));
    QVERIFY(image.isNull());
}

void TestVxImage::roiMatchesFullDecode_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QRect>("region");

    // The files cover the three chroma layouts, grey, progressive coding and restart markers, each
    // of which can change how a decoder skips to the start of a region.
    const char *const files[] = { "region420.jpg", "region422.jpg", "region444.jpg",
                                  "regiongrey.jpg", "regionprogressive.jpg",
                                  "regionrestart.jpg" };
    for (const char *file : files) {
        for (const int scale : { 1, 2, 4, 8 }) {
            // The decoder rounds reduced sizes up: at a scale of 8 the picture is (203 + 7) / 8 =
            // 26 wide and (157 + 7) / 8 = 20 high.
            const int w = (203 + scale - 1) / scale;
            const int h = (157 + scale - 1) / scale;
            const int block = 16 / scale; // a block column of 4:2:0 at this scale
            // The regions are in pixels of the reduced picture, not of the original. They start or
            // end on block borders, just beside them, or outside the picture, where a decoder that
            // skips columns and rows is easily off by one. At a scale of 2, a block is 8 wide and
            // the region from column 1 with width 15 ends exactly at 16.
            const QList<std::pair<const char *, QRect>> regions = {
                { "whole picture", QRect(0, 0, w, h) },
                { "inside", QRect(w / 3, h / 4, w / 3 + 1, h / 2) },
                { "from a block edge", QRect(block, block, block + 1, 5) },
                { "to a block edge", QRect(1, 2, 2 * block - 1, 3) },
                { "one pixel", QRect(w / 2, h / 2, 1, 1) },
                { "past the right and bottom", QRect(w - 5, h - 3, 10, 10) },
                { "before the left and top", QRect(-7, -4, 20, 12) },
                { "larger on every side", QRect(-3, -2, w + 6, h + 4) },
            };
            for (const auto &[name, rect] : regions) {
                QTest::addRow("%s 1/%d %s", file, scale, name) << file << scale << rect;
            }
        }
    }
}

void TestVxImage::roiMatchesFullDecode()
{
    QFETCH(QString, file);
    QFETCH(int, scale);
    QFETCH(QRect, region);

    // The full decode at the same reduction, cut and padded with black by hand.
    VxImage full;
    // Dividing downwards makes the loader choose exactly this scale. At 8 the limits are 25 and
    // 19, with quotients of about 8.1 and 8.3, which round down to 8. Rounding the limits up could
    // push a quotient below 8 and select 4.
    QVERIFY(full.loadScaledJpeg(path(file), 203 / scale, 157 / scale));
    const bool grey = full.format() == QImage::Format_Indexed8;
    QImage expected(region.size(), full.format());
    if (grey) {
        expected.setColorTable(full.colorTable());
    }
    // A grey image is filled with the index of black, a colour image with the colour itself.
    // Whatever the loop below does not overwrite stays as the expected border.
    expected.fill(grey ? 0u : opaqueBlack);
    for (int y = 0; y < region.height(); ++y) {
        for (int x = 0; x < region.width(); ++x) {
            const QPoint at = region.topLeft() + QPoint(x, y);
            if (full.rect().contains(at)) {
                if (grey) {
                    // For an indexed image setPixel() takes an index, not a colour, hence
                    // pixelIndex() on the reading side.
                    expected.setPixel(x, y, uint(full.pixelIndex(at)));
                } else {
                    expected.setPixel(x, y, full.pixel(at));
                }
            }
        }
    }

    VxImage image;
    QVERIFY(image.loadJpegROI(path(file), region.x(), region.y(), unsigned(region.width()),
                              unsigned(region.height()), unsigned(scale)));
    QCOMPARE(image.size(), region.size());
    QCOMPARE(image.format(), full.format());
    for (int y = 0; y < region.height(); ++y) {
        QVERIFY2(rowBytes(image, y) == rowBytes(expected, y), qPrintable(QString::number(y)));
    }
}

void TestVxImage::roiNegativeX()
{
    VxImage full;
    QVERIFY(full.loadScaledJpeg(path("narrow.jpg"), 0, 0));
    VxImage image;
    // Asks for picture columns -10 to 89 of a picture 50 wide. Result columns 10 to 59 hold the
    // picture, and 0 to 9 and 60 to 99 are black.
    QVERIFY(image.loadJpegROI(path("narrow.jpg"), -10, 0, 100, 40, 1));
    QCOMPARE(image.size(), QSize(100, 40));
    // The step of 13 visits rows 0, 13, 26 and 39, so both the first and the last row are among
    // them.
    for (int y = 0; y < 40; y += 13) {
        for (int x = 0; x < 100; ++x) {
            const QRgb expected = x >= 10 && x < 60 ? full.pixel(x - 10, y) : opaqueBlack;
            QCOMPARE(image.pixel(x, y), expected);
        }
    }
}

void TestVxImage::roiOutsideThePictureIsBlack_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // A start exactly on the edge is still accepted and gives an all-black image. One pixel
    // further, at 51, is refused in roiRejected().
    QTest::newRow("starting at the right edge") << 50 << 0 << 8 << 8;
    QTest::newRow("starting at the bottom edge") << 0 << 40 << 8 << 8;
    QTest::newRow("ending left of the picture") << -1000 << 0 << 10 << 8;
    // The lowest possible y, whose negation does not fit an int. Code that computes the rows to
    // skip as -y has to cope with it.
    QTest::newRow("ending above the picture") << 0 << INT_MIN << 4 << 4;
}

void TestVxImage::roiOutsideThePictureIsBlack()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, width);
    QFETCH(int, height);

    VxImage image;
    QVERIFY(image.loadJpegROI(path("narrow.jpg"), x, y, unsigned(width), unsigned(height), 1));
    QCOMPARE(image.size(), QSize(width, height));
    QImage black(width, height, QImage::Format_RGB32);
    black.fill(opaqueBlack);
    QCOMPARE(QImage(image), black);
}

void TestVxImage::roiRejected_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");
    QTest::addColumn<uint>("scale");
    // Tells which warning belongs to the refusal: the rows marked true must report the allocation
    // limit, the others must fail in silence.
    QTest::addColumn<bool>("tooLarge");

    // narrow.jpg is 50x40, 25x20 at a half.
    QTest::newRow("below the picture") << 0 << 41 << 10u << 10u << 1u << false;
    QTest::newRow("right of the picture") << 51 << 0 << 10u << 10u << 1u << false;
    // 26 would lie inside the full picture of 50 columns but is beyond the halved one of 25, so
    // the check has to use the reduced size.
    QTest::newRow("right of the halved picture") << 26 << 0 << 10u << 10u << 2u << false;
    QTest::newRow("scale 0") << 0 << 0 << 10u << 10u << 0u << false;
    // The sizes are unsigned in the interface but int in QImage. UINT_MAX would turn into -1 in a
    // plain conversion, so it has to be refused before.
    QTest::newRow("width beyond int") << 0 << 0 << UINT_MAX << 1u << 1u << false;
    QTest::newRow("height beyond int") << 0 << 0 << 1u << 0x80000000u << 1u << false;
    QTest::newRow("x + width overflows") << INT_MIN << 0 << uint(INT_MAX) << 1u << 1u << true;
    QTest::newRow("y + height overflows") << 0 << INT_MIN << 1u << uint(INT_MAX) << 1u << true;
    // 65536 * 65536 is 2 to the power of 32, which becomes 0 in 32-bit arithmetic, so the size
    // must be computed in a wider type to be recognised as too large.
    QTest::newRow("product beyond the allocation limit")
            << 0 << 0 << (1u << 16) << (1u << 16) << 1u << true;
}

void TestVxImage::roiRejected()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(uint, width);
    QFETCH(uint, height);
    QFETCH(uint, scale);
    QFETCH(bool, tooLarge);

    if (tooLarge) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("allocation limit"));
    } else {
        QTest::failOnWarning(QRegularExpression("."));
    }
    VxImage image = sentinel();
    // The cache key changes when the pixels are modified or another image is assigned, so an equal
    // key means that the failed call did not touch the image at all. Comparing pixels would miss a
    // detach or an equal copy.
    const qint64 key = image.cacheKey();
    QVERIFY(!image.loadJpegROI(path("narrow.jpg"), x, y, width, height, scale));
    QCOMPARE(image.cacheKey(), key);
}

void TestVxImage::damageBelowTheRegionFails_data()
{
    QTest::addColumn<QByteArray>("data");

    QFile file(path("region420.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // The damage is in the last bytes, while the region tested is the top left corner. It is only
    // found if the loader reads on to the end of the picture after the region is complete.
    QTest::newRow("cut near the end") << data.left(data.size() - 40);
    // The last two bytes of a JPEG file are its end marker. All pixel data is present here, and
    // the load has to fail all the same.
    QTest::newRow("end marker missing") << data.left(data.size() - 2);
    QByteArray marker = data;
    // Plants an end marker (0xff 0xd9) ahead of the last 40 bytes, so the compressed data stops
    // early although the file itself is complete.
    marker.insert(data.size() - 40, QByteArray("\xff\xd9", 2));
    QTest::newRow("end marker inside the last lines") << marker;
}

void TestVxImage::damageBelowTheRegionFails()
{
    QFETCH(QByteArray, data);

    const QString file = path("damaged-below.jpg");
    QVERIFY(JpegFixture::writeFile(file, data));
    // Which of the two messages the library gives depends on where the data breaks off, so either
    // beginning is accepted.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^(Premature|Corrupt)"));
    VxImage image = sentinel();
    const qint64 key = image.cacheKey();
    // The region is whole and could be delivered, but damage anywhere in the file counts as
    // failure.
    QVERIFY(!image.loadJpegROI(file, 0, 0, 16, 16, 1));
    QCOMPARE(image.cacheKey(), key);
}

void TestVxImage::corpus_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("headerReadable");

    // The folder comes from the build through a macro. Only files whose names begin with "bad" are
    // taken here; filesClosedOnEveryPath() uses all files in it.
    QDirIterator it(QStringLiteral(VXIMAGE_CORPUS_DIR), { "bad*" }, QDir::Files);
    QStringList files;
    while (it.hasNext()) {
        files << it.next();
    }
    // The order of a directory listing is not defined; sorting keeps the rows in the same order
    // from run to run.
    files.sort();
    // With a wrong or empty folder the table would have no rows, and the test would go by without
    // checking anything.
    QVERIFY(!files.isEmpty());
    for (const QString &file : std::as_const(files)) {
        const QString name = QFileInfo(file).fileName();
        // The file name carries the expectation: the prefix "baddata-" marks files whose header
        // can still be read.
        QTest::newRow(qPrintable(name)) << file << name.startsWith("baddata-");
    }
}

// Every damaged file fails both decoders at every size and leaves the image
// alone; jpegInfo succeeds exactly when the damage is past the header.
void TestVxImage::corpus()
{
    QFETCH(QString, file);
    QFETCH(bool, headerReadable);

    WarningCollector warnings;
    int width = -1;
    int height = -1;
    QCOMPARE(VxImage::jpegInfo(file, width, height), headerReadable);
    QCOMPARE(width > 0 && height > 0, headerReadable);
    // take() also empties the list, so each check concerns only the calls since the previous one.
    // A readable header must not cause a warning, an unreadable one must.
    QCOMPARE(warnings.take().isEmpty(), headerReadable);

    VxImage image = sentinel();
    const qint64 key = image.cacheKey();
    // Full size, a moderate limit and one that asks for the strongest reduction. Damage has to be
    // found at each of them, also where the decoder drops most of the detail.
    for (const QSize &limit : { QSize(0, 0), QSize(16, 16), QSize(1, 1) }) {
        QVERIFY(!image.loadScaledJpeg(file, limit.width(), limit.height()));
        QVERIFY(!warnings.take().isEmpty());
    }
    for (const QRect &region : { QRect(0, 0, 8, 8), QRect(-4, 2, 64, 64) }) {
        for (const unsigned int scale : { 1u, 8u }) {
            QVERIFY(!image.loadJpegROI(file, region.x(), region.y(), unsigned(region.width()),
                                       unsigned(region.height()), scale));
            QVERIFY(!warnings.take().isEmpty());
        }
    }
    // One check after all loads is enough: the image is reused without a reset, so a change made
    // by any of them would still show in the key.
    QCOMPARE(image.cacheKey(), key);
}

static int openFileCount()
{
    // The entries are links to whatever is open. QDir::System includes those leading to pipes,
    // sockets and devices, which QDir::Files leaves out. The handle used for listing the folder
    // may be counted too, but equally in each call, so only differences between counts are
    // meaningful.
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

void TestVxImage::filesClosedOnEveryPath()
{
    // Only systems with a Linux-like /proc offer this folder; elsewhere the handles cannot be
    // counted this way.
    if (!QFileInfo::exists(QStringLiteral("/proc/self/fd"))) {
        QSKIP("needs /proc/self/fd");
    }
    WarningCollector quiet;
    QStringList files = { path("narrow.jpg"), path("grey.jpg"), path("cmyk.jpg"),
                          path("two.jpg"), path("header-only.jpg"), path("folder") };
    QDirIterator it(QStringLiteral(VXIMAGE_CORPUS_DIR), QDir::Files);
    while (it.hasNext()) {
        files << it.next();
    }
    // Taken after the file list is complete and before the first load, so that later counts differ
    // only by what the loaders leave open.
    const int before = openFileCount();
    for (const QString &file : std::as_const(files)) {
        // The results and the return values are ignored on purpose: success and failure are both
        // welcome here, and only the number of open files counts.
        int width, height;
        VxImage::jpegInfo(file, width, height);
        VxImage image;
        image.loadScaledJpeg(file, 0, 0);
        image.loadScaledJpeg(file, 8, 8);
        // Success, a region beyond the picture, too large, scale 0.
        image.loadJpegROI(file, -3, 2, 20, 20, 1);
        image.loadJpegROI(file, 100000, 0, 8, 8, 1);
        image.loadJpegROI(file, 0, 0, 1u << 16, 1u << 16, 2);
        image.loadJpegROI(file, 0, 0, 8, 8, 0);
        // Checked after each file, so a leak stops the test near the file that caused it and not
        // at the end of the list.
        QCOMPARE(openFileCount(), before);
    }
}

void TestVxImage::scaleSize_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<VxImage::ScaleMode>("mode");
    QTest::addColumn<QSize>("size");

    // The picture is twice as wide as high. For a 100x100 target, ScaleMin keeps the width and
    // gives 100 / 2 = 50 as the height, while ScaleMax keeps the height and gives 100 * 2 = 200 as
    // the width.
    const QSize wide(200, 100);
    QTest::newRow("min: width limits") << wide << QSize(100, 100) << VxImage::ScaleMin
                                       << QSize(100, 50);
    QTest::newRow("max: height covers") << wide << QSize(100, 100) << VxImage::ScaleMax
                                        << QSize(200, 100);
    QTest::newRow("free") << wide << QSize(100, 100) << VxImage::ScaleFree << QSize(100, 100);
    QTest::newRow("min: height limits") << wide << QSize(300, 100) << VxImage::ScaleMin
                                        << QSize(200, 100);
    QTest::newRow("max: width covers") << wide << QSize(300, 100) << VxImage::ScaleMax
                                       << QSize(300, 150);
    // 3 is the one value beside the enumerators that a ScaleMode can hold (the
    // smallest bit-field for 0..2 has two bits); anything larger is undefined.
    QTest::newRow("unknown mode: from the height")
            << wide << QSize(300, 100) << VxImage::ScaleMode(3) << QSize(200, 100);
    // 3x2: 10 / 1.5 = 6.67 and 7 * 1.5 = 10.5 are truncated.
    QTest::newRow("min truncates") << QSize(3, 2) << QSize(10, 10) << VxImage::ScaleMin
                                   << QSize(10, 6);
    // With the width kept, the height would be 10 / 1.5 = 6, less than the 7 to be covered. The
    // height is kept instead, and the width of 10.5 is cut to 10.
    QTest::newRow("max truncates") << QSize(3, 2) << QSize(10, 7) << VxImage::ScaleMax
                                   << QSize(10, 7);
    // A Qt 6 image without a height has no width either.
    for (const VxImage::ScaleMode mode : { VxImage::ScaleMin, VxImage::ScaleMax }) {
        // There is no aspect ratio to keep, so the target comes back unchanged.
        QTest::addRow("empty image, mode %d", int(mode))
                << QSize(10, 0) << QSize(30, 20) << mode << QSize(30, 20);
    }
    // Covering the width needs a height of INT_MAX * 20000, far beyond int. The result has to stop
    // at INT_MAX instead of wrapping to some small or negative number.
    QTest::newRow("max: saturates") << QSize(1, 20000) << QSize(INT_MAX, 1)
                                    << VxImage::ScaleMax << QSize(INT_MAX, INT_MAX);
}

void TestVxImage::scaleSize()
{
    QFETCH(QSize, imageSize);
    QFETCH(QSize, target);
    QFETCH(VxImage::ScaleMode, mode);
    QFETCH(QSize, size);

    const VxImage image(QImage(imageSize, QImage::Format_RGB32));
    QCOMPARE(image.scaleSize(target, mode), size);
}

void TestVxImage::smoothScaleByDepth_data()
{
    QTest::addColumn<QImage>("source");
    // The expected format follows from the source: grey without alpha gives Indexed8, alpha gives
    // ARGB32, and the rest gives RGB32. A 16-bit source is the exception, since it is not examined
    // for being grey.
    QTest::addColumn<QImage::Format>("format");

    const auto filled = [](QImage::Format format, QRgb colour) {
        QImage image(40, 20, format);
        if (format == QImage::Format_Mono) {
            image.setColorTable({ qRgb(0, 0, 0), qRgb(255, 255, 255) });
        }
        image.fill(QColor::fromRgba(colour));
        return image;
    };
    // Fills the image with the last table entry, so the first one is present in the table but used
    // by no pixel.
    const auto indexed = [](QList<QRgb> colours) {
        QImage image(40, 20, QImage::Format_Indexed8);
        image.setColorTable(colours);
        image.fill(uint(colours.size() - 1));
        return image;
    };
    QTest::newRow("32-bit") << filled(QImage::Format_RGB32, qRgb(10, 120, 230))
                            << QImage::Format_RGB32;
    QTest::newRow("32-bit with alpha") << filled(QImage::Format_ARGB32, qRgba(10, 120, 230, 128))
                                       << QImage::Format_ARGB32;
    QTest::newRow("32-bit premultiplied")
            << filled(QImage::Format_ARGB32_Premultiplied, qRgba(10, 120, 230, 255))
            << QImage::Format_ARGB32;
    QTest::newRow("16-bit") << filled(QImage::Format_RGB16, qRgb(0, 255, 0))
                            << QImage::Format_RGB32;
    QTest::newRow("16-bit grey stays 32-bit") << filled(QImage::Format_RGB16, qRgb(0, 0, 0))
                                              << QImage::Format_RGB32;
    QTest::newRow("8-bit grey") << indexed({ qRgb(0, 0, 0), qRgb(77, 77, 77) })
                                << QImage::Format_Indexed8;
    QTest::newRow("grey bytes") << filled(QImage::Format_Grayscale8, qRgb(77, 77, 77))
                                << QImage::Format_Indexed8;
    QTest::newRow("1-bit black and white") << filled(QImage::Format_Mono, qRgb(255, 255, 255))
                                           << QImage::Format_Indexed8;
    QTest::newRow("8-bit colour") << indexed({ qRgb(0, 0, 0), qRgb(200, 10, 10) })
                                  << QImage::Format_RGB32;
    // All pixels are opaque here, and only the unused entry 0 is transparent. ARGB32 is still
    // expected, so the choice depends on the colour table and not on the pixels.
    QTest::newRow("8-bit grey with alpha")
            << indexed({ qRgba(0, 0, 0, 0), qRgba(77, 77, 77, 255) }) << QImage::Format_ARGB32;
}

void TestVxImage::smoothScaleByDepth()
{
    QFETCH(QImage, source);
    QFETCH(QImage::Format, format);

    const VxImage image(source);
    // The source is 40x20. The height is the tighter limit, and 7 * 2 gives a width of 14.
    const VxImage scaled = image.smoothScale(30, 7, VxImage::ScaleMin);
    QCOMPARE(scaled.size(), QSize(14, 7));
    QCOMPARE(scaled.format(), format);
    if (format == QImage::Format_Indexed8) {
        QCOMPARE(scaled.colorTable(), greyTable());
    }
    // A flat picture scales to the same colour everywhere.
    const QRgb colour = source.pixel(0, 0);
    for (const QPoint &at : { QPoint(0, 0), QPoint(7, 3), QPoint(13, 6) }) {
        const QRgb pixel = scaled.pixel(at);
        // Premultiplying on the way may move a channel by one.
        QVERIFY2(qAbs(qRed(pixel) - qRed(colour)) <= 1 && qAbs(qGreen(pixel) - qGreen(colour)) <= 1
                         && qAbs(qBlue(pixel) - qBlue(colour)) <= 1
                         && qAlpha(pixel) == qAlpha(colour),
                 qPrintable(QString::number(pixel, 16)));
    }
}

void TestVxImage::smoothScaleOwnSizeIsIndependentCopy()
{
    QImage source(20, 10, QImage::Format_RGB32);
    source.fill(Qt::blue);
    const VxImage image(source);
    // For a 20x10 picture, the height of 10 limits the result to 20x10 again, so nothing has to be
    // scaled. The caller still gets pixels of its own, unlike with xForm(), which shares them when
    // nothing changes.
    VxImage copy = image.smoothScale(QSize(40, 10), VxImage::ScaleMin);
    QCOMPARE(copy.size(), image.size());
    // constBits() does not detach, so it shows real sharing. The write below would not reveal it,
    // because a shared QImage makes its own copy before changing.
    QVERIFY(copy.constBits() != image.constBits());
    copy.setPixel(0, 0, qRgb(1, 2, 3));
    QCOMPARE(image.pixel(0, 0), QColor(Qt::blue).rgb());
}

void TestVxImage::smoothScaleNull()
{
    // A null image has no aspect ratio and no pixels; the call has to return another null image.
    QVERIFY(VxImage().smoothScale(10, 10).isNull());
}

// Every pixel of the 20x10 source tells its position.
static QImage positionImage(QImage::Format format = QImage::Format_RGB32)
{
    QImage image(20, 10, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The largest values are 190 and 180, so nothing wraps and all 200 pixels have
            // different colours. That is also few enough for the 256 entries of an indexed image.
            image.setPixel(x, y, qRgb(x * 10, y * 20, 77));
        }
    }
    return image;
}

void TestVxImage::xForm_data()
{
    QTest::addColumn<QTransform>("matrix");
    QTest::addColumn<QSize>("size");
    // Result pixel at destination[i] comes from the source pixel at source[i].
    QTest::addColumn<QPolygon>("destination");
    QTest::addColumn<QPolygon>("source");

    // With y pointing down, rotate(90) turns clockwise: source pixel (x, y) lands at (9 - y, x),
    // so (7, 5) is found at (4, 7).
    QTest::newRow("rotate 90") << QTransform().rotate(90) << QSize(10, 20)
                               << QPolygon({ { 9, 0 }, { 0, 0 }, { 0, 19 }, { 9, 19 }, { 4, 7 } })
                               << QPolygon({ { 0, 0 }, { 0, 9 }, { 19, 9 }, { 19, 0 }, { 7, 5 } });
    QTest::newRow("rotate 180") << QTransform().rotate(180) << QSize(20, 10)
                                << QPolygon({ { 0, 0 }, { 19, 9 }, { 5, 2 } })
                                << QPolygon({ { 19, 9 }, { 0, 0 }, { 14, 7 } });
    QTest::newRow("rotate 270") << QTransform().rotate(270) << QSize(10, 20)
                                << QPolygon({ { 0, 19 }, { 9, 0 }, { 2, 5 } })
                                << QPolygon({ { 0, 0 }, { 19, 9 }, { 14, 2 } });
    // Doubling repeats each column, so 13 comes from 6. Halving takes the upper row of each pair,
    // so result row 2 comes from source row 4.
    QTest::newRow("scale 2, 0.5") << QTransform::fromScale(2, 0.5) << QSize(40, 5)
                                  << QPolygon({ { 0, 0 }, { 39, 4 }, { 13, 2 } })
                                  << QPolygon({ { 0, 0 }, { 19, 8 }, { 6, 4 } });
    QTest::newRow("mirror") << QTransform::fromScale(-1, 1) << QSize(20, 10)
                            << QPolygon({ { 0, 0 }, { 19, 9 }, { 3, 4 } })
                            << QPolygon({ { 19, 0 }, { 0, 9 }, { 16, 4 } });
    // 20 * 1.25 is 25, and 10 * 1.05 is 10.5, which becomes 11. The polygons are empty because
    // only the size is of interest.
    QTest::newRow("rounded half away from zero") << QTransform::fromScale(1.25, 1.05)
                                                 << QSize(25, 11) << QPolygon() << QPolygon();
    QTest::newRow("scale 0") << QTransform::fromScale(0, 0) << QSize() << QPolygon() << QPolygon();
    // 10 * 0.01 rounds to a height of 0. The invalid QSize() in this table stands for an expected
    // null image.
    QTest::newRow("height scaled to nothing")
            << QTransform::fromScale(1, 0.01) << QSize() << QPolygon() << QPolygon();
    // The determinant is 1 * 1 - 1 * 1 = 0, so result pixels cannot be traced back to the source.
    QTest::newRow("shear without inverse")
            << QTransform(1, 1, 1, 1, 0, 0) << QSize() << QPolygon() << QPolygon();
}

void TestVxImage::xForm()
{
    QFETCH(QTransform, matrix);
    QFETCH(QSize, size);
    QFETCH(QPolygon, destination);
    QFETCH(QPolygon, source);

    const QImage original = positionImage();
    const VxImage image(original);
    const VxImage result = image.xForm(matrix);
    // xForm() returns a new image, and the one it was called on has to keep its pixels.
    QCOMPARE(image, VxImage(original));
    if (!size.isValid()) {
        QVERIFY(result.isNull());
        return;
    }
    QCOMPARE(result.size(), size);
    QCOMPARE(result.format(), QImage::Format_RGB32);
    for (int i = 0; i < destination.size(); ++i) {
        QCOMPARE(result.pixel(destination[i]), original.pixel(source[i]));
    }
}

void TestVxImage::xFormIdentitySharesData_data()
{
    QTest::addColumn<QTransform>("matrix");
    QTest::newRow("identity") << QTransform();
    // The true matrix moves the result to the origin again.
    QTest::newRow("translation") << QTransform::fromTranslate(7, -3);
}

void TestVxImage::xFormIdentitySharesData()
{
    QFETCH(QTransform, matrix);

    const VxImage image(positionImage());
    const VxImage result = image.xForm(matrix);
    QCOMPARE(result.size(), image.size());
    // Equal addresses mean that no pixel was copied. Reading through bits() instead would detach
    // the image and break the comparison.
    QCOMPARE(result.constBits(), image.constBits());
}

void TestVxImage::xFormOutsideIsTransparent()
{
    // The source has an alpha channel but is fully opaque, so a transparent pixel in the result
    // can only come from the area outside the turned square.
    QImage opaque(20, 20, QImage::Format_ARGB32);
    opaque.fill(qRgba(0, 0, 255, 255));
    const VxImage result = VxImage(opaque).xForm(QTransform().rotate(45));
    QCOMPARE(result.format(), QImage::Format_ARGB32);
    // The turned square touches the sides of its bounding box only with its corners, so the corner
    // of the result lies outside it and has to be completely zero.
    QCOMPARE(result.pixel(0, 0), 0u);
    QCOMPARE(result.pixel(result.width() / 2, result.height() / 2), qRgba(0, 0, 255, 255));
}

void TestVxImage::xFormConvertsOtherDepths()
{
    // The indexed source has 8 bits per pixel, and the result is expected in 32 bits. Comparing
    // with this image and not with positionImage() keeps the reduction to a colour table out of
    // the test.
    const QImage indexed = positionImage().convertToFormat(QImage::Format_Indexed8);
    const VxImage result = VxImage(indexed).xForm(QTransform().rotate(90));
    QCOMPARE(result.format(), QImage::Format_RGB32);
    QCOMPARE(result.size(), QSize(10, 20));
    QCOMPARE(result.pixel(9, 0), indexed.pixel(0, 0));
    QCOMPARE(result.pixel(0, 19), indexed.pixel(19, 9));
}

VXM_TEST_MAIN(TestVxImage)
#include "tst_vximage.moc"
