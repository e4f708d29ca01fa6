// Runs the built checker in a scratch directory and compares its output byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "run_program.hpp"

namespace dovu {
namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::run_program;
using test_support::TempDir;

test_support::Run run_checker(const TempDir& dir, const std::vector<std::string>& args = {}) {
    return run_program(CHECKER_PATH, args, dir.path());
}

std::set<std::string> names_in(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Each fixture directory holds dovu.inp and dovu.out, and either expected_stdout (a verdict,
// exit 0) or expected_stderr (a task-file error, exit 1, nothing on standard output).
TEST(CheckerEndToEnd, Fixtures) {
    const fs::path fixtures = fs::path(FIXTURES_DIR);
    int seen = 0;
    for (const auto& fixture : fs::directory_iterator(fixtures)) {
        SCOPED_TRACE(fixture.path().filename().string());
        ++seen;
        const TempDir dir;
        fs::copy(fixture.path() / "dovu.inp", dir.path());
        fs::copy(fixture.path() / "dovu.out", dir.path());
        const test_support::Run run = run_checker(dir);
        if (fs::exists(fixture.path() / "expected_stdout")) {
            EXPECT_EQ(run.out, read_file(fixture.path() / "expected_stdout"));
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(run.exit_status, 0);
        } else {
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, read_file(fixture.path() / "expected_stderr"));
            EXPECT_EQ(run.exit_status, 1);
        }
        EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"dovu.inp", "dovu.out"}));
    }
    EXPECT_GT(seen, 0) << "no fixtures found in " << fixtures;
}

TEST(CheckerEndToEnd, MissingOrUnreadableAnswerIsNoOutput) {
    const TempDir no_answer;
    no_answer.write("dovu.inp", "1 0\n");
    EXPECT_EQ(run_checker(no_answer).out, "No output!\n");

    const TempDir answer_is_directory;
    answer_is_directory.write("dovu.inp", "1 0\n");
    fs::create_directory(answer_is_directory.path() / "dovu.out");
    const test_support::Run run = run_checker(answer_is_directory);
    EXPECT_EQ(run.out, "No output!\n");
    EXPECT_EQ(run.exit_status, 0);
}

// A judge may run the checker with a file of its own on standard input, such as the jury's
// answer: a link to it where the answer belongs is no answer, while the file itself, read as
// the judge's, still is.
TEST(CheckerEndToEnd, AnswerLinkedToTheJudgesStandardInputIsNoOutput) {
    const TempDir dir;
    dir.write("dovu.inp", "3 2\n1 2 5\n2 3 -1\n");
    dir.write("jury.ans", "0 -1 0\n");
    fs::create_symlink("/dev/stdin", dir.path() / "dovu.out");
    const test_support::Run run =
        run_program(CHECKER_PATH, {}, dir.path(), dir.path() / "jury.ans");
    EXPECT_EQ(run.out, "No output!\n");
    EXPECT_EQ(run.exit_status, 0);

    fs::remove(dir.path() / "dovu.out");
    fs::copy(dir.path() / "jury.ans", dir.path() / "dovu.out");
    EXPECT_EQ(run_program(CHECKER_PATH, {}, dir.path(), dir.path() / "dovu.inp").out, "OK!!!!\n");
}

TEST(CheckerEndToEnd, MissingOrUnreadableTaskIsTheJudgesError) {
    const TempDir no_task;
    no_task.write("dovu.out", "0\n");
    const test_support::Run missing = run_checker(no_task);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "dovu.inp: cannot open: No such file or directory\n");
    EXPECT_EQ(missing.exit_status, 1);

    const TempDir task_is_directory;
    task_is_directory.write("dovu.out", "0\n");
    fs::create_directory(task_is_directory.path() / "dovu.inp");
    const test_support::Run directory = run_checker(task_is_directory);
    EXPECT_EQ(directory.out, "");
    EXPECT_EQ(directory.err, "dovu.inp: cannot open: Is a directory\n");
    EXPECT_EQ(directory.exit_status, 1);

    const TempDir nothing;
    const test_support::Run no_files = run_checker(nothing);
    EXPECT_EQ(no_files.out, "");
    EXPECT_EQ(no_files.err, "dovu.inp: cannot open: No such file or directory\n");
    EXPECT_EQ(no_files.exit_status, 1);
}

TEST(CheckerEndToEnd, IgnoresArguments) {
    const TempDir dir;
    dir.write("dovu.inp", "2 1\n1 2 0\n");
    dir.write("dovu.out", "0 0\n");
    const test_support::Run run = run_checker(dir, {"other.inp", "--help"});
    EXPECT_EQ(run.out, "OK!!!!\n");
    EXPECT_EQ(run.exit_status, 0);
}

}  // namespace
}  // namespace dovu
