// The compute command on a full project: 28 lane groups, 8 phases.
#include <benchmark/benchmark.h>

#include "../tests/core/ComputeScenarios.h"
#include "analysis/Compute.h"
#include "project/ProjectFile.h"

namespace {

struct Fixture {
    ParameterTables tables = scenario::FixtureTables();
    AnalysisProject project = scenario::FullProject();
};

Fixture& Data() {
    static Fixture f;
    return f;
}

// Every run repeats the same work: the results it writes do not feed its
// own inputs.
void BM_ComputeCommand(benchmark::State& state) {
    Fixture& f = Data();
    for (auto _ : state) {
        RunComputeCommand(f.project, f.tables);
        benchmark::DoNotOptimize(f.project.IntersectionDelay);
    }
}
BENCHMARK(BM_ComputeCommand)->Unit(benchmark::kMicrosecond);

// The command followed by the project file's bytes, as a save would write them.
void BM_ComputeCommandAndFileBytes(benchmark::State& state) {
    Fixture& f = Data();
    for (auto _ : state) {
        RunComputeCommand(f.project, f.tables);
        QByteArray bytes = AnalysisProjectBytes(f.project, Edition::Chinese);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ComputeCommandAndFileBytes)->Unit(benchmark::kMicrosecond);

// The method as worded, all 28 capacities in every pass: for comparison.
void BM_ComputeCommandEveryPass(benchmark::State& state) {
    Fixture& f = Data();
    for (auto _ : state) {
        compute_detail::RunComputeCommand(f.project, f.tables, true);
        benchmark::DoNotOptimize(f.project.IntersectionDelay);
    }
}
BENCHMARK(BM_ComputeCommandEveryPass)->Unit(benchmark::kMicrosecond);

}  // namespace
