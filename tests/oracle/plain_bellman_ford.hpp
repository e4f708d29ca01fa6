#pragma once

#include "task.hpp"

namespace dovu::oracle {

// Bellman-Ford as plainly as it can be written: passes over the constraints in table order,
// updating in place, then one pass that looks for a bound still able to improve. A pass
// that changes nothing ends the relaxation early, and the passes stop at one fewer than the
// stored variables rather than N - 1, since unnamed variables lie on no path: the decision
// is the same. True when every constraint can be satisfied.
bool plain_bellman_ford_solvable(const Task& task);

}  // namespace dovu::oracle
