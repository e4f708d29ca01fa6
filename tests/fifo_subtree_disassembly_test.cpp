#include "fifo_subtree_disassembly.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "benchmark_families.hpp"
#include "oracle/plain_bellman_ford.hpp"

namespace {

using reference::FloorTask;

FloorTask floor_task(const dovu::Task& task) {
    FloorTask out{task.N(), static_cast<std::int64_t>(task.M()), {}};
    for (const auto& [a, b, c] : task.constraints()) {
        out.E.push_back({task.number_of(a), task.number_of(b), c});
    }
    return out;
}

bool plain_bellman_ford_no_solution(const FloorTask& task) {
    dovu::ConstraintTable constraints;
    for (const auto& [a, b, c] : task.E) {
        constraints.push_back({a, b, c});
    }
    return !dovu::oracle::plain_bellman_ford_solvable(dovu::Task(task.N, std::move(constraints)));
}

// Listed so that each relaxation in table order moves the bounds by one variable only.
FloorTask backward_chain(std::int32_t N, std::int32_t bound) {
    FloorTask task{N, N - 1, {}};
    for (std::int32_t k = 1; k < N; ++k) {
        task.E.push_back({k, k + 1, bound});
    }
    return task;
}

TEST(FifoSubtreeDisassembly, DecidesTheKnownCases) {
    constexpr std::int32_t big = std::numeric_limits<std::int32_t>::max();
    FloorTask closed_chain = backward_chain(300, -1);
    closed_chain.E.push_back({300, 1, 298});
    FloorTask open_chain = backward_chain(300, -1);
    open_chain.E.push_back({300, 1, 299});
    const struct {
        const char* name;
        FloorTask task;
        bool negative_cycle;
    } cases[] = {
        {"no constraints", {4, 0, {}}, false},
        {"self loop below 0", {1, 1, {{1, 1, -1}}}, true},
        {"self loop at 0", {1, 1, {{1, 1, 0}}}, false},
        {"two-cycle below 0", {2, 2, {{1, 2, -1}, {2, 1, 0}}}, true},
        {"two-cycle at 0", {2, 2, {{1, 2, -1}, {2, 1, 1}}}, false},
        {"cycle of 32-bit bounds just below 0", {2, 2, {{1, 2, big}, {2, 1, -big - 1}}}, true},
        {"cycle of 32-bit bounds at 0", {2, 2, {{1, 2, big}, {2, 1, -big}}}, false},
        {"chain far beyond 32 bits", backward_chain(1000, -big - 1), false},
        {"chain closed 1 below 0", closed_chain, true},
        {"chain closed at 0", open_chain, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reference::has_negative_cycle(c.task), c.negative_cycle) << c.name;
    }
}

// Dense tasks with small bounds: cycles through earlier trees, parallel edges and self loops
// are everywhere, so every way of taking a subtree apart is met.
TEST(FifoSubtreeDisassembly, AgreesWithPlainBellmanFordOnRandomSmallTasks) {
    std::mt19937 random(20261223);
    int with_cycle = 0;
    for (int round = 0; round < 20000; ++round) {
        const auto N = std::uniform_int_distribution<std::int32_t>(1, 9)(random);
        const auto M = std::uniform_int_distribution<std::int32_t>(0, 3 * N)(random);
        std::uniform_int_distribution<std::int32_t> variable(1, N);
        std::uniform_int_distribution<std::int32_t> bound(-3, 8);
        FloorTask task{N, M, {}};
        for (std::int32_t k = 0; k < M; ++k) {
            task.E.push_back({variable(random), variable(random), bound(random)});
        }
        const bool expected = plain_bellman_ford_no_solution(task);
        ASSERT_EQ(reference::has_negative_cycle(task), expected) << "round " << round;
        with_cycle += expected ? 1 : 0;
    }
    // Both outcomes must be well represented for the comparison to mean anything.
    EXPECT_GT(with_cycle, 4000);
    EXPECT_LT(with_cycle, 16000);
}

TEST(FifoSubtreeDisassembly, AgreesWithPlainBellmanFordOnEveryBenchmarkFamily) {
    for (const dovu::generate::Family family : dovu::generate::all_families) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const auto N = static_cast<std::int32_t>(2 + 37 * (seed - 1));
            const dovu::generate::GeneratedTask generated =
                dovu::generate::benchmark_task(family, N, 4 * N, seed);
            SCOPED_TRACE(std::string(dovu::generate::family_name(family)) + " seed " +
                         std::to_string(seed));
            const bool cycle = reference::has_negative_cycle(floor_task(generated.task));
            EXPECT_EQ(cycle, !dovu::oracle::plain_bellman_ford_solvable(generated.task));
            EXPECT_EQ(cycle, !generated.answer.has_value());
        }
    }
}

}  // namespace
