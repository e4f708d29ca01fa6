#pragma once

#include <cstdint>
#include <limits>

#include "adjacency.hpp"

namespace dovu {

// A weight no edge exceeds: with it, no edge counts as loose.
constexpr std::int64_t none_loose = std::numeric_limits<std::int64_t>::max();

// The weight above which an edge is loose: 32 times the steepest drop, none_loose without
// negative weights. A constraint that loose binds only at the end of a path that falls
// further, which few tasks have; yet a few such constraints, closing a task back to its
// start, make all of it one strongly connected component.
std::int64_t loose_above(const Adjacency& graph);

// Whether only loose edges hold the graph over variables 1..n together: without them, no
// strongly connected component holds half the variables.
bool held_together_loosely(const Adjacency& graph, std::int32_t n);

}  // namespace dovu
