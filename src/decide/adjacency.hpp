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
// The constraint each edge stands for is kept apart, as only evidence needs it: every search
// reads the edges themselves, and more of them fit in a cache line.
struct Adjacency {
    LargeVector<std::int32_t> first;
    LargeVector<Edge> edges;
    LargeVector<std::int32_t> constraint;  // of edges[i], an index into task.constraints()
    // The extremes of the weights and 0, found while the edges are laid out.
    std::int32_t least_weight = 0;
    std::int32_t greatest_weight = 0;
};

// The task's constraints as edges, grouped by the variable they leave.
Adjacency adjacency_of(const Task& task);

// The same over other numbers: stored variable v is number[v]. Built in the memory of
// `storage`, a graph of the same task no longer needed: fresh memory costs the system a
// page fault and a cleared page for every page of it.
Adjacency adjacency_of(const Task& task, const LargeVector<std::int32_t>& number,
                       Adjacency storage);

}  // namespace dovu
