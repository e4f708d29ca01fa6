#pragma once

#include <cstdint>

#include "adjacency.hpp"
#include "large_vector.hpp"

namespace dovu {

// The graph with its variables renumbered in the topological order of its strongly
// connected components, each component a run of consecutive numbers and each variable's
// edges in the same order as before: passes over a component then find its bounds, marks
// and edges close together in memory, where the task's own numbering can scatter them.
// Edges heavier than `heaviest` are left out when the components are found, so those alone
// can lead back to an earlier component.
struct ComponentGraph {
    Adjacency graph;  // over the new numbers 1..n
    // variable[v - 1] is the stored variable numbered v.
    LargeVector<std::int32_t> variable;
    // Component j holds the numbers first[j] .. first[j + 1] - 1.
    LargeVector<std::int32_t> first;
};

// Takes `graph`, over the stored variables, and frees it once the renumbered one is built
// from it.
ComponentGraph component_graph(Adjacency graph, std::int64_t heaviest);

// Bounds over the new numbers, by stored variable.
LargeVector<std::int64_t> by_stored_variable(const LargeVector<std::int32_t>& variable,
                                             const LargeVector<std::int64_t>& D);

}  // namespace dovu
