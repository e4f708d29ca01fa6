#pragma once

#include "adjacency.hpp"
#include "feasibility.hpp"
#include "task.hpp"

namespace dovu {

// Bellman-Ford in passes: every variable whose bound improved since it was last scanned is
// scanned once per pass. Each pass runs in topological order, and subtree disassembly drops
// stale variables and catches a negative cycle as soon as it forms instead of after N
// passes. It starts afresh, not from the bounds the sweeps left: there the arcs between
// the stretches the sweeps settled improve nothing yet, so the passes would cross one such
// arc each.
Feasibility topological_passes(const Task& task, const Adjacency& graph);

}  // namespace dovu
