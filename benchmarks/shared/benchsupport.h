#pragma once

// What the benchmark programs share: the medians of a run by benchmark name,
// for the ratios each prints, and interleaved rounds by default.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace VxmBench {

// Prints as the console reporter does and keeps each benchmark's median real
// time (its one run's, without repetitions), by name and arguments
// ("BM_Load/2").
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            // The name and arguments, without the run's settings (manual time, ...).
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += '/' + run.run_name.args;
            if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median"
                                                  : !m_medians.count(name))
                m_medians[name] = run.GetAdjustedRealTime();
        }
    }

    bool has(const std::string &name) const { return m_medians.count(name) != 0; }
    // The median of the benchmark named, 0 when it did not run.
    double median(const std::string &name) const
    {
        const auto it = m_medians.find(name);
        return it == m_medians.end() ? 0.0 : it->second;
    }
    const std::map<std::string, double> &medians() const { return m_medians; }

private:
    std::map<std::string, double> m_medians;
};

// Starts Google Benchmark with \a rounds interleaved rounds, reporting their
// aggregates only, unless the command line sets the repetitions itself.
// Leaves in \a argc and \a argv what Google Benchmark did not take.
inline void initializeWithRounds(int &argc, char **&argv, int rounds)
{
    static std::vector<std::string> added;
    std::vector<char *> args(argv, argv + argc);
    bool repetitionsGiven = false;
    for (int i = 1; i < argc; ++i)
        repetitionsGiven |= std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
    if (!repetitionsGiven) {
        added = { "--benchmark_repetitions=" + std::to_string(rounds),
                  "--benchmark_enable_random_interleaving=true",
                  "--benchmark_report_aggregates_only=true" };
        for (std::string &arg : added)
            args.push_back(arg.data());
    }
    static std::vector<char *> kept;
    kept = args;
    argc = int(kept.size());
    argv = kept.data();
    benchmark::Initialize(&argc, argv);
}

// One row of a growth table: our run and Qt's (none: the row is its own
// reference) at each size, which each run gets as its argument.
struct GrowthCase
{
    const char *name;
    const char *reference; // what Qt's run does, or null
    std::vector<int> sizes;
    void (*ours)(benchmark::State &, int);
    void (*qt)(benchmark::State &, int);
    bool manualTime;
};

// "ours/<case>/<n>" or "qt/<case>/<n>".
inline std::string growthRunName(const char *side, const GrowthCase &row, int n)
{
    return std::string(side) + '/' + row.name + '/' + std::to_string(n);
}

// Registers both runs of every row at every size, in microseconds.
inline void registerGrowthCases(const std::vector<GrowthCase> &rows)
{
    for (const GrowthCase &row : rows) {
        for (const int n : row.sizes) {
            for (const bool qt : { false, true }) {
                const auto run = qt ? row.qt : row.ours;
                if (!run)
                    continue;
                auto *registered = benchmark::RegisterBenchmark(
                        growthRunName(qt ? "qt" : "ours", row, n).c_str(), run, n);
                registered->Unit(benchmark::kMicrosecond);
                if (row.manualTime)
                    registered->UseManualTime();
            }
        }
    }
}

// Prints each row's medians with their growth per tenfold step of the size
// and the ratio to Qt's.
inline void printGrowth(const MedianReporter &reporter, const std::vector<GrowthCase> &rows)
{
    std::printf("\nMedians (us), growth per tenfold step, ratio to Qt (below 1 is faster):\n");
    for (const GrowthCase &row : rows) {
        if (row.reference)
            std::printf(" %s (Qt: %s)\n", row.name, row.reference);
        else
            std::printf(" %s\n", row.name);
        double previous = 0;
        double previousQt = 0;
        for (const int n : row.sizes) {
            if (!reporter.has(growthRunName("ours", row, n)))
                continue;
            const double ours = reporter.median(growthRunName("ours", row, n));
            const double qt = reporter.median(growthRunName("qt", row, n));
            std::printf("  n=%6d: ours %12.2f", n, ours);
            if (previous > 0)
                std::printf(" (x%.2f)", ours / previous);
            if (qt > 0) {
                std::printf(", Qt %12.2f", qt);
                if (previousQt > 0)
                    std::printf(" (x%.2f)", qt / previousQt);
                std::printf(", ratio %.2f", ours / qt);
            }
            std::printf("\n");
            previous = ours;
            previousQt = qt;
        }
    }
}

// Runs every row of a growth table and prints the table: the whole of a
// growth benchmark's main() once its application object exists.
inline int runGrowthCases(int argc, char **argv, int rounds, const std::vector<GrowthCase> &rows)
{
    initializeWithRounds(argc, argv, rounds);
    registerGrowthCases(rows);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printGrowth(reporter, rows);
    benchmark::Shutdown();
    return 0;
}

} // namespace VxmBench
