// The jury's programs, run as built: what they write, where, and that the checker accepts
// the answers they give.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "run_program.hpp"
#include "small_tasks.hpp"

namespace dovu {
namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::run_program;
using test_support::TempDir;

// The checker's verdict on `answer` to `task`.
std::string checker_verdict(const std::string& task, const std::string& answer) {
    const TempDir dir;
    dir.write("dovu.inp", task);
    dir.write("dovu.out", answer);
    return run_program(CHECKER_PATH, {}, dir.path()).out;
}

test_support::Run solve(const std::string& task, const std::vector<std::string>& args = {}) {
    const TempDir dir;
    dir.write("task", task);
    return run_program(SOLVE_PATH, args, dir.path(), dir.path() / "task");
}

TEST(DovuSolve, AnswersTheCheckerAccepts) {
    const std::string beyond_32_bits = "3 2\n2 1 -2147483648\n3 2 -2147483648\n";
    for (const std::string& task :
         {test_support::solvable, test_support::unsolvable, test_support::five_constraints,
          test_support::no_constraints, beyond_32_bits}) {
        SCOPED_TRACE(task);
        const test_support::Run run = solve(task);
        EXPECT_EQ(run.exit_status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(checker_verdict(task, run.out), "OK!!!!\n");
    }
}

TEST(DovuSolve, ExplainsOnStandardError) {
    const test_support::Run no_solution = solve(test_support::unsolvable, {"--explain"});
    EXPECT_EQ(no_solution.out, "NO SOLUTION\n");
    EXPECT_EQ(no_solution.err,
              "the task has no solution: constraints 1, 2 add up to -1 around a cycle\n");
    const test_support::Run solution = solve(test_support::solvable, {"--explain"});
    EXPECT_EQ(solution.out, "0 -1 0\n");
    EXPECT_EQ(solution.err, "3 values satisfy all 2 constraints\n");
}

TEST(DovuSolve, ReadsAFileNamedOrStandardInput) {
    const TempDir dir;
    dir.write("task.in", test_support::solvable);
    const test_support::Run named = run_program(SOLVE_PATH, {"task.in"}, dir.path());
    EXPECT_EQ(named.exit_status, 0);
    EXPECT_EQ(named.out, "0 -1 0\n");

    const test_support::Run missing = run_program(SOLVE_PATH, {"missing.in"}, dir.path());
    EXPECT_EQ(missing.exit_status, 1);
    EXPECT_EQ(missing.err, "missing.in: cannot open: No such file or directory\n");

    const test_support::Run bad = solve("3 1\n1 9 0\n");
    EXPECT_EQ(bad.exit_status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "standard input: constraint 1: variable 9 is outside 1..3\n");

    const test_support::Run full = run_program(
        "/bin/sh", {"-c", std::string(SOLVE_PATH) + " task.in > /dev/full"}, dir.path());
    EXPECT_EQ(full.exit_status, 1);
    EXPECT_EQ(full.err, "standard output: cannot write the answer: No space left on device\n");

    EXPECT_EQ(run_program(SOLVE_PATH, {"a", "b"}, dir.path()).exit_status, 2);
    EXPECT_EQ(run_program(SOLVE_PATH, {"--explian"}, dir.path()).exit_status, 2);
}

test_support::Run validate(const std::string& test, const std::vector<std::string>& args = {}) {
    const TempDir dir;
    dir.write("test", test);
    return run_program(VALIDATE_PATH, args, dir.path(), dir.path() / "test");
}

TEST(DovuValidate, SpeaksBothProtocols) {
    const std::string bad = "3 2\n1 2 5\n2 3  -1\n";
    const test_support::Run icpc_valid = validate(test_support::solvable);
    EXPECT_EQ(icpc_valid.exit_status, 42);
    EXPECT_EQ(icpc_valid.err, "");
    const test_support::Run icpc_invalid = validate(bad);
    EXPECT_EQ(icpc_invalid.exit_status, 43);
    EXPECT_EQ(icpc_invalid.err, "line 3, column 5: expected a single space\n");

    const test_support::Run testlib_valid = validate(test_support::solvable, {"--testlib"});
    EXPECT_EQ(testlib_valid.exit_status, 0);
    EXPECT_EQ(testlib_valid.err, "");
    const test_support::Run testlib_invalid = validate(bad, {"--testlib"});
    EXPECT_EQ(testlib_invalid.exit_status, 3);
    EXPECT_EQ(testlib_invalid.err, "FAIL line 3, column 5: expected a single space\n");
}

TEST(DovuValidate, LimitsChangeWithFlags) {
    const std::string task = "5 3\n1 5 -40000\n2 1 40000\n3 3 0\n";
    EXPECT_EQ(validate(task).err, "line 2, column 5: c -40000 is outside -32768..32767\n");
    EXPECT_EQ(validate(task, {"--max-abs-c", "40000"}).exit_status, 42);
    EXPECT_EQ(validate(task, {"--max-abs-c", "39999", "--testlib"}).err,
              "FAIL line 2, column 5: c -40000 is outside -39999..39999\n");
    EXPECT_EQ(validate(task, {"--max-n", "4", "--max-abs-c", "40000"}).err,
              "line 1, column 1: N 5 is outside 1..4\n");
    EXPECT_EQ(validate(task, {"--max-m", "2", "--max-abs-c", "40000"}).err,
              "line 1, column 3: M 3 is outside 0..2\n");
    // Never beyond what the checker reads.
    EXPECT_EQ(validate("2 1\n1 2 -2147483648\n", {"--max-abs-c", "2147483648"}).exit_status, 42);
    EXPECT_EQ(validate("2 1\n1 2 2147483648\n", {"--max-abs-c", "2147483648"}).err,
              "line 2, column 5: c 2147483648 is outside -2147483648..2147483647\n");
    for (const auto& args : std::vector<std::vector<std::string>>{{"--max-n"},
                                                                  {"--max-n", "0"},
                                                                  {"--max-m", "x"},
                                                                  {"--max-abs-c", "2147483649"},
                                                                  {"task.in"}}) {
        EXPECT_EQ(validate(test_support::solvable, args).exit_status, 2) << args[0];
    }
}

std::vector<std::string> family_names() {
    const TempDir dir;
    std::istringstream list(run_program(GEN_PATH, {"--list"}, dir.path()).out);
    std::vector<std::string> names;
    for (std::string line; std::getline(list, line);) {
        const std::size_t gap = line.find("  ");
        EXPECT_NE(gap, std::string::npos) << line;
        EXPECT_GT(line.find_first_not_of(' ', gap), gap) << "a description follows: " << line;
        names.push_back(line.substr(0, gap));
    }
    return names;
}

TEST(DovuGen, WritesTheTestWithTheSolversAnswer) {
    const TempDir dir;
    for (const std::string& family : family_names()) {
        SCOPED_TRACE(family);
        const std::string M = family == "no-constraints" ? "0" : "90";
        const auto gen = [&](const std::string& name) {
            return run_program(GEN_PATH, {family, "7", name, "--n", "40", "--m", M}, dir.path());
        };
        const test_support::Run run = gen("t");
        ASSERT_EQ(run.exit_status, 0) << run.err;
        const std::string task = read_file(dir.path() / "t.in");
        const std::string answer = read_file(dir.path() / "t.ans");
        EXPECT_TRUE(task.substr(0, task.find('\n')).ends_with(" " + M)) << "M as asked for";
        EXPECT_EQ(answer, solve(task).out);
        EXPECT_EQ(checker_verdict(task, answer), "OK!!!!\n");
        gen("again");
        EXPECT_EQ(read_file(dir.path() / "again.in"), task);
    }
}

TEST(DovuGen, RefusesWhatItCannotMake) {
    const TempDir dir;
    EXPECT_EQ(run_program(GEN_PATH, {"no-such-family", "1", "t"}, dir.path()).exit_status, 2);
    EXPECT_EQ(run_program(GEN_PATH, {"chain", "x", "t"}, dir.path()).exit_status, 2);
    EXPECT_EQ(run_program(GEN_PATH, {"chain", "1"}, dir.path()).exit_status, 2);
    const test_support::Run small =
        run_program(GEN_PATH, {"negative-cycle-2", "1", "t", "--n", "1"}, dir.path());
    EXPECT_EQ(small.exit_status, 2);
    EXPECT_EQ(small.err, "dovu-gen: negative-cycle-2 needs N >= 2 and M >= 2\n");
    const test_support::Run unwritable =
        run_program(GEN_PATH, {"chain", "1", "no/such/dir/t"}, dir.path());
    EXPECT_EQ(unwritable.exit_status, 1);
    EXPECT_EQ(unwritable.err, "dovu-gen: cannot write no/such/dir/t.in\n");
}

}  // namespace
}  // namespace dovu
