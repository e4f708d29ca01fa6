#pragma once

#include <cstdint>
#include <optional>

#include "adjacency.hpp"
#include "feasibility_result.hpp"
#include "fifo_bellman_ford.hpp"
#include "task.hpp"

namespace dovu {

// Sweeps over the variables 1..n in number order, up and down in turn, scanning each
// variable that improved since it was last scanned: cheap while they settle the bounds
// quickly, as they do when constraints mostly run along the numbering. Returns the decision
// when every constraint holds or the parents of the bounds close a negative cycle; nothing
// when the sweeps stop paying off, by the rules of sweep_stop_rules.hpp, stated in
// docs/decision.md, with the bounds reached when FIFO is to go on from them.
struct SweepOutcome {
    std::optional<Feasibility> decided;
    int sweeps = 0;  // how many were made; only the tests read it
    std::optional<StoredBounds> for_fifo = std::nullopt;
};

SweepOutcome sweep_in_number_order(const Task& task, const Adjacency& graph);

}  // namespace dovu
