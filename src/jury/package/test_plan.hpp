#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "strict_task_reader.hpp"
#include "test_family.hpp"

namespace dovu {

struct PlannedTest {
    std::string stem;  // within the package, e.g. "data/secret/01-chain"
    std::string_view family;
    std::string text;  // the task file
};

// The tests of a package whose input keeps to `limits`: two small samples, one with a
// solution and one without, then a test of every family at the largest size the limits
// allow. A family whose shape cannot keep to them, such as one of bounds near 2^31 under
// 16-bit limits, is left out.
std::vector<PlannedTest> test_plan(const InputLimits& limits);

}  // namespace dovu
