// Tab insertion and removal: the cost per tab of appending 10, 100 and 1000
// tabs to a VxTabBar, and of removing them again from the front, against
// QTabBar doing the same in the same run, and how the cost per tab grows from
// 100 to 1000 tabs. Pen presses: the cost of pressing, and of
// pressing and releasing, on the tab after the current one with the strip
// scrolled to the middle of 10, 100 and 1000 tabs, and its growth per tenfold
// step. Rounds of all cases are interleaved; the ratios are those of the medians.

#include <vxm/vxtabbar.h>

#include <benchsupport.h>

#include <benchmark/benchmark.h>

#include <QtCore/qstringlist.h>
#include <QtGui/qevent.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qtabbar.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const int counts[] = { 10, 100, 1000 };
const char *const scenarios[] = { "append", "append after current", "remove the first" };
const char *const presses[] = { "press", "press and release" };
const int pressIterations = 10000;

QStringList labels(int count)
{
    QStringList result;
    for (int i = 0; i < count; ++i)
        result.append(QStringLiteral("Tab %1").arg(i));
    return result;
}

// QTabBar makes its first tab current by itself; a tab widget does it for
// VxTabBar, which from then on lays out the tabs after the current one.
void makeCurrent(VxTabBar &bar, int id)
{
    bar.setCurrentTab(id);
}
void makeCurrent(QTabBar &, int) { }

// Appends `count` tabs to a new, hidden bar of a handheld's width, the first
// of them made current when `current` is set; only the insertions are timed
// (the reporter divides by the count).
template <class Bar>
void append(benchmark::State &state, int count, bool current)
{
    const QStringList names = labels(count);
    for (auto _ : state) {
        auto bar = std::make_unique<Bar>();
        bar->resize(240, 30);
        const auto start = std::chrono::steady_clock::now();
        for (const QString &name : names) {
            const int id = bar->addTab(name);
            if (current && name == names.first())
                makeCurrent(*bar, id);
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

// VxTabBar with its tab geometry open, to find where to press.
class OpenBar : public VxTabBar
{
public:
    using VxTabBar::tabRect;
};

// Ids are handed out from 0 in order, so a tab's id is its index.
void choose(QTabBar &bar, int index)
{
    bar.setCurrentIndex(index);
}
void choose(OpenBar &bar, int index)
{
    bar.setCurrentTab(index);
}
int chosen(const QTabBar &bar)
{
    return bar.currentIndex();
}
int chosen(const OpenBar &bar)
{
    return bar.currentTab();
}

void sendMouse(QWidget &w, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w.mapToGlobal(pos)), Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

// A shown bar of a handheld's width with `count` tabs; each round makes the
// middle tab current, which scrolls the strip to it (untimed), then times the
// press on the tab before it, still in view, and its release when `release` is
// set. Repaints are left to the event loop, which does not run meanwhile.
template<class Bar> void pressTab(benchmark::State &state, int count, bool release)
{
    Bar bar;
    bar.resize(240, 30);
    for (const QString &name : labels(count))
        bar.addTab(name);
    bar.show();
    QApplication::processEvents();
    const int middle = count / 2;
    const int target = middle - 1;
    for (auto _ : state) {
        choose(bar, middle);
        const QPoint pos = bar.tabRect(target).center();
        const auto start = std::chrono::steady_clock::now();
        sendMouse(bar, QEvent::MouseButtonPress, pos, Qt::LeftButton);
        if (release)
            sendMouse(bar, QEvent::MouseButtonRelease, pos, Qt::NoButton);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!release)
            sendMouse(bar, QEvent::MouseButtonRelease, pos, Qt::NoButton);
        if (chosen(bar) != target) {
            state.SkipWithError("the press missed the tab");
            break;
        }
    }
}

// Removes the tabs of a shown bar scrolled to its middle tab one by one from
// the front (the reporter divides by the count); the filling is untimed.
void removeFirst(QTabBar &bar)
{
    bar.removeTab(0);
}
void removeFirst(OpenBar &bar)
{
    bar.removeTab(bar.firstTab(false));
}

template<class Bar> void removeFront(benchmark::State &state, int count, bool)
{
    const QStringList names = labels(count);
    for (auto _ : state) {
        Bar bar;
        bar.resize(240, 30);
        for (const QString &name : names)
            bar.addTab(name);
        bar.show();
        choose(bar, count / 2);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i)
            removeFirst(bar);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

class RatioReporter : public VxmBench::MedianReporter
{
public:
    void printRatios() const
    {
        std::printf("\nPer-tab medians and ratios (below 1 is faster):\n");
        for (const char *scenario : scenarios) {
            if (!ran(scenario))
                continue;
            std::printf(" %s\n", scenario);
            for (int count : counts) {
                const double ours = time("ours", scenario, count);
                const double reference = time("reference", scenario, count);
                std::printf("  %4d tabs: VxTabBar %.3f us, QTabBar %.3f us, ratio %.3f\n",
                            count, ours, reference, ours / reference);
            }
            std::printf("  1000 vs 100 tabs, per tab: VxTabBar %.3f, QTabBar %.3f\n",
                        time("ours", scenario, 1000) / time("ours", scenario, 100),
                        time("reference", scenario, 1000) / time("reference", scenario, 100));
        }

        std::printf("\nPresses, strip scrolled to the middle: medians, ratios (below 1 is faster)"
                    " and growth per tenfold step of the tab count:\n");
        for (const char *scenario : presses) {
            if (!ran(scenario))
                continue;
            std::printf(" %s\n", scenario);
            for (int count : counts) {
                const double ours = time("ours", scenario, count, 1);
                const double reference = time("reference", scenario, count, 1);
                std::printf("  %4d tabs: VxTabBar %.3f us, QTabBar %.3f us, ratio %.3f\n", count,
                            ours, reference, ours / reference);
            }
            for (size_t i = 1; i < std::size(counts); ++i) {
                std::printf("  growth %d to %d tabs: VxTabBar %.2f, QTabBar %.2f\n", counts[i - 1],
                            counts[i],
                            time("ours", scenario, counts[i], 1)
                                    / time("ours", scenario, counts[i - 1], 1),
                            time("reference", scenario, counts[i], 1)
                                    / time("reference", scenario, counts[i - 1], 1));
            }
        }
    }

private:
    bool ran(const char *scenario) const
    {
        for (int count : counts) {
            for (const char *side : { "ours/", "reference/" }) {
                if (!has(side + std::string(scenario) + ' ' + std::to_string(count)))
                    return false;
            }
        }
        return true;
    }
    // The median of a case, divided by \a per (the count for per-tab figures).
    double time(const char *side, const char *scenario, int count, int per = 0) const
    {
        return median(std::string(side) + '/' + scenario + ' ' + std::to_string(count))
                / (per ? per : count);
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    int benchmarkArgc = argc;
    char **benchmarkArgv = argv;
    VxmBench::initializeWithRounds(benchmarkArgc, benchmarkArgv, 15);

    for (const char *scenario : scenarios) {
        const bool removing = scenario == scenarios[2];
        const bool current = scenario != scenarios[0];
        for (int tabs : counts) {
            const std::string name = std::string(scenario) + ' ' + std::to_string(tabs);
            benchmark::RegisterBenchmark(("ours/" + name).c_str(),
                                         removing ? removeFront<OpenBar> : append<VxTabBar>, tabs,
                                         current)
                    ->UseManualTime()
                    ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("reference/" + name).c_str(),
                                         removing ? removeFront<QTabBar> : append<QTabBar>, tabs,
                                         current)
                    ->UseManualTime()
                    ->Unit(benchmark::kMicrosecond);
        }
    }

    for (const char *scenario : presses) {
        const bool release = scenario != presses[0];
        for (int tabs : counts) {
            const std::string name = std::string(scenario) + ' ' + std::to_string(tabs);
            // A fixed count: the untimed scrolling back would otherwise make
            // rounds of fast presses last long.
            benchmark::RegisterBenchmark(("ours/" + name).c_str(), pressTab<OpenBar>, tabs, release)
                    ->UseManualTime()
                    ->Iterations(pressIterations)
                    ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("reference/" + name).c_str(), pressTab<QTabBar>, tabs,
                                         release)
                    ->UseManualTime()
                    ->Iterations(pressIterations)
                    ->Unit(benchmark::kMicrosecond);
        }
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
