/*
 * Times jobs with Google Benchmark and reduces the rounds to a median. Measure takes one job,
 * while Compare takes two sides and fails when they find different records. Both time each round
 * on its own through TimeOnce and divide by the operations in a round. Cases enter themselves in a
 * map by name, and a broken condition travels as an exception from Require to whoever runs the
 * case.
 */
#include "benchmarks/harness/bench.h"

#include <benchmark/benchmark.h>

#include <QHashFunctions>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

class TimeReporter : public benchmark::BenchmarkReporter {
public:
    double seconds = 0;

    bool ReportContext(const Context&) override { return true; }
    // One benchmark with one iteration is registered at a time, so the first run is the only one
    // and its accumulated time is that of the single job.
    void ReportRuns(const std::vector<Run>& runs) override { seconds = runs.front().real_accumulated_time; }
};

/// Google Benchmark runs a single-threaded job on the calling thread, so jobs may use windows.
double TimeOnce(const std::function<void()>& job) {
    // The registry is global. Without clearing it, the rounds before would run again, with
    // references to jobs that are gone.
    benchmark::ClearRegisteredBenchmarks();
    const auto run = [&job](benchmark::State& state) {
        while (state.KeepRunning()) job();
    };
    benchmark::RegisterBenchmark("round", run)->Iterations(1)->UseRealTime();
    TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.seconds;
}

// Takes a copy because nth_element reorders it. Of 7 times it gives the one at index 3, of an even
// number the upper of the middle two. There must be at least one round.
double Median(std::vector<double> times) {
    const auto middle = times.begin() + std::ssize(times) / 2;
    std::ranges::nth_element(times, middle);
    return *middle;
}

}  // namespace

std::map<std::string, BenchCase::Run>& BenchCase::all() {
    // Cases register from global objects in several files, whose order of construction is open. A
    // static inside the function exists as soon as the first of them asks.
    static std::map<std::string, Run> cases;
    return cases;
}

void Require(bool holds, const ZEBString& what) {
    if (!holds) throw std::runtime_error(what.toStdString());
}

void Found::add(std::uint64_t recNum, QStringView text) {
    ++count_;
    // The digest so far is the seed of the next, so the same records in another order give another
    // digest.
    digest_ = qHashMulti(digest_, recNum, text);
}

double Measure(const std::function<void(int round)>& job, Timing timing,
               const std::function<void()>& prepare) {
    std::vector<double> times;
    for (int round = 0; round < timing.rounds; ++round) {
        if (prepare) prepare();
        times.push_back(TimeOnce([&] { job(round); }));
    }
    return Median(times) / timing.operations;
}

Figures Compare(const Side& ours, const Side& baseline, Timing timing) {
    std::vector<double> ourTimes;
    std::vector<double> baselineTimes;
    for (int round = 0; round < timing.rounds; ++round) {
        Found byUs;
        Found byBaseline;
        ourTimes.push_back(TimeOnce([&] { byUs = ours(round); }));
        baselineTimes.push_back(TimeOnce([&] { byBaseline = baseline(round); }));
        // The comparison lies outside both timings. Two empty results would be equal, hence the
        // demand for at least one record.
        Require(byUs.count() > 0 && byUs == byBaseline,
                ZEBString("the two sides must find the same records, and found %1 and %2")
                    .arg(byUs.count())
                    .arg(byBaseline.count()));
    }
    return {Median(ourTimes) / timing.operations, Median(baselineTimes) / timing.operations};
}
