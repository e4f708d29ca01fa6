#pragma once

#include <vector>

#include "test_family.hpp"

namespace dovu::generate {

// The tests a jury wants against wrong solutions: answers beyond 16 and 32 bits, negative
// cycles of length 1, 2 and N, constraints of a variable on itself, variables no constraint
// names, repeated constraints, the order slowest for plain passes, tasks that all zeros
// almost solve. Their bounds stay within the contest's unless the family says otherwise.
const std::vector<TestFamily>& jury_families();

}  // namespace dovu::generate
