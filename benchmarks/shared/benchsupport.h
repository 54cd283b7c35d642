#pragma once

// What the benchmark programs share: the medians of a run by benchmark name,
// for the ratios each prints, and interleaved rounds by default.

#include <benchmark/benchmark.h>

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

} // namespace VxmBench
