#pragma once

#include <cstdint>
#include <optional>

#include "adjacency.hpp"
#include "feasibility.hpp"
#include "task.hpp"

namespace dovu {

// Sweeps over the variables 1..n in number order, up and down in turn, scanning each
// variable that improved since it was last scanned: cheap while they settle the bounds
// quickly, as they do when constraints mostly run along the numbering. Whenever the sweeps
// stop paying off (about as many scans as the last sweep in the same direction), and when
// the second sweep still scans half the variables, the parents of the bounds are searched
// for a negative cycle. Returns the decision when every constraint holds or such a cycle
// turns up; nothing when the sweeps give up: their first sweep leaves half the variables
// to scan again, along paths of parents deeper than a random task's that turn back in the
// numbering more than a dozen times; their second sweep still scans half the variables, or
// later their scans fall too slowly, along paths of parents deeper than a random task's; at
// the rate of their first few sweeps they would take more than the work
// of a dozen sweeps; by then only loose constraints hold the task together
// (loose_edges.hpp); they have done that work; or they still scan half the variables after
// the first few sweeps while at least half of them lie on no cycle and after none, which
// the passes settle in one reading.
struct SweepOutcome {
    std::optional<Feasibility> decided;
    int sweeps = 0;  // how many were made
};

SweepOutcome sweep_in_number_order(const Task& task, const Adjacency& graph);

}  // namespace dovu
