#pragma once

#include <cstdint>

#include "adjacency.hpp"
#include "feasibility_result.hpp"
#include "large_vector.hpp"
#include "shortest_path_tree.hpp"
#include "task.hpp"

namespace dovu {

// A state to go on from, over the numbers of `graph`. Every bound is 0 or the length of a
// path without a repeated variable, so it is one to improve on, and every tree edge holds
// with equality, so the tree still proves the cycles it closes, whatever bounds the variables
// hung from the root hold. Each variable is either in `queue` (once), or its constraints
// hold, or it is out of the tree with a bound that a queued variable will improve.
struct FifoStart {
    Adjacency graph;
    // variable[v - 1] is the stored variable numbered v.
    LargeVector<std::int32_t> variable;
    LargeVector<std::int64_t> D;
    ShortestPathTree tree;
    LargeVector<std::int32_t> queue;
};

// The robust textbook method: Bellman-Ford with a first-in first-out queue of the variables
// whose bounds improved, over a shortest-path tree kept by subtree disassembly. At most
// N - 1 rounds of the queue, each reading every edge at most once, and a negative cycle is
// caught the moment it forms. The bounds come back by stored variable.
Feasibility fifo_bellman_ford(const Task& task, FifoStart start);

// Bounds over the stored variables to go on from, each no lower than -N * 2^31, as the
// sweeps leave them: the variables of `labeled` (each once) to scan, every other one's
// constraints holding.
struct StoredBounds {
    LargeVector<std::int64_t> D;
    LargeVector<std::int32_t> labeled;
};

// From such bounds, every variable hung from the root.
Feasibility fifo_bellman_ford(const Task& task, const Adjacency& graph, StoredBounds start);

// From scratch: every bound 0, every variable hung from the root and queued. Only the tests
// run it so, as a reference; the decision goes on from what an earlier stage left.
Feasibility fifo_bellman_ford(const Task& task, const Adjacency& graph);

}  // namespace dovu
