#pragma once

// The decision, stage by stage; docs/decision.md tells what each does and when it stops.
//      adjacency.hpp            the constraints as a graph, edges by tail
//   1. number_order_sweeps.hpp  sweeps in number order, stopped by sweep_stop_rules.hpp
//   2. topological_passes.hpp   the components in topological order: component_graph.hpp,
//                               strong_components.hpp, loose_edges.hpp; over passes_state.hpp
//                               each is settled alone, by distance (search_by_distance.hpp,
//                               bound_heap.hpp) or by passes (component_passes.hpp,
//                               pass_order.hpp, shortest_path_tree.hpp)
//   0. warm_start.hpp           from an answer's values, where the task is decided for one
//                               that breaks constraints: a correction least fall first
//   3. fifo_bellman_ford.hpp    FIFO Bellman-Ford from where the passes ran out of work, or
//                               the sweeps were slow on a small task
//      cycle_constraints.hpp    a negative cycle's edges back to constraint numbers
//      feasibility_result.hpp   what every stage returns

#include <cstdint>
#include <vector>

#include "feasibility_result.hpp"
#include "task.hpp"
#include "warm_start.hpp"

namespace dovu {

// Decides whether any assignment of integers satisfies every constraint of the task.
Feasibility decide_feasibility(const Task& task);

// The same, starting from values that break some constraints (warm_start.hpp): the decision
// is the same, the witness may be another.
Feasibility decide_feasibility(const Task& task, const StartValues& start);

// The values of variables 1..count (count <= N) in the solution of a solvable task.
std::vector<std::int64_t> solution_values(const Task& task, const Feasibility& feasibility,
                                          std::int32_t count);

}  // namespace dovu
