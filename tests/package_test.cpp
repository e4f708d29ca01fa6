// dovu-package run as built: its validators build from the sources it lays out and work,
// judging every test with checker-icpc accepts the reference solution's answers and rejects
// each wrong submission somewhere, and the statement states the limits the input validator
// keeps. Where the judge systems' own tools are at hand, they pass the package without a
// word: DOVU_VERIFYPROBLEM names problemtools' verifyproblem (bin/verifyproblem.sh in its
// source tree), DOVU_BT a shell command that starts BAPCtools (e.g.
// "$BT/venv/bin/python $BT/bin/tools.py").

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "run_program.hpp"

namespace dovu {
namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::run_program;
using test_support::TempDir;

// The flags data/testdata.yaml gives the input validator.
std::vector<std::string> input_validator_flags(const fs::path& package) {
    const std::string yaml = read_file(package / "data" / "testdata.yaml");
    const std::string key = "input_validator_flags:";
    const std::size_t at = yaml.find(key);
    if (at == std::string::npos) {
        return {};
    }
    std::istringstream words(yaml.substr(at + key.size(), yaml.find('\n', at) - at - key.size()));
    std::vector<std::string> flags;
    for (std::string word; words >> word;) {
        flags.push_back(word);
    }
    return flags;
}

std::vector<fs::path> tests_of(const fs::path& package) {
    std::vector<fs::path> tests;
    for (const char* group : {"sample", "secret"}) {
        for (const auto& entry : fs::directory_iterator(package / "data" / group)) {
            if (entry.path().extension() == ".in") {
                tests.push_back(entry.path());
            }
        }
    }
    return tests;
}

// Builds the validators as the judge system builds them, beside the submissions as it
// compiles them, all at once; then every test is valid, the accepted submission is accepted
// on each, and each wrong one is rejected somewhere.
void judge_every_test(const TempDir& dir, const fs::path& package) {
    const std::string build =
        "(cd input_validators/dovu && ./build) & i=$!; (cd output_validators/dovu && ./build) & "
        "o=$!; for s in submissions/*/*.cpp; do g++ -std=c++17 -O2 -o \"${s%.cpp}\" \"$s\" || "
        "exit 1; done; wait $i && wait $o";
    const test_support::Run built = run_program("/bin/sh", {"-c", build}, package);
    ASSERT_EQ(built.exit_status, 0) << built.err;

    const std::vector<std::string> flags = input_validator_flags(package);
    std::map<std::string, bool> submissions;
    for (const char* kind : {"accepted", "wrong_answer"}) {
        for (const auto& entry : fs::directory_iterator(package / "submissions" / kind)) {
            if (entry.path().extension() == ".cpp") {
                submissions[std::string(kind) + "/" + entry.path().stem().string()] =
                    kind == std::string_view("accepted");
            }
        }
    }
    std::map<std::string, int> rejected;
    const fs::path feedback = dir.path() / "feedback";
    fs::create_directories(feedback);
    const std::vector<fs::path> tests = tests_of(package);
    ASSERT_GT(tests.size(), 10u);
    for (const fs::path& test : tests) {
        SCOPED_TRACE(test.filename().string());
        fs::path answer = test;
        answer.replace_extension(".ans");
        EXPECT_EQ(
            run_program((package / "input_validators/dovu/run").string(), flags, dir.path(), test)
                .exit_status,
            42);
        for (const auto& [name, accepted] : submissions) {
            SCOPED_TRACE(name);
            const test_support::Run output =
                run_program((package / "submissions" / name).string(), {}, dir.path(), test);
            dir.write("output", output.out);
            const std::vector<std::string> args{test.string(), answer.string(), feedback.string()};
            const int verdict =
                run_program(ICPC_PATH, args, dir.path(), dir.path() / "output").exit_status;
            if (accepted) {
                EXPECT_EQ(verdict, 42);
            } else {
                EXPECT_TRUE(verdict == 42 || verdict == 43) << "a verdict, not a failure";
            }
            EXPECT_EQ(run_program((package / "output_validators/dovu/run").string(), args,
                                  dir.path(), dir.path() / "output")
                          .exit_status,
                      verdict);
            rejected[name] += verdict == 43 ? 1 : 0;
        }
    }
    for (const auto& [name, accepted] : submissions) {
        EXPECT_EQ(rejected[name] > 0, !accepted) << name;
    }
}

// The package of the default limits, and of contests held to 16 bits or narrower, where no
// answer needs more than 32 bits and so no submission that keeps its values in 32 bits is
// wrong; under any limits, both samples.
TEST(DovuPackage, ValidatesItsTestsAndJudgesItsSubmissions) {
    const struct {
        std::vector<std::string> limits;
        bool with_32_bit_submission;
    } cases[] = {{{}, true}, {{"--max-abs-c", "32768"}, false}, {{"--max-abs-c", "1000"}, false}};
    for (const auto& [limits, with_32_bit_submission] : cases) {
        SCOPED_TRACE(limits.empty() ? "default limits" : limits.back());
        const TempDir dir;
        const fs::path package = dir.path() / "dovu";
        std::vector<std::string> args{package.string(), "--format", "icpc"};
        args.insert(args.end(), limits.begin(), limits.end());
        const test_support::Run written = run_program(PACKAGE_PATH, args, dir.path());
        ASSERT_EQ(written.exit_status, 0) << written.err;
        EXPECT_NE(read_file(package / "problem.yaml").find("validation: custom"),
                  std::string::npos);
        EXPECT_EQ(fs::exists(package / "submissions/wrong_answer/values_in_32_bits.cpp"),
                  with_32_bit_submission);
        for (const char* sample : {"1.in", "1.ans", "2.in", "2.ans"}) {
            EXPECT_TRUE(fs::exists(package / "data/sample" / sample)) << sample;
        }
        // The judges' tools reject a test that is another's, as cutting lengths can make it.
        std::set<std::string> texts;
        for (const fs::path& test : tests_of(package)) {
            EXPECT_TRUE(texts.insert(read_file(test)).second) << test.filename();
        }
        judge_every_test(dir, package);
    }
}

// The numbers the statement defines, by name: its lines \newcommand{\name}{number}.
std::map<std::string, std::string> statement_numbers(const fs::path& statement) {
    std::istringstream tex(read_file(statement));
    const std::string opening = "\\newcommand{\\";
    std::map<std::string, std::string> numbers;
    for (std::string line; std::getline(tex, line);) {
        const std::size_t name_end = line.find("}{");
        if (line.starts_with(opening) && name_end != std::string::npos && line.ends_with("}")) {
            numbers[line.substr(opening.size(), name_end - opening.size())] =
                line.substr(name_end + 2, line.size() - name_end - 3);
        }
    }
    return numbers;
}

// A test at the statement's limits passes the input validator as the package runs it, and
// one just beyond any of them does not.
TEST(DovuPackage, StatesTheLimitsItsInputValidatorKeeps) {
    const TempDir dir;
    const fs::path package = dir.path() / "dovu";
    const test_support::Run written = run_program(PACKAGE_PATH, {package.string()}, dir.path());
    ASSERT_EQ(written.exit_status, 0) << written.err;
    const test_support::Run built =
        run_program("/bin/sh", {"-c", "./build"}, package / "input_validators/dovu");
    ASSERT_EQ(built.exit_status, 0) << built.err;

    std::map<std::string, std::string> limit =
        statement_numbers(package / "problem_statement/problem.en.tex");
    for (const char* name : {"maxN", "maxM", "minC", "maxC"}) {
        ASSERT_EQ(limit.count(name), 1u) << name;
    }
    const auto beyond = [](const std::string& number, int step) {
        return std::to_string(std::stoll(number) + step);
    };
    // M constraints of variable N on variable 1, the first with bound c and the rest 0.
    const auto test = [](const std::string& N, const std::string& M, const std::string& c) {
        std::string text = N + " " + M + "\n" + N + " 1 " + c + "\n";
        for (long long i = 1; i < std::stoll(M); ++i) {
            text += N + " 1 0\n";
        }
        return text;
    };
    const struct {
        const char* name;
        std::string test;
        int exit_status;
    } cases[] = {
        {"at the limits, least bound", test(limit["maxN"], limit["maxM"], limit["minC"]), 42},
        {"at the limits, greatest bound", test(limit["maxN"], limit["maxM"], limit["maxC"]), 42},
        {"N beyond", test(beyond(limit["maxN"], 1), "1", "0"), 43},
        {"M beyond", test("2", beyond(limit["maxM"], 1), "0"), 43},
        {"bound below", test("2", "1", beyond(limit["minC"], -1)), 43},
        {"bound above", test("2", "1", beyond(limit["maxC"], 1)), 43},
    };
    for (const auto& [name, text, exit_status] : cases) {
        SCOPED_TRACE(name);
        dir.write("test.in", text);
        EXPECT_EQ(run_program((package / "input_validators/dovu/run").string(),
                              input_validator_flags(package), dir.path(), dir.path() / "test.in")
                      .exit_status,
                  exit_status);
    }
}

// The tools name no fault of a package written with a license and a rights owner.
const std::vector<std::string> chosen_rights = {"--license", "cc by-sa", "--rights-owner",
                                                "The jury of \"dovu\""};

TEST(DovuPackage, PassesProblemtoolsWithNoErrorAndNoWarning) {
    const char* verifyproblem = std::getenv("DOVU_VERIFYPROBLEM");
    if (verifyproblem == nullptr) {
        GTEST_SKIP() << "set DOVU_VERIFYPROBLEM to problemtools' verifyproblem to run it";
    }
    const TempDir dir;
    std::vector<std::string> args = {"dovu"};
    args.insert(args.end(), chosen_rights.begin(), chosen_rights.end());
    const test_support::Run written = run_program(PACKAGE_PATH, args, dir.path());
    ASSERT_EQ(written.exit_status, 0) << written.err;
    const test_support::Run verified = run_program(verifyproblem, {"dovu"}, dir.path());
    EXPECT_EQ(verified.exit_status, 0);
    EXPECT_NE(verified.out.find("dovu tested: 0 errors, 0 warnings"), std::string::npos)
        << verified.out << verified.err;
}

// BAPCtools takes only the current version of the format, and fails on any warning.
TEST(DovuPackage, PassesBapctoolsInTheCurrentFormat) {
    const char* bt = std::getenv("DOVU_BT");
    if (bt == nullptr) {
        GTEST_SKIP() << "set DOVU_BT to a command that starts BAPCtools to run it";
    }
    const TempDir dir;
    std::vector<std::string> args = {"dovu", "--format", "2025-09"};
    args.insert(args.end(), chosen_rights.begin(), chosen_rights.end());
    const test_support::Run written = run_program(PACKAGE_PATH, args, dir.path());
    ASSERT_EQ(written.exit_status, 0) << written.err;
    for (const char* command : {"run", "validate"}) {
        SCOPED_TRACE(command);
        const test_support::Run run =
            run_program("/bin/sh", {"-c", std::string(bt) + " " + command}, dir.path() / "dovu");
        EXPECT_EQ(run.exit_status, 0) << run.out << run.err;
    }
}

TEST(DovuPackage, NeverWritesOverAnything) {
    const TempDir dir;
    dir.write("old", "");
    const test_support::Run run = run_program(PACKAGE_PATH, {"."}, dir.path());
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.err, "dovu-package: . is not empty\n");
    for (const char* option : {"--input-validator", "--output-validator", "--submissions"}) {
        SCOPED_TRACE(option);
        const test_support::Run part = run_program(PACKAGE_PATH, {option, "."}, dir.path());
        EXPECT_EQ(part.exit_status, 1);
        EXPECT_EQ(part.err, "dovu-package: . is not empty\n");
    }
    const test_support::Run checker =
        run_program(PACKAGE_PATH, {"--testlib-checker", "old"}, dir.path());
    EXPECT_EQ(checker.exit_status, 1);
    EXPECT_EQ(checker.err, "dovu-package: old exists already\n");
    EXPECT_EQ(read_file(dir.path() / "old"), "");
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{},
                                               {"x", "--format", "polygon"},
                                               {"x", "--format", "icpc", "--format", "2025-09"},
                                               {"x", "--license"},
                                               {"x", "--rights-owner", "a", "--rights-owner", "b"},
                                               {"x", "--license", "cc by"},
                                               {"--testlib-checker"},
                                               {"--checker", "x"}}) {
        EXPECT_EQ(run_program(PACKAGE_PATH, args, dir.path()).exit_status, 2);
    }
    const test_support::Run license = run_program(
        PACKAGE_PATH, {"x", "--license", "public domain", "--rights-owner", "a"}, dir.path());
    EXPECT_EQ(license.exit_status, 2);
    EXPECT_EQ(license.err,
              "dovu-package: a problem in the public domain has no rights owner; dovu-package "
              "--help gives the usage\n");
    EXPECT_FALSE(fs::exists(dir.path() / "x"));
}

}  // namespace
}  // namespace dovu
