// Writes the damaged-JPEG corpus that tst_vximage replays and the fuzz target
// starts from: vximage_mkcorpus DIR. The prefix of each name says what the
// loaders must answer: "badheader-" fails all three, "baddata-" has a
// readable header (jpegInfo succeeds) but fails both decoders. The "fuzz-"
// files beside them are inputs the fuzzer found to reach new code; they have
// no verdict beyond the fuzz target's own checks, and this program leaves
// them alone.

#include "jpegfixture.h"

#include <QtCore/qdir.h>

#include <cstdio>

namespace {

QByteArray picture(const JpegFixture::Options &options, int width = 48, int height = 32)
{
    return JpegFixture::encode(width, height, options, JpegFixture::pattern);
}

// Offset of the first marker 0xFF code at or after from, or -1.
qsizetype marker(const QByteArray &data, uchar code, qsizetype from = 2)
{
    for (qsizetype i = from; i + 1 < data.size(); ++i) {
        if (uchar(data[i]) == 0xff && uchar(data[i + 1]) == code) {
            return i;
        }
    }
    return -1;
}

// The picture size in the first frame header (SOF0, SOF1 or SOF2).
QByteArray withSize(QByteArray data, int width, int height)
{
    qsizetype sof = marker(data, 0xc0);
    if (sof < 0) {
        sof = marker(data, 0xc2);
    }
    data[sof + 5] = char(height >> 8);
    data[sof + 6] = char(height & 0xff);
    data[sof + 7] = char(width >> 8);
    data[sof + 8] = char(width & 0xff);
    return data;
}

// Start of the entropy-coded data of the first scan.
qsizetype scanData(const QByteArray &data)
{
    const qsizetype sos = marker(data, 0xda);
    const int length = (uchar(data[sos + 2]) << 8) | uchar(data[sos + 3]);
    return sos + 2 + length;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.path());
    int failures = 0;
    const auto write = [&](const char *name, const QByteArray &data) {
        if (!JpegFixture::writeFile(dir.filePath(QLatin1String(name)), data)) {
            std::fprintf(stderr, "cannot write %s\n", name);
            ++failures;
        }
    };

    JpegFixture::Options baseline;
    baseline.quality = 75;
    const QByteArray colour = picture(baseline);
    JpegFixture::Options greyOptions = baseline;
    greyOptions.components = 1;
    const QByteArray grey = picture(greyOptions, 24, 16);
    JpegFixture::Options progressiveOptions = baseline;
    progressiveOptions.progressive = true;
    const QByteArray progressive = picture(progressiveOptions);
    JpegFixture::Options arithmeticOptions = baseline;
    arithmeticOptions.arithmetic = true;
    const QByteArray arithmetic = picture(arithmeticOptions);
    JpegFixture::Options restartOptions = baseline;
    restartOptions.restartRows = 1;
    const QByteArray restart = picture(restartOptions);

    write("badheader-zero-length.jpg", QByteArray());
    write("badheader-text.jpg", QByteArray("This is not a picture.\n"));
    write("badheader-png-signature.jpg", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    write("badheader-soi-only.jpg", colour.left(2));
    write("badheader-cut-in-tables.jpg", colour.left(40));
    write("badheader-cut-before-scan.jpg", colour.left(marker(colour, 0xda)));
    write("badheader-zero-width.jpg", withSize(colour, 0, 32));
    write("badheader-zero-height.jpg", withSize(colour, 48, 0));
    QByteArray precision = colour;
    precision[marker(colour, 0xc0) + 4] = 12;
    write("badheader-12-bit-precision.jpg", precision);
    QByteArray components = colour;
    components[marker(colour, 0xc0) + 9] = 11;
    write("badheader-eleven-components.jpg", components);
    write("badheader-grey-cut-before-scan.jpg", grey.left(marker(grey, 0xda)));

    const qsizetype data = scanData(colour);
    write("baddata-cut-in-scan.jpg", colour.left(data + (colour.size() - data) / 2));
    write("baddata-cut-after-scan-start.jpg", colour.left(data + 4));
    write("baddata-no-end-marker.jpg", colour.left(colour.size() - 2));
    QByteArray markerInScan = colour;
    markerInScan.insert(data + (colour.size() - data) / 3, QByteArray("\xff\xd9", 2));
    write("baddata-end-marker-in-scan.jpg", markerInScan);
    write("baddata-grey-cut-in-scan.jpg",
          grey.left(scanData(grey) + (grey.size() - scanData(grey)) / 2));
    write("baddata-progressive-cut-in-later-scan.jpg",
          progressive.left(progressive.size() * 3 / 4));
    write("baddata-arithmetic-cut-in-scan.jpg", arithmetic.left(arithmetic.size() * 3 / 4));
    QByteArray wrongRestart = restart;
    const qsizetype rst0 = marker(restart, 0xd0, scanData(restart));
    wrongRestart[rst0 + 1] = char(0xd5);
    write("baddata-restart-out-of-order.jpg", wrongRestart);
    // Headers that claim far more than the data holds: the decoders must not
    // allocate what the header claims.
    write("baddata-claims-65500x65500.jpg", withSize(colour, 65500, 65500));
    write("baddata-progressive-claims-30000x30000.jpg", withSize(progressive, 30000, 30000));
    return failures == 0 ? 0 : 1;
}
