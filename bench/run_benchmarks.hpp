#pragma once

#include <benchmark/benchmark.h>

namespace dovu::bench {

// Runs the benchmarks registered so far as the command line asks; 1 for an argument it
// does not know.
inline int run_benchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace dovu::bench
