#pragma once

#include <cstdint>

#include "adjacency.hpp"

namespace dovu {

// A hub has more constraints than both of these allow: at least 64, and 4 times the mean.
// Lowered again and again by a slowly settling part, a hub would pass every lowering on to
// all its constraints; the passes let it wait while any other variable is labeled, so that
// it passes on only the last, and FIFO, which cannot wait, is kept from such tasks. In a
// dense task most variables have many constraints, and none of them is a hub.
std::int64_t hub_out_degree(const Adjacency& graph);

bool has_hub(const Adjacency& graph);

}  // namespace dovu
