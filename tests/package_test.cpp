// dovu-package run as built: its validators build from the sources it lays out and work,
// and judging every test with checker-icpc accepts the reference solution's answers and
// rejects each wrong submission somewhere.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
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

TEST(DovuPackage, ValidatesItsTestsAndJudgesItsSubmissions) {
    const TempDir dir;
    const fs::path package = dir.path() / "dovu";
    const test_support::Run written =
        run_program(PACKAGE_PATH, {package.string(), "--format", "icpc"}, dir.path());
    ASSERT_EQ(written.exit_status, 0) << written.err;
    EXPECT_NE(read_file(package / "problem.yaml").find("validation: custom"), std::string::npos);

    // The validators as the judge system builds them, beside the submissions as it compiles
    // them, all at once.
    const std::string build =
        "(cd input_validators/dovu && ./build) & i=$!; (cd output_validators/dovu && ./build) & "
        "o=$!; for s in submissions/*/*.cpp; do g++ -std=c++17 -O2 -o \"${s%.cpp}\" \"$s\" || "
        "exit 1; done; wait $i && wait $o";
    const test_support::Run built = run_program("/bin/sh", {"-c", build}, package);
    ASSERT_EQ(built.exit_status, 0) << built.err;

    const std::vector<std::string> flags = input_validator_flags(package);
    const std::map<std::string, bool> submissions = {
        {"accepted/bellman_ford_queue", true},
        {"wrong_answer/values_in_32_bits", false},
        {"wrong_answer/always_no_solution", false},
    };
    std::map<std::string, int> rejected;
    const fs::path feedback = dir.path() / "feedback";
    fs::create_directories(feedback);
    const std::vector<fs::path> tests = tests_of(package);
    ASSERT_GT(tests.size(), 20u);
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
    EXPECT_GT(rejected["wrong_answer/values_in_32_bits"], 0);
    EXPECT_GT(rejected["wrong_answer/always_no_solution"], 0);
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
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"x", "--format", "polygon"}, {"--testlib-checker"}, {"--checker", "x"}}) {
        EXPECT_EQ(run_program(PACKAGE_PATH, args, dir.path()).exit_status, 2);
    }
}

}  // namespace
}  // namespace dovu
