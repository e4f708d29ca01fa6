#include "judge_answer.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <random>

#include "decide_first.hpp"
#include "feasibility.hpp"
#include "judge.hpp"
#include "small_tasks.hpp"
#include "string_source.hpp"
#include "task_families.hpp"
#include "verdict_text.hpp"

namespace dovu {
namespace {

using testing::five_constraints;
using testing::no_constraints;
using testing::solvable;
using testing::unsolvable;

// The checker's whole output for a task and an answer, or "error: ..." for a bad task.
std::string checker_output(const std::string& task, const std::string& answer,
                           std::size_t chunk = 1 << 20) {
    testing::StringSource task_source(task, chunk);
    testing::StringSource answer_source(answer, chunk);
    TextReader task_text(task_source);
    TextReader answer_text(answer_source);
    const Outcome outcome = judge(task_text, nullptr, &answer_text);
    if (const auto* error = std::get_if<TaskError>(&outcome)) {
        return "error: " + error->message;
    }
    return verdict_text(std::get<Judgement>(outcome).verdict);
}

struct Case {
    const char* name;
    const std::string& task;
    std::string answer;
    std::string output;
};

// The same with the task decided before the answer is read.
std::string output_deciding_first(const std::string& task, const std::string& answer,
                                  std::size_t chunk = 1 << 20,
                                  std::optional<ReadFailure> fail_at_end = std::nullopt) {
    testing::StringSource task_source(task, chunk);
    testing::StringSource answer_source(answer, chunk, fail_at_end);
    TextReader task_text(task_source);
    TextReader answer_text(answer_source);
    const auto verdict = oracle::verdict_deciding_first(task_text, answer_text);
    return verdict ? verdict_text(*verdict) : "error";
}

void expect_all(std::initializer_list<Case> cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(checker_output(c.task, c.answer), c.output) << c.name;
        EXPECT_EQ(checker_output(c.task, c.answer, 1), c.output) << c.name << ", byte by byte";
        if (c.output.rfind("error", 0) != 0) {
            EXPECT_EQ(output_deciding_first(c.task, c.answer), c.output) << c.name;
        }
    }
}

TEST(Judge, TaskWithoutSolutionWantsExactlyTheLine) {
    const std::string wrong = "Wrong answer!\nHad to be: NO SOLUTION\nIt is: ";
    expect_all({
        {"exact", unsolvable, "NO SOLUTION", "OK!!!!\n"},
        {"with line end", unsolvable, "NO SOLUTION\n", "OK!!!!\n"},
        {"CR LF", unsolvable, "NO SOLUTION\r\n", "OK!!!!\n"},
        {"Ctrl-Z", unsolvable, "NO SOLUTION\x1a", "OK!!!!\n"},
        {"rest ignored", unsolvable, "NO SOLUTION\n1 2 3\n", "OK!!!!\n"},
        {"lower case", unsolvable, "no solution\n", wrong + "no solution\n"},
        {"trailing blank", unsolvable, "NO SOLUTION \n", wrong + "NO SOLUTION \n"},
        {"leading blank", unsolvable, " NO SOLUTION", wrong + " NO SOLUTION\n"},
        {"numbers", unsolvable, "0 1\n", wrong + "0 1\n"},
        {"empty", unsolvable, "", wrong + "\n"},
        {"empty first line", unsolvable, "\nNO SOLUTION\n", wrong + "\n"},
        {"long line", unsolvable, std::string(300, 'x') + "\n",
         wrong + std::string(254, 'x') + "\n"},
    });
}

TEST(Judge, TaskWithSolutionChecksConstraintsThenZero) {
    expect_all({
        {"overview example", solvable, "0 0 1\n", "OK!!!!\n"},
        {"zero not smallest", solvable, "-3 0 1", "OK!!!!\n"},
        {"negative values break", solvable, "-3 0 -1", "Constrain 2 not satisfied\n"},
        {"negative values", solvable, "-3 -4 -3", "Solution not starting in 0\n"},
        {"zero anywhere", solvable, "-2 -1 0", "OK!!!!\n"},
        {"first violation wins", five_constraints, "9 0 0", "Constrain 1 not satisfied\n"},
        {"constraints 2 and 4 broken", five_constraints, "0 1 1", "Constrain 2 not satisfied\n"},
        {"constraint before zero", solvable, "1 1 1", "Constrain 2 not satisfied\n"},
        {"no zero", solvable, "1 1 2", "Solution not starting in 0\n"},
        {"rest ignored", solvable, "0 0 1 junk NO SOLUTION", "OK!!!!\n"},
        {"CR LF values", solvable, "0\r\n0\r\n1\r\n", "OK!!!!\n"},
        {"Ctrl-Z after values", solvable, "0 0 1\x1a", "OK!!!!\n"},
        {"signs", solvable, "+0 -0 +1", "OK!!!!\n"},
        {"leading zeros", solvable,
         "-" + std::string(100, '0') + " 00 " + std::string(65, '0') + "1", "OK!!!!\n"},
        {"no constraints", no_constraints, "7 0 -7 100000000000", "OK!!!!\n"},
    });
}

TEST(Judge, ValuesAreComparedExactly) {
    const std::string wide = "2 1\n1 2 -1\n";
    const std::string zero_bound = "3 1\n1 2 0\n";
    expect_all({
        // The difference is 65535 exactly: it must not come out as -1.
        {"large difference", wide, "32767 -32768", "Constrain 1 not satisfied\n"},
        {"large values", wide, "0 100000", "OK!!!!\n"},
        {"64-bit extremes break", zero_bound, "9223372036854775807 -9223372036854775808 0",
         "Constrain 1 not satisfied\n"},
        {"64-bit extremes hold", zero_bound, "-9223372036854775808 9223372036854775807 0",
         "OK!!!!\n"},
        {"beyond 64 bits", zero_bound, "9223372036854775808 0 0",
         "Wrong answer!\nHad to be: 3 integers\nIt is: 0 integers\n"},
    });
}

TEST(Judge, SparselyNumberedVariablesKeepTheirValues) {
    // Variable 1100000 is stored densely; its value must still be the 1100000th.
    const std::string task = "1100000 1\n1100000 1 -1\n";
    std::string zeros;
    for (int k = 1; k < 1100000; ++k) {
        zeros += "0 ";
    }
    EXPECT_EQ(checker_output(task, zeros + "-1"), "OK!!!!\n");
    EXPECT_EQ(checker_output(task, zeros + "0"), "Constrain 1 not satisfied\n");
    EXPECT_EQ(checker_output(task, "5 " + zeros.substr(2) + "4"), "OK!!!!\n");
    EXPECT_EQ(checker_output(task, "0 0"),
              "Wrong answer!\nHad to be: 1100000 integers\nIt is: 2 integers\n");
}

TEST(Judge, TooFewValues) {
    const std::string one = "1 0\n";
    expect_all({
        {"NO SOLUTION", solvable, "NO SOLUTION\n",
         "Wrong answer!\nHad to be: 3 integers\nIt is: 0 integers\n"},
        {"NO then another word", solvable, "NO x\n",
         "Wrong answer!\nHad to be: 3 integers\nIt is: 0 integers\n"},
        {"empty", solvable, "", "Wrong answer!\nHad to be: 3 integers\nIt is: 0 integers\n"},
        {"ends early", solvable, "0 0",
         "Wrong answer!\nHad to be: 3 integers\nIt is: 2 integers\n"},
        {"singular", solvable, "0\n", "Wrong answer!\nHad to be: 3 integers\nIt is: 1 integer\n"},
        {"singular expected", one, "", "Wrong answer!\nHad to be: 1 integer\nIt is: 0 integers\n"},
        {"glued letters", solvable, "0 5abc 1",
         "Wrong answer!\nHad to be: 3 integers\nIt is: 1 integer\n"},
        {"comma", solvable, "1,2 3", "Wrong answer!\nHad to be: 3 integers\nIt is: 0 integers\n"},
        {"double sign", solvable, "0 --3 1",
         "Wrong answer!\nHad to be: 3 integers\nIt is: 1 integer\n"},
        {"Ctrl-Z cuts values", solvable, "0 0\x1a 1",
         "Wrong answer!\nHad to be: 3 integers\nIt is: 2 integers\n"},
    });
}

// A valid answer settles the task without a search; whatever the answer, the verdict is
// the one reached by deciding the task first. Random small tasks with answers that are
// their witness, a near miss, NO SOLUTION, junk or cut short by a read error.
TEST(Judge, VerdictIsTheSameAsDecidingFirst) {
    std::mt19937 random(5);
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 4000; ++round) {
        const int N = pick(1, 5);
        const int M = pick(0, 8);
        std::string task = std::to_string(N) + " " + std::to_string(M) + "\n";
        std::deque<Constraint> constraints;
        for (int k = 0; k < M; ++k) {
            constraints.push_back({pick(1, N), pick(1, N), pick(-3, 3)});
            task += std::to_string(constraints.back().a) + " " +
                    std::to_string(constraints.back().b) + " " +
                    std::to_string(constraints.back().c) + "\n";
        }
        const Task parsed(N, constraints);
        const Feasibility feasibility = decide_feasibility(parsed);
        std::string answer;
        switch (pick(0, 4)) {
            case 0:
                answer = "NO SOLUTION\n";
                break;
            case 1:
                answer = "x\n";
                break;
            default:
                for (int k = 1; k <= N; ++k) {
                    const std::int64_t value = feasibility.solvable() && pick(0, 2) > 0
                                                   ? feasibility.D[parsed.stored_as(k)]
                                                   : pick(-3, 3);
                    answer += std::to_string(value) + (pick(0, 5) == 0 ? "\n" : " ");
                }
        }
        const auto fails =
            pick(0, 9) == 0 ? std::optional(testing::permission_denied) : std::nullopt;
        const std::size_t chunk = pick(0, 1) == 0 ? 1 : 1 << 20;
        SCOPED_TRACE(task + "|" + answer);
        testing::StringSource task_source(task, chunk);
        testing::StringSource answer_source(answer, chunk, fails);
        TextReader task_text(task_source);
        TextReader answer_text(answer_source);
        const Outcome outcome = judge(task_text, nullptr, &answer_text);
        ASSERT_EQ(verdict_text(std::get<Judgement>(outcome).verdict),
                  output_deciding_first(task, answer, chunk, fails));
    }
}

// The search would find 0 -1 0; a valid answer is taken as the witness instead.
TEST(Judge, AValidAnswerIsItsOwnWitness) {
    for (const std::string answer : {"0 0 1", "5 5 6"}) {
        testing::StringSource task_source(solvable);
        testing::StringSource answer_source(answer);
        TextReader task_text(task_source);
        TextReader answer_text(answer_source);
        const auto judgement = std::get<Judgement>(judge(task_text, nullptr, &answer_text));
        EXPECT_TRUE(is_solution(judgement.verdict));
        EXPECT_EQ(checker_output(solvable, answer), output_deciding_first(solvable, answer));
        std::vector<std::int64_t> values;
        for (const char c : answer) {
            if (c != ' ') {
                values.push_back(c - '0');
            }
        }
        EXPECT_EQ(judgement.witness.first_values, values);
    }
}

// An answer that gives out is no output when the file is to blame, and no verdict at all
// when the machine is: then whose answer it was comes back with the reason.
TEST(Judge, AnswerThatGivesOutIsNoOutputOrTheMachinesFault) {
    for (const std::string& answer : {std::string("0 0"), std::string("0 0 1")}) {
        SCOPED_TRACE(answer);
        testing::StringSource task_source(solvable);
        testing::StringSource answer_source(answer, 1 << 20, testing::permission_denied);
        TextReader task_text(task_source);
        TextReader answer_text(answer_source);
        const Outcome outcome = judge(task_text, nullptr, &answer_text);
        EXPECT_EQ(verdict_text(std::get<Judgement>(outcome).verdict), "No output!\n");
    }
    for (const std::string& task : {solvable, unsolvable}) {
        for (const Whose whose : {Whose::jury, Whose::contestant}) {
            SCOPED_TRACE(task);
            const std::string right = task == solvable ? "0 0 1" : "NO SOLUTION";
            testing::StringSource task_source(task);
            testing::StringSource good_source(right);
            testing::StringSource failing_source(right.substr(0, 3), 1, testing::io_error);
            TextReader task_text(task_source);
            TextReader good(good_source);
            TextReader failing(failing_source);
            const bool jury = whose == Whose::jury;
            const Outcome outcome =
                judge(task_text, jury ? &failing : &good, jury ? &good : &failing);
            const auto* fault = std::get_if<ReadFault>(&outcome);
            ASSERT_NE(fault, nullptr);
            EXPECT_EQ(fault->whose, whose);
            EXPECT_EQ(fault->reason, "Input/output error");
        }
    }
}

TEST(Judge, BadTaskIsAnErrorNotAVerdict) {
    EXPECT_EQ(checker_output("5 1 1 7 0", "0 0 0 0 0"),
              "error: constraint 1: variable 7 is outside 1..5");
    EXPECT_EQ(checker_output("", "NO SOLUTION"),
              "error: N: expected an integer, found the end of the file");
}

// A solvable task's witness is an accepted answer as it stands; so is the answer each
// benchmark family writes for itself.
TEST(Judge, AcceptsGeneratedAnswersAndTheWitness) {
    for (const bench::Family family : bench::all_families) {
        const bench::GeneratedTask generated = bench::generate(family, 300, 1200, 7);
        const std::string task = bench::task_text(generated.task);
        SCOPED_TRACE(std::string(bench::family_name(family)));
        EXPECT_EQ(checker_output(task, bench::answer_text(generated)), "OK!!!!\n");
        const Feasibility feasibility = decide_feasibility(generated.task);
        if (feasibility.solvable()) {
            const bench::GeneratedTask witness{
                generated.task, solution_values(generated.task, feasibility, generated.task.N())};
            EXPECT_EQ(checker_output(task, bench::answer_text(witness)), "OK!!!!\n");
        }
    }
}

}  // namespace
}  // namespace dovu
