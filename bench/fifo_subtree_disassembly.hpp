#pragma once

#include "floor_read.hpp"

namespace reference {

// Whether the constraints admit no solution, decided by textbook Bellman-Ford: a FIFO queue
// of the variables whose bound improved, over a shortest-path tree kept by subtree
// disassembly. Variables are 1..task.N; every constraint value[a] - value[b] <= c is an edge
// b -> a of weight c.
bool has_negative_cycle(const FloorTask& task);

}  // namespace reference
