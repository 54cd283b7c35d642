// The style core against its references: scaleImage against
// QImage::scaled(Qt::FastTransformation), generateButton against
// qDrawBorderPixmap drawing the same nine-slice, and a style that attaches the
// shared image segment against one that decodes and composes its pictures.
// The button builder also runs with the theme's own button strip. Rounds of
// all cases are interleaved; prints the ratio of the medians for each pair.

#include <vxmstyle/imagetransform.h>
#include <vxmstyle/vxstyle.h>

#include <benchsupport.h>

#include <benchmark/benchmark.h>

#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qpainter.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qdrawutil.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Both styleKey() and main() go through this name, the first relative to the working folder and
// the second by full path, so the two must keep agreeing on it.
constexpr char keyFile[] = "vxmstyle.shm";

// A size of 0 without IPC_CREAT only looks the segment up, so a missing one is left alone.
// IPC_RMID marks it for destruction: processes already attached keep their mapping, and the memory
// goes with the last detach.
void removeSegment(key_t key)
{
    const int segment = shmget(key, 0, 0);
    if (segment >= 0)
        shmctl(segment, IPC_RMID, nullptr);
}

// Works like removeSegment(), but a semaphore set has no attachments to wait for and disappears at
// once. IPC_RMID ignores the semaphore number 0.
void removeLock(key_t key)
{
    const int lock = semget(key, 0, 0);
    if (lock >= 0)
        semctl(lock, 0, IPC_RMID);
}

// The picture depends on the arguments alone, so both sides of a pair get identical pixels. qRgba
// keeps the low eight bits of each channel: at x = 39 red is 273, stored as 17. In ARGB32, x = 3
// and y = 5 give alpha 15, and the first row and column are fully transparent.
QImage pattern(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 7, y * 5, (x ^ y) & 0xff, format == QImage::Format_ARGB32 ? (x * y) & 0xff : 255));
    }
    return image;
}

// ---- scaleImage ----

void scaleOurs(benchmark::State &state, QSize from, QSize to)
{
    // Built ahead of the loop, so that only the scaling is timed.
    const QImage source = pattern(from.width(), from.height(), QImage::Format_ARGB32);
    for (auto _ : state)
        benchmark::DoNotOptimize(scaleImage(source, to.width(), to.height()));
}

void scaleReference(benchmark::State &state, QSize from, QSize to)
{
    const QImage source = pattern(from.width(), from.height(), QImage::Format_ARGB32);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
                source.scaled(to, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}

// ---- generateButton ----

constexpr int frames = 5;
// Counted from 0: with frames 21 rows high, frame 2 covers rows 42 to 62 of the 105-row strip.
constexpr int frame = 2;
// Of a 40 x 21 frame these borders leave a middle of 24 x 3 pixels to fill out the button.
constexpr int left = 8, right = 8, top = 9, bottom = 9;

void buttonOurs(benchmark::State &state, QSize size, QImage::Format format)
{
    const QImage strip = pattern(40, 21 * frames, format);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
                VxStyle::generateButton(size, strip, frame, frames, left, right, top, bottom,
                                        nullptr));
    }
}

// The reference: the same nine-slice drawn by Qt into a cleared pixmap.
void drawBorderPixmaps(benchmark::State &state, QSize size, const QPixmap &strip,
                       const QRect &source, const QMargins &margins)
{
    for (auto _ : state) {
        // The pixmap is created and cleared inside the loop, so its allocation counts towards the
        // reference's time.
        QPixmap pixmap(size);
        // A new pixmap holds undefined pixels, and translucent parts of the strip would blend with
        // them.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        qDrawBorderPixmap(&painter, QRect(QPoint(), size), margins, strip, source, margins,
                          QTileRules(Qt::StretchTile));
        painter.end();
        benchmark::DoNotOptimize(pixmap);
    }
}

void buttonReference(benchmark::State &state, QSize size, QImage::Format format)
{
    // The conversion to a pixmap happens once, outside the measured loop.
    const QPixmap strip = QPixmap::fromImage(pattern(40, 21 * frames, format));
    const QRect source(0, frame * 21, 40, 21);
    // QMargins takes left, top, right, bottom, while generateButton is passed left, right, top,
    // bottom.
    const QMargins margins(left, top, right, bottom);
    drawBorderPixmaps(state, size, strip, source, margins);
}

// The theme's own button strip, loaded as the style loads it: five frames,
// opaque but for its rounded corners.
QImage realStrip()
{
    // runBenchmarks() fills in QPEDIR if it is empty. A file that can't be loaded gives a null
    // image, which stays null through the conversion and which both callers test for.
    const QImage image(QFile::decodeName(qgetenv("QPEDIR"))
                       + QLatin1String("/pics/vxm/style/HOMESTEAD/HOMESTEAD_BUTTON_BMP.png"));
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

void realButtonOurs(benchmark::State &state, QSize size)
{
    const QImage strip = realStrip();
    if (strip.isNull()) {
        // A run skipped with an error must not enter its loop. MedianReporter drops it, so
        // printRatios() then finds no pair and prints no line for it.
        state.SkipWithError("no button strip in the data tree");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
                VxStyle::generateButton(size, strip, 0, frames, left, right, top, bottom, nullptr));
    }
}

void realButtonReference(benchmark::State &state, QSize size)
{
    const QImage image = realStrip();
    if (image.isNull()) {
        state.SkipWithError("no button strip in the data tree");
        return;
    }
    const QPixmap strip = QPixmap::fromImage(image);
    // Frame 0, matching the 0 that realButtonOurs() passes; the frame height comes from the loaded
    // image rather than a fixed 21.
    const QRect source(0, 0, image.width(), image.height() / frames);
    const QMargins margins(left, top, right, bottom);
    drawBorderPixmaps(state, size, strip, source, margins);
}

// ---- construction ----

key_t styleKey()
{
    // ftok needs an existing file and resolves the name against the working folder, so this gives
    // the private key only in the process that main() started in the temporary folder.
    return ftok(keyFile, 'm');
}

void constructAttach(benchmark::State &state)
{
    // Interleaved decode runs can leave a segment behind; removing it makes the publisher start
    // afresh.
    removeSegment(styleKey());
    { const VxStyle publisher; } // leaves the segment for every later style
    for (auto _ : state) {
        const VxStyle style;
        benchmark::DoNotOptimize(style.images());
    }
}

void constructDecode(benchmark::State &state)
{
    for (auto _ : state) {
        // Only the removal is untimed. Each iteration must find no segment, or the style would
        // attach to the one left by the iteration before.
        state.PauseTiming();
        removeSegment(styleKey());
        state.ResumeTiming();
        const VxStyle style;
        benchmark::DoNotOptimize(style.images());
    }
}

// Collects medians (or single runs) and prints each pair's ratio at the end.
class RatioReporter : public VxmBench::MedianReporter
{
public:
    void printRatios() const
    {
        std::printf("\nRatios of the medians (ours / reference; below 1 is faster):\n");
        for (const auto &[name, time] : medians()) {
            // Starts-with test: rfind from position 0 can match only at the very beginning.
            if (name.rfind("ours/", 0) != 0)
                continue;
            // Cuts the five characters of "ours/": "ours/scale 9x9->17x17" is paired with
            // "reference/scale 9x9->17x17".
            const std::string rest = name.substr(5);
            if (!has("reference/" + rest))
                continue;
            const double reference = median("reference/" + rest);
            std::printf("  %-40s %8.3f  (%.3f us vs %.3f us)\n", rest.c_str(), time / reference,
                        time, reference);
        }
        if (has("construct/attach") && has("construct/decode")) {
            const double attach = median("construct/attach");
            const double decode = median("construct/decode");
            // This quotient is the other way up from those above: 500 us to decode and 50 us to
            // attach print as 10.0, and higher favours attaching.
            std::printf("  style construction: attach is %.1f times faster than decode "
                        "(%.1f us vs %.1f us)\n",
                        decode / attach, attach, decode);
        }
    }
};

void silence(QtMsgType, const QMessageLogContext &, const QString &) { }

int runBenchmarks(int argc, char **argv)
{
    // Goes first so that Google Benchmark takes its own options out before QApplication reads the
    // arguments.
    VxmBench::initializeWithRounds(argc, argv, 15);

    const QByteArray folder = qgetenv("VXM_BENCH_FOLDER");
    QFile screen(QFile::decodeName(folder) + QLatin1String("/screen.json"));
    if (!screen.open(QIODevice::WriteOnly))
        return 1;
    screen.write("{\"screens\": [{\"name\": \"s0\", \"x\": 0, \"y\": 0, \"width\": 240, "
                 "\"height\": 320, \"logicalDpi\": 96}]}\n");
    // Closing flushes the description to disk before the platform plugin reads it, which happens
    // when the application object is constructed.
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    if (qEnvironmentVariableIsEmpty("QPEDIR"))
        qputenv("QPEDIR", VXM_DATA_DIR);
    QApplication app(argc, argv);
    // Installed after the application object, so messages from a failed start still appear.
    qInstallMessageHandler(silence);

    const QSize scaleCases[][2] = {
        { { 9, 9 }, { 17, 17 } },     { { 24, 2 }, { 44, 12 } },
        { { 30, 15 }, { 60, 30 } },   { { 14, 15 }, { 240, 51 } },
        { { 120, 160 }, { 240, 320 } }, { { 240, 320 }, { 480, 640 } },
        { { 480, 640 }, { 240, 320 } },
    };
    for (const auto &c : scaleCases) {
        // Both registrations share this suffix, since printRatios() matches pairs by the text
        // after the side's prefix.
        const std::string name = std::to_string(c[0].width()) + "x" + std::to_string(c[0].height())
                + "->" + std::to_string(c[1].width()) + "x" + std::to_string(c[1].height());
        benchmark::RegisterBenchmark(("ours/scale " + name).c_str(), scaleOurs, c[0], c[1])
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("reference/scale " + name).c_str(), scaleReference, c[0],
                                     c[1])
                ->Unit(benchmark::kMicrosecond);
    }

    const QSize buttonSizes[] = { { 60, 30 }, { 120, 40 }, { 240, 100 } };
    for (const QSize &size : buttonSizes) {
        for (const auto format : { QImage::Format_RGB32, QImage::Format_ARGB32 }) {
            const std::string name = "button " + std::to_string(size.width()) + "x"
                    + std::to_string(size.height())
                    + (format == QImage::Format_RGB32 ? " opaque" : " alpha");
            benchmark::RegisterBenchmark(("ours/" + name).c_str(), buttonOurs, size, format)
                    ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("reference/" + name).c_str(), buttonReference, size,
                                         format)
                    ->Unit(benchmark::kMicrosecond);
        }
    }

    for (const QSize &size : buttonSizes) {
        const std::string name = "button " + std::to_string(size.width()) + "x"
                + std::to_string(size.height()) + " theme strip";
        benchmark::RegisterBenchmark(("ours/" + name).c_str(), realButtonOurs, size)
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("reference/" + name).c_str(), realButtonReference, size)
                ->Unit(benchmark::kMicrosecond);
    }

    // Every style keeps its attachment for the life of the process, so the
    // counts stay well below the kernel's mapping limit.
    benchmark::RegisterBenchmark("construct/attach", constructAttach)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(400)
            ->Repetitions(3);
    // Three repetitions set here take precedence over the 15 rounds. They make 120 styles, besides
    // 3 x 401 from the attach runs with their publishers.
    benchmark::RegisterBenchmark("construct/decode", constructDecode)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(40)
            ->Repetitions(3);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    removeSegment(styleKey());
    return 0;
}

} // namespace

// Runs in two roles, told apart by VXM_BENCH_FOLDER: the first process prepares the folder, starts
// itself again and cleans up, and the second does the measuring.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("VXM_BENCH_FOLDER"))
        return runBenchmarks(argc, argv);

    // The style's segment key comes from the key file in the working folder
    // when the library loads: run once more in a folder with a key of its own.
    QTemporaryDir folder;
    // Opening it for writing creates the empty file; ftok uses the file's identity, not its
    // contents.
    QFile key(folder.path() + u'/' + QLatin1String(keyFile));
    if (!folder.isValid() || !key.open(QIODevice::WriteOnly))
        return 1;
    key.close();
    const QByteArray path = QFile::encodeName(folder.path());
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        // _exit skips destructors, so a failed child doesn't delete the temporary folder its
        // parent still owns.
        if (chdir(path.constData()) != 0)
            _exit(1);
        setenv("VXM_BENCH_FOLDER", path.constData(), 1);
        // Replacing the process loads the libraries anew, now in the new folder. It returns only
        // on failure, and argv carries the benchmark options over.
        execv("/proc/self/exe", argv);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // ftok depends on the file's inode and device, so the full path gives the same key as the
    // child's relative name. The file must still exist here, before the folder's destructor runs.
    const key_t used = ftok(QFile::encodeName(key.fileName()).constData(), 'm');
    // Repeats the child's own removal, for a child that ended before reaching it.
    removeSegment(used);
    removeLock(used);
    // A child killed by a signal has no exit code and counts as a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
