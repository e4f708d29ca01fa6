#include "test_families.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "judge.hpp"
#include "judged_report.hpp"
#include "protocol_report.hpp"
#include "solve.hpp"
#include "strict_task_reader.hpp"
#include "string_source.hpp"
#include "task_families.hpp"

namespace dovu {
namespace {

using generate::TestFamily;

std::string text_of(const TestFamily& family, std::uint64_t seed = 1) {
    return bench::task_text(std::get<Task>(family.generate(family.size, seed)));
}

JuryAnswer answer_to(const std::string& task) {
    test_support::StringSource source(task);
    TextReader text(source);
    return std::get<JuryAnswer>(solve(text));
}

std::string validated(const std::string& test, const InputLimits& limits) {
    StrictTaskReader reader(limits);
    reader.read(test);
    const auto fault = reader.finish();
    return fault ? fault->text() : "valid";
}

TEST(TestFamilies, OfferEveryBenchmarkFamilyUnderOneNameEach) {
    std::set<std::string_view> names;
    for (const TestFamily& family : generate::test_families()) {
        EXPECT_TRUE(names.insert(family.name).second) << family.name;
        EXPECT_FALSE(family.description.empty()) << family.name;
        EXPECT_EQ(generate::test_family_named(family.name), &family);
    }
    for (const bench::Family family : bench::all_families) {
        EXPECT_TRUE(names.contains(bench::family_name(family)))
            << bench::family_name(family) << " needs a line in src/jury/generate/test_families.cpp";
    }
    EXPECT_EQ(generate::test_family_named("no-such-family"), nullptr);
}

TEST(TestFamilies, SolvedAnswersPassTheCheckerAndTestsKeepToTheFormat) {
    const InputLimits contest;
    const InputLimits checker{
        std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    const std::set<std::string_view> wide_bounds = {"beyond-32-bits"};
    for (const TestFamily& family : generate::test_families()) {
        SCOPED_TRACE(family.name);
        const std::string task = text_of(family);
        EXPECT_EQ(task, text_of(family)) << "the same seed gives the same test";
        if (family.size.M > 0) {
            EXPECT_NE(task, text_of(family, 2)) << "another seed gives another test";
        }
        const JuryAnswer answer = answer_to(task);
        EXPECT_EQ(answer.text != "NO SOLUTION\n", family.solvable);
        // The solved answer is judged both as jury answer and as output.
        const Report report = test_support::judged_report(task, answer.text, answer.text);
        EXPECT_EQ(report.result, Result::accepted) << report.judge_message;
        const bool jury = !family.description.starts_with("benchmark");
        EXPECT_EQ(validated(task, jury && !wide_bounds.contains(family.name) ? contest : checker),
                  "valid");
    }
}

TEST(TestFamilies, RefuseSizesTheyHaveNoTaskOf) {
    for (const TestFamily& family : generate::test_families()) {
        SCOPED_TRACE(family.name);
        const auto too_small = family.generate({1, family.size.M == 0 ? 1 : 0}, 1);
        ASSERT_TRUE(std::holds_alternative<std::string>(too_small));
        EXPECT_TRUE(std::get<std::string>(too_small).starts_with("needs "));
    }
}

// The answer's values, in order.
std::vector<std::int64_t> values_of(const std::string& answer) {
    std::vector<std::int64_t> values;
    std::size_t at = 0;
    while (at < answer.size()) {
        std::size_t end = 0;
        values.push_back(std::stoll(answer.substr(at), &end));
        at += end + 1;
    }
    return values;
}

Task task_of(std::string_view name) {
    const TestFamily& family = *generate::test_family_named(name);
    return std::get<Task>(family.generate(family.size, 1));
}

TEST(JuryFamilies, AnswersGoBeyond16And32Bits) {
    for (const auto& [name, bound] : {std::pair{"beyond-16-bits", std::int64_t{-32768}},
                                      std::pair{"slowest-passes", std::int64_t{-32768}},
                                      std::pair{"beyond-32-bits", std::int64_t{-2147483648LL}}}) {
        SCOPED_TRACE(name);
        const auto values = values_of(answer_to(text_of(*generate::test_family_named(name))).text);
        EXPECT_LT(*std::min_element(values.begin(), values.end()), 8 * bound);
    }
}

// Passes over the constraints in table order until one changes nothing.
int table_order_passes(const Task& task) {
    std::vector<std::int64_t> D(task.stored_variables() + 1, 0);
    for (int passes = 1;; ++passes) {
        bool changed = false;
        for (const auto& [a, b, c] : task.constraints()) {
            if (D[b] + c < D[a]) {
                D[a] = D[b] + c;
                changed = true;
            }
        }
        if (!changed) {
            return passes;
        }
    }
}

TEST(JuryFamilies, SlowestPassesNeedAPassPerLink) {
    const Task task = task_of("slowest-passes");
    EXPECT_EQ(table_order_passes(task), task.N());
}

TEST(JuryFamilies, AllZerosBreakOnlyTheLastConstraint) {
    for (const char* name : {"almost-zero", "almost-zero-negative-cycle"}) {
        SCOPED_TRACE(name);
        const Task task = task_of(name);
        const auto& E = task.constraints();
        EXPECT_EQ(E.back().c, -1);
        EXPECT_TRUE(
            std::all_of(E.begin(), E.end() - 1, [](const Constraint& c) { return c.c >= 0; }));
    }
}

TEST(JuryFamilies, PlantedStructures) {
    const auto count = [](const Task& task, auto&& which) {
        return std::count_if(task.constraints().begin(), task.constraints().end(), which);
    };
    const auto on_itself = [](const Constraint& c) { return c.a == c.b; };
    const Task one = task_of("negative-cycle-1");
    EXPECT_EQ(count(one, [&](const Constraint& c) { return on_itself(c) && c.c < 0; }), 1);
    const Task selves = task_of("self-constraints");
    EXPECT_GE(count(selves, [&](const Constraint& c) { return on_itself(c) && c.c == 0; }), 100);
    EXPECT_EQ(count(selves, [&](const Constraint& c) { return on_itself(c) && c.c < 0; }), 0);
    const Task unnamed = task_of("unnamed-variables");
    EXPECT_EQ(count(unnamed,
                    [&](const Constraint& c) {
                        return c.a == 1 || c.b == 1 || c.a == unnamed.N() || c.b == unnamed.N();
                    }),
              0);
    const Task duplicates = task_of("duplicate-constraints");
    std::set<std::pair<std::int32_t, std::int32_t>> pairs;
    for (const auto& c : duplicates.constraints()) {
        pairs.insert({c.a, c.b});
    }
    EXPECT_LE(pairs.size(), duplicates.M() / 2);
}

}  // namespace
}  // namespace dovu
