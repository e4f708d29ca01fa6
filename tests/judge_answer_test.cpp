#include "judge_answer.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "benchmark_families.hpp"
#include "decide_first.hpp"
#include "feasibility.hpp"
#include "judge.hpp"
#include "small_tasks.hpp"
#include "string_source.hpp"
#include "task_text.hpp"
#include "verdict_text.hpp"

namespace dovu {
namespace {

using test_support::five_constraints;
using test_support::no_constraints;
using test_support::solvable;
using test_support::unsolvable;

// An answer judged by `rules`, with the jury's answer taken as given and the task served
// `chunk` bytes per read.
Outcome judged(const ReadingRules& rules, const std::string& task, ByteSource& answer,
               std::size_t chunk = 1 << 20) {
    test_support::StringSource task_source(task, chunk);
    TextReader task_text(task_source);
    TextReader answer_text(answer);
    return judge(task_text, nullptr, &answer_text, rules);
}

// The same as the console checker judges it, both files served `chunk` bytes per read;
// with `fail_at_end` the answer gives out with that failure.
Outcome judged(const std::string& task, const std::string& answer, std::size_t chunk = 1 << 20,
               std::optional<ReadFailure> fail_at_end = std::nullopt) {
    test_support::StringSource answer_source(answer, chunk, std::move(fail_at_end));
    return judged(console_rules, task, answer_source, chunk);
}

// The checker's whole output for a task and an answer, or "error: ..." for a bad task.
std::string checker_output(const std::string& task, const std::string& answer,
                           std::size_t chunk = 1 << 20) {
    const Outcome outcome = judged(task, answer, chunk);
    if (const auto* error = std::get_if<TaskError>(&outcome)) {
        return "error: " + error->message;
    }
    return verdict_text(std::get<Judgement>(outcome).verdict);
}

// The same with the task decided before the answer is read.
std::string output_deciding_first(const std::string& task, const std::string& answer,
                                  std::size_t chunk = 1 << 20,
                                  std::optional<ReadFailure> fail_at_end = std::nullopt) {
    test_support::StringSource task_source(task, chunk);
    test_support::StringSource answer_source(answer, chunk, fail_at_end);
    TextReader task_text(task_source);
    TextReader answer_text(answer_source);
    const auto verdict = oracle::verdict_deciding_first(task_text, answer_text);
    return verdict ? verdict_text(*verdict) : "error";
}

struct Case {
    const char* name;
    const std::string& task;
    std::string answer;
    std::string output;
};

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
        std::vector<Constraint> constraints;
        for (int k = 0; k < M; ++k) {
            constraints.push_back({pick(1, N), pick(1, N), pick(-3, 3)});
            task += std::to_string(constraints.back().a) + " " +
                    std::to_string(constraints.back().b) + " " +
                    std::to_string(constraints.back().c) + "\n";
        }
        const Task parsed(N, {constraints.begin(), constraints.end()});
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
            pick(0, 9) == 0 ? std::optional(test_support::permission_denied) : std::nullopt;
        const std::size_t chunk = pick(0, 1) == 0 ? 1 : 1 << 20;
        SCOPED_TRACE(task + "|" + answer);
        ASSERT_EQ(verdict_text(std::get<Judgement>(judged(task, answer, chunk, fails)).verdict),
                  output_deciding_first(task, answer, chunk, fails));
    }
}

// The search would find 0 -1 0; a valid answer is taken as the witness instead.
TEST(Judge, AValidAnswerIsItsOwnWitness) {
    for (const std::string answer : {"0 0 1", "5 5 6"}) {
        const auto judgement = std::get<Judgement>(judged(solvable, answer));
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
        const Outcome outcome = judged(solvable, answer, 1 << 20, test_support::permission_denied);
        EXPECT_EQ(verdict_text(std::get<Judgement>(outcome).verdict), "No output!\n");
    }
    for (const std::string& task : {solvable, unsolvable}) {
        for (const Whose whose : {Whose::jury, Whose::contestant}) {
            SCOPED_TRACE(task);
            const std::string right = task == solvable ? "0 0 1" : "NO SOLUTION";
            test_support::StringSource task_source(task);
            test_support::StringSource good_source(right);
            test_support::StringSource failing_source(right.substr(0, 3), 1,
                                                      test_support::io_error);
            TextReader task_text(task_source);
            TextReader good(good_source);
            TextReader failing(failing_source);
            const bool jury = whose == Whose::jury;
            const Outcome outcome =
                judge(task_text, jury ? &failing : &good, jury ? &good : &failing, console_rules);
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

// The verdict alone, for the tables below.
Verdict verdict_by(const ReadingRules& rules, const std::string& task, ByteSource& answer) {
    return std::get<Judgement>(judged(rules, task, answer)).verdict;
}

Verdict verdict_by(const ReadingRules& rules, const std::string& task, const std::string& answer,
                   std::size_t chunk = 1 << 20) {
    test_support::StringSource source(answer, chunk);
    return std::get<Judgement>(judged(rules, task, source, chunk)).verdict;
}

// What a verdict is, in a few words, for the tables below.
std::string kind(const Verdict& verdict) {
    struct Kind {
        std::string operator()(const verdict::ExpectedNoSolution& v) const {
            return "expected NO SOLUTION, found \"" + v.found + "\"" +
                   (v.near_miss ? " (near)" : "");
        }
        std::string operator()(const verdict::ExtraOutput& v) const {
            return "extra \"" + v.token + "\"" + (v.goes_on ? "..." : "");
        }
        std::string operator()(const verdict::Accepted&) const { return "accepted"; }
        std::string operator()(const verdict::ClaimedNoSolution&) const { return "claimed"; }
        std::string operator()(const verdict::ConstraintNotSatisfied&) const {
            return "constraint";
        }
        std::string operator()(const verdict::TooFewValues&) const { return "too few"; }
        std::string operator()(const verdict::NotStartingInZero&) const { return "no zero"; }
        std::string operator()(const verdict::NoOutput&) const { return "no output"; }
    };
    return std::visit(Kind{}, verdict);
}

TEST(ReadingRules, EachSystemReadsTheAnswerItsOwnWay) {
    const ReadingRules icpc = icpc_rules(false, false);
    const ReadingRules icpc_case = icpc_rules(true, false);
    const ReadingRules icpc_space = icpc_rules(false, true);
    const std::string long_junk(100, 'x');
    const struct {
        const char* name;
        const ReadingRules& rules;
        const std::string& task;
        std::string answer;
        std::string kind;
    } cases[] = {
        {"console: rest not read", console_rules, solvable, "0 0 1 junk", "accepted"},
        {"console: line after NO SOLUTION", console_rules, unsolvable, "NO SOLUTION\nx",
         "accepted"},
        {"testlib: junk after values", testlib_rules, solvable, "0 0 1 42\n", "extra \"42\""},
        {"testlib: junk after NO SOLUTION", testlib_rules, unsolvable, "NO SOLUTION\n\n0 0",
         "extra \"0\""},
        {"testlib: white space after", testlib_rules, solvable, "0 0 1 \r\n\n\t \v\f", "accepted"},
        {"testlib: Ctrl-Z ends the text", testlib_rules, solvable, "0 0 1\n\x1a junk", "accepted"},
        {"testlib: wrong answer stays wrong", testlib_rules, solvable, "0 7 1 junk", "constraint"},
        {"testlib: long junk", testlib_rules, solvable, "0 0 1 " + long_junk,
         "extra \"" + long_junk.substr(0, TextReader::max_token) + "\"..."},
        {"testlib: exact line", testlib_rules, unsolvable, "NO  SOLUTION\n",
         "expected NO SOLUTION, found \"NO  SOLUTION\" (near)"},
        {"icpc: words anywhere", icpc, unsolvable, " \n NO\n\t SOLUTION \n\n", "accepted"},
        {"icpc: any case", icpc, unsolvable, "No sOLUTION", "accepted"},
        {"icpc: trailing output", icpc, unsolvable, "NO SOLUTION NO", "extra \"NO\""},
        {"icpc: trailing after values", icpc, solvable, "0 0 1\n1\n", "extra \"1\""},
        {"icpc: other words", icpc, unsolvable, "NO ANSWER",
         "expected NO SOLUTION, found \"NO ANSWER\""},
        {"icpc: one word", icpc, unsolvable, "NOSOLUTION",
         "expected NO SOLUTION, found \"NOSOLUTION\""},
        {"icpc: only white space", icpc, unsolvable, " \n", "expected NO SOLUTION, found \"\""},
        {"icpc: case_sensitive", icpc_case, unsolvable, "NO solution",
         "expected NO SOLUTION, found \"NO solution\" (near)"},
        {"icpc: case_sensitive, spacing free", icpc_case, unsolvable, "NO\n SOLUTION", "accepted"},
        {"icpc: space_change_sensitive", icpc_space, unsolvable, "NO SOLUTION \n",
         "expected NO SOLUTION, found \"NO SOLUTION \" (near)"},
        {"icpc: space_change_sensitive, case free", icpc_space, unsolvable, "no solution\n",
         "accepted"},
        {"icpc: NO SOLUTION to a solvable task", icpc, solvable, "no Solution", "claimed"},
        {"console: only capitals claim it", console_rules, solvable, "no solution", "too few"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kind(verdict_by(c.rules, c.task, c.answer)), c.kind) << c.name;
        EXPECT_EQ(kind(verdict_by(c.rules, c.task, c.answer, 1)), c.kind)
            << c.name << ", byte by byte";
    }
}

// Junk after the answer is found at its first bytes however much of it follows; only white
// space is read to its end.
TEST(ReadingRules, ReadNoFurtherThanTheFirstTokenAfterTheAnswer) {
    // The answer, then x without end.
    class EndlessJunk : public ByteSource {
    public:
        explicit EndlessJunk(std::string_view answer) : answer_(answer) {}
        std::size_t read(char* into, std::size_t size) override {
            const std::size_t from_answer = std::min(size, answer_.size());
            std::copy_n(answer_.data(), from_answer, into);
            std::fill_n(into + from_answer, size - from_answer, 'x');
            answer_.remove_prefix(from_answer);
            served += size;
            return size;
        }
        std::optional<ReadFailure> failure() const override { return std::nullopt; }
        std::size_t served = 0;

    private:
        std::string_view answer_;
    };
    for (const auto& [task, answer] :
         {std::pair{solvable, "0 0 1\n"}, std::pair{unsolvable, "NO SOLUTION\n"}}) {
        for (const ReadingRules& rules : {testlib_rules, icpc_rules(false, false)}) {
            EndlessJunk junk(answer);
            EXPECT_EQ(kind(verdict_by(rules, task, junk)),
                      "extra \"" + std::string(TextReader::max_token, 'x') + "\"...");
            EXPECT_LE(junk.served, std::size_t{2} << 16);
        }
    }
    const std::string blank_tail(10 << 20, ' ');
    EXPECT_EQ(kind(verdict_by(testlib_rules, solvable, "0 0 1" + blank_tail)), "accepted");
    EXPECT_EQ(kind(verdict_by(testlib_rules, solvable, "0 0 1" + blank_tail + "!")), "extra \"!\"");
}

// A solvable task's witness is an accepted answer as it stands; so is the answer each
// benchmark family writes for itself.
TEST(Judge, AcceptsGeneratedAnswersAndTheWitness) {
    for (const generate::Family family : generate::all_families) {
        const generate::GeneratedTask generated = generate::benchmark_task(family, 300, 1200, 7);
        const std::string task = generate::task_text(generated.task);
        SCOPED_TRACE(std::string(generate::family_name(family)));
        EXPECT_EQ(checker_output(task, generate::answer_text(generated)), "OK!!!!\n");
        const Feasibility feasibility = decide_feasibility(generated.task);
        if (feasibility.solvable()) {
            const generate::GeneratedTask witness{
                generated.task, solution_values(generated.task, feasibility, generated.task.N())};
            EXPECT_EQ(checker_output(task, generate::answer_text(witness)), "OK!!!!\n");
        }
    }
}

// Values that break constraints are kept as the decision's start with every constraint they
// break, when asked for, unless they break more than a near answer would or are all alike,
// the start of the decision from zeros.
TEST(JudgeValues, KeepValuesThatBreakFewConstraintsAsTheDecisionsStart) {
    const auto start_kept = [](int broken, bool keep_start, const char* values = "9 0\n") {
        std::string task = "2 32\n";
        for (int k = 0; k < 32; ++k) {
            task += k < broken ? "1 2 0\n" : "2 1 0\n";
        }
        test_support::StringSource task_source(task);
        TextReader task_text(task_source);
        const Task read = std::get<Task>(read_task(task_text));
        test_support::StringSource answer_source(values);
        TextReader answer(answer_source);
        return judge_values(read, answer, witness_values, console_rules, keep_start).start;
    };
    const std::optional<StartValues> kept = start_kept(3, true);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->broken, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(kept->values[1], 9);
    EXPECT_EQ(kept->values[2], 0);
    EXPECT_FALSE(start_kept(3, false)) << "not asked for";
    EXPECT_FALSE(start_kept(most_broken_to_start_from(32) + 1, true)) << "too many broken";
    EXPECT_FALSE(start_kept(3, true, "7 7\n")) << "all alike";
}

}  // namespace
}  // namespace dovu
