#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "adjacency.hpp"
#include "feasibility_result.hpp"
#include "large_vector.hpp"
#include "task.hpp"

namespace dovu {

// An answer's values that break some constraints, as a start for the decision: any finite
// start leads Bellman-Ford to the same decision, and one near a solution leaves little to
// correct.
struct StartValues {
    // By stored variable; entry 0 is not read.
    LargeVector<std::int64_t> values;
    // Every constraint the values break, as indices into the task's table, in table order.
    std::vector<std::int32_t> broken;
};

// A start breaking more constraints than this is too far from a solution to pay: the
// decision from zeros is made instead.
std::size_t most_broken_to_start_from(std::size_t M);

// Whether the values of variables 1.. are all alike, as an answer of zeros: that is the
// start the decision from zeros takes, and a correction from it would only come before it.
bool alike(const LargeVector<std::int64_t>& values);

// Settles the task from the start, the least corrected bound first, or gives up (nothing)
// where the start is beyond what 64 bits keep exact or the correction outgrows its budget.
std::optional<Feasibility> settle_from_start(const Task& task, const Adjacency& graph,
                                             const StartValues& start);

}  // namespace dovu
