#include "messages.hpp"

#include <gtest/gtest.h>

#include "judged_report.hpp"
#include "protocol_report.hpp"
#include "quote_text.hpp"
#include "small_tasks.hpp"
#include "string_source.hpp"

namespace dovu {
namespace {

using test_support::judged_report;

// value[k] - value[k + 1] <= -1 for k < N, closed by value[N] - value[1] <= N - 2.
std::string closed_chain(int N) {
    std::string task = std::to_string(N) + " " + std::to_string(N) + "\n";
    for (int k = 1; k < N; ++k) {
        task += std::to_string(k) + " " + std::to_string(k + 1) + " -1\n";
    }
    return task + std::to_string(N) + " 1 " + std::to_string(N - 2) + "\n";
}

TEST(Messages, LongCyclesAndSolutionsAreCut) {
    const Report cycle = judged_report(closed_chain(30), "NO SOLUTION", "0");
    EXPECT_EQ(cycle.result, Result::wrong_answer);
    EXPECT_EQ(cycle.judge_message.rfind("the task has no solution: constraints ", 0), 0u);
    EXPECT_NE(cycle.judge_message.find(", ... add up to -1 around a cycle;"), std::string::npos)
        << cycle.judge_message;
    EXPECT_EQ(cycle.team_message, "expected NO SOLUTION");

    std::string chain = "12 11\n";
    for (int k = 1; k < 12; ++k) {
        chain += std::to_string(k) + " " + std::to_string(k + 1) + " -1\n";
    }
    const Report solution =
        judged_report(chain, "-11 -10 -9 -8 -7 -6 -5 -4 -3 -2 -1 0", "NO SOLUTION");
    EXPECT_EQ(solution.result, Result::wrong_answer);
    EXPECT_EQ(solution.judge_message,
              "the answer is NO SOLUTION, but the task has a solution: -11 -10 -9 -8 -7 -6 -5 -4 "
              "-3 -2 ...");
    EXPECT_EQ(solution.team_message, "the task has a solution");
}

// The cycle that leaves a task without solution, with its total exact beyond 32 bits; past
// 20 constraints the rest are cut.
TEST(Messages, NameTheCycleAndItsTotal) {
    const std::string min = "-2147483648";
    const struct {
        const char* name;
        std::string task;
        std::string cycle;
    } cases[] = {
        {"one constraint", "1 1\n1 1 -1\n", "constraint 1 adds up to -1"},
        {"two constraints of extreme bounds", "2 2\n1 2 2147483647\n2 1 " + min + "\n",
         "constraints 1, 2 add up to -1"},
        {"total beyond 32 bits", "3 3\n2 1 " + min + "\n3 2 " + min + "\n1 3 " + min + "\n",
         "constraints 1, 2, 3 add up to -6442450944"},
        {"20 constraints, all shown", closed_chain(20),
         "constraints 1, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 add "
         "up to -1"},
        {"30 constraints, cut", closed_chain(30),
         "constraints 1, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, "
         "12, ... add up to -1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(judged_report(c.task, "NO SOLUTION", "0").judge_message,
                  "the task has no solution: " + c.cycle +
                      " around a cycle; the answer's first line is \"0\"")
            << c.name;
    }
}

TEST(Messages, SayExactlyWhatFailed) {
    const std::string negative = "2 1\n1 2 -7\n";
    const std::string zero_bound = "2 1\n1 2 0\n";
    const struct {
        const char* name;
        const std::string& task;
        std::string jury;
        std::string answer;
        Result result;
        std::string judge_message;
    } cases[] = {
        {"negative difference", negative, "0 7", "-5 0", Result::wrong_answer,
         "constraint 1 not satisfied: value[1] - value[2] = -5 > -7"},
        {"difference beyond 64 bits", zero_bound, "0 0", "9223372036854775807 -9223372036854775808",
         Result::wrong_answer,
         "constraint 1 not satisfied: value[1] - value[2] = 18446744073709551615 > 0"},
        {"one value expected", "1 0\n", "0", "", Result::presentation_error,
         "expected 1 value, found 0 before the end of the output; the task has a solution: 0"},
        {"NO then another word", test_support::solvable, "0 0 1", "NO x",
         Result::presentation_error,
         "expected 3 values, found 0 before \"NO\"; the task has a solution: 0 0 1"},
        {"one value accepted", "1 1\n1 1 0\n", "0", "0", Result::accepted,
         "1 value satisfies the 1 constraint"},
        {"no zero", test_support::solvable, "0 0 1", "1 1 2", Result::wrong_answer,
         "all 2 constraints hold but no value is 0"},
        {"accepted NO SOLUTION", test_support::unsolvable, "NO SOLUTION", "NO SOLUTION",
         Result::accepted, "the task has no solution and the answer says NO SOLUTION"},
    };
    for (const auto& c : cases) {
        const Report got = judged_report(c.task, c.jury, c.answer);
        EXPECT_EQ(got.result, c.result) << c.name;
        EXPECT_EQ(got.judge_message, c.judge_message) << c.name;
    }
}

TEST(Messages, EchoedTextStaysShortAndPrintable) {
    const Report line =
        judged_report(test_support::unsolvable, "NO SOLUTION", std::string(300, 'a') + "\x01\n");
    EXPECT_EQ(line.judge_message.substr(line.judge_message.find("first line is ")),
              "first line is \"" + std::string(30, 'a') + "\"...");
    const Report token = judged_report("3 0\n", "0 0 0", "0 \x7f\xff 0");
    EXPECT_NE(token.judge_message.find("before \"\\x7f\\xff\""), std::string::npos)
        << token.judge_message;
    EXPECT_EQ(token.result, Result::presentation_error);

    EXPECT_EQ(quote_text("a\"b\\c\td"), "\"a\\x22b\\x5cc\\x09d\"");
    EXPECT_EQ(quote_start("12"), "\"12\"...");
}

TEST(Messages, AreFittedToTheLimit) {
    EXPECT_EQ(fitted(std::string(message_limit, 'x')), std::string(message_limit, 'x'));
    const std::string cut = fitted(std::string(message_limit + 1, 'x'));
    EXPECT_EQ(cut.size(), message_limit);
    EXPECT_EQ(cut.substr(message_limit - 4), "x...");
}

TEST(Messages, AnAnswerTheMachineFailedToReadIsTheJudgesFailure) {
    for (const bool jury : {true, false}) {
        test_support::StringSource task_source(test_support::solvable);
        test_support::StringSource good_source("0 0 1");
        test_support::StringSource failing_source("0 0", 1 << 20, test_support::io_error);
        TextReader task_text(task_source);
        TextReader good(good_source);
        TextReader failing(failing_source);
        const Report failure = report_of(
            judge(task_text, jury ? &failing : &good, jury ? &good : &failing, console_rules));
        EXPECT_EQ(failure.result, Result::judge_failure);
        EXPECT_EQ(failure.judge_message, std::string("cannot read the ") +
                                             (jury ? "jury answer" : "output") +
                                             ": Input/output error");
        EXPECT_EQ(failure.team_message, "");
    }
}

TEST(Messages, ABadTaskIsTheJudgesFailure) {
    const Report failure = judged_report("3 1\n1 2 99999999999\n", "0 0 0", "0 0 0");
    EXPECT_EQ(failure.result, Result::judge_failure);
    EXPECT_EQ(failure.judge_message,
              "task file: constraint 1: bound 99999999999 is outside 32 bits");
    EXPECT_EQ(failure.team_message, "");
}

}  // namespace
}  // namespace dovu
