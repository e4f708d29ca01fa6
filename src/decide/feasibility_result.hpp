#pragma once

#include <cstdint>
#include <vector>

#include "large_vector.hpp"

namespace dovu {

// Whether the task has a solution, with its witness either way.
struct Feasibility {
    // Constraint numbers (1-based) of one cycle whose bounds add up to less than 0, in the
    // order the cycle runs (each constraint's a is the next one's b), from its lowest
    // number. Empty when solvable.
    std::vector<std::int32_t> negative_cycle;
    // When solvable: D[v] is the value of stored variable v in one solution; D[0] is 0, the
    // value of every variable no constraint names. Every value is 0 or below and one named
    // variable's is 0, so the values start in 0 as they are: decided from zeros, they are the
    // shortest distances from a source joined to every variable by a 0 edge, and from a
    // start, its corrected values moved down by their greatest.
    LargeVector<std::int64_t> D;

    bool solvable() const { return negative_cycle.empty(); }
};

}  // namespace dovu
