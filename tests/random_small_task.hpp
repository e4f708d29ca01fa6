#pragma once

#include <random>
#include <vector>

#include "task.hpp"

namespace dovu::test_support {

// 1..most_variables variables and constraints between random ones, their bounds within
// -6..6, or over all 32 bits when `wide`.
inline Task random_small_task(std::mt19937& random, bool wide, std::int32_t most_variables,
                              int least_constraints, int most_constraints) {
    const auto N = std::uniform_int_distribution<std::int32_t>(1, most_variables)(random);
    const auto M = std::uniform_int_distribution<int>(least_constraints, most_constraints)(random);
    std::uniform_int_distribution<std::int32_t> variable(1, N);
    std::uniform_int_distribution<std::int32_t> bound(wide ? -2147483647 - 1 : -6,
                                                      wide ? 2147483647 : 6);
    std::vector<Constraint> E;
    for (int k = 0; k < M; ++k) {
        E.push_back({variable(random), variable(random), bound(random)});
    }
    return Task(N, {E.begin(), E.end()});
}

}  // namespace dovu::test_support
