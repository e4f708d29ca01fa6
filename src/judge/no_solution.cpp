#include "no_solution.hpp"

#include <algorithm>
#include <optional>

#include "adjacency.hpp"
#include "number_order_sweeps.hpp"
#include "topological_passes.hpp"

namespace dovu {
namespace {

// A cycle written from its lowest constraint number, so that it reads the same however it
// was found.
std::vector<std::int32_t> starting_at_lowest(std::vector<std::int32_t> cycle) {
    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
    return cycle;
}

}  // namespace

// Cheap sweeps first, then, if they stop paying off, passes that are never slow: both are
// Bellman-Ford, so the decision is the same as plain passes in table order. Bounds stay
// above -N * 2^31 - 2^31 in the sweeps and are sums along tree paths in the passes, so 64
// bits hold them exactly.
Feasibility no_solution(const Task& task) {
    const Adjacency graph = adjacency_of(task);
    std::optional<Feasibility> decided = sweep_in_number_order(graph, task.last_named);
    Feasibility feasibility = decided ? std::move(*decided) : topological_passes(task, graph);
    feasibility.negative_cycle = starting_at_lowest(std::move(feasibility.negative_cycle));
    return feasibility;
}

std::vector<std::int64_t> accepted_values(const Task& task, const Feasibility& feasibility,
                                          std::int32_t count) {
    const auto& D = feasibility.D;
    // A variable no constraint names is 0 already.
    std::int64_t top = task.N > task.last_named ? 0 : D[1];
    for (std::int32_t v = 1; v <= task.last_named; ++v) {
        top = std::max(top, D[v]);
    }
    std::vector<std::int64_t> values(count);
    for (std::int32_t k = 1; k <= count; ++k) {
        values[k - 1] = D[task.slot_of(k)] - top;
    }
    return values;
}

}  // namespace dovu
