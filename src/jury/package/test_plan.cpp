#include "test_plan.hpp"

#include <cstdio>
#include <limits>

#include "test_families.hpp"

namespace dovu {

std::vector<PlannedTest> default_test_plan() {
    std::vector<PlannedTest> plan = {
        {"data/sample/1", generate::test_family_named("slowest-passes"), {4, 5}, 1},
        {"data/sample/2", generate::test_family_named("negative-cycle-2"), {3, 4}, 1},
    };
    int number = 0;
    for (const generate::TestFamily& family : generate::test_families()) {
        char stem[16];
        std::snprintf(stem, sizeof stem, "%02d-", ++number);
        plan.push_back({"data/secret/" + std::string(stem) + std::string(family.name), &family,
                        family.size, 1});
    }
    return plan;
}

InputLimits package_limits() {
    InputLimits limits;
    limits.min_c = std::numeric_limits<std::int32_t>::min();
    limits.max_c = std::numeric_limits<std::int32_t>::max();
    return limits;
}

}  // namespace dovu
