#pragma once

#include "adjacency.hpp"
#include "feasibility.hpp"
#include "task.hpp"

namespace dovu {

// The robust textbook method: Bellman-Ford with a first-in first-out queue of the variables
// whose bounds improved, over a shortest-path tree kept by subtree disassembly. At most
// N - 1 rounds of the queue, each reading every edge at most once, and a negative cycle is
// caught the moment it forms.
Feasibility fifo_bellman_ford(const Task& task, const Adjacency& graph);

}  // namespace dovu
