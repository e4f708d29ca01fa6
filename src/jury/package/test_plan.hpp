#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "strict_task_reader.hpp"
#include "test_family.hpp"

namespace dovu {

struct PlannedTest {
    std::string stem;  // within the package, e.g. "data/secret/01-chain"
    const generate::TestFamily* family;
    InputLimits within;  // what the test must keep to: a sample is smaller than the rest
    // The family drawn instead where `family` has no test of its kind within the limits,
    // so that a package always has its two samples; none for the rest.
    const generate::TestFamily* otherwise = nullptr;
};

// The tests of a package whose input keeps to `limits`: two small samples, one with a
// solution and one without, then a test of every family.
std::vector<PlannedTest> test_plan(const InputLimits& limits);

// The largest test drawn, whatever the limits allow: the benchmark's largest size, beyond
// which a package of some forty tests would take many gigabytes and minutes to write.
inline constexpr generate::Size largest_drawn{1'000'000, 4'000'000};

// The task file of `test`: its family drawn at the largest size its limits allow (up to
// largest_drawn), or at the family's own size where its shape asks for another, such as no
// constraints; a family that draws longer lengths than the limits allow has them cut to
// the limits, so that its shape stays, which may change whether it has a solution. Nothing
// where the family has no test within the limits.
std::optional<std::string> draw_test(const PlannedTest& test);

}  // namespace dovu
