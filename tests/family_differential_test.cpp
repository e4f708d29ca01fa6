// The checker made to decide on every benchmark family at small sizes: answers that settle
// nothing, judged whole, against plain Bellman-Ford.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "benchmark_families.hpp"
#include "judge.hpp"
#include "oracle/plain_bellman_ford.hpp"
#include "string_source.hpp"
#include "task_text.hpp"

namespace dovu {
namespace {

Verdict verdict_on(const std::string& task, const std::string& answer) {
    test_support::StringSource task_source(task);
    test_support::StringSource answer_source(answer);
    TextReader task_text(task_source);
    TextReader answer_text(answer_source);
    return std::get<Judgement>(judge(task_text, nullptr, &answer_text, console_rules)).verdict;
}

// "NO SOLUTION" is right exactly when the task has none, and all zeros are then the answer
// that missed it; where there is a solution they are judged by the constraints alone.
TEST(FamilyDifferential, NoSolutionAndZerosAreJudgedAsPlainBellmanFordDecides) {
    for (const generate::Family family : generate::all_families) {
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            const auto N = static_cast<std::int32_t>(10 + 37 * seed);
            const generate::GeneratedTask generated =
                generate::benchmark_task(family, N, 4 * N, seed);
            SCOPED_TRACE(std::string(generate::family_name(family)) + " seed " +
                         std::to_string(seed));
            const bool solvable = oracle::plain_bellman_ford_solvable(generated.task);
            ASSERT_EQ(generated.answer.has_value(), solvable) << "the family's own answer kind";
            const std::string task = generate::task_text(generated.task);
            const Verdict claimed = verdict_on(task, "NO SOLUTION\n");
            EXPECT_EQ(std::holds_alternative<verdict::Accepted>(claimed), !solvable);
            EXPECT_EQ(std::holds_alternative<verdict::ClaimedNoSolution>(claimed), solvable);
            std::string zeros;
            for (std::int32_t v = 0; v < generated.task.N(); ++v) {
                zeros += "0 ";
            }
            zeros.back() = '\n';
            const Verdict zero = verdict_on(task, zeros);
            EXPECT_EQ(std::holds_alternative<verdict::ExpectedNoSolution>(zero), !solvable);
        }
    }
}

std::string values_text(const std::vector<std::int64_t>& values) {
    std::string text;
    for (const std::int64_t value : values) {
        text += std::to_string(value) + ' ';
    }
    text.back() = '\n';
    return text;
}

// The wrong answers judges meet most, which the decision starts from: the family's solution
// with one value moved past a constraint, and with one value in a hundred drawn anew from
// its range. Where the task has a solution, the broken constraint is the verdict.
TEST(FamilyDifferential, WrongValuesNearASolutionAreJudgedByTheirFirstBrokenConstraint) {
    std::mt19937 random(3);
    for (const generate::Family family : generate::all_families) {
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            const auto N = static_cast<std::int32_t>(10 + 37 * seed);
            const generate::GeneratedTask generated =
                generate::benchmark_task(family, N, 4 * N, seed);
            if (!generated.answer) {
                continue;
            }
            SCOPED_TRACE(std::string(generate::family_name(family)) + " seed " +
                         std::to_string(seed));
            const Task& task = generated.task;
            const std::vector<std::int64_t>& solution = *generated.answer;
            std::vector<std::int64_t> one_moved = solution;
            const auto& last = task.constraints()[task.M() - 1];
            one_moved[task.number_of(last.a) - 1] =
                solution[task.number_of(last.b) - 1] + last.c + 1;
            std::vector<std::int64_t> some_moved = solution;
            const auto [least, greatest] = std::minmax_element(solution.begin(), solution.end());
            for (std::size_t k = 0; k < (solution.size() + 99) / 100; ++k) {
                const auto v =
                    std::uniform_int_distribution<std::size_t>(0, solution.size() - 1)(random);
                some_moved[v] =
                    std::uniform_int_distribution<std::int64_t>(*least, *greatest)(random);
            }
            const std::string text = generate::task_text(task);
            for (const auto& values : {one_moved, some_moved}) {
                const Verdict verdict = verdict_on(text, values_text(values));
                const bool breaks = !std::holds_alternative<verdict::Accepted>(verdict) &&
                                    !std::holds_alternative<verdict::NotStartingInZero>(verdict);
                if (breaks) {
                    EXPECT_TRUE(std::holds_alternative<verdict::ConstraintNotSatisfied>(verdict));
                }
            }
        }
    }
}

}  // namespace
}  // namespace dovu
