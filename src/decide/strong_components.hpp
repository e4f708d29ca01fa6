#pragma once

#include <cstdint>

#include "adjacency.hpp"
#include "large_vector.hpp"

namespace dovu {

// The strongly connected components of the graph over variables 1..n, leaving out the edges
// heavier than `heaviest`, in topological order: every other edge stays within its component
// or leads to a later one. Component j is order[first[j]..first[j + 1]).
struct StrongComponents {
    LargeVector<std::int32_t> order;
    LargeVector<std::int32_t> first;
};

// Tarjan's algorithm with an explicit stack, since paths can be millions of variables long.
StrongComponents strong_components(const Adjacency& graph, std::int32_t n, std::int64_t heaviest);

}  // namespace dovu
