// Tab insertion: the cost per tab of appending 10, 100 and 1000 tabs to a
// VxTabBar against QTabBar doing the same in the same run, and how the cost per
// tab grows from 100 to 1000 tabs. Rounds of all cases are interleaved; the
// ratios are those of the medians.

#include <vxm/vxtabbar.h>

#include <benchsupport.h>

#include <benchmark/benchmark.h>

#include <QtCore/qstringlist.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qtabbar.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const int counts[] = { 10, 100, 1000 };
const char *const scenarios[] = { "append", "append after current" };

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

class RatioReporter : public VxmBench::MedianReporter
{
public:
    void printRatios() const
    {
        std::printf("\nPer-tab medians and ratios (below 1 is faster):\n");
        for (const char *scenario : scenarios) {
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
    }

private:
    double time(const char *side, const char *scenario, int count) const
    {
        return median(std::string(side) + '/' + scenario + ' ' + std::to_string(count)) / count;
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
        const bool current = scenario != scenarios[0];
        for (int tabs : counts) {
            const std::string name = std::string(scenario) + ' ' + std::to_string(tabs);
            benchmark::RegisterBenchmark(("ours/" + name).c_str(), append<VxTabBar>, tabs,
                                         current)
                    ->UseManualTime()
                    ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("reference/" + name).c_str(), append<QTabBar>, tabs,
                                         current)
                    ->UseManualTime()
                    ->Unit(benchmark::kMicrosecond);
        }
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
