#include "test_plan.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "task_text.hpp"
#include "test_families.hpp"

namespace dovu {
namespace {

// A test of `family` that keeps to `limits`, of the largest size they allow or, for a
// family of some other shape such as one without constraints, of its own size cut to
// them; nothing if the family has none.
std::optional<std::string> drawn_within(const generate::TestFamily& family,
                                        const InputLimits& limits) {
    const auto n = static_cast<std::int32_t>(
        std::min<std::int64_t>(limits.max_n, std::numeric_limits<std::int32_t>::max()));
    generate::Generated generated = family.generate({n, limits.max_m}, 1);
    if (!std::holds_alternative<Task>(generated)) {
        generated =
            family.generate({std::min(family.size.N, n), std::min(family.size.M, limits.max_m)}, 1);
    }
    if (!std::holds_alternative<Task>(generated)) {
        return std::nullopt;
    }
    std::string text = generate::task_text(std::get<Task>(generated));
    StrictTaskReader reader(limits);
    reader.read(text);
    if (reader.finish()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::vector<PlannedTest> test_plan(const InputLimits& limits) {
    std::vector<PlannedTest> plan;
    const auto add = [&](std::string stem, const generate::TestFamily& family,
                         const InputLimits& within) {
        if (auto text = drawn_within(family, within)) {
            plan.push_back({std::move(stem), family.name, std::move(*text)});
        }
    };
    // The samples are small, whatever the limits.
    const auto at_most = [&limits](std::int64_t n, std::int64_t m) {
        InputLimits small = limits;
        small.max_n = std::min(n, limits.max_n);
        small.max_m = std::min(m, limits.max_m);
        return small;
    };
    add("data/sample/1", *generate::test_family_named("slowest-passes"), at_most(4, 5));
    add("data/sample/2", *generate::test_family_named("negative-cycle-2"), at_most(3, 4));
    int number = 0;
    for (const generate::TestFamily& family : generate::test_families()) {
        char stem[16];
        std::snprintf(stem, sizeof stem, "%02d-", ++number);
        add("data/secret/" + std::string(stem) + std::string(family.name), family, limits);
    }
    return plan;
}

}  // namespace dovu
