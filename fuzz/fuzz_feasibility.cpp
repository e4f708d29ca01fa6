// Small tasks decoded from the bytes: the checker's feasibility test must agree with plain
// Bellman-Ford and its witness must hold. Byte 0 gives N (1..16); each following
// triple gives a, b and a bound, small or, when the third byte is odd, up to 2^31 in size.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "feasibility.hpp"
#include "oracle/plain_bellman_ford.hpp"
#include "witness_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::int32_t N = 1 + data[0] % 16;
    dovu::ConstraintTable constraints;
    for (std::size_t i = 1; i + 2 < size; i += 3) {
        const auto a = static_cast<std::int32_t>(1 + data[i] % N);
        const auto b = static_cast<std::int32_t>(1 + data[i + 1] % N);
        const auto small = static_cast<std::int32_t>(data[i + 2] >> 1) - 64;
        const std::int32_t c = (data[i + 2] & 1) != 0 ? small * 33554432 : small;
        constraints.push_back({a, b, c});
    }
    const dovu::Task task(N, std::move(constraints));
    const dovu::Feasibility result = dovu::decide_feasibility(task);
    if (result.solvable() != dovu::oracle::plain_bellman_ford_solvable(task)) {
        std::fprintf(stderr, "feasibility decisions disagree\n");
        std::abort();
    }
    const std::string fault = dovu::test_support::witness_fault(task, result);
    if (!fault.empty()) {
        std::fprintf(stderr, "bad witness: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
