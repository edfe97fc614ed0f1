#pragma once
// The main of a benchmark program that prints ratios after its runs: Reporter
// is a console reporter that collects the runs and has PrintRatios().

#include <benchmark/benchmark.h>

namespace tp::bench {

template <typename Reporter> int RunWithRatios(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}

} // namespace tp::bench
