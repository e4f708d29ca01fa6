#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "strict_task_reader.hpp"
#include "test_family.hpp"

namespace dovu {

struct PlannedTest {
    std::string stem;  // within the package, e.g. "data/secret/01-chain"
    const generate::TestFamily* family;
    generate::Size size;
    std::uint64_t seed;
};

// The tests of a package: two small samples, one with a solution and one without, then a
// test of the contest's size from every family.
std::vector<PlannedTest> default_test_plan();

// The limits every test of the plan keeps: the contest's, but bounds over all the 32 bits the
// checker reads, as the benchmark's families (bounds of up to about 10^9) and answers beyond
// 32 bits (bounds near -2^31) need them.
InputLimits package_limits();

}  // namespace dovu
