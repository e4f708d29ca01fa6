// The feasibility test alone, per task family and size.

#include <benchmark/benchmark.h>

#include "feasibility.hpp"
#include "task_families.hpp"

namespace {

void feasibility(benchmark::State& state, dovu::bench::Family family) {
    const auto N = static_cast<std::int32_t>(state.range(0));
    const dovu::bench::GeneratedTask generated =
        dovu::bench::generate(family, N, state.range(1), 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dovu::decide_feasibility(generated.task));
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({1000, 4999})->Args({100'000, 1'000'000})->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(feasibility, chain, dovu::bench::Family::chain)->Apply(sizes);
BENCHMARK_CAPTURE(feasibility, chain_negative_cycle, dovu::bench::Family::chain_negative_cycle)
    ->Apply(sizes);
BENCHMARK_CAPTURE(feasibility, random, dovu::bench::Family::random)->Apply(sizes);
BENCHMARK_CAPTURE(feasibility, random_negative_cycle, dovu::bench::Family::random_negative_cycle)
    ->Apply(sizes);
BENCHMARK_CAPTURE(feasibility, grid, dovu::bench::Family::grid)->Apply(sizes);
BENCHMARK_CAPTURE(feasibility, grid_negative_cycle, dovu::bench::Family::grid_negative_cycle)
    ->Apply(sizes);
BENCHMARK_CAPTURE(feasibility, chain_renumbered, dovu::bench::Family::chain_renumbered)
    ->Apply(sizes);
BENCHMARK_CAPTURE(feasibility, chain_renumbered_negative_cycle,
                  dovu::bench::Family::chain_renumbered_negative_cycle)
    ->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
