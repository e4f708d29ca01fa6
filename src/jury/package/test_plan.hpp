#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace dovu
