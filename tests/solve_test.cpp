#include "solve.hpp"

#include <gtest/gtest.h>

#include "small_tasks.hpp"
#include "string_source.hpp"

namespace dovu {
namespace {

SolveOutcome solved(const std::string& task) {
    test_support::StringSource source(task);
    TextReader text(source);
    return solve(text);
}

TEST(Solve, WritesTheAnswerAndWhy) {
    const struct {
        const char* name;
        std::string task;
        std::string answer;
        std::string explanation;
    } cases[] = {
        {"solution", test_support::solvable, "0 -1 0\n", "3 values satisfy all 2 constraints"},
        {"two-cycle", test_support::unsolvable, "NO SOLUTION\n",
         "the task has no solution: constraints 1, 2 add up to -1 around a cycle"},
        {"self-constraint below 0", "2 2\n1 2 3\n2 2 -1\n", "NO SOLUTION\n",
         "the task has no solution: constraint 2 adds up to -1 around a cycle"},
        {"cycle beyond 32 bits", "3 3\n2 1 -2147483648\n3 2 -2147483648\n1 3 -2147483648\n",
         "NO SOLUTION\n",
         "the task has no solution: constraints 1, 2, 3 add up to -6442450944 around a cycle"},
        {"no constraints", test_support::no_constraints, "0 0 0 0\n",
         "4 values satisfy all 0 constraints"},
        {"one variable", "1 1\n1 1 0\n", "0\n", "1 value satisfies the 1 constraint"},
        {"variables no constraint names", "5 1\n4 2 -7\n", "0 0 0 -7 0\n",
         "5 values satisfy the 1 constraint"},
        {"beyond 32 bits", "3 2\n2 1 -2147483648\n3 2 -2147483648\n", "0 -2147483648 -4294967296\n",
         "3 values satisfy all 2 constraints"},
        {"read as the checker reads", "3 2\r\n1\t2 5\n\n2 3 -1 and more\x1a", "0 -1 0\n",
         "3 values satisfy all 2 constraints"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SolveOutcome outcome = solved(c.task);
        ASSERT_TRUE(std::holds_alternative<JuryAnswer>(outcome));
        const auto& answer = std::get<JuryAnswer>(outcome);
        EXPECT_EQ(answer.text, c.answer);
        EXPECT_EQ(answer.explanation, c.explanation);
        EXPECT_TRUE(std::holds_alternative<verdict::Accepted>(answer.check));
    }
}

TEST(Solve, LongCyclesAreExplainedWhole) {
    std::string task = "30 30\n";
    for (int k = 1; k <= 30; ++k) {
        task += std::to_string(k % 30 + 1) + " " + std::to_string(k) + (k == 30 ? " -1\n" : " 0\n");
    }
    std::string numbers;
    for (int k = 1; k <= 30; ++k) {
        numbers += (k == 1 ? "" : ", ") + std::to_string(k);
    }
    EXPECT_EQ(std::get<JuryAnswer>(solved(task)).explanation,
              "the task has no solution: constraints " + numbers + " add up to -1 around a cycle");
}

TEST(Solve, SparselyNumberedVariablesKeepTheirPlaces) {
    // Few variables under large numbers are stored densely: each value must still be written
    // in the place of its own variable.
    const std::int32_t N = 2'000'000;
    const SolveOutcome outcome = solved(std::to_string(N) + " 1\n1999999 3 -5\n");
    const std::string& text = std::get<JuryAnswer>(outcome).text;
    std::string expected;
    for (std::int32_t k = 1; k <= N; ++k) {
        expected += k == 1'999'999 ? "-5" : "0";
        expected += k == N ? '\n' : ' ';
    }
    EXPECT_EQ(text, expected);
}

TEST(Solve, BadTaskIsTheCheckersError) {
    const SolveOutcome outcome = solved("3 1\n1 9 0\n");
    ASSERT_TRUE(std::holds_alternative<TaskError>(outcome));
    EXPECT_EQ(std::get<TaskError>(outcome).message, "constraint 1: variable 9 is outside 1..3");
}

}  // namespace
}  // namespace dovu
