// The reporter of the benchmarks that run the battle and the bare Box2D
// program step for step in one benchmark named BM_Paired: the table as usual,
// then a summary of the paired runs' counters printed by the benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace MovingCrowd {

class PairedReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_name.function_name != "BM_Paired") continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            const std::string& args = r.run_name.args;
            if (!median && m_Medians.count(args)) continue;
            if (median) m_Medians.insert(args);
            m_Paired[args] = r.counters;
        }
    }

    // Printed after the table.
    virtual void PrintSummary() const = 0;

protected:
    // By the paired runs' arguments ("units:50/step_ms:40"): the counters of
    // the last run, or of the median when the runs are repeated.
    const std::map<std::string, benchmark::UserCounters>& Paired() const { return m_Paired; }
    static double Figure(const benchmark::UserCounters& counters, const char* name) {
        return counters.at(name).value;
    }

private:
    std::map<std::string, benchmark::UserCounters> m_Paired;
    std::set<std::string> m_Medians;
};

// The benchmark program's main with that reporter.
inline int RunPaired(int argc, char** argv, PairedReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}

} // namespace MovingCrowd
