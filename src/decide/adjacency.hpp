#pragma once

#include <cstdint>

#include "large_vector.hpp"
#include "task.hpp"

namespace dovu {

// Constraint value[a] - value[b] <= c is the edge b -> a of weight c. A source joined to
// every variable by a 0 edge is implicit: every bound starts at 0, below the source.
struct Edge {
    std::int32_t head;
    std::int32_t weight;
};

// The edges leaving each variable, in table order: those of v are [first[v], first[v + 1]).
// They do not name their constraints (cycle_constraints.hpp finds them), so that more of
// them fit in a cache line and two graphs of a task fit in memory beside it.
struct Adjacency {
    LargeVector<std::int32_t> first;
    LargeVector<Edge> edges;
    // The extremes of the weights and 0, found while the edges are laid out.
    std::int32_t least_weight = 0;
    std::int32_t greatest_weight = 0;
};

// An edge, graph.edges[edge], with the variable it leaves, as a cycle found names it.
struct TailAndEdge {
    std::int32_t tail;
    std::int32_t edge;
};

// The task's constraints as edges, grouped by the variable they leave.
Adjacency adjacency_of(const Task& task);

}  // namespace dovu
