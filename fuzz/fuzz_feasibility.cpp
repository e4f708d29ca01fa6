// Small tasks decoded from the bytes (small_task.hpp): the checker's feasibility test must
// agree with plain Bellman-Ford and its witness must hold.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "feasibility.hpp"
#include "oracle/plain_bellman_ford.hpp"
#include "small_task.hpp"
#include "witness_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto decoded = dovu::test_support::small_task(data, size);
    if (!decoded) {
        return 0;
    }
    const dovu::Task task(decoded->N, std::move(decoded->constraints));
    const dovu::Feasibility result = dovu::decide_feasibility(task);
    if (result.solvable() != dovu::oracle::plain_bellman_ford_solvable(task)) {
        std::fprintf(stderr, "feasibility decisions disagree\n");
        std::abort();
    }
    const std::string fault = dovu::oracle::witness_fault(task, result);
    if (!fault.empty()) {
        std::fprintf(stderr, "bad witness: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
