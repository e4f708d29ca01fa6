#include "test_plan.hpp"

#include <algorithm>
#include <cstdio>

#include "task_text.hpp"
#include "test_families.hpp"

namespace dovu {
namespace {

// `task` with every length cut to lie within `limits`.
Task cut_to(const Task& task, const InputLimits& limits) {
    ConstraintTable cut;
    for (const Constraint& k : task.constraints()) {
        cut.push_back(
            {task.number_of(k.a), task.number_of(k.b),
             static_cast<std::int32_t>(std::clamp<std::int64_t>(k.c, limits.min_c, limits.max_c))});
    }
    return Task(task.N(), std::move(cut));
}

}  // namespace

std::vector<PlannedTest> test_plan(const InputLimits& limits) {
    const auto at_most = [&limits](std::int64_t n, std::int64_t m) {
        InputLimits small = limits;
        small.max_n = std::min(n, limits.max_n);
        small.max_m = std::min(m, limits.max_m);
        return small;
    };
    std::vector<PlannedTest> plan = {
        {"data/sample/1", generate::test_family_named("slowest-passes"), at_most(4, 5)},
        // A constraint on itself keeps its negative length however narrow the bounds, where
        // the cycle of two may add up to 0 once its lengths are cut.
        {"data/sample/2", generate::test_family_named("negative-cycle-2"), at_most(3, 4),
         generate::test_family_named("negative-cycle-1")},
    };
    int number = 0;
    for (const generate::TestFamily& family : generate::test_families()) {
        char stem[16];
        std::snprintf(stem, sizeof stem, "%02d-", ++number);
        plan.push_back(
            {"data/secret/" + std::string(stem) + std::string(family.name), &family, limits});
    }
    return plan;
}

std::optional<std::string> draw_test(const PlannedTest& test) {
    const InputLimits& limits = test.within;
    const generate::TestFamily& family = *test.family;
    const generate::Size largest{
        static_cast<std::int32_t>(std::min<std::int64_t>(limits.max_n, largest_drawn.N)),
        std::min(limits.max_m, largest_drawn.M)};
    generate::Generated generated = family.generate(largest, 1);
    if (!std::holds_alternative<Task>(generated)) {
        generated = family.generate(
            {std::min(family.size.N, largest.N), std::min(family.size.M, largest.M)}, 1);
    }
    if (!std::holds_alternative<Task>(generated)) {
        return std::nullopt;
    }
    std::string text = generate::task_text(cut_to(std::get<Task>(generated), limits));
    StrictTaskReader reader(limits);
    reader.read(text);
    if (reader.finish()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace dovu
