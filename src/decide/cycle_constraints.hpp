#pragma once

#include <cstdint>
#include <vector>

#include "adjacency.hpp"
#include "large_vector.hpp"
#include "task.hpp"

namespace dovu {

// The constraint numbers (1-based) of a cycle of edges of `graph`, in the order it runs.
// Edges do not keep their constraints, which only such a witness needs: edge j of those
// leaving a variable, in table order, is the j-th constraint with that b, found in one
// reading of the task. A cycle passes each variable once, so its tails tell its edges apart.
std::vector<std::int32_t> cycle_constraints(const Task& task, const Adjacency& graph,
                                            const std::vector<TailAndEdge>& cycle);

// The same over a graph renumbered as component_graph.hpp does, with each variable's edges
// in the same order: variable[t - 1] is the stored variable numbered t.
std::vector<std::int32_t> cycle_constraints(const Task& task, const Adjacency& graph,
                                            const std::vector<TailAndEdge>& cycle,
                                            const LargeVector<std::int32_t>& variable);

}  // namespace dovu
