#pragma once

#include <cstdint>
#include <vector>

#include "large_vector.hpp"
#include "task.hpp"

namespace dovu {

// Whether the task has a solution, with the evidence either way.
struct Feasibility {
    // Constraint numbers (1-based) of one cycle whose bounds add up to less than 0, in the
    // order the cycle runs: each constraint's a is the next one's b. Empty when solvable.
    std::vector<std::int32_t> negative_cycle;
    // When solvable: D[task.slot_of(k)] is the value of variable k in one solution (0 for a
    // variable no constraint names), every value 0 or below.
    LargeVector<std::int64_t> D;

    bool solvable() const { return negative_cycle.empty(); }
};

// Decides whether any assignment of integers satisfies every constraint of the task.
Feasibility no_solution(const Task& task);

// The values of variables 1..count (count <= N) in one accepted answer to a solvable task:
// its bounds shifted so that the largest value is 0.
std::vector<std::int64_t> accepted_values(const Task& task, const Feasibility& feasibility,
                                          std::int32_t count);

}  // namespace dovu
