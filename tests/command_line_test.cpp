// Every program's command line: --help prints the usage, and each argument it cannot take
// is named in one line on standard error with the program's exit status for bad arguments.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run_program.hpp"

namespace dovu {
namespace {

using test_support::read_file;
using test_support::run_program;
using test_support::TempDir;

struct BadArguments {
    std::vector<std::string> args;
    std::string err;
};

struct Program {
    std::string path;
    std::string name;  // as its usage calls it
    int bad_arguments_status;
    std::vector<BadArguments> cases;
    std::string doc;  // the page that shows its first usage line, if any
};

const std::vector<Program>& programs() {
    static const std::vector<Program> all{
        {SOLVE_PATH,
         "dovu-solve",
         2,
         {{{"--explian"},
           "dovu-solve: unknown option '--explian'; dovu-solve --help gives the usage"},
          {{"a", "b"}, "dovu-solve: unexpected argument 'b'; dovu-solve --help gives the usage"},
          {{"--help", "a"},
           "dovu-solve: --help takes no other arguments; dovu-solve --help gives the usage"}},
         "docs/problem-setters.md"},
        {VALIDATE_PATH,
         "dovu-validate",
         2,
         {{{"--max-x", "1"},
           "dovu-validate: unknown option '--max-x'; dovu-validate --help gives the usage"},
          {{"--max-n", "0"},
           "dovu-validate: --max-n: '0' is not a number in 1..2147483647; dovu-validate --help "
           "gives the usage"},
          {{"--max-abs-c", "2147483649"},
           "dovu-validate: --max-abs-c: '2147483649' is not a number in 0..2147483648; "
           "dovu-validate --help gives the usage"},
          {{"--testlib", "--max-m"},
           "dovu-validate: --max-m needs a value; dovu-validate --help gives the usage"},
          {{"task.in"},
           "dovu-validate: unexpected argument 'task.in'; dovu-validate --help gives "
           "the usage"}},
         "docs/problem-setters.md"},
        {GEN_PATH,
         "dovu-gen",
         2,
         {{{"nope", "1", "X"}, "dovu-gen: unknown family 'nope'; dovu-gen --list names them"},
          {{"chain", "1", "t", "--size", "3"},
           "dovu-gen: unknown option '--size'; dovu-gen --help gives the usage"},
          {{"chain", "x", "t"},
           "dovu-gen: SEED: 'x' is not a number in 0..18446744073709551615; dovu-gen --help "
           "gives the usage"},
          {{"chain", "1", "t", "--m", "-1"},
           "dovu-gen: --m: '-1' is not a number in 0..2147483647; dovu-gen --help gives the "
           "usage"},
          {{"chain", "1", "t", "--n"},
           "dovu-gen: --n needs a value; dovu-gen --help gives the usage"},
          {{"chain"}, "dovu-gen: missing SEED and NAME; dovu-gen --help gives the usage"},
          {{"chain", "1", "t", "u"},
           "dovu-gen: unexpected argument 'u'; dovu-gen --help gives the usage"},
          {{"--list", "chain"},
           "dovu-gen: --list takes no other arguments; dovu-gen --help gives the usage"}},
         "docs/problem-setters.md"},
        {PACKAGE_PATH,
         "dovu-package",
         2,
         {{{"x", "--max-c", "32768"},
           "dovu-package: unknown option '--max-c'; dovu-package --help gives the usage"},
          {{"x", "--max-abs-c", "2147483649"},
           "dovu-package: --max-abs-c: '2147483649' is not a number in 0..2147483648; "
           "dovu-package --help gives the usage"},
          {{"x", "--time-limit", "0.5"},
           "dovu-package: --time-limit: '0.5' is not a whole number of seconds; "
           "dovu-package --help gives the usage"},
          {{"x", "--time-limit", "0"},
           "dovu-package: the time limit must be a whole number of seconds, 1 to 3600; "
           "dovu-package --help gives the usage"},
          {{"--testlib-validator", "v.cpp", "--max-n", "5", "--max-n", "7"},
           "dovu-package: --max-n is given twice; dovu-package --help gives the usage"},
          {{"x", "--max-n", "10", "--max-n", "20"},
           "dovu-package: --max-n is given twice; dovu-package --help gives the usage"},
          {{"--checker", "x"},
           "dovu-package: unknown option '--checker'; dovu-package --help gives "
           "the usage"},
          {{"x", "--format", "polygon"},
           "dovu-package: --format: 'polygon' is not icpc or 2025-09; dovu-package --help gives "
           "the usage"},
          {{"x", "--license"},
           "dovu-package: --license needs a value; dovu-package --help gives the usage"},
          {{"x", "--format", "icpc", "--format", "icpc"},
           "dovu-package: --format is given twice; dovu-package --help gives the usage"},
          {{"--testlib-checker"},
           "dovu-package: --testlib-checker needs a value; dovu-package --help gives the usage"},
          {{"--testlib-validator", "v.cpp", "--max-m", "x"},
           "dovu-package: --max-m: 'x' is not a number in 0..2147483647; dovu-package --help "
           "gives the usage"},
          {{"--submissions", "a", "b"},
           "dovu-package: unexpected argument 'b'; dovu-package --help gives the usage"},
          {{}, "dovu-package: missing DIR; dovu-package --help gives the usage"}},
         "docs/problem-setters.md"},
        {VALIDATOR_PATH,
         "validator",
         3,
         {{{"--max-x", "1"}, "FAIL unknown option '--max-x'; validator --help gives the usage"},
          {{"--max-n", "x"},
           "FAIL --max-n: 'x' is not a number in 1..2147483647; validator --help gives the usage"},
          {{"--group"}, "FAIL --group needs a value; validator --help gives the usage"}},
         ""},
        {GENERATOR_PATH,
         "gen",
         2,
         {{{"nope", "1"}, "gen: unknown family 'nope'; gen --list names them"},
          {{"chain", "1", "--x"}, "gen: unknown option '--x'; gen --help gives the usage"},
          {{"chain", "1", "--n", "x"},
           "gen: --n: 'x' is not a number in 1..2147483647; gen --help gives the usage"},
          {{"chain", "1", "--m"}, "gen: --m needs a value; gen --help gives the usage"},
          {{"chain", "1", "t"}, "gen: unexpected argument 't'; gen --help gives the usage"}},
         "docs/polygon.md"},
        // The judge programs keep their protocols' exit status for a judge failure.
        {TESTLIB_PATH,
         "checker-testlib",
         3,
         {{{"in", "out"},
           "checker-testlib: missing <answer>; checker-testlib --help gives the usage"},
          {{"in", "out", "ans", "result", "-xml"},
           "checker-testlib: unknown option '-xml'; checker-testlib --help gives the usage"}},
         "docs/judge-systems.md"},
        {ICPC_PATH,
         "checker-icpc",
         1,
         {{{"in"},
           "checker-icpc: missing <judge_answer> <feedback_dir>; checker-icpc --help "
           "gives the usage"}},
         "docs/judge-systems.md"},
        {CMS_PATH,
         "checker-cms",
         1,
         {{{"in", "ans"},
           "checker-cms: missing <contestant_output>; checker-cms --help gives the usage"},
          {{"in", "ans", "out", "batch", "x"},
           "checker-cms: unexpected argument 'x'; checker-cms --help gives the usage"}},
         "docs/judge-systems.md"},
        // Judges run the checker with arguments of their own, which it ignores.
        {CHECKER_PATH, "checker", 0, {}, "README.md"},
    };
    return all;
}

// The first line of a usage, without its "Usage: ".
std::string first_usage_line(const std::string& usage) {
    std::istringstream lines(usage);
    std::string line;
    std::getline(lines, line);
    return line.substr(line.find(' ') + 1);
}

TEST(CommandLine, HelpPrintsTheUsage) {
    const TempDir dir;
    for (const Program& program : programs()) {
        SCOPED_TRACE(program.name);
        const test_support::Run help = run_program(program.path, {"--help"}, dir.path());
        EXPECT_EQ(help.exit_status, 0);
        EXPECT_EQ(help.err, "");
        EXPECT_TRUE(help.out.starts_with("Usage: " + program.name)) << help.out;
        EXPECT_NE(help.out.find("\nExit status:\n"), std::string::npos) << help.out;
        if (!program.doc.empty()) {
            const std::string doc = read_file(std::string(SOURCE_DIR) + "/" + program.doc);
            EXPECT_NE(doc.find(first_usage_line(help.out)), std::string::npos)
                << program.doc << " shows another usage than " << first_usage_line(help.out);
        }
    }
}

TEST(CommandLine, BadArgumentsAreNamedInOneLine) {
    const TempDir dir;
    for (const Program& program : programs()) {
        for (const BadArguments& bad : program.cases) {
            SCOPED_TRACE(program.name + " " + testing::PrintToString(bad.args));
            const test_support::Run run = run_program(program.path, bad.args, dir.path());
            EXPECT_EQ(run.exit_status, program.bad_arguments_status);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, bad.err + "\n");
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing is written";
}

TEST(CommandLine, CheckerIgnoresArgumentsButALoneHelp) {
    const TempDir dir;
    dir.write("dovu.inp", "2 1\n1 2 0\n");
    dir.write("dovu.out", "0 0\n");
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--help", "x"}, {"--version"}, {"--nope"}}) {
        SCOPED_TRACE(args[0]);
        const test_support::Run run = run_program(CHECKER_PATH, args, dir.path());
        EXPECT_EQ(run.exit_status, 0);
        EXPECT_EQ(run.out, "OK!!!!\n");
    }
}

TEST(CommandLine, AFileThatCannotBeWrittenIsAFailureToWrite) {
    const TempDir dir;
    const test_support::Run package =
        run_program(PACKAGE_PATH, {"--testlib-checker", "no/such/dir/c.cpp"}, dir.path());
    EXPECT_EQ(package.exit_status, 1);
    EXPECT_EQ(package.err, "dovu-package: cannot write no/such/dir/c.cpp\n");
    const test_support::Run testlib =
        run_program(TESTLIB_PATH, {"in", "out", "ans", "no/such/dir/result"}, dir.path());
    EXPECT_EQ(testlib.exit_status, 3);
    EXPECT_TRUE(testlib.err.starts_with("FAIL cannot write the result file no/such/dir/result"))
        << testlib.err;
}

}  // namespace
}  // namespace dovu
