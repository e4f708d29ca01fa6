#include "sweep_stop_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adjacency.hpp"
#include "number_order_sweeps.hpp"

namespace dovu {
namespace {

constexpr std::int32_t n = 1000;

enum class Shape { cycle, chain, loosely_closed_chain };

// Over variables 1..n: a chain of zero lengths, that chain closed into a cycle, or a chain
// falling by 1 a step closed by one constraint far looser than that.
Adjacency graph_of(Shape shape) {
    std::vector<Constraint> E;
    for (std::int32_t v = 1; v < n; ++v) {
        E.push_back({v + 1, v, shape == Shape::loosely_closed_chain ? -1 : 0});
    }
    if (shape != Shape::chain) {
        E.push_back({1, n, shape == Shape::cycle ? 0 : 1000});
    }
    return adjacency_of(Task(n, {E.begin(), E.end()}));
}

enum class Parents { source, straight, zigzag };

// Every bound from the source; a path down the numbering; or a path across it and back at
// every step (1, n, 2, n - 1, ...).
LargeVector<std::int32_t> parents_of(Parents kind) {
    LargeVector<std::int32_t> parent(n + 1, 0);
    if (kind == Parents::straight) {
        for (std::int32_t v = 2; v <= n; ++v) {
            parent[v] = v - 1;
        }
    } else if (kind == Parents::zigzag) {
        std::int32_t before = 0;
        for (std::int32_t low = 1, high = n; low <= high; ++low, --high) {
            parent[low] = before;
            before = low;
            if (low != high) {
                parent[high] = before;
                before = high;
            }
        }
    }
    return parent;
}

struct Sweep {
    std::int64_t scans;
    std::int64_t still_labeled;
    std::int64_t edges_read = -1;  // one edge a scan unless given
};

// What the rules answer after each sweep in turn: "on", "over", "fifo", or "look" followed
// by what they answer once the parents closed no cycle.
std::vector<std::string> answers(Shape shape, Parents kind, const std::vector<Sweep>& sweeps) {
    const Adjacency graph = graph_of(shape);
    const LargeVector<std::int32_t> parent = parents_of(kind);
    SweepStopRules rules(graph, n);
    const auto word = [](SweepStep step) {
        switch (step) {
            case SweepStep::go_on:
                return "on";
            case SweepStep::hand_over:
                return "over";
            case SweepStep::go_on_by_fifo:
                return "fifo";
            case SweepStep::look_for_cycle:
                break;
        }
        return "look";
    };
    std::vector<std::string> said;
    for (std::size_t round = 0; round < sweeps.size(); ++round) {
        const Sweep& sweep = sweeps[round];
        const SweepTally tally{sweep.scans, sweep.edges_read < 0 ? sweep.scans : sweep.edges_read,
                               sweep.still_labeled};
        const SweepStep step = rules.after_sweep(static_cast<int>(round), tally, parent);
        std::string answer = word(step);
        if (step == SweepStep::look_for_cycle) {
            answer += std::string(" ") + word(rules.after_no_cycle(parent));
        }
        said.push_back(answer);
    }
    return said;
}

// Each rule fired alone, from tallies that no other rule answers, beside a near case it
// leaves alone.
TEST(SweepStopRules, EachRuleFiresAlone) {
    using S = std::vector<Sweep>;
    using A = std::vector<std::string>;
    const S settling = {{1000, 400}, {400, 300}, {300, 200}, {200, 100}, {100, 50}};
    const struct {
        const char* name;
        Shape shape;
        Parents parents;
        S sweeps;
        A expected;
    } cases[] = {
        {"scans falling fast",
         Shape::cycle,
         Parents::source,
         settling,
         {"on", "on", "on", "on", "on"}},
        {"first sweep deep along turning parents",
         Shape::cycle,
         Parents::zigzag,
         {{1000, 600}},
         {"look over"}},
        {"first sweep deep along a straight path",
         Shape::cycle,
         Parents::straight,
         {{1000, 600}, {400, 300}},
         {"on", "on"}},
        {"second sweep rescanning, short parents",
         Shape::cycle,
         Parents::source,
         {{1000, 400}, {600, 300}, {300, 200}},
         {"on", "look on", "on"}},
        {"second sweep rescanning, deep parents",
         Shape::cycle,
         Parents::straight,
         {{1000, 400}, {600, 300}},
         {"on", "look over"}},
        {"scans rising",
         Shape::cycle,
         Parents::source,
         {{1000, 400}, {400, 300}, {1000, 200}},
         {"on", "on", "look on"}},
        {"scans creeping, short parents: asked once",
         Shape::cycle,
         Parents::source,
         {{1000, 400}, {400, 300}, {640, 200}, {200, 100}, {630, 50}, {150, 40}, {625, 30}},
         {"on", "on", "on", "on", "look on", "on", "on"}},
        {"scans creeping, deep parents",
         Shape::cycle,
         Parents::straight,
         {{1000, 400}, {400, 300}, {640, 200}, {200, 100}, {630, 50}},
         {"on", "on", "on", "on", "look over"}},
        {"hopeless at the projected rates, small as the task is",
         Shape::cycle,
         Parents::source,
         {{1000, 400}, {400, 300}, {990, 200}, {390, 100}},
         {"on", "on", "on", "look over"}},
        {"slow in cache: more than half the budget at the projected rates",
         Shape::cycle,
         Parents::source,
         {{1000, 400}, {400, 300}, {800, 200}, {300, 100}},
         {"on", "on", "on", "fifo"}},
        {"in cache, less than half the budget at the projected rates",
         Shape::cycle,
         Parents::source,
         {{1000, 400}, {400, 300}, {700, 200}, {300, 100}},
         {"on", "on", "on", "on"}},
        {"out of work",
         Shape::cycle,
         Parents::source,
         {{1000, 400}, {400, 300, 30000}},
         {"on", "look over"}},
        {"held together by a loose constraint",
         Shape::loosely_closed_chain,
         Parents::source,
         {{1000, 400}, {400, 300}, {300, 200}, {200, 100}},
         {"on", "on", "on", "over"}},
        {"held together by a constraint that is not loose",
         Shape::cycle,
         Parents::source,
         {{1000, 400}, {400, 300}, {300, 200}, {200, 100}},
         {"on", "on", "on", "on"}},
        {"half left to scan without cycles",
         Shape::chain,
         Parents::source,
         {{1000, 400}, {400, 300}, {300, 200}, {200, 100}, {500, 50}},
         {"on", "on", "on", "on", "over"}},
        {"half left to scan on a cycle",
         Shape::cycle,
         Parents::source,
         {{1000, 400}, {400, 300}, {300, 200}, {200, 100}, {500, 50}},
         {"on", "on", "on", "on", "look on"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(answers(c.shape, c.parents, c.sweeps), c.expected) << c.name;
    }
}

// The fourth sweep both scans no fewer than the second (search, then go on) and is
// hopeless (search, then hand over): the stronger follows.
TEST(SweepStopRules, TheStrongerConsequenceFollowsWhereTwoRulesFire) {
    EXPECT_EQ(
        answers(Shape::cycle, Parents::source, {{1000, 400}, {400, 300}, {1000, 200}, {400, 100}}),
        (std::vector<std::string>{"on", "on", "look on", "look over"}));
}

// A three-cycle of the least lengths: the second sweep takes a bound below any path without
// a cycle and decides at once, a sweep before the scans would stop falling.
TEST(SweepStopRules, ABoundBelowTheCycleBoundClosesACycle) {
    constexpr std::int32_t least = -2147483647 - 1;
    const std::vector<Constraint> E = {{2, 1, least}, {3, 2, least}, {1, 3, least}};
    const Task task(3, {E.begin(), E.end()});
    const SweepOutcome sweeps = sweep_in_number_order(task, adjacency_of(task));
    ASSERT_TRUE(sweeps.decided);
    EXPECT_FALSE(sweeps.decided->solvable());
    EXPECT_EQ(sweeps.sweeps, 2);
}

}  // namespace
}  // namespace dovu
