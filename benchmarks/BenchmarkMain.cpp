/*
 * Runs the benchmarks and then holds the promised ratios against their results. The list of
 * promises fills while the constants of the benchmark files are initialised, before main starts.
 * The reporter keeps the smallest value of each measurement as runs come in, and the ratios are
 * printed last, since the two sides of one may come from different benchmarks.
 */
#include "Ratio.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace tamo {

namespace {

std::vector<Ratio>& ratios()
{
    // Local to the function, so that it exists at the first promise, in whatever order the files'
    // constants are initialised.
    static std::vector<Ratio> promised;
    return promised;
}

/// Prints the usual table and keeps the best of each measurement, which other load disturbs least.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    RatioReporter()
        : ConsoleReporter(OO_None)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Means and other aggregates are not measurements, and a failed run has no usable
            // time.
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const auto& [function, arguments] = std::tie(run.run_name.function_name, run.run_name.args);
            // Leaves out the library's suffixes for iterations and repetitions, so that a promise
            // can say just "startPlayer/10".
            const std::string name = arguments.empty() ? function : function + "/" + arguments;
            keepBest(name, run.real_accumulated_time / static_cast<double>(run.iterations));
            for (const auto& [counter, value] : run.counters)
                keepBest(name + ":" + counter, value);
        }
    }

    void print(const Ratio& ratio) const
    {
        if (!m_best.contains(ratio.numerator) || !m_best.contains(ratio.denominator)
            || !m_best.contains(ratio.subtracted)) {
            std::printf("ratio  not run  %s\n", ratio.claim.c_str());
            return;
        }
        const double added =
            m_best.at(ratio.numerator) - (ratio.subtracted.empty() ? 0 : m_best.at(ratio.subtracted));
        // With 3 s, less 1 s, over 1.6 s, this is 1.25, which meets a limit of 2.
        const double value = added / m_best.at(ratio.denominator);
        std::printf("ratio  %-7s  %s: %.3g (at most %g)\n", value <= ratio.atMost ? "met" : "MISSED",
                    ratio.claim.c_str(), value, ratio.atMost);
    }

private:
    void keepBest(const std::string& name, double value)
    {
        double& best = m_best.try_emplace(name, value).first->second;
        best = std::min(best, value);
    }

    // The entry for the empty name lets a ratio without a denominator divide by 1, and lets empty
    // names pass the check in print().
    std::map<std::string, double> m_best{{"", 1.0}};
};

} // namespace

bool promise(Ratio ratio)
{
    ratios().push_back(std::move(ratio));
    return true;
}

} // namespace tamo

int main(int argc, char* argv[])
{
    // The repetitions of the benchmarks take turns, so that a change in the load of the machine falls on both
    // sides of a ratio. A flag on the command line comes later and holds.
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc + 1);
    arguments.insert(arguments.begin() + 1, interleaving.data());
    int count = argc + 1;
    // Takes out the flags that it knows and lowers the count, so that Qt gets only the rest.
    benchmark::Initialize(&count, arguments.data());
    argc = count;
    argv = arguments.data();

    const QTemporaryDir stores;
    qputenv("XDG_DATA_HOME", stores.path().toLocal8Bit());
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    tamo::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const tamo::Ratio& ratio : tamo::ratios())
        reporter.print(ratio);
}
