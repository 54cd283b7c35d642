// Listing one folder in the file view, detail and list mode, against what an
// application would use instead (QFileSystemModel with a QTreeView or a
// QListView) and against the floor of any listing: readdir, one stat per
// entry and a sort by name. Time runs from creating the view until the
// listing is complete and painted, on a warm disk cache; taking the view
// down again is not counted.
//
// The contenders run interleaved in every round (the order rotates), so a
// noisy machine slows them alike; the figures are medians over the rounds,
// printed as ratios. Memory is measured in fresh child processes, one per
// contender: the private dirty memory the listing leaves behind.
//
//   bench_files                              1k and 10k files
//   bench_files --benchmark_filter=/100000/  100k files, and the memory case
//   bench_files --benchmark_filter=.         everything
//   bench_files --run list 10000 20          one contender (floor, detail,
//                                            qt_tree, list, qt_list) alone

#include <vxm/vxfileview.h>

#include <QtCore/qcoreapplication.h>
#include <QtCore/qdir.h>
#include <QtCore/qelapsedtimer.h>
#include <QtCore/qeventloop.h>
#include <QtCore/qfile.h>
#include <QtCore/qprocess.h>
#include <QtCore/qtemporarydir.h>
#include <QtCore/qtimer.h>
#include <QtGui/qfont.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qfilesystemmodel.h>
#include <QtWidgets/qlistview.h>
#include <QtWidgets/qtreeview.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int SubFolders = 10;
constexpr QSize screenSize(240, 320);

// A folder of SubFolders folders and \a files files of mixed types and
// sizes, some executable, a few links; removed at exit.
QString fixture(int files)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> made;
    auto &dir = made[files];
    if (dir)
        return dir->path();
    dir = std::make_unique<QTemporaryDir>();
    const QByteArray root = QFile::encodeName(dir->path());
    for (int i = 0; i < SubFolders; ++i)
        mkdir((root + "/Folder " + QByteArray::number(i)).constData(), 0755);
    static const char *const suffixes[] = { ".txt", ".png", ".jpg", ".mp3", ".tar.gz", ".html",
                                            ".pdf", ".doc", ".sh", "", ".so.1", ".ogg" };
    constexpr int suffixCount = int(sizeof(suffixes) / sizeof(suffixes[0]));
    for (int i = 0; i < files; ++i) {
        const char *suffix = suffixes[i % suffixCount];
        const QByteArray path = root + "/" + (i % 3 ? "file" : "Notes ") + QByteArray::number(i)
                + suffix;
        if (i % 97 == 50) {
            symlink((root + "/file1.png").constData(), path.constData());
            continue;
        }
        const bool executable = !std::strcmp(suffix, ".sh") || !*suffix;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                              executable ? 0755 : 0644);
        if (fd >= 0) {
            if (ftruncate(fd, (i * 7919) % 200000) != 0)
                std::perror("ftruncate");
            ::close(fd);
        }
    }
    return dir->path();
}

// The device-sized window every contender shows in.
std::unique_ptr<QWidget> screen()
{
    auto window = std::make_unique<QWidget>();
    window->resize(screenSize);
    return window;
}

void paintNow(QWidget *window)
{
    window->show();
    QCoreApplication::processEvents();
    window->repaint();
}

using Window = std::unique_ptr<QWidget>;

// Each contender returns its window: taking it down is not part of the time.
Window vxmView(const QString &folder, int mode)
{
    auto window = screen();
    auto *view = new VxFileView(false, window.get());
    view->resize(screenSize);
    if (!mode)
        view->setMode(0);
    view->setDir(folder);
    paintNow(window.get());
    benchmark::DoNotOptimize(view);
    return window;
}

// Until the model has read the whole folder: its loader reports the folder
// done, nothing more is left to fetch and the rows are all there.
void waitForModel(QFileSystemModel *model, const QModelIndex &root, int rows)
{
    QElapsedTimer deadline;
    deadline.start();
    while (deadline.elapsed() < 120000) {
        while (model->canFetchMore(root))
            model->fetchMore(root);
        if (model->rowCount(root) >= rows)
            break;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    QCoreApplication::processEvents();
}

Window qtView(const QString &folder, int files, bool tree)
{
    auto window = screen();
    auto *model = new QFileSystemModel(window.get());
    bool loaded = false;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, model,
                     [&](const QString &path) { loaded = loaded || path == folder; });
    const QModelIndex root = model->setRootPath(folder);
    QAbstractItemView *view = tree ? static_cast<QAbstractItemView *>(new QTreeView(window.get()))
                                   : new QListView(window.get());
    view->resize(screenSize);
    view->setModel(model);
    view->setRootIndex(root);
    QElapsedTimer deadline;
    deadline.start();
    while (!loaded && deadline.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    waitForModel(model, root, files + SubFolders);
    paintNow(window.get());
    return window;
}

struct Entry
{
    std::string name;
    bool folder;
    off_t size;
};

// readdir, one stat each, folders first, each group by name ignoring case.
Window floorListing(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    DIR *dir = opendir(path.constData());
    if (!dir)
        return nullptr;
    std::vector<Entry> entries;
    const int fd = dirfd(dir);
    while (const dirent *entry = readdir(dir)) {
        if (!std::strcmp(entry->d_name, ".") || !std::strcmp(entry->d_name, ".."))
            continue;
        struct stat info;
        if (fstatat(fd, entry->d_name, &info, 0) != 0)
            continue;
        entries.push_back({ entry->d_name, S_ISDIR(info.st_mode), info.st_size });
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.folder != b.folder)
            return a.folder;
        return strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
    });
    benchmark::DoNotOptimize(entries.data());
    return nullptr;
}

double secondsOf(const std::function<Window()> &run)
{
    QElapsedTimer timer;
    timer.start();
    Window window = run();
    const double seconds = timer.nsecsElapsed() / 1e9;
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seconds;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Contender
{
    const char *name;
    std::function<Window(const QString &folder, int files)> run;
};

const std::vector<Contender> &contenders()
{
    static const std::vector<Contender> all = {
        { "floor", [](const QString &folder, int) { return floorListing(folder); } },
        { "detail", [](const QString &folder, int) { return vxmView(folder, 1); } },
        { "qt_tree",
          [](const QString &folder, int files) { return qtView(folder, files, true); } },
        { "list", [](const QString &folder, int) { return vxmView(folder, 0); } },
        { "qt_list",
          [](const QString &folder, int files) { return qtView(folder, files, false); } },
    };
    return all;
}

// Every iteration is one round of all contenders; the counters hold the
// medians (ms) and their ratios.
void FileViews(benchmark::State &state)
{
    const int files = int(state.range(0));
    const QString folder = fixture(files);
    const auto &all = contenders();
    // Warm the disk cache and every code path once.
    for (const Contender &contender : all)
        secondsOf([&] { return contender.run(folder, files); });
    std::vector<std::vector<double>> times(all.size());
    size_t round = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < all.size(); ++i) {
            const size_t which = (i + round) % all.size();
            const double seconds = secondsOf([&] { return all[which].run(folder, files); });
            times[which].push_back(seconds);
        }
        ++round;
    }
    std::map<std::string, double> medians;
    for (size_t i = 0; i < all.size(); ++i) {
        medians[all[i].name] = median(times[i]);
        state.counters[std::string(all[i].name) + "_ms"] = medians[all[i].name] * 1000;
    }
    state.counters["detail/qt_tree"] = medians["detail"] / medians["qt_tree"];
    state.counters["list/qt_list"] = medians["list"] / medians["qt_list"];
    state.counters["detail/floor"] = medians["detail"] / medians["floor"];
    state.counters["list/floor"] = medians["list"] / medians["floor"];
}

BENCHMARK(FileViews)->Arg(1000)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(FileViews)->Arg(10000)->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(FileViews)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Private dirty memory of this process, in KiB.
long privateDirty()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return -1;
    long total = 0;
    const QList<QByteArray> lines = rollup.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("Private_Dirty:"))
            total += line.mid(14).trimmed().split(' ').value(0).toLong();
    }
    return total;
}

// Child process: the growth of private dirty memory while one contender's
// view of the folder stands; prints it in KiB.
int memoryProbe(const QString &kind, const QString &folder, int files)
{
    const auto window = screen();
    paintNow(window.get());
    const long before = privateDirty();
    if (kind == QLatin1String("detail") || kind == QLatin1String("list")) {
        auto *view = new VxFileView(false, window.get());
        view->resize(screenSize);
        if (kind == QLatin1String("list"))
            view->setMode(0);
        view->setDir(folder);
        paintNow(window.get());
    } else {
        auto *model = new QFileSystemModel(window.get());
        const QModelIndex root = model->setRootPath(folder);
        QAbstractItemView *view = kind == QLatin1String("qt_tree")
                ? static_cast<QAbstractItemView *>(new QTreeView(window.get()))
                : new QListView(window.get());
        view->resize(screenSize);
        view->setModel(model);
        view->setRootIndex(root);
        waitForModel(model, root, files + SubFolders);
        paintNow(window.get());
    }
    std::printf("%ld\n", privateDirty() - before);
    return 0;
}

long probeInChild(const char *kind, const QString &folder, int files)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--memory-probe"), QLatin1String(kind), folder,
                  QString::number(files) });
    if (!child.waitForFinished(300000))
        return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

void Memory(benchmark::State &state)
{
    const int files = int(state.range(0));
    const QString folder = fixture(files);
    std::map<std::string, std::vector<double>> kib;
    const char *const kinds[] = { "detail", "qt_tree", "list", "qt_list" };
    for (auto _ : state) {
        for (const char *kind : kinds)
            kib[kind].push_back(double(probeInChild(kind, folder, files)));
    }
    for (const char *kind : kinds)
        state.counters[std::string(kind) + "_KiB"] = median(kib[kind]);
    state.counters["detail/qt_tree"] = median(kib["detail"]) / median(kib["qt_tree"]);
    state.counters["list/qt_list"] = median(kib["list"]) / median(kib["qt_list"]);
}

BENCHMARK(Memory)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

// The 100k cases take minutes; they run when a filter asks for them.
bool hasFilter(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (!std::strncmp(argv[i], "--benchmark_filter", 18))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QPEDIR"))
        qputenv("QPEDIR", VXM_DATA_DIR);
    // No settings or pictures of the user's own.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) { });
    QApplication app(argc, argv);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    if (argc == 5 && !std::strcmp(argv[1], "--memory-probe"))
        return memoryProbe(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           std::atoi(argv[4]));

    // One contender alone, for a profiler: --run KIND FILES ROUNDS.
    if (argc == 5 && !std::strcmp(argv[1], "--run")) {
        const int files = std::atoi(argv[3]);
        const QString folder = fixture(files);
        for (const Contender &contender : contenders()) {
            if (!std::strcmp(contender.name, argv[2])) {
                for (int round = std::atoi(argv[4]); round > 0; --round)
                    secondsOf([&] { return contender.run(folder, files); });
                return 0;
            }
        }
        return 1;
    }

    std::vector<char *> args(argv, argv + argc);
    std::string quick = "--benchmark_filter=FileViews/(1000|10000)/";
    if (!hasFilter(argc, argv))
        args.push_back(quick.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
