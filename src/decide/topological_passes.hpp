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
    std::int64_t work = 0;  // only the tests read it
};

// Bellman-Ford one strongly connected component at a time, in topological order, so that
// each component starts from bounds that are final everywhere before it and a negative
// cycle is sought only within one component: fast on the shapes that defeat the sweeps.
// Runs over the task's graph, which it takes, renumbered by components; the bounds come
// back by stored variable. Gives up after the pass in which the work exceeds `budget`,
// leaving FIFO the bounds and tree reached. docs/decision.md states the steps and when
// they stop.
PassesOutcome topological_passes(const Task& task, Adjacency graph, std::int64_t budget);

// The budget the checker gives the passes: a constant number of readings of the graph,
// which FIFO Bellman-Ford makes at least once, so that handing over to it keeps the worst
// case within a constant factor of FIFO's.
std::int64_t passes_budget(const Adjacency& graph);

}  // namespace dovu
