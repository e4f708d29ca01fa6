// The judge-system front-ends, run as built: arguments, exit codes, where each message
// lands, how each reads an answer, and the same accept/reject decision as the checker on
// every fixture.

#include <gtest/gtest.h>

#include <filesystem>

#include "run_program.hpp"
#include "small_tasks.hpp"

namespace dovu {
namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::TempDir;
using ProgramRun = test_support::Run;

using test_support::solvable;
using test_support::unsolvable;

// Fixed jury answers, so that these tests do not lean on the decision they check.
const std::string solvable_jury = "0 0 1\n";
const std::string unsolvable_jury = "NO SOLUTION\n";

// A scratch directory with the task as "in", the jury answer as "ans" and the
// contestant's output as "out".
struct Case {
    TempDir dir;
    Case(const std::string& task, const std::string& output, const std::string& answer) {
        dir.write("in", task);
        dir.write("ans", answer);
        dir.write("out", output);
    }
    ProgramRun testlib(const std::vector<std::string>& extra = {}) const {
        std::vector<std::string> args{"in", "out", "ans"};
        args.insert(args.end(), extra.begin(), extra.end());
        return test_support::run_program(TESTLIB_PATH, args, dir.path());
    }
    ProgramRun icpc(const std::vector<std::string>& flags = {},
                    const std::string& feedback = "feedback/") const {
        fs::create_directories(dir.path() / "feedback");
        std::vector<std::string> args{"in", "ans", feedback};
        args.insert(args.end(), flags.begin(), flags.end());
        return test_support::run_program(ICPC_PATH, args, dir.path(), dir.path() / "out");
    }
    ProgramRun cms(const std::vector<std::string>& extra = {}) const {
        std::vector<std::string> args{"in", "ans", "out"};
        args.insert(args.end(), extra.begin(), extra.end());
        return test_support::run_program(CMS_PATH, args, dir.path());
    }
    std::string feedback(const std::string& name) const {
        return read_file(dir.path() / "feedback" / name);
    }
};

TEST(FrontEnds, DecideLikeTheCheckerOnEveryFixture) {
    for (const auto& fixture : fs::directory_iterator(FIXTURES_DIR)) {
        SCOPED_TRACE(fixture.path().filename().string());
        const std::string task = read_file(fixture.path() / "dovu.inp");
        const std::string output = read_file(fixture.path() / "dovu.out");
        if (!fs::exists(fixture.path() / "expected_stdout")) {
            const Case bad_task(task, output, "0\n");
            EXPECT_EQ(bad_task.testlib().exit_status, 3);
            EXPECT_EQ(bad_task.icpc().exit_status, 1);
            EXPECT_EQ(bad_task.cms().exit_status, 1);
            continue;
        }
        const bool accepted = read_file(fixture.path() / "expected_stdout") == "OK!!!!\n";
        const Case c(task, output, read_file(fixture.path() / "jury.ans"));
        EXPECT_EQ(c.testlib().exit_status == 0, accepted);
        // With both flags NO SOLUTION is read as the checker reads it.
        EXPECT_EQ(c.icpc({"case_sensitive", "space_change_sensitive"}).exit_status,
                  accepted ? 42 : 43);
        EXPECT_EQ(c.cms().out, accepted ? "1.0\n" : "0.0\n");
    }
}

TEST(Testlib, ExitCodesAndMessages) {
    const struct {
        const char* name;
        std::string task;
        std::string output;
        int exit_status;
        std::string message;
    } cases[] = {
        {"accepted", solvable, "0 0 1\n", 0, "ok 3 values satisfy all 2 constraints\n"},
        {"accepted no solution", unsolvable, "NO SOLUTION\n", 0,
         "ok the task has no solution and the answer says NO SOLUTION\n"},
        {"broken constraint", solvable, "0 7 1\n", 1,
         "wrong answer constraint 2 not satisfied: value[2] - value[3] = 6 > -1\n"},
        {"no zero", solvable, "-3 -4 -3\n", 1,
         "wrong answer all 2 constraints hold but no value is 0\n"},
        {"numbers to a task without solution", unsolvable, "0 0\n", 1,
         "wrong answer the task has no solution: constraints 1, 2 add up to -1 around a cycle; "
         "the answer's first line is \"0 0\"\n"},
        {"NO SOLUTION to a task with one", solvable, "NO SOLUTION\n", 1,
         "wrong answer the answer is NO SOLUTION, but the task has a solution: 0 0 1\n"},
        {"ends early", solvable, "0 0", 2,
         "wrong output format expected 3 values, found 2 before the end of the output; the task "
         "has a solution: 0 0 1\n"},
        {"not a value", solvable, "0 \x1b[2J 1", 2,
         "wrong output format expected 3 values, found 1 before \"\\x1b[2J\"; the task has a "
         "solution: 0 0 1\n"},
        {"extreme values", "3 1\n1 2 0\n", "9223372036854775807 -9223372036854775808 0\n", 1,
         "wrong answer constraint 1 not satisfied: value[1] - value[2] = 18446744073709551615 > "
         "0\n"},
        {"extra information", solvable, "0 0 1\n\n42\n", 2,
         "wrong output format Extra information in the output file after the answer: \"42\"\n"},
        {"extra information after NO SOLUTION", unsolvable, "NO SOLUTION\nNO SOLUTION\n", 2,
         "wrong output format Extra information in the output file after the answer: \"NO\"\n"},
        {"long extra information", solvable, "0 0 1 " + std::string(100, '9'), 2,
         "wrong output format Extra information in the output file after the answer: \"" +
             std::string(30, '9') + "\"...\n"},
        {"white space after the answer", solvable, "0 0 1 \r\n\t\n\n", 0,
         "ok 3 values satisfy all 2 constraints\n"},
        {"a wrong answer is not extra information", solvable, "0 7 1 junk", 1,
         "wrong answer constraint 2 not satisfied: value[2] - value[3] = 6 > -1\n"},
        {"the line is exact", unsolvable, "no solution\n", 1,
         "wrong answer the task has no solution: constraints 1, 2 add up to -1 around a cycle; "
         "the answer's first line is \"no solution\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run =
            Case(c.task, c.output, c.task == unsolvable ? unsolvable_jury : solvable_jury)
                .testlib();
        EXPECT_EQ(run.exit_status, c.exit_status);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, "");
    }
}

TEST(Testlib, JudgeFailuresAndMissingOutput) {
    const Case rejected_jury(solvable, "0 0 1\n", "0 0 0\n");
    const ProgramRun jury = rejected_jury.testlib();
    EXPECT_EQ(jury.exit_status, 3);
    EXPECT_EQ(jury.err,
              "FAIL jury answer rejected: constraint 2 not satisfied: value[2] - "
              "value[3] = 0 > -1\n");

    const Case bad_task("3 1\n1 9 0\n", "0 0 0\n", "0 0 0\n");
    EXPECT_EQ(bad_task.testlib().err, "FAIL task file: constraint 1: variable 9 is outside 1..3\n");

    const Case missing(solvable, "", solvable_jury);
    fs::remove(missing.dir.path() / "out");
    const ProgramRun no_output = missing.testlib();
    EXPECT_EQ(no_output.exit_status, 2);
    EXPECT_EQ(no_output.err, "wrong output format the output cannot be read\n");

    fs::remove(missing.dir.path() / "ans");
    const ProgramRun no_jury = missing.testlib();
    EXPECT_EQ(no_jury.exit_status, 3);
    EXPECT_EQ(no_jury.err, "FAIL cannot open ans: No such file or directory\n");

    EXPECT_EQ(
        test_support::run_program(TESTLIB_PATH, {"in", "out"}, missing.dir.path()).exit_status, 3);
}

TEST(Testlib, ResultFilePlainAndXml) {
    const Case c(solvable, "0 7 1\n", solvable_jury);
    const ProgramRun plain = c.testlib({"result.txt"});
    EXPECT_EQ(plain.exit_status, 1);
    EXPECT_EQ(plain.err, "");
    EXPECT_EQ(read_file(c.dir.path() / "result.txt"),
              "wrong answer constraint 2 not satisfied: value[2] - value[3] = 6 > -1\n");
    const ProgramRun xml = c.testlib({"result.xml", "-appes"});
    EXPECT_EQ(xml.exit_status, 1);
    EXPECT_EQ(read_file(c.dir.path() / "result.xml"),
              "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = "
              "\"wrong-answer\">constraint 2 not satisfied: value[2] - value[3] = 6 &gt; "
              "-1</result>\n");
    const Case accepted(solvable, "0 0 1\n", solvable_jury);
    accepted.testlib({"result.xml", "-appes"});
    EXPECT_EQ(read_file(accepted.dir.path() / "result.xml"),
              "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = "
              "\"accepted\">3 values satisfy all 2 constraints</result>\n");
}

TEST(Icpc, ExitCodesAndFeedbackFiles) {
    const Case wrong(solvable, "0 7 1\n", solvable_jury);
    const ProgramRun run = wrong.icpc();
    EXPECT_EQ(run.exit_status, 43);
    EXPECT_EQ(wrong.feedback("judgemessage.txt"),
              "constraint 2 not satisfied: value[2] - value[3] = 6 > -1\n");
    EXPECT_EQ(wrong.feedback("teammessage.txt"), "constraint 2 not satisfied\n");

    const Case no_solution(unsolvable, "0 0\n", unsolvable_jury);
    EXPECT_EQ(no_solution.icpc({}, "feedback").exit_status, 43);
    EXPECT_EQ(no_solution.feedback("teammessage.txt"), "expected NO SOLUTION\n");

    const Case short_answer(solvable, "0 x\n", solvable_jury);
    EXPECT_EQ(short_answer.icpc().exit_status, 43);
    EXPECT_EQ(short_answer.feedback("teammessage.txt"), "too few values\n");

    const Case accepted(solvable, "0 0 1\n", solvable_jury);
    EXPECT_EQ(accepted.icpc().exit_status, 42);
    EXPECT_EQ(accepted.feedback("teammessage.txt"), "accepted\n");
}

TEST(Icpc, ReadsNoSolutionAndTrailingOutputAsTheDefaultValidator) {
    const std::string cycle =
        "the task has no solution: constraints 1, 2 add up to -1 around a cycle; ";
    const std::vector<std::string> none;
    const std::vector<std::string> case_sensitive{"case_sensitive"};
    const std::vector<std::string> space_change_sensitive{"space_change_sensitive"};
    const struct {
        const char* name;
        const std::string& task;
        std::string output;
        const std::vector<std::string>& flags;
        int exit_status;
        std::string judge_message;
        std::string team_message;
    } cases[] = {
        {"white space free", unsolvable, "\n  NO\n\tSOLUTION  \n\n", none, 42,
         "the task has no solution and the answer says NO SOLUTION", "accepted"},
        {"case ignored", unsolvable, "no Solution", none, 42,
         "the task has no solution and the answer says NO SOLUTION", "accepted"},
        {"other words", unsolvable, "NO ANSWER\n", none, 43,
         cycle + "the answer begins \"NO ANSWER\"", "expected NO SOLUTION"},
        {"nothing but white space", unsolvable, " \n", none, 43,
         cycle + "the answer holds only white space", "expected NO SOLUTION"},
        {"trailing output", unsolvable, "NO SOLUTION\n0\n", none, 43,
         "Extra information in the output file after the answer: \"0\"",
         "extra output after the answer"},
        {"trailing output after values", solvable, "0 0 1 hello\n", none, 43,
         "Extra information in the output file after the answer: \"hello\"",
         "extra output after the answer"},
        {"case_sensitive", unsolvable, "no solution\n", case_sensitive, 43,
         cycle + "the answer begins \"no solution\" (case_sensitive)", "expected NO SOLUTION"},
        {"case_sensitive, white space free", unsolvable, "NO\nSOLUTION\n", case_sensitive, 42,
         "the task has no solution and the answer says NO SOLUTION", "accepted"},
        {"space_change_sensitive", unsolvable, "NO  SOLUTION\n", space_change_sensitive, 43,
         cycle + "the answer's first line is \"NO  SOLUTION\" (space_change_sensitive)",
         "expected NO SOLUTION"},
        {"space_change_sensitive, case free", unsolvable, "No Solution\n", space_change_sensitive,
         42, "the task has no solution and the answer says NO SOLUTION", "accepted"},
        {"NO SOLUTION in any case to a task with one", solvable, "no solution\n", none, 43,
         "the answer is NO SOLUTION, but the task has a solution: 0 0 1",
         "the task has a solution"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Case run(c.task, c.output, c.task == unsolvable ? unsolvable_jury : solvable_jury);
        EXPECT_EQ(run.icpc(c.flags).exit_status, c.exit_status);
        EXPECT_EQ(run.feedback("judgemessage.txt"), c.judge_message + "\n");
        EXPECT_EQ(run.feedback("teammessage.txt"), c.team_message + "\n");
    }
    const Case unknown_flag(unsolvable, "NO SOLUTION\n", unsolvable_jury);
    EXPECT_EQ(unknown_flag.icpc({"float_tolerance", "1e-6"}).exit_status, 1);
    EXPECT_EQ(unknown_flag.feedback("judgemessage.txt"), "unknown flag float_tolerance\n");
}

TEST(Icpc, ReadsTheTeamOutputFromAPipe) {
    const Case c(unsolvable, "NO SOLUTION\n", unsolvable_jury);
    fs::create_directories(c.dir.path() / "feedback");
    const ProgramRun run = test_support::run_program(
        "/bin/sh", {"-c", std::string("cat out | ") + ICPC_PATH + " in ans feedback/"},
        c.dir.path());
    EXPECT_EQ(run.exit_status, 42);
}

TEST(Icpc, JudgeFailureIsNeitherVerdict) {
    const Case rejected_jury(unsolvable, "NO SOLUTION\n", "0 0\n");
    EXPECT_EQ(rejected_jury.icpc().exit_status, 1);
    EXPECT_EQ(rejected_jury.feedback("judgemessage.txt").rfind("jury answer rejected: ", 0), 0u);
    EXPECT_FALSE(fs::exists(rejected_jury.dir.path() / "feedback" / "teammessage.txt"));
}

// An output that is a file the judge holds, the jury's answer here, whether reached through
// the judge's standard input or by a link to its name, is no output; the judge's own files
// stay readable through standard input.
TEST(FrontEnds, AnOutputThatIsTheJudgesFileIsNoOutput) {
    const struct {
        const char* program;
        std::vector<std::string> by_stdin, by_link, task_by_stdin;
        int no_output_status;
        std::string no_output_out;
    } cases[] = {
        {TESTLIB_PATH,
         {"in", "/dev/stdin", "ans"},
         {"in", "link", "ans"},
         {"/dev/stdin", "out", "ans"},
         2,
         ""},
        {CMS_PATH,
         {"in", "ans", "/dev/stdin"},
         {"in", "ans", "link"},
         {"/dev/stdin", "ans", "out"},
         0,
         "0.0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const Case files(solvable, "0 0 1\n", solvable_jury);
        const fs::path& dir = files.dir.path();
        fs::create_symlink("ans", dir / "link");
        for (const auto& args : {c.by_stdin, c.by_link}) {
            const ProgramRun run = test_support::run_program(c.program, args, dir, dir / "ans");
            EXPECT_EQ(run.exit_status, c.no_output_status);
            EXPECT_NE(run.err.find("the output cannot be read"), std::string::npos) << run.err;
            EXPECT_EQ(run.out, c.no_output_out);
        }
        const ProgramRun judged =
            test_support::run_program(c.program, c.task_by_stdin, dir, dir / "in");
        EXPECT_EQ(judged.exit_status, 0);
        EXPECT_NE(judged.err.find("3 values satisfy all 2 constraints"), std::string::npos);
    }
}

// problemtools and BAPCtools check each jury answer by giving it as the team output too, by
// its own name or through /dev/stdin: it is judged, as any team output is.
TEST(Icpc, JuryAnswerThatIsTheTeamOutputIsJudged) {
    const Case c(solvable, "0 7 1\n", solvable_jury);
    fs::create_directories(c.dir.path() / "feedback");
    for (const char* jury : {"ans", "/dev/stdin"}) {
        SCOPED_TRACE(jury);
        const ProgramRun run = test_support::run_program(ICPC_PATH, {"in", jury, "feedback"},
                                                         c.dir.path(), c.dir.path() / "ans");
        EXPECT_EQ(run.exit_status, 42);
        EXPECT_EQ(c.feedback("teammessage.txt"), "accepted\n");
    }
    const ProgramRun wrong = test_support::run_program(ICPC_PATH, {"in", "/dev/stdin", "feedback"},
                                                       c.dir.path(), c.dir.path() / "out");
    EXPECT_EQ(wrong.exit_status, 1) << "the jury answer is rejected, never the team output taken";
    EXPECT_NE(c.feedback("judgemessage.txt").find("jury answer rejected"), std::string::npos);
}

TEST(FrontEnds, WrongArgumentsAreAJudgeFailure) {
    const TempDir dir;
    EXPECT_EQ(test_support::run_program(ICPC_PATH, {"in", "ans"}, dir.path()).exit_status, 1);
    EXPECT_EQ(test_support::run_program(CMS_PATH, {"in", "ans"}, dir.path()).exit_status, 1);
    EXPECT_EQ(test_support::run_program(TESTLIB_PATH, {"in", "out", "ans", "r", "-xml"}, dir.path())
                  .exit_status,
              3);
}

TEST(Cms, OutcomeTranslatedMessageAndAdminMessage) {
    const ProgramRun accepted = Case(solvable, "0 0 1\n", solvable_jury).cms();
    EXPECT_EQ(accepted.exit_status, 0);
    EXPECT_EQ(accepted.out, "1.0\n");
    EXPECT_EQ(accepted.err,
              "translate:success\nADMIN_MESSAGE: 3 values satisfy all 2 constraints\n");

    const ProgramRun wrong = Case(solvable, "NO SOLUTION\n", solvable_jury).cms();
    EXPECT_EQ(wrong.exit_status, 0);
    EXPECT_EQ(wrong.out, "0.0\n");
    EXPECT_EQ(wrong.err,
              "translate:wrong\nADMIN_MESSAGE: the answer is NO SOLUTION, but the task has a "
              "solution: 0 0 1\n");

    const ProgramRun extra = Case(solvable, "0 0 1 1\n", solvable_jury).cms();
    EXPECT_EQ(extra.out, "0.0\n");
    EXPECT_EQ(extra.err,
              "translate:wrong\nADMIN_MESSAGE: Extra information in the output file after the "
              "answer: \"1\"\n");

    const Case missing(solvable, "", solvable_jury);
    fs::remove(missing.dir.path() / "out");
    EXPECT_EQ(missing.cms().out, "0.0\n");

    const ProgramRun failure = Case(solvable, "0 0 1\n", "NO SOLUTION\n").cms();
    EXPECT_EQ(failure.exit_status, 1);
    EXPECT_EQ(failure.out, "");
    EXPECT_EQ(failure.err.rfind("jury answer rejected: ", 0), 0u);
}

// BatchAndOutput passes whether the output came from a run or was submitted.
TEST(Cms, TakesTheArgumentOfBatchAndOutput) {
    for (const std::string argument : {"batch", "outputonly"}) {
        const Case wrong(solvable, "0 7 1\n", solvable_jury);
        const ProgramRun run = wrong.cms({argument});
        EXPECT_EQ(run.exit_status, 0) << argument;
        EXPECT_EQ(run.out, "0.0\n") << argument;
        EXPECT_EQ(run.err,
                  "translate:wrong\nADMIN_MESSAGE: constraint 2 not satisfied: value[2] - "
                  "value[3] = 6 > -1\n")
            << argument;
    }
    const Case c(solvable, "0 0 1\n", solvable_jury);
    EXPECT_EQ(c.cms({"batch", "more"}).exit_status, 1);
}

}  // namespace
}  // namespace dovu
