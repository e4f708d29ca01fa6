#pragma once

#include <cstdint>
#include <optional>

#include "adjacency.hpp"
#include "feasibility_result.hpp"
#include "fifo_bellman_ford.hpp"
#include "task.hpp"

namespace dovu {

// The decision, or where FIFO Bellman-Ford goes on from if the work ran out first, and the
// work done.
struct PassesOutcome {
    std::optional<Feasibility> decided;
    std::optional<FifoStart> unfinished;
    std::int64_t work = 0;
};

// Bellman-Ford one strongly connected component at a time, in topological order, so that
// each component starts from bounds that are final everywhere before it, and a negative
// cycle is sought only within one component. A component without a negative length inside
// is settled least bound first (Dijkstra). Within any other, passes scan every variable
// whose bound improved since it was last scanned, once per pass, in the topological order
// of the constraints that improve a bound now or will once their own variable improves
// (after Goldberg and Radzik), over a shortest-path tree kept by subtree disassembly. Gives
// up after the pass in which the work (edges read, variables visited, heap moves) exceeds
// `budget`, leaving FIFO the bounds and tree reached: the labeled variables of the component
// being settled and every variable of the later ones to scan. The passes run over the task's
// graph, which they take, renumbered by components (component_graph.hpp); the bounds they
// decide with come back by stored variable. The components are first found without the
// constraints far looser than the steepest drop, betting that none of them binds; if one
// would lower a settled bound, the passes start again over the exact components, with a
// budget of their own.
PassesOutcome topological_passes(const Task& task, Adjacency graph, std::int64_t budget);

// The budget the checker gives the passes: 32 times the work of reading the graph once,
// which FIFO Bellman-Ford does at least, so that handing over to it after the passes keeps
// the worst case within a constant factor of FIFO's.
std::int64_t passes_budget(const Adjacency& graph);

}  // namespace dovu
