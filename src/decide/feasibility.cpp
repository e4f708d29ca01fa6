#include "feasibility.hpp"

#include <algorithm>
#include <optional>

#include "adjacency.hpp"
#include "fifo_bellman_ford.hpp"
#include "number_order_sweeps.hpp"
#include "topological_passes.hpp"
#include "warm_start.hpp"

namespace dovu {
namespace {

// A cycle written from its lowest constraint number, so that it reads the same however it
// was found.
std::vector<std::int32_t> starting_at_lowest(std::vector<std::int32_t> cycle) {
    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
    return cycle;
}

// Cheap sweeps first; if they stop paying off, passes by component, which are fast on the
// shapes that defeat the sweeps; if those run out of work, FIFO Bellman-Ford, whose worst
// case is the textbook one, goes on from the bounds they reached. A small task that the
// sweeps would settle only slowly goes on by FIFO from theirs. Each stage's work is
// bounded so that together they keep FIFO's worst case within a constant factor, and all
// are Bellman-Ford, so the decision is the same as plain passes in table order
// (docs/decision.md).
Feasibility decided_from_zeros(const Task& task, Adjacency graph) {
    SweepOutcome sweeps = sweep_in_number_order(task, graph);
    std::optional<Feasibility> decided = std::move(sweeps.decided);
    if (sweeps.for_fifo) {
        decided = fifo_bellman_ford(task, graph, std::move(*sweeps.for_fifo));
    }
    if (!decided) {
        const std::int64_t budget = passes_budget(graph);
        PassesOutcome passes = topological_passes(task, std::move(graph), budget);
        decided = passes.decided ? std::move(passes.decided)
                                 : fifo_bellman_ford(task, std::move(*passes.unfinished));
    }
    return std::move(*decided);
}

Feasibility with_cycle_from_lowest(Feasibility feasibility) {
    feasibility.negative_cycle = starting_at_lowest(std::move(feasibility.negative_cycle));
    return feasibility;
}

}  // namespace

Feasibility decide_feasibility(const Task& task) {
    return with_cycle_from_lowest(decided_from_zeros(task, adjacency_of(task)));
}

// A start that the correction does not settle within its budget costs that budget, a small
// part of what the stages from zeros may take.
Feasibility decide_feasibility(const Task& task, const StartValues& start) {
    Adjacency graph = adjacency_of(task);
    std::optional<Feasibility> decided = settle_from_start(task, graph, start);
    return with_cycle_from_lowest(decided ? std::move(*decided)
                                          : decided_from_zeros(task, std::move(graph)));
}

std::vector<std::int64_t> solution_values(const Task& task, const Feasibility& feasibility,
                                          std::int32_t count) {
    std::vector<std::int64_t> values(count);
    for (std::int32_t k = 1; k <= count; ++k) {
        values[k - 1] = feasibility.D[task.stored_as(k)];
    }
    return values;
}

}  // namespace dovu
