// What judge systems are given to build themselves, written by dovu-package, built with
// each system's own compile command and run on real cases; then the example problem
// package, completed by dovu-package, judged end to end.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "run_program.hpp"
#include "small_tasks.hpp"

namespace dovu {
namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::TempDir;
using ProgramRun = test_support::Run;

// Whether a build command run by the shell in `directory` succeeds; if not, what it said.
::testing::AssertionResult builds(const std::string& command, const fs::path& directory) {
    const ProgramRun run = test_support::run_program("/bin/sh", {"-c", command}, directory);
    if (run.exit_status == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << command << ": " << run.err;
}

void write_with_dovu_package(const std::string& option, const fs::path& to) {
    const ProgramRun run = test_support::run_program(PACKAGE_PATH, {option, to.string()}, "/");
    ASSERT_EQ(run.exit_status, 0) << run.err;
}

// A case for a checker built from a package: the exit status it must end with and what it
// must say (the team message of an ICPC validator, the standard error of a testlib checker).
struct CheckerCase {
    const char* name;
    const std::string& task;
    std::string jury;
    std::string output;
    int exit_status;
    std::string message;
};

// Runs an output validator of the ICPC format on one case in a scratch directory.
struct IcpcRun {
    int exit_status;
    std::string team_message;
};

IcpcRun run_validator(const fs::path& validator, const std::string& task, const std::string& jury,
                      const std::string& output, const std::vector<std::string>& flags = {}) {
    const TempDir dir;
    dir.write("in", task);
    dir.write("ans", jury);
    dir.write("out", output);
    fs::create_directories(dir.path() / "feedback");
    std::vector<std::string> args{"in", "ans", "feedback"};
    args.insert(args.end(), flags.begin(), flags.end());
    const ProgramRun run =
        test_support::run_program(validator.string(), args, dir.path(), dir.path() / "out");
    return {run.exit_status, read_file(dir.path() / "feedback" / "teammessage.txt")};
}

// Without the build script, problemtools (before 2025: g++ -std=gnu++17) and BAPCtools
// (g++ -std=gnu++23) compile every source of the directory themselves.
TEST(IcpcValidatorDirectory, BuildsAsProblemtoolsAndBapctoolsBuildIt) {
    const TempDir work;
    const fs::path validator = work.path() / "dovu";
    write_with_dovu_package("--output-validator", validator);
    for (const auto& entry : fs::directory_iterator(validator)) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        EXPECT_TRUE(entry.path().extension() == ".cpp" || entry.path().extension() == ".hpp" ||
                    entry.path().filename() == "build")
            << entry.path();
    }
    const struct {
        const char* system;
        std::string command;
    } systems[] = {
        {"problemtools", "g++ -g -O2 -std=gnu++17 -static -o ../problemtools *.cpp"},
        {"BAPCtools", "g++ -g -O2 -std=gnu++23 -o ../bapctools *.cpp -Wall -Wfatal-errors"},
    };
    for (const auto& [system, command] : systems) {
        SCOPED_TRACE(system);
        ASSERT_TRUE(builds(command, validator));
    }
    const CheckerCase cases[] = {
        {"accepted", test_support::solvable, "0 0 1\n", "0 -1 0\n", 42, "accepted\n"},
        {"broken constraint", test_support::solvable, "0 0 1\n", "0 7 1\n", 43,
         "constraint 2 not satisfied\n"},
        {"trailing output", test_support::solvable, "0 0 1\n", "0 0 1\n42\n", 43,
         "extra output after the answer\n"},
        {"NO SOLUTION in any spacing and case", test_support::unsolvable, "NO SOLUTION\n",
         "no\nsolution ", 42, "accepted\n"},
    };
    for (const char* binary : {"problemtools", "bapctools"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(binary) + ": " + c.name);
            const IcpcRun run = run_validator(work.path() / binary, c.task, c.jury, c.output);
            EXPECT_EQ(run.exit_status, c.exit_status);
            EXPECT_EQ(run.team_message, c.message);
        }
    }
}

// DOMjudge runs the build script beside the sources, in their directory.
TEST(IcpcValidatorDirectory, BuildScriptBuildsItToo) {
    const TempDir work;
    const fs::path validator = work.path() / "dovu";
    write_with_dovu_package("--output-validator", validator);
    ASSERT_TRUE(builds("./build", validator));
    const IcpcRun run =
        run_validator(validator / "run", test_support::solvable, "0 0 1\n", "0 7 1\n");
    EXPECT_EQ(run.exit_status, 43);
    EXPECT_EQ(run.team_message, "constraint 2 not satisfied\n");
}

// Polygon, Codeforces-style systems, ejudge and DMOJ compile one checker file themselves.
TEST(SingleFileChecker, BuildsWithPlainGppAndJudgesByTestlibsProtocol) {
    const TempDir dir;
    write_with_dovu_package("--testlib-checker", dir.path() / "checker.cpp");
    EXPECT_EQ(read_file(dir.path() / "checker.cpp").find("#include \""), std::string::npos);
    ASSERT_TRUE(builds("g++ -O2 checker.cpp -o checker", dir.path()));
    const CheckerCase cases[] = {
        {"accepted", test_support::solvable, "0 0 1\n", "0 -1 0\n", 0,
         "ok 3 values satisfy all 2 constraints\n"},
        {"broken constraint", test_support::solvable, "0 0 1\n", "0 7 1\n", 1,
         "wrong answer constraint 2 not satisfied: value[2] - value[3] = 6 > -1\n"},
        {"extra information", test_support::unsolvable, "NO SOLUTION\n", "NO SOLUTION\nx\n", 2,
         "wrong output format Extra information in the output file after the answer: \"x\"\n"},
        {"rejected jury answer", test_support::unsolvable, "0 0\n", "NO SOLUTION\n", 3,
         "FAIL jury answer rejected: the task has no solution: constraints 1, 2 add up to -1 "
         "around a cycle; the answer's first line is \"0 0\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("in", c.task);
        dir.write("ans", c.jury);
        dir.write("out", c.output);
        const ProgramRun run = test_support::run_program((dir.path() / "checker").string(),
                                                         {"in", "out", "ans"}, dir.path());
        EXPECT_EQ(run.exit_status, c.exit_status);
        EXPECT_EQ(run.err, c.message);
    }
    // Without a build of its own, the file states the release and commit of the
    // dovu-package that wrote it.
    const std::string writer = test_support::run_program(PACKAGE_PATH, {"--version"}, "/").out;
    const ProgramRun run =
        test_support::run_program((dir.path() / "checker").string(), {"--version"}, dir.path());
    EXPECT_EQ(run.exit_status, 0);
    const std::string name = "checker-testlib";
    ASSERT_TRUE(run.out.starts_with(name + " ")) << run.out;
    EXPECT_EQ("dovu-package" + run.out.substr(name.size()), writer);
}

// Polygon and Codeforces-style systems compile one validator file and one generator file
// too: the validator keeps dovu-validate's rules and limits as testlib validators report,
// the generator writes dovu-gen's tests on standard output.
TEST(SingleFileValidatorAndGenerator, BuildWithPlainGppAndKeepToTheTools) {
    const TempDir dir;
    write_with_dovu_package("--testlib-validator", dir.path() / "validator.cpp");
    write_with_dovu_package("--testlib-generator", dir.path() / "generator.cpp");
    ASSERT_TRUE(
        builds("g++ -O2 -std=gnu++17 validator.cpp -o validator & built=$!; "
               "g++ -O2 -std=gnu++17 generator.cpp -o generator && wait $built",
               dir.path()));
    const struct {
        const char* name;
        std::string test;
        std::vector<std::string> args;
        int exit_status;
        std::string message;
        bool as_dovu_validate;  // whether dovu-validate --testlib takes the same arguments
    } validator_cases[] = {
        {"valid", test_support::solvable, {}, 0, "", true},
        {"carriage return",
         "1 0\r\n",
         {},
         3,
         "FAIL line 1, column 4: expected a line end, found a carriage return\n",
         true},
        {"bound beyond the contest's",
         "2 1\n1 2 40000\n",
         {},
         3,
         "FAIL line 2, column 5: c 40000 is outside -32768..32767\n",
         true},
        {"bound within a wider limit", "2 1\n1 2 40000\n", {"--max-abs-c", "40000"}, 0, "", true},
        {"more variables than a limit",
         test_support::solvable,
         {"--max-n", "2"},
         3,
         "FAIL line 1, column 1: N 3 is outside 1..2\n",
         true},
        {"Polygon's test set and group",
         test_support::solvable,
         {"--testset", "tests", "--group", "1"},
         0,
         "",
         false},
        {"a limit without its value",
         test_support::solvable,
         {"--max-m"},
         3,
         "FAIL --max-m needs a value; validator --help gives the usage\n",
         false},
    };
    for (const auto& c : validator_cases) {
        SCOPED_TRACE(c.name);
        dir.write("test", c.test);
        const ProgramRun run = test_support::run_program((dir.path() / "validator").string(),
                                                         c.args, dir.path(), dir.path() / "test");
        EXPECT_EQ(run.exit_status, c.exit_status);
        EXPECT_EQ(run.err, c.message);
        if (c.as_dovu_validate) {
            std::vector<std::string> args{"--testlib"};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const ProgramRun tool =
                test_support::run_program(VALIDATE_PATH, args, dir.path(), dir.path() / "test");
            EXPECT_EQ(tool.exit_status, run.exit_status);
            EXPECT_EQ(tool.err, run.err);
        }
    }
    // Limits written into the file hold without arguments, as Polygon runs a validator.
    const ProgramRun written =
        test_support::run_program(PACKAGE_PATH,
                                  {"--testlib-validator", (dir.path() / "wide.cpp").string(),
                                   "--max-abs-c", "40000", "--max-n", "2"},
                                  "/");
    ASSERT_EQ(written.exit_status, 0) << written.err;
    ASSERT_TRUE(builds("g++ -O2 -std=gnu++17 wide.cpp -o wide", dir.path()));
    const struct {
        std::string test;
        std::vector<std::string> args;
        int exit_status;
    } wide_cases[] = {
        {"2 1\n1 2 40000\n", {}, 0},
        {"2 1\n1 2 40001\n", {}, 3},
        {test_support::solvable, {}, 3},
        {test_support::solvable, {"--max-n", "3"}, 0},
    };
    for (const auto& c : wide_cases) {
        SCOPED_TRACE(c.test);
        dir.write("test", c.test);
        EXPECT_EQ(test_support::run_program((dir.path() / "wide").string(), c.args, dir.path(),
                                            dir.path() / "test")
                      .exit_status,
                  c.exit_status);
    }
    for (const std::vector<std::string>& refused :
         {std::vector<std::string>{"--max-abs-c"}, {"--max-n", "0"}, {"--testset", "tests"}}) {
        std::vector<std::string> args{"--testlib-validator", (dir.path() / "bad.cpp").string()};
        args.insert(args.end(), refused.begin(), refused.end());
        EXPECT_EQ(test_support::run_program(PACKAGE_PATH, args, "/").exit_status, 2) << refused[0];
        EXPECT_FALSE(fs::exists(dir.path() / "bad.cpp"));
    }
    const std::vector<std::string> generated[] = {
        {"random", "7"},
        {"chain-renumbered", "3", "--n", "40", "--m", "90"},
        {"--n", "12", "beyond-32-bits", "5"},
        {"negative-cycle-n", "18446744073709551615"},
        {"no-constraints", "2", "--m", "0", "--n", "3"},
    };
    for (const auto& args : generated) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        const ProgramRun run =
            test_support::run_program((dir.path() / "generator").string(), args, dir.path());
        EXPECT_EQ(run.exit_status, 0) << run.err;
        std::vector<std::string> named = args;
        named.push_back("test");
        ASSERT_EQ(test_support::run_program(GEN_PATH, named, dir.path()).exit_status, 0);
        EXPECT_EQ(run.out, read_file(dir.path() / "test.in"));
    }
    const std::vector<std::string> refused[] = {
        {"random"},
        {"no-such-family", "1"},
        {"random", "1", "name"},
        {"random", "1", "--n", "5", "--m", "2"},
    };
    for (const auto& args : refused) {
        const ProgramRun run =
            test_support::run_program((dir.path() / "generator").string(), args, dir.path());
        EXPECT_EQ(run.exit_status, 2) << args[0];
        EXPECT_EQ(run.out, "");
    }
}

// The example package, its validators and submissions written into it as above, all built
// as problemtools builds them: every input passes the input validator, every jury answer
// passes the output validator with both strict flags (as BAPCtools checks answers), the
// accepted submission is accepted on every case and each wrong one rejected on some.
TEST(ExamplePackage, JudgesItsSubmissionsEndToEnd) {
    const TempDir work;
    const fs::path package = work.path() / "dovu";
    fs::copy(EXAMPLE_DIR, package, fs::copy_options::recursive);
    write_with_dovu_package("--input-validator", package / "input_validators" / "dovu");
    write_with_dovu_package("--output-validator", package / "output_validators" / "dovu");
    write_with_dovu_package("--submissions", package / "submissions");
    // The example keeps to the 16-bit bounds, where values in 32 bits are right.
    ASSERT_TRUE(fs::remove(package / "submissions" / "wrong_answer" / "values_in_32_bits.cpp"));
    const std::string compile = "g++ -g -O2 -std=gnu++17 -static -o ";
    const struct {
        fs::path sources;
        const char* binary;
    } programs[] = {
        {package / "output_validators" / "dovu", "output_validator"},
        {package / "input_validators" / "dovu", "input_validator"},
    };
    for (const auto& [sources, binary] : programs) {
        ASSERT_TRUE(builds(compile + (work.path() / binary).string() + " *.cpp", sources));
    }
    std::map<std::string, bool> submissions;  // by name, whether it is to be accepted
    for (const char* verdict : {"accepted", "wrong_answer"}) {
        for (const auto& entry : fs::directory_iterator(package / "submissions" / verdict)) {
            const std::string name = entry.path().stem().string();
            ASSERT_TRUE(
                builds(compile + (work.path() / name).string() + " " + entry.path().string(),
                       work.path()));
            submissions[name] = verdict == std::string("accepted");
        }
    }
    ASSERT_GE(submissions.size(), 2u);
    const fs::path validator = work.path() / "output_validator";
    int cases = 0;
    std::map<std::string, int> rejected;
    for (const char* group : {"sample", "secret"}) {
        for (const auto& entry : fs::directory_iterator(package / "data" / group)) {
            const fs::path in = entry.path();
            if (in.extension() != ".in") {
                continue;
            }
            SCOPED_TRACE(in.filename().string() + " in " + group);
            ++cases;
            const std::string task = read_file(in);
            const std::string jury = read_file(fs::path(in).replace_extension(".ans"));
            EXPECT_EQ(test_support::run_program((work.path() / "input_validator").string(), {},
                                                work.path(), in)
                          .exit_status,
                      42);
            EXPECT_EQ(run_validator(validator, task, jury, jury,
                                    {"case_sensitive", "space_change_sensitive"})
                          .exit_status,
                      42);
            for (const auto& [submission, accepted] : submissions) {
                SCOPED_TRACE(submission);
                const ProgramRun solved = test_support::run_program(
                    (work.path() / submission).string(), {}, work.path(), in);
                ASSERT_EQ(solved.exit_status, 0);
                const int verdict = run_validator(validator, task, jury, solved.out).exit_status;
                EXPECT_TRUE(verdict == 42 || verdict == 43);
                EXPECT_TRUE(verdict == 42 || !accepted);
                rejected[submission] += verdict == 43;
            }
        }
    }
    EXPECT_GE(cases, 3);
    for (const auto& [submission, accepted] : submissions) {
        EXPECT_TRUE(accepted || rejected[submission] > 0) << submission;
    }
}

}  // namespace
}  // namespace dovu
