// The task reader alone, in memory, per task family and size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "read_task.hpp"
#include "task_families.hpp"

namespace {

// Serves a text already in memory, in whatever pieces the reader asks for.
class TextSource final : public dovu::ByteSource {
public:
    explicit TextSource(std::string_view text) : rest_(text) {}

    std::size_t read(char* into, std::size_t size) override {
        const std::size_t n = std::min(size, rest_.size());
        std::copy_n(rest_.data(), n, into);
        rest_.remove_prefix(n);
        return n;
    }
    std::optional<dovu::ReadFailure> failure() const override { return std::nullopt; }

private:
    std::string_view rest_;
};

void read_task(benchmark::State& state, dovu::bench::Family family) {
    const auto N = static_cast<std::int32_t>(state.range(0));
    const std::string text =
        dovu::bench::task_text(dovu::bench::generate(family, N, state.range(1), 1).task);
    for (auto _ : state) {
        TextSource source(text);
        dovu::TextReader reader(source);
        benchmark::DoNotOptimize(dovu::read_task(reader));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

}  // namespace

int main(int argc, char** argv) {
    for (const dovu::bench::Family family : dovu::bench::all_families) {
        const std::string name = "read_task/" + std::string(dovu::bench::family_name(family));
        benchmark::RegisterBenchmark(name.c_str(), read_task, family)
            ->Args({1000, 4999})
            ->Args({100'000, 1'000'000})
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
