// The task reader alone, in memory, per task family and size.

#include <benchmark/benchmark.h>

#include <string>

#include "benchmark_families.hpp"
#include "memory_source.hpp"
#include "read_task.hpp"
#include "run_benchmarks.hpp"
#include "task_text.hpp"

namespace {

void read_task(benchmark::State& state, dovu::generate::Family family) {
    const auto N = static_cast<std::int32_t>(state.range(0));
    const std::string text = dovu::generate::task_text(
        dovu::generate::benchmark_task(family, N, state.range(1), 1).task);
    for (auto _ : state) {
        dovu::MemorySource source(text);
        dovu::TextReader reader(source);
        benchmark::DoNotOptimize(dovu::read_task(reader));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

}  // namespace

int main(int argc, char** argv) {
    for (const dovu::generate::Family family : dovu::generate::all_families) {
        const std::string name = "read_task/" + std::string(dovu::generate::family_name(family));
        benchmark::RegisterBenchmark(name.c_str(), read_task, family)
            ->Args({1000, 4999})
            ->Args({100'000, 1'000'000})
            ->Unit(benchmark::kMillisecond);
    }
    return dovu::bench::run_benchmarks(argc, argv);
}
