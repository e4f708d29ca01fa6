#include "feasibility.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>

#include "adjacency.hpp"
#include "benchmark_families.hpp"
#include "fifo_bellman_ford.hpp"
#include "loose_edges.hpp"
#include "number_order_sweeps.hpp"
#include "oracle/plain_bellman_ford.hpp"
#include "random_small_task.hpp"
#include "topological_passes.hpp"
#include "witness_check.hpp"

namespace dovu {
namespace {

constexpr std::int64_t unlimited = std::numeric_limits<std::int64_t>::max();

Task make_task(std::int32_t N, const std::vector<Constraint>& E) {
    return Task(N, {E.begin(), E.end()});
}

// Listed so that each pass of table-order relaxation settles one variable only.
std::vector<Constraint> backward_chain_constraints(std::int32_t N, std::int32_t bound) {
    std::vector<Constraint> E;
    for (std::int32_t k = 1; k < N; ++k) {
        E.push_back({k, k + 1, bound});
    }
    return E;
}

Task backward_chain(std::int32_t N, std::int32_t bound) {
    return make_task(N, backward_chain_constraints(N, bound));
}

::testing::AssertionResult witness_holds(const Task& task, const Feasibility& result) {
    const std::string fault = oracle::witness_fault(task, result);
    if (fault.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << fault;
}

TEST(Feasibility, DecidesTheKnownCases) {
    constexpr std::int32_t big = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* name;
        Task task;
        bool solvable;
    } cases[] = {
        {"no constraints", make_task(4, {}), true},
        {"self loop below 0", make_task(1, {{1, 1, -1}}), false},
        {"self loop at 0", make_task(1, {{1, 1, 0}}), true},
        {"two-cycle below 0", make_task(2, {{1, 2, -1}, {2, 1, 0}}), false},
        {"two-cycle at 0", make_task(2, {{1, 2, -1}, {2, 1, 1}}), true},
        {"path", make_task(3, {{1, 2, 5}, {2, 3, -1}}), true},
        {"chain needs every pass", backward_chain(1000, -1), true},
        {"chain of the least bounds", backward_chain(1000, -2147483647 - 1), true},
        {"cycle of 32-bit bounds just below 0", make_task(2, {{1, 2, big}, {2, 1, -big - 1}}),
         false},
        {"cycle of 32-bit bounds at 0", make_task(2, {{1, 2, big}, {2, 1, -big}}), true},
        {"cycle of large bounds just below 0", make_task(2, {{1, 2, 30000}, {2, 1, -30001}}),
         false},
        {"unnamed variables", make_task(2000000000, {{1, 2, 0}}), true},
        // Found by fuzzing: plain passes over all N would never end here.
        {"huge N around a negative cycle", make_task(2000000000, {{1, 2, -1}, {2, 1, 0}}), false},
    };
    for (const auto& c : cases) {
        const Feasibility result = decide_feasibility(c.task);
        EXPECT_EQ(result.solvable(), c.solvable) << c.name;
        EXPECT_EQ(oracle::plain_bellman_ford_solvable(c.task), c.solvable) << c.name;
        EXPECT_TRUE(witness_holds(c.task, result)) << c.name;
    }
}

TEST(Feasibility, BackwardChainClosedIntoANegativeCycle) {
    std::vector<Constraint> chain = backward_chain_constraints(500, -1);
    chain.push_back({500, 1, 498});
    const Task closed = make_task(500, chain);
    const Feasibility result = decide_feasibility(closed);
    EXPECT_FALSE(result.solvable());
    EXPECT_EQ(result.negative_cycle.size(), 500u);
    EXPECT_TRUE(witness_holds(closed, result));
    chain.back().c = 499;
    EXPECT_TRUE(decide_feasibility(make_task(500, chain)).solvable());
}

// Independent oracle: a negative entry on the diagonal of all-pairs shortest paths.
bool floyd_warshall_negative_cycle(const Task& task) {
    constexpr std::int64_t none = std::numeric_limits<std::int64_t>::max();
    const std::size_t n = task.N() + 1;
    std::vector<std::vector<std::int64_t>> dist(n, std::vector<std::int64_t>(n, none));
    for (std::size_t v = 1; v < n; ++v) {
        dist[v][v] = 0;
    }
    for (const auto& [a, b, c] : task.constraints()) {
        dist[b][a] = std::min<std::int64_t>(dist[b][a], c);
    }
    for (std::size_t k = 1; k < n; ++k) {
        for (std::size_t i = 1; i < n; ++i) {
            for (std::size_t j = 1; j < n; ++j) {
                if (dist[i][k] != none && dist[k][j] != none) {
                    dist[i][j] = std::min(dist[i][j], dist[i][k] + dist[k][j]);
                }
            }
        }
    }
    for (std::size_t v = 1; v < n; ++v) {
        if (dist[v][v] < 0) {
            return true;
        }
    }
    return false;
}

// Up to 7 variables and 14 constraints; every fourth task has bounds over all 32 bits.
Task random_small_task(std::mt19937& random, int round) {
    return test_support::random_small_task(random, round % 4 == 0, 7, 0, 14);
}

TEST(Feasibility, AgreesWithPlainBellmanFordAndFloydWarshallOnRandomSmallTasks) {
    std::mt19937 random(20261222);
    int with_solution = 0;
    for (int round = 0; round < 20000; ++round) {
        const Task task = random_small_task(random, round);
        const bool expected = floyd_warshall_negative_cycle(task);
        ASSERT_EQ(!oracle::plain_bellman_ford_solvable(task), expected) << "round " << round;
        const Feasibility result = decide_feasibility(task);
        ASSERT_EQ(!result.solvable(), expected) << "round " << round;
        ASSERT_TRUE(witness_holds(task, result)) << "round " << round;
        with_solution += expected ? 0 : 1;
    }
    // Both outcomes must be well represented for the comparison to mean anything.
    EXPECT_GT(with_solution, 4000);
    EXPECT_LT(with_solution, 16000);
}

// A chain numbered and listed at random, so that neither sweeps in number order nor passes
// in table order follow it, with as many random constraints beside it that the chain's
// potentials satisfy, some tightly, and `hub_edges` more out of three of its variables;
// when `closed`, one more constraint makes the chain a cycle whose bounds add up to -1.
Task shuffled_chain(std::mt19937& random, std::int32_t N, bool closed, std::int32_t hub_edges = 0) {
    std::vector<std::int32_t> number(N);
    std::iota(number.begin(), number.end(), 1);
    std::shuffle(number.begin(), number.end(), random);
    std::uniform_int_distribution<std::int32_t> step(-1000, 100);
    std::vector<std::int64_t> potential(N + 1, 0);
    std::vector<Constraint> E;
    for (std::int32_t i = 1; i < N; ++i) {
        const std::int32_t c = step(random);
        potential[number[i]] = potential[number[i - 1]] + c;
        E.push_back({number[i], number[i - 1], c});
    }
    if (closed) {
        E.push_back(
            {number[0], number[N - 1],
             static_cast<std::int32_t>(potential[number[0]] - potential[number[N - 1]] - 1)});
    }
    std::uniform_int_distribution<std::int32_t> variable(1, N);
    std::uniform_int_distribution<std::int32_t> slack(0, 3);
    for (std::int32_t k = 0; k < N; ++k) {
        const std::int32_t a = variable(random);
        const std::int32_t b = variable(random);
        E.push_back({a, b, static_cast<std::int32_t>(potential[a] - potential[b] + slack(random))});
    }
    const std::int32_t hubs[] = {variable(random), variable(random), variable(random)};
    for (std::int32_t k = 0; k < hub_edges; ++k) {
        const std::int32_t a = variable(random);
        const std::int32_t b = hubs[k % 3];
        E.push_back({a, b, static_cast<std::int32_t>(potential[a] - potential[b] + slack(random))});
    }
    std::shuffle(E.begin(), E.end(), random);
    return make_task(N, E);
}

// A path numbered at random that falls by 1 a step, and constraints between random
// variables longer than 32 such steps: the passes first find the components without them,
// and some of them bind after all, or close a negative cycle.
Task path_with_loose_constraints(std::mt19937& random, std::int32_t N) {
    std::vector<std::int32_t> number(N);
    std::iota(number.begin(), number.end(), 1);
    std::shuffle(number.begin(), number.end(), random);
    std::vector<Constraint> E;
    for (std::int32_t i = 1; i < N; ++i) {
        E.push_back({number[i], number[i - 1], -1});
    }
    std::uniform_int_distribution<std::int32_t> variable(1, N);
    std::uniform_int_distribution<std::int32_t> loose(33, 33 + N);
    for (std::int32_t k = 0; k < N / 8; ++k) {
        E.push_back({variable(random), variable(random), loose(random)});
    }
    std::shuffle(E.begin(), E.end(), random);
    return make_task(N, E);
}

// Long paths against both orders: the quick sweeps give up and the passes decide.
TEST(Feasibility, AgreesWithPlainBellmanFordOnShuffledChains) {
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        const bool closed = round % 2 == 1;
        const auto N = std::uniform_int_distribution<std::int32_t>(2, 300)(random);
        const Task task = shuffled_chain(random, N, closed);
        SCOPED_TRACE("round " + std::to_string(round));
        const Feasibility result = decide_feasibility(task);
        ASSERT_EQ(result.solvable(), oracle::plain_bellman_ford_solvable(task));
        ASSERT_TRUE(witness_holds(task, result));
        if (closed) {
            ASSERT_FALSE(result.solvable());
        }
    }
}

// A path that crosses the numbering back and forth (1, N, 2, N - 1, ...) carrying a single -1
// along bounds of 0: each sweep moves it a step or two and scans almost nothing, so the
// sweeps must give up on their work, counted with the marks they read, and not run about N
// rounds. Closed, the path is a cycle adding up to -1.
TEST(Sweeps, ZigzagPathAcrossTheNumbering) {
    for (const std::int32_t N : {2, 3, 50, 999, 4000}) {
        for (const bool closed : {false, true}) {
            std::vector<std::int32_t> path;
            for (std::int32_t low = 1, high = N; low <= high; ++low, --high) {
                path.push_back(low);
                if (low != high) {
                    path.push_back(high);
                }
            }
            std::vector<Constraint> E;
            for (std::size_t i = 1; i < path.size(); ++i) {
                E.push_back({path[i], path[i - 1], i == 1 ? -1 : 0});
            }
            if (closed) {
                E.push_back({path.front(), path.back(), 0});
            }
            const Task task = make_task(N, E);
            SCOPED_TRACE("N " + std::to_string(N) + (closed ? " closed" : ""));
            const Feasibility result = decide_feasibility(task);
            EXPECT_EQ(result.solvable(), !closed);
            EXPECT_TRUE(witness_holds(task, result));
            // Their budget is a dozen sweeps' work, and each search of the parents counts as
            // one: a few dozen sweeps, where uncounted they would make about N / 2.
            EXPECT_LE(sweep_in_number_order(task, adjacency_of(task)).sweeps, 50);
        }
    }
}

// Without cycles, numbered at random, a task takes the sweeps about a sweep for every step
// or two of its longest paths; the passes settle it in one reading.
TEST(Sweeps, LeaveTasksWithoutCyclesToThePasses) {
    const generate::GeneratedTask generated =
        generate::benchmark_task(generate::Family::acyclic, 50'000, 500'000, 1);
    const Task& task = generated.task;
    const SweepOutcome sweeps = sweep_in_number_order(task, adjacency_of(task));
    EXPECT_FALSE(sweeps.decided);
    EXPECT_LE(sweeps.sweeps, 5);
    EXPECT_TRUE(decide_feasibility(task).solvable());
}

// Paths of parents deeper than a random task's that turn back in the numbering at every few
// steps make the sweeps leave a renumbered chain, zero-length cycles along a long path and
// a long grid after their first sweep, which leaves half the variables to scan again; a
// chain against the numbering, as deep but straight, the second sweep settles. A shorter
// long grid closed into one component by constraints that never bind, whose paths are not
// that deep yet, they leave at their fourth sweep: its scans fall as slowly as a random
// task's, but without those constraints it falls apart into its columns. Random tasks with
// few constraints a variable fall as slowly at first, and one with a negative cycle creeps
// for a while, but their paths stay short and the sweeps do settle them, some after dozens
// of sweeps.
TEST(Sweeps, LeaveOnlyTasksTheyWouldNotSettle) {
    struct Case {
        generate::Family family;
        std::int32_t N;
        std::int64_t M;
        bool settled;
        int most_sweeps;
    };
    for (const Case& c :
         {Case{generate::Family::long_hard_grid, 1000, 4999, false, 1},
          Case{generate::Family::long_hard_grid_one_component, 500, 2500, false, 4},
          Case{generate::Family::chain_renumbered, 10'000, 100'000, false, 1},
          Case{generate::Family::long_hard_grid, 10'000, 100'000, false, 1},
          Case{generate::Family::chain, 10'000, 100'000, true, 2},
          Case{generate::Family::zero_cycles, 10'000, 100'000, false, 1},
          Case{generate::Family::random, 1000, 2000, true, 50},
          Case{generate::Family::random, 100'000, 300'000, true, 50},
          Case{generate::Family::random_negative_cycle, 100'000, 200'000, true, 50}}) {
        SCOPED_TRACE(std::string(generate::family_name(c.family)) + " " + std::to_string(c.N));
        const generate::GeneratedTask generated = generate::benchmark_task(c.family, c.N, c.M, 1);
        const Task& task = generated.task;
        const SweepOutcome sweeps = sweep_in_number_order(task, adjacency_of(task));
        EXPECT_EQ(sweeps.decided.has_value(), c.settled);
        EXPECT_LE(sweeps.sweeps, c.most_sweeps);
    }
}

// Constraints far looser than the others do not make the sweeps leave a task that is one
// component without them as well: here random pairs, their lengths the rises of random
// potentials plus a little slack, and a few constraints with a thousand times the slack.
TEST(Sweeps, KeepRandomTasksWithLooseConstraints) {
    constexpr std::int32_t N = 1000;
    std::mt19937 random(5);
    std::uniform_int_distribution<std::int32_t> variable(1, N);
    std::uniform_int_distribution<std::int32_t> potential(0, 1000);
    std::uniform_int_distribution<std::int32_t> slack(0, 100);
    std::vector<std::int32_t> p(N + 1);
    for (std::int32_t& value : p) {
        value = potential(random);
    }
    std::vector<Constraint> E;
    for (int k = 0; k < 5 * N; ++k) {
        const std::int32_t a = variable(random);
        const std::int32_t b = variable(random);
        E.push_back({a, b, p[a] - p[b] + slack(random) * (k % 500 == 0 ? 1000 : 1)});
    }
    const Task task = make_task(N, E);
    const Adjacency graph = adjacency_of(task);
    ASSERT_GT(graph.greatest_weight, loose_above(graph));
    const SweepOutcome sweeps = sweep_in_number_order(task, graph);
    EXPECT_TRUE(sweeps.decided);
    // Past the fourth sweep, where they ask.
    EXPECT_GT(sweeps.sweeps, 4);
}

// A scan that improves the variable its own bound came from closes a cycle of two parents:
// the sweeps stop in that sweep, up or down, where otherwise they sweep on until a stop
// rule has them search the parents. A pair of variables bounding each other loosely, 3 and
// 4, keeps variables to scan meanwhile.
TEST(Sweeps, StopInTheSweepThatClosesACycleOfTwoParents) {
    struct Case {
        const char* name;
        std::vector<Constraint> E;
        int sweeps;
    };
    for (const Case& c : {
             // 1 lowers 2, and 2 lowers 1 back in the same sweep up.
             Case{"up", {{2, 1, -5}, {1, 2, 3}, {3, 2, 0}, {4, 3, 1}, {3, 4, 1}}, 1},
             // 2 lowers 1 sweeping up, and 1 lowers 2 back sweeping down.
             Case{"down", {{1, 2, -5}, {2, 1, 4}, {3, 1, -1}, {4, 3, -1}}, 2},
         }) {
        SCOPED_TRACE(c.name);
        const Task task = make_task(4, c.E);
        const SweepOutcome sweeps = sweep_in_number_order(task, adjacency_of(task));
        ASSERT_TRUE(sweeps.decided);
        EXPECT_EQ(sweeps.sweeps, c.sweeps);
        EXPECT_TRUE(witness_holds(task, *sweeps.decided));
        std::vector<std::int32_t> cycle = sweeps.decided->negative_cycle;
        std::sort(cycle.begin(), cycle.end());
        EXPECT_EQ(cycle, (std::vector<std::int32_t>{1, 2}));
    }
}

// A grid with short negative cycles hidden under large potentials closes cycles of two
// parents in the first sweep at every size.
TEST(Sweeps, StopInTheFirstSweepOnAGridWithShortNegativeCycles) {
    for (const std::int32_t N : {1024, 1 << 16}) {
        SCOPED_TRACE("N " + std::to_string(N));
        const Task task =
            generate::benchmark_task(generate::Family::grid_short_negative_cycles, N, 4 * N, 1)
                .task;
        const SweepOutcome sweeps = sweep_in_number_order(task, adjacency_of(task));
        ASSERT_TRUE(sweeps.decided);
        EXPECT_FALSE(sweeps.decided->solvable());
        EXPECT_TRUE(witness_holds(task, *sweeps.decided));
        EXPECT_EQ(sweeps.sweeps, 1);
    }
}

Task any_stage_task(std::mt19937& random, int round) {
    switch (round % 4) {
        case 0:
            return shuffled_chain(random, 2 + round % 200, round % 8 == 4);
        case 1:
            return path_with_loose_constraints(random, 2 + round % 150);
        default:
            return random_small_task(random, round / 4);
    }
}

// Most tasks are decided by the sweeps, so each stage is also checked on its own: the
// sweeps whenever they decide, the passes and FIFO Bellman-Ford always.
TEST(Feasibility, EachStageAloneAgreesWithPlainBellmanFord) {
    std::mt19937 random(99);
    for (int round = 0; round < 8000; ++round) {
        const Task task = any_stage_task(random, round);
        SCOPED_TRACE("round " + std::to_string(round));
        const bool expected = oracle::plain_bellman_ford_solvable(task);
        const Adjacency graph = adjacency_of(task);
        const std::optional<Feasibility> passes =
            topological_passes(task, graph, unlimited).decided;
        ASSERT_TRUE(passes);
        ASSERT_EQ(passes->solvable(), expected);
        ASSERT_TRUE(witness_holds(task, *passes));
        const Feasibility fifo = fifo_bellman_ford(task, graph);
        ASSERT_EQ(fifo.solvable(), expected);
        ASSERT_TRUE(witness_holds(task, fifo));
        SweepOutcome sweeps = sweep_in_number_order(task, graph);
        if (sweeps.for_fifo) {
            sweeps.decided = fifo_bellman_ford(task, graph, std::move(*sweeps.for_fifo));
        }
        if (sweeps.decided) {
            ASSERT_EQ(sweeps.decided->solvable(), expected);
            ASSERT_TRUE(witness_holds(task, *sweeps.decided));
        }
    }
}

// The whole test and each stage on its own, since the sweeps decide some of these tasks and
// the passes all of the rest.
TEST(Feasibility, AgreesWithPlainBellmanFordOnEveryBenchmarkFamily) {
    for (const generate::Family family : generate::all_families) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const auto N = static_cast<std::int32_t>(10 + 37 * seed);
            const generate::GeneratedTask generated =
                generate::benchmark_task(family, N, 4 * N, seed);
            const Task& task = generated.task;
            SCOPED_TRACE(std::string(generate::family_name(family)) + " seed " +
                         std::to_string(seed));
            const bool expected = oracle::plain_bellman_ford_solvable(task);
            EXPECT_EQ(expected, generated.answer.has_value());
            const Feasibility result = decide_feasibility(task);
            EXPECT_EQ(result.solvable(), expected);
            EXPECT_TRUE(witness_holds(task, result));
            const Adjacency graph = adjacency_of(task);
            const std::optional<Feasibility> passes =
                topological_passes(task, graph, unlimited).decided;
            ASSERT_TRUE(passes);
            EXPECT_EQ(passes->solvable(), expected);
            EXPECT_TRUE(witness_holds(task, *passes));
            const Feasibility fifo = fifo_bellman_ford(task, graph);
            EXPECT_EQ(fifo.solvable(), expected);
            EXPECT_TRUE(witness_holds(task, fifo));
        }
    }
}

// The passes cut after each of their passes in turn, and FIFO Bellman-Ford going on from
// each state they leave: a component part-settled, stale variables out of the tree, later
// components not searched. Each must end in the decision of plain Bellman-Ford with a valid
// witness, and in the distances FIFO finds from scratch. Returns what is wrong at the first
// that goes astray, or nothing; counts the states.
std::string fault_going_on_after_any_pass(const Task& task, int& states) {
    const Adjacency graph = adjacency_of(task);
    const bool solvable = oracle::plain_bellman_ford_solvable(task);
    const LargeVector<std::int64_t> distances = fifo_bellman_ford(task, graph).D;
    for (std::int64_t budget = 0;;) {
        PassesOutcome cut = topological_passes(task, graph, budget);
        if (cut.decided) {
            return "";
        }
        ++states;
        const Feasibility result = fifo_bellman_ford(task, std::move(*cut.unfinished));
        const std::string at = " after work " + std::to_string(cut.work);
        if (result.solvable() != solvable) {
            return "decided the other way" + at;
        }
        if (const std::string fault = oracle::witness_fault(task, result); !fault.empty()) {
            return fault + at;
        }
        if (result.D != distances) {
            return "distances differ" + at;
        }
        // The next cut comes one pass later.
        budget = cut.work;
    }
}

TEST(Fifo, GoesOnFromWhereverThePassesRunOutOfWork) {
    std::mt19937 random(31);
    int states = 0;
    for (int round = 0; round < 6000; ++round) {
        const Task task = round % 3 == 0 ? shuffled_chain(random, 2 + round % 100, round % 2 == 1)
                                         : random_small_task(random, round);
        ASSERT_EQ(fault_going_on_after_any_pass(task, states), "") << "round " << round;
    }
    for (const generate::Family family : generate::all_families) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            const auto N = static_cast<std::int32_t>(10 + 37 * seed);
            const Task task = generate::benchmark_task(family, N, 4 * N, seed).task;
            ASSERT_EQ(fault_going_on_after_any_pass(task, states), "")
                << generate::family_name(family) << " seed " << seed;
        }
    }
    // Most tasks are settled in a pass or two; enough must stop mid-way to mean anything.
    EXPECT_GT(states, 3000);
}

// A hub, once scanned, waits in the passes while any other variable is labeled, and is
// handed over labeled: chains with three variables of 65 to 165 constraints, and the hub
// families with hubs of a few hundred, alone and cut after every pass.
TEST(Passes, WaitingHubsKeepTheDecisionAndTheHandOverRight) {
    int states = 0;
    const auto check = [&](const Task& task) {
        const bool expected = oracle::plain_bellman_ford_solvable(task);
        const Feasibility result = decide_feasibility(task);
        EXPECT_EQ(result.solvable(), expected);
        EXPECT_TRUE(witness_holds(task, result));
        const std::optional<Feasibility> passes =
            topological_passes(task, adjacency_of(task), unlimited).decided;
        ASSERT_TRUE(passes);
        EXPECT_EQ(passes->solvable(), expected);
        EXPECT_TRUE(witness_holds(task, *passes));
        EXPECT_EQ(fault_going_on_after_any_pass(task, states), "");
    };
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto N = std::uniform_int_distribution<std::int32_t>(2, 300)(random);
        check(shuffled_chain(random, N, round % 2 == 1, 3 * 65 + round));
    }
    for (const generate::Family family :
         {generate::Family::hub_and_chain, generate::Family::hub_and_chain_negative_cycle,
          generate::Family::hub_and_chain_one_component, generate::Family::hub_and_chain_extreme,
          generate::Family::hub_and_rising_chain}) {
        for (const std::int32_t N : {300, 1000}) {
            SCOPED_TRACE(std::string(generate::family_name(family)) + " N " + std::to_string(N));
            check(generate::benchmark_task(family, N, 4 * N, 1).task);
        }
    }
    EXPECT_GT(states, 1000);
}

std::int64_t size_of(const Adjacency& graph) {
    return static_cast<std::int64_t>(graph.edges.size() + graph.first.size());
}

// The task and one more constraint, of the least length, between two variables of its own:
// then no constraint is loose enough for the passes to leave it out of the components.
Task with_no_loose_constraint(const Task& task) {
    std::vector<Constraint> E;
    for (const auto& [a, b, c] : task.constraints()) {
        E.push_back({task.number_of(a), task.number_of(b), c});
    }
    E.push_back({task.N() + 1, task.N() + 2, std::numeric_limits<std::int32_t>::min()});
    return make_task(task.N() + 2, E);
}

// The passes first find the components without the constraints looser than 32 of the
// steepest drops. Here such a constraint, from variable `last` back to 1, binds after all:
// in a feasible task, lowering variable 1 after the path 1 -> last was settled; or closing
// that path into a negative cycle. Either way the passes must go again over the exact
// components: lowering variable 1 alone would leave the path behind it broken.
TEST(Passes, GoAgainWhenALooseConstraintBinds) {
    struct Case {
        const char* name;
        std::int32_t last;     // the path 1 -> last falls by 1 a step
        std::int32_t steeper;  // a path from elsewhere to `last`, also by 1 a step
        std::int32_t loose;    // the length of the constraint from `last` back to 1
        bool solvable;
    };
    for (const Case& test :
         {Case{"binds", 10, 100, 40, true}, Case{"closes a negative cycle", 50, 0, 40, false}}) {
        SCOPED_TRACE(test.name);
        std::vector<Constraint> E;
        for (std::int32_t v = 1; v < test.last; ++v) {
            E.push_back({v + 1, v, -1});
        }
        const std::int32_t N = test.last + test.steeper;
        for (std::int32_t v = test.last + 1; v < N; ++v) {
            E.push_back({v + 1, v, -1});
        }
        if (test.steeper > 0) {
            E.push_back({test.last, N, -1});
        }
        E.push_back({1, test.last, test.loose});
        const Task task = make_task(N, E);
        const PassesOutcome passes = topological_passes(task, adjacency_of(task), unlimited);
        ASSERT_TRUE(passes.decided);
        EXPECT_EQ(passes.decided->solvable(), test.solvable);
        EXPECT_EQ(passes.decided->solvable(), oracle::plain_bellman_ford_solvable(task));
        EXPECT_TRUE(witness_holds(task, *passes.decided));
    }
}

// One component without negative lengths inside, entered from a variable of its own by
// constraints of large negative lengths, is settled least bound first. A variable scanned
// before its bound is final leaves a constraint broken. Sizes on both sides of 64, where
// the search keeps the variables waiting as bits rather than in a heap.
TEST(Passes, SettleAComponentWithoutNegativeLengthsLeastBoundFirst) {
    std::mt19937 random(7);
    const auto length = [&](std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random);
    };
    for (const std::int32_t size : {2, 40, 63, 64, 65, 200}) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE("size " + std::to_string(size) + " round " + std::to_string(round));
            const std::int32_t entry = size + 1;
            std::vector<Constraint> E;
            for (std::int32_t v = 1; v <= size; ++v) {
                E.push_back({v % size + 1, v, length(0, 1000)});
                E.push_back({length(1, size), v, length(0, 1000)});
                E.push_back({v, entry, -length(1, 100000)});
            }
            const Task task = make_task(entry, E);
            const PassesOutcome passes = topological_passes(task, adjacency_of(task), unlimited);
            ASSERT_TRUE(passes.decided);
            EXPECT_TRUE(passes.decided->solvable());
            EXPECT_TRUE(witness_holds(task, *passes.decided));
        }
    }
}

// A long hard grid settled column by column, each scanned once, least bound first, where
// passes over the whole grid carry every correction within a column down all the columns
// after it. Finding the least bound reads the bounds still waiting in the column, about
// half of its 32 each time.
TEST(Passes, SettleALongHardGridInLinearWork) {
    const generate::GeneratedTask generated =
        generate::benchmark_task(generate::Family::long_hard_grid, 1 << 14, 8 << 14, 1);
    const Adjacency graph = adjacency_of(generated.task);
    const PassesOutcome outcome = topological_passes(generated.task, graph, unlimited);
    ASSERT_TRUE(outcome.decided);
    EXPECT_TRUE(outcome.decided->solvable());
    EXPECT_LE(outcome.work, 3 * size_of(graph));
}

// The hub and chain closed into one component by constraints that never bind: in the first
// pass every bound is 0, and the chain of zero lengths, numbered at random, holds with
// equality all along. Ordered whole in that pass, it lowers the hub once, and the hub and
// the variables it bounds are scanned once: a pass, its search and its scan, about two
// readings of the graph. Cut wherever a search started, the chain is settled a pass later,
// and the hub and all it bounds are scanned again.
TEST(Passes, FirstPassOrdersAChainOfTiesWhole) {
    for (const std::int32_t N : {1 << 14, 20000}) {
        SCOPED_TRACE("N " + std::to_string(N));
        const Task task =
            generate::benchmark_task(generate::Family::hub_and_chain_one_component, N, 10 * N, 1)
                .task;
        const Adjacency graph = adjacency_of(task);
        const PassesOutcome outcome = topological_passes(task, graph, unlimited);
        ASSERT_TRUE(outcome.decided);
        EXPECT_TRUE(outcome.decided->solvable());
        EXPECT_LE(outcome.work, 5 * size_of(graph) / 2);
    }
}

// The search for a pass's order follows constraints that improve a bound now or hold with
// equality, so one back onto its path closes a negative cycle if it improves a bound now,
// or if it returns to the search's start past one that does: the search stops with that
// cycle. Two components here of all 0 bounds in their first pass, where those holding with
// equality are followed from the start too.
TEST(Passes, OrderSearchStopsAtTheNegativeCycleItCloses) {
    struct Case {
        const char* name;
        std::vector<Constraint> E;
        std::vector<std::int32_t> cycle;  // from its lowest number
    };
    for (const Case& c : {
             Case{"back to the start", {{2, 1, -1}, {3, 2, 0}, {1, 3, 0}}, {1, 2, 3}},
             Case{"improving now", {{3, 2, 0}, {2, 3, -1}, {2, 1, 0}}, {1, 2}},
         }) {
        SCOPED_TRACE(c.name);
        const Task task = make_task(3, c.E);
        const PassesOutcome outcome = topological_passes(task, adjacency_of(task), unlimited);
        ASSERT_TRUE(outcome.decided);
        EXPECT_TRUE(witness_holds(task, *outcome.decided));
        std::vector<std::int32_t> cycle = outcome.decided->negative_cycle;
        std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
        EXPECT_EQ(cycle, c.cycle);
    }
}

// Equal-path layers closed into cycles by one constraint from the last layer to the first:
// after the first pass only what that constraint lowered is labeled, and the search for the
// next order runs from there along the ties through every layer and back. It stops where it
// returns, so the passes take their first pass and little more, where searching on through
// every tie and scanning the pass takes another reading of the graph.
TEST(Passes, FindTheCycleThatTiesCloseWithoutSearchingThemAgain) {
    const Task task = generate::benchmark_task(generate::Family::equal_path_layers_negative_cycle,
                                               10'000, 100'000, 1)
                          .task;
    const Adjacency graph = adjacency_of(task);
    const PassesOutcome outcome = topological_passes(task, graph, unlimited);
    ASSERT_TRUE(outcome.decided);
    EXPECT_FALSE(outcome.decided->solvable());
    EXPECT_TRUE(witness_holds(task, *outcome.decided));
    EXPECT_LE(outcome.work, 5 * size_of(graph) / 2);
}

// A pass reads each edge at most twice, once searching and once scanning, so passes that
// run out of work stop less than two readings of the graph beyond their budget.
TEST(Passes, StopWithinAPassOfTheirBudget) {
    const Task task = with_no_loose_constraint(
        generate::benchmark_task(generate::Family::long_hard_grid_one_component, 1 << 13, 8 << 13,
                                 1)
            .task);
    const Adjacency graph = adjacency_of(task);
    const std::int64_t full = topological_passes(task, graph, unlimited).work;
    for (const std::int64_t budget : {size_of(graph), full / 2}) {
        SCOPED_TRACE("budget " + std::to_string(budget));
        const PassesOutcome cut = topological_passes(task, graph, budget);
        EXPECT_FALSE(cut.decided);
        EXPECT_GT(cut.work, budget);
        EXPECT_LE(cut.work, budget + 2 * size_of(graph));
    }
}

// On a chain rising by 1 a step no pass order takes the chain further than a step or two a
// pass. Its hub here has 64 constraints, few enough to be scanned each time it falls, so
// the passes run out of their budget and FIFO Bellman-Ford decides.
TEST(Fifo, TakesOverWhenThePassesRunOutOfWork) {
    const Task task = with_no_loose_constraint(
        generate::benchmark_task(generate::Family::hub_and_rising_chain, 130, 2000, 1).task);
    const Adjacency graph = adjacency_of(task);
    ASSERT_FALSE(sweep_in_number_order(task, graph).decided);
    EXPECT_FALSE(topological_passes(task, graph, passes_budget(graph)).decided);
    const Feasibility result = decide_feasibility(task);
    EXPECT_TRUE(result.solvable());
    EXPECT_TRUE(witness_holds(task, result));
}

// Bounds as any order of scans leaves them: from 0, variables scanned at random, each
// improvement labeling its variable, until `scans` have been made or none is labeled. The
// bounds are lengths of walks, perhaps around a negative cycle, and every unlabeled
// variable's constraints hold: what the sweeps hand FIFO.
StoredBounds scanned_at_random(const Adjacency& graph, std::int32_t n, std::mt19937& random,
                               int scans) {
    LargeVector<std::int64_t> D(n + 1, 0);
    LargeVector<unsigned char> labeled(n + 1, 1);
    labeled[0] = 0;
    for (int k = 0; k < scans; ++k) {
        std::vector<std::int32_t> waiting;
        for (std::int32_t v = 1; v <= n; ++v) {
            if (labeled[v] != 0) {
                waiting.push_back(v);
            }
        }
        if (waiting.empty()) {
            break;
        }
        const std::int32_t u = waiting[random() % waiting.size()];
        labeled[u] = 0;
        for (std::int32_t i = graph.first[u]; i < graph.first[u + 1]; ++i) {
            const auto [v, c] = graph.edges[i];
            if (D[u] + c < D[v]) {
                D[v] = D[u] + c;
                labeled[v] = 1;
            }
        }
    }
    StoredBounds start{std::move(D), {}};
    for (std::int32_t v = 1; v <= n; ++v) {
        if (labeled[v] != 0) {
            start.labeled.push_back(v);
        }
    }
    return start;
}

// FIFO going on from such bounds ends in the decision of plain Bellman-Ford with a valid
// witness, and in the distances it finds from scratch.
TEST(Fifo, GoesOnFromAnyBoundsTheSweepsCanLeave) {
    std::mt19937 random(47);
    for (int round = 0; round < 6000; ++round) {
        const Task task = round % 3 == 0 ? shuffled_chain(random, 2 + round % 100, round % 2 == 1)
                                         : random_small_task(random, round);
        SCOPED_TRACE("round " + std::to_string(round));
        const Adjacency graph = adjacency_of(task);
        const std::int32_t n = task.stored_variables();
        StoredBounds start = scanned_at_random(graph, n, random, round % 40);
        const Feasibility result = fifo_bellman_ford(task, graph, std::move(start));
        ASSERT_EQ(result.solvable(), oracle::plain_bellman_ford_solvable(task));
        ASSERT_TRUE(witness_holds(task, result));
        if (result.solvable()) {
            ASSERT_EQ(result.D, fifo_bellman_ford(task, graph).D);
        }
    }
}

// A small task that the sweeps would settle only with most of their budget goes on by FIFO
// after the fourth sweep; the same shape ten times the size, out of cache, stays with the
// sweeps. The long grid closed by a cycle of total -1 takes the sweeps 32 rounds and the
// passes after them; FIFO catches its cycle in under 4 readings.
// But not one with a hub, which FIFO, unable to let it wait, would scan again at every
// lowering: the hub tasks here took FIFO 15 to 30 times as long as the passes.
TEST(Sweeps, LeaveASmallTaskTheySettleSlowlyToFifo) {
    struct Case {
        generate::Family family;
        std::int32_t N;
        std::int64_t M;
        std::uint64_t seed;
        bool to_fifo;
    };
    using generate::Family;
    for (const Case& c : {Case{Family::long_hard_grid_negative_cycle, 1000, 4999, 1, true},
                          Case{Family::random_sparse, 1000, 4999, 1, true},
                          Case{Family::random_sparse, 10'000, 49'999, 1, false},
                          Case{Family::hub_and_chain_extreme, 10920, 21842, 215825, false},
                          Case{Family::hub_and_chain_one_component, 10920, 21842, 8, false},
                          Case{Family::hub_and_rising_chain, 5455, 27277, 709364, false}}) {
        SCOPED_TRACE(std::string(generate::family_name(c.family)) + " " + std::to_string(c.N));
        const Task task = generate::benchmark_task(c.family, c.N, c.M, c.seed).task;
        const Adjacency graph = adjacency_of(task);
        SweepOutcome sweeps = sweep_in_number_order(task, graph);
        ASSERT_EQ(sweeps.for_fifo.has_value(), c.to_fifo);
        if (!c.to_fifo) {
            continue;
        }
        EXPECT_FALSE(sweeps.decided);
        EXPECT_EQ(sweeps.sweeps, 4);
        const Feasibility result = fifo_bellman_ford(task, graph, std::move(*sweeps.for_fifo));
        EXPECT_EQ(result.solvable(), oracle::plain_bellman_ford_solvable(task));
        EXPECT_TRUE(witness_holds(task, result));
    }
}

}  // namespace
}  // namespace dovu
