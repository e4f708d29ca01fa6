// The feasibility test alone, per task family and size.

#include <benchmark/benchmark.h>

#include <string>

#include "benchmark_families.hpp"
#include "feasibility.hpp"
#include "run_benchmarks.hpp"

namespace {

void feasibility(benchmark::State& state, dovu::generate::Family family) {
    const auto N = static_cast<std::int32_t>(state.range(0));
    const dovu::generate::GeneratedTask generated =
        dovu::generate::benchmark_task(family, N, state.range(1), 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dovu::decide_feasibility(generated.task));
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
}

}  // namespace

int main(int argc, char** argv) {
    for (const dovu::generate::Family family : dovu::generate::all_families) {
        const std::string name = "feasibility/" + std::string(dovu::generate::family_name(family));
        auto* registered = benchmark::RegisterBenchmark(name.c_str(), feasibility, family)
                               ->Args({1000, 4999})
                               ->Unit(benchmark::kMillisecond);
        // Quadratic for every method, so kept to the contest size.
        if (family != dovu::generate::Family::hub_and_rising_chain) {
            registered->Args({100'000, 1'000'000});
        }
    }
    return dovu::bench::run_benchmarks(argc, argv);
}
