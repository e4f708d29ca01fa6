// The decision from an answer's values: whatever the start, the decision of plain
// Bellman-Ford with a witness that holds; from a near start, settled by the correction.

#include "warm_start.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "adjacency.hpp"
#include "benchmark_families.hpp"
#include "feasibility.hpp"
#include "oracle/plain_bellman_ford.hpp"
#include "random_small_task.hpp"
#include "witness_check.hpp"

namespace dovu {
namespace {

constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();

// The values by stored variable, with every constraint they break, as the judge keeps them.
StartValues start_of(const Task& task, const std::vector<std::int64_t>& by_stored) {
    StartValues start{LargeVector<std::int64_t>(by_stored.begin(), by_stored.end()), {}};
    for (std::size_t k = 0; k < task.M(); ++k) {
        const auto& [a, b, c] = task.constraints()[k];
        std::int64_t difference = 0;
        const bool beyond = __builtin_sub_overflow(by_stored[a], by_stored[b], &difference);
        if (beyond ? by_stored[a] > by_stored[b] : difference > c) {
            start.broken.push_back(static_cast<std::int32_t>(k));
        }
    }
    return start;
}

std::vector<std::int64_t> solution_by_stored(const Task& task) {
    const Feasibility decided = decide_feasibility(task);
    return {decided.D.begin(), decided.D.end()};
}

// Starts of every kind: near a solution, anywhere, and at or beyond what 64 bits keep exact.
std::vector<std::int64_t> any_start(const Task& task, std::mt19937& random, int kind) {
    const auto n = static_cast<std::size_t>(task.stored_variables()) + 1;
    std::vector<std::int64_t> values(n, 0);
    const std::int64_t extremes[] = {int64_min,
                                     int64_max,
                                     -(std::int64_t{1} << 60),
                                     std::int64_t{1} << 60,
                                     (std::int64_t{1} << 60) + 1,
                                     -(std::int64_t{1} << 60) - 1};
    std::uniform_int_distribution<std::size_t> place(1, n - 1);
    switch (kind % 4) {
        case 0:  // a solution with a few values moved, when there is one
            if (oracle::plain_bellman_ford_solvable(task)) {
                values = solution_by_stored(task);
            }
            for (int moved = 0; moved < 1 + kind % 3; ++moved) {
                values[place(random)] += std::uniform_int_distribution<int>(-20, 20)(random);
            }
            break;
        case 1:  // small values anywhere
            for (auto& x : values) {
                x = std::uniform_int_distribution<int>(-30, 30)(random);
            }
            break;
        case 2:  // wide values anywhere
            for (auto& x : values) {
                x = std::uniform_int_distribution<std::int64_t>(-(std::int64_t{1} << 60),
                                                                std::int64_t{1} << 60)(random);
            }
            break;
        default:  // one value at an extreme
            values[place(random)] = extremes[random() % std::size(extremes)];
            break;
    }
    return values;
}

TEST(WarmStart, DecidesAsPlainBellmanFordFromAnyStart) {
    std::mt19937 random(20270104);
    int corrected = 0;
    for (int round = 0; round < 20000; ++round) {
        const Task task = test_support::random_small_task(random, round % 4 == 0, 9, 1, 18);
        const StartValues start = start_of(task, any_start(task, random, round));
        if (start.broken.empty()) {
            continue;
        }
        SCOPED_TRACE("round " + std::to_string(round));
        const bool solvable = oracle::plain_bellman_ford_solvable(task);
        const std::optional<Feasibility> settled =
            settle_from_start(task, adjacency_of(task), start);
        if (settled) {
            ++corrected;
            ASSERT_EQ(settled->solvable(), solvable);
            ASSERT_EQ(oracle::witness_fault(task, *settled), "");
        }
        const Feasibility decided = decide_feasibility(task, start);
        ASSERT_EQ(decided.solvable(), solvable);
        ASSERT_EQ(oracle::witness_fault(task, decided), "");
    }
    // The comparison means something only if the correction itself decides most of them.
    EXPECT_GT(corrected, 10000);
}

// Beyond 2^60 a start could carry a bound past 64 bits; it is not taken.
TEST(WarmStart, LeavesAStartBeyondExactRangeToTheDecisionFromZeros) {
    const std::vector<Constraint> E{{1, 2, -5}, {2, 3, -5}, {3, 1, 11}};
    const Task task(3, {E.begin(), E.end()});
    for (const std::int64_t far : {int64_min, int64_max, (std::int64_t{1} << 60) + 1}) {
        const StartValues start = start_of(task, {0, far, 0, 0});
        ASSERT_FALSE(start.broken.empty());
        EXPECT_FALSE(settle_from_start(task, adjacency_of(task), start)) << far;
        EXPECT_TRUE(decide_feasibility(task, start).solvable()) << far;
    }
    const StartValues edge = start_of(task, {0, std::int64_t{1} << 60, 0, 0});
    const std::optional<Feasibility> settled = settle_from_start(task, adjacency_of(task), edge);
    ASSERT_TRUE(settled);
    EXPECT_EQ(oracle::witness_fault(task, *settled), "");
}

// A chain 1 -> ... -> 10 of tight constraints, a hub 11 bounded by every chain variable and
// bounding 12..19. Values 2 and 3 moved down together, so 2 breaks nothing and lowers the
// chain after 3; 12 moved up, so the hub is the b of a broken constraint. Made again with
// what bounds the broken constraints doubted, the correction must doubt 2, what bounds 3,
// and keep trusted the chain that bounds the hub, or it doubts too much to go on.
TEST(WarmStart, CorrectsAWaveWithWhatBoundsAHubKeptTrusted) {
    std::vector<Constraint> E;
    for (std::int32_t v = 1; v < 10; ++v) {
        E.push_back({v + 1, v, 0});
    }
    for (std::int32_t v = 1; v <= 10; ++v) {
        E.push_back({11, v, v == 2 ? 10 : 0});
    }
    for (std::int32_t v = 12; v <= 19; ++v) {
        E.push_back({v, 11, 0});
    }
    const Task task(19, {E.begin(), E.end()});
    std::vector<std::int64_t> values(20, 0);
    values[task.stored_as(2)] = values[task.stored_as(3)] = -5;
    values[task.stored_as(12)] = 1;
    const StartValues start = start_of(task, values);
    const std::optional<Feasibility> settled = settle_from_start(task, adjacency_of(task), start);
    ASSERT_TRUE(settled);
    EXPECT_EQ(oracle::witness_fault(task, *settled), "");
}

// Variable 1, a hub below variables 2..9, moved up and broke all eight constraints as their
// a: it alone moved, so the correction keeps every other value as the answer gave it, where
// doubting both ends would raise 2..9 to what variable 10 allows them.
TEST(WarmStart, CorrectsAMovedHubAlone) {
    std::vector<Constraint> E;
    for (std::int32_t v = 2; v <= 9; ++v) {
        E.push_back({1, v, 0});
        E.push_back({v, 10, 20});
    }
    const Task task(10, {E.begin(), E.end()});
    std::vector<std::int64_t> values(11, 0);
    for (std::int32_t v = 2; v <= 9; ++v) {
        values[task.stored_as(v)] = 8 + v;
    }
    values[task.stored_as(1)] = 100;
    const std::optional<Feasibility> settled =
        settle_from_start(task, adjacency_of(task), start_of(task, values));
    ASSERT_TRUE(settled);
    EXPECT_EQ(oracle::witness_fault(task, *settled), "");
    const auto value = [&](std::int32_t v) { return settled->D[task.stored_as(v)]; };
    for (std::int32_t v = 2; v <= 10; ++v) {
        EXPECT_EQ(value(v) - value(10), values[task.stored_as(v)]) << v;
    }
    EXPECT_EQ(value(1) - value(10), 10);
}

// The answers judges meet most: a solution with one value or one in a hundred moved
// anywhere in its range. The correction settles them itself, on every solvable family; all
// zeros on a family without a solution are decided as from zeros, with a real cycle.
TEST(WarmStart, SettlesNearStartsOnTheBenchmarkFamilies) {
    std::mt19937 random(7);
    for (const generate::Family family : generate::all_families) {
        const generate::GeneratedTask generated = generate::benchmark_task(family, 3000, 12000, 1);
        const Task& task = generated.task;
        SCOPED_TRACE(std::string(generate::family_name(family)));
        if (!generated.answer) {
            const StartValues zeros =
                start_of(task, std::vector<std::int64_t>(task.stored_variables() + 1, 0));
            const Feasibility decided = decide_feasibility(task, zeros);
            EXPECT_FALSE(decided.solvable());
            EXPECT_EQ(oracle::witness_fault(task, decided), "");
            continue;
        }
        const std::vector<std::int64_t> solution = solution_by_stored(task);
        const auto [least, greatest] = std::minmax_element(solution.begin() + 1, solution.end());
        std::uniform_int_distribution<std::int64_t> anywhere(*least, *greatest);
        std::uniform_int_distribution<std::size_t> place(1, solution.size() - 1);
        for (const int moved : {1, 30}) {
            std::vector<std::int64_t> values = solution;
            for (int k = 0; k < moved; ++k) {
                values[place(random)] = anywhere(random);
            }
            const StartValues start = start_of(task, values);
            if (start.broken.empty()) {
                continue;
            }
            const Feasibility decided = decide_feasibility(task, start);
            EXPECT_TRUE(decided.solvable()) << moved << " moved";
            EXPECT_EQ(oracle::witness_fault(task, decided), "") << moved << " moved";
            EXPECT_TRUE(settle_from_start(task, adjacency_of(task), start)) << moved << " moved";
        }
    }
}

}  // namespace
}  // namespace dovu
