// VxImage's JPEG loaders against Qt's image reader on a 4000x3000 photograph
// (smooth gradients and noise, saved at quality 90):
//   - loadScaledJpeg to a quarter against QImageReader::setScaledSize, and
//     against a full decode followed by QImage::scaled;
//   - loadJpegROI of a 320x240 region against QImageReader::setClipRect.
// After the runs it prints the ratios of the medians (or means without
// repetitions), then the peak memory of each load, measured in a child
// process (this program run with --peak-memory MODE FILE, which prints its
// VmHWM) above a child that only reads the header.

#include <vxm/vximage.h>

#include <benchsupport.h>

#include <benchmark/benchmark.h>

#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qimage.h>
#include <QtGui/qimagereader.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>


namespace {

// The quarter applies to each side, so the scaled result has one sixteenth of the photograph's
// pixels. Both sizes are 4:3, so scaling does not distort.
const QSize photoSize(4000, 3000);
const QSize quarter(1000, 750);
// Centred in the photograph: (4000 - 320) / 2 = 1840 and (3000 - 240) / 2 = 1380.
const QRect region(1840, 1380, 320, 240);
// The same region at the top left, in the middle and at the bottom right:
// Qt's reader stops after the region's last line, VxImage reads on to the end.
const QRect regions[] = { QRect(0, 0, 320, 240), region, QRect(3680, 2760, 320, 240) };

QString makePhoto(const QString &dir)
{
    QImage image(photoSize, QImage::Format_RGB32);
    // The fixed seed makes the random sequence repeat, so separate runs of one build load a
    // comparable picture.
    std::mt19937 random(2027);
    std::normal_distribution<double> noise(0, 6);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double fy = double(y) / image.height();
        for (int x = 0; x < image.width(); ++x) {
            const double fx = double(x) / image.width();
            // The noise has no upper limit, so the sum is clamped before it is packed into a
            // colour byte. The bases stay between 28 and 228, which leaves at least 27 levels,
            // over four standard deviations, and makes clamping rare.
            const auto channel = [&](double base) {
                return qBound(0, int(base + noise(random)), 255);
            };
            line[x] = qRgb(channel(128 + 100 * std::sin(fx * 6 + fy * 2)),
                           channel(128 + 90 * std::cos(fx * 3 - fy * 5)),
                           channel(120 + 80 * std::sin((fx + fy) * 4) * std::cos(fx * 9)));
        }
    }
    const QString file = QDir(dir).filePath(QStringLiteral("photo.jpg"));
    if (!image.save(file, "JPEG", 90)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        std::exit(1);
    }
    return file;
}

// Path of the photograph, set by main before any benchmark runs. A child process receives it as an
// argument instead and leaves this empty.
QString g_photo;

// Records a failed or wrongly sized load as an error of the case, so that a quick failure is not
// taken for a quick load.
void check(bool ok, benchmark::State &state)
{
    if (!ok) {
        state.SkipWithError("load failed");
    }
}

void BM_VxImage_LoadScaledJpeg(benchmark::State &state)
{
    for (auto _ : state) {
        // A new image in each round, so no round can profit from the buffer or result of the one
        // before.
        VxImage image;
        check(image.loadScaledJpeg(g_photo, quarter.width(), quarter.height())
                      && image.size() == quarter,
              state);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_QImageReader_ScaledSize(benchmark::State &state)
{
    for (auto _ : state) {
        // The reader is built anew each time because it is tied to one pass over the file. The
        // scaled size has to be set before read(), which is what lets the decoder use it.
        QImageReader reader(g_photo);
        reader.setScaledSize(quarter);
        const QImage image = reader.read();
        check(image.size() == quarter, state);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_FullDecode_Scaled(benchmark::State &state)
{
    for (auto _ : state) {
        // Holds all 12 million pixels before reducing them. If the file cannot be read, scaling
        // the null image gives another null image, whose size fails the check below.
        const QImage image = QImage(g_photo).scaled(quarter, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation);
        check(image.size() == quarter, state);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_VxImage_LoadJpegROI(benchmark::State &state)
{
    // The benchmark argument is an index into regions: 0 top left, 1 middle, 2 bottom right.
    const QRect r = regions[state.range(0)];
    for (auto _ : state) {
        VxImage image;
        check(image.loadJpegROI(g_photo, r.x(), r.y(), unsigned(r.width()),
                                unsigned(r.height()), 1),
              state);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_QImageReader_ClipRect(benchmark::State &state)
{
    const QRect r = regions[state.range(0)];
    for (auto _ : state) {
        QImageReader reader(g_photo);
        reader.setClipRect(r);
        const QImage image = reader.read();
        check(image.size() == r.size(), state);
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_VxImage_LoadScaledJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QImageReader_ScaledSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullDecode_Scaled)->Unit(benchmark::kMillisecond);
// DenseRange(0, 2) registers three cases whose names end in /0, /1 and /2. The indices must stay
// within regions, and main uses the same suffixes to look up the results.
BENCHMARK(BM_VxImage_LoadJpegROI)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QImageReader_ClipRect)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Keeps the median of each benchmark (the plain run without repetitions).
class RatioReporter : public VxmBench::MedianReporter
{
public:
    // Names must match the registered ones exactly, suffix included; a case that did not run drops
    // its line silently. The printed "ms" relies on all cases here being registered in
    // milliseconds. Medians of 12 and 48 print 0.250.
    void printRatio(const char *what, const char *numerator, const char *denominator,
                    const char *goal) const
    {
        if (!has(numerator) || !has(denominator)) {
            return;
        }
        const double n = median(numerator);
        const double d = median(denominator);
        std::printf("%-58s %7.3f  (%.2f / %.2f ms; goal %s)\n", what, n / d, n, d, goal);
    }
};

// Peak resident memory of this program run in a child with the given mode, in KiB.
long childPeakKib(const char *self, const char *mode)
{
    // The path is passed in the local 8-bit encoding, which peakMemoryMode decodes again with
    // fromLocal8Bit.
    const QByteArray command = QByteArray(self) + " --peak-memory " + mode + " '"
            + g_photo.toLocal8Bit() + "'";
    FILE *child = popen(command.constData(), "r");
    if (!child) {
        return -1;
    }
    long kib = -1;
    if (std::fscanf(child, "%ld", &kib) != 1) {
        kib = -1;
    }
    // pclose waits for the child and gives its exit status. A figure counts when the child both
    // printed a number and ended with 0; otherwise the result is -1, which printPeakMemory shows
    // as a failure.
    return pclose(child) == 0 ? kib : -1;
}

// The child: one load, nothing else.
int peakMemoryMode(const char *mode, const char *file)
{
    const QString photo = QString::fromLocal8Bit(file);
    VxImage image;
    // Stays false for an unknown mode too, so a mistyped mode ends with exit code 1 instead of
    // reporting the memory of an idle process.
    bool ok = false;
    // The baseline: start-up, loaded libraries and reading the header, without decoding into an
    // image. The other modes are reported as the excess over it.
    if (std::strcmp(mode, "header") == 0) {
        int width, height;
        ok = VxImage::jpegInfo(photo, width, height);
    } else if (std::strcmp(mode, "scaled") == 0) {
        ok = image.loadScaledJpeg(photo, quarter.width(), quarter.height());
    } else if (std::strcmp(mode, "reader-scaled") == 0) {
        QImageReader reader(photo);
        reader.setScaledSize(quarter);
        image = reader.read();
        ok = !image.isNull();
    } else if (std::strcmp(mode, "full-scaled") == 0) {
        image = QImage(photo).scaled(quarter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ok = !image.isNull();
    } else if (std::strcmp(mode, "roi") == 0) {
        ok = image.loadJpegROI(photo, region.x(), region.y(), unsigned(region.width()),
                               unsigned(region.height()), 1);
    }
    if (!ok) {
        return 1;
    }
    // The high-water mark of this process since exec, unlike the parent's
    // rusage of a forked child, which starts at the parent's own size.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 1;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            // Cuts "VmHWM:   51200 kB" down to "51200", the bare number childPeakKib scans for.
            // Being a peak, it still counts buffers that were freed before this point, such as the
            // full decode in full-scaled.
            std::printf("%s\n", line.mid(6).trimmed().split(' ').first().constData());
            return 0;
        }
    }
    return 1;
}

void printPeakMemory(const char *self)
{
    const long base = childPeakKib(self, "header");
    // Size of the finished picture in KiB at four bytes per pixel: 1000 x 750 gives about 2930,
    // and the 320x240 region gives exactly 300.
    const double output = double(quarter.width()) * quarter.height() * 4 / 1024;
    const double regionOutput = double(region.width()) * region.height() * 4 / 1024;
    std::printf("\nPeak memory above a header-only run (%ld KiB):\n", base);
    const struct
    {
        const char *mode;
        const char *what;
        double outputKib;
    } modes[] = {
        { "scaled", "loadScaledJpeg to a quarter", output },
        { "reader-scaled", "QImageReader::setScaledSize", output },
        { "full-scaled", "full decode + QImage::scaled", output },
        { "roi", "loadJpegROI 320x240", regionOutput },
    };
    for (const auto &m : modes) {
        const long peak = childPeakKib(self, m.mode);
        // A failed baseline fails every row, since there is nothing to subtract.
        if (peak < 0 || base < 0) {
            std::printf("%-32s failed\n", m.what);
            continue;
        }
        // An excess of 5859 KiB for a quarter-size load prints as 2.00 x the 2930 KiB result, so
        // 1.00 would mean no memory beyond the picture itself.
        std::printf("%-32s %7ld KiB = %5.2f x the %.0f KiB result%s\n", m.what, peak - base,
                    double(peak - base) / m.outputKib, m.outputKib,
                    std::strcmp(m.mode, "scaled") == 0 ? " (goal <= 1.3)" : "");
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before everything else: making the photograph in the child would raise its memory peak
    // far above that of the load being measured.
    if (argc == 4 && std::strcmp(argv[1], "--peak-memory") == 0) {
        return peakMemoryMode(argv[2], argv[3]);
    }
    benchmark::Initialize(&argc, argv);
    // Lives until main returns and then removes the photograph, so the file is there for the
    // benchmarks and for the child processes started at the end.
    QTemporaryDir dir;
    g_photo = makePhoto(dir.path());
    std::printf("photo: %dx%d, %lld bytes\n", photoSize.width(), photoSize.height(),
                QFileInfo(g_photo).size());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (lower is faster):\n");
    reporter.printRatio("loadScaledJpeg / QImageReader::setScaledSize",
                        "BM_VxImage_LoadScaledJpeg", "BM_QImageReader_ScaledSize", "<= 1");
    reporter.printRatio("loadScaledJpeg / (full decode + QImage::scaled)",
                        "BM_VxImage_LoadScaledJpeg", "BM_FullDecode_Scaled", "<= 0.25");
    reporter.printRatio("loadJpegROI / QImageReader::setClipRect, middle",
                        "BM_VxImage_LoadJpegROI/1", "BM_QImageReader_ClipRect/1", "<= 0.5");
    reporter.printRatio("  the same, top left", "BM_VxImage_LoadJpegROI/0",
                        "BM_QImageReader_ClipRect/0", "-");
    reporter.printRatio("  the same, bottom right", "BM_VxImage_LoadJpegROI/2",
                        "BM_QImageReader_ClipRect/2", "-");
    printPeakMemory(argv[0]);
    benchmark::Shutdown();
    return 0;
}
