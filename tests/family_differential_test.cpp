// The checker made to decide on every benchmark family at small sizes: answers that settle
// nothing, judged whole, against plain Bellman-Ford.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace dovu
