// The one-file checker, validator and generator as Polygon and Codeforces compile them for
// Windows: built by MinGW-w64 g++ into static programs and run under wine on the fixtures,
// they end as the Linux programs end, say what they say and write the same bytes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "run_program.hpp"
#include "small_tasks.hpp"

namespace dovu {
namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using ProgramRun = test_support::Run;
using test_support::TempDir;

constexpr const char* mingw = "x86_64-w64-mingw32-g++-posix";

// The first program of that name on the PATH, or nothing.
std::string on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        const std::size_t colon = std::min(rest.find(':'), rest.size());
        const fs::path candidate = fs::path(rest.substr(0, colon)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
        rest.erase(0, colon + 1);
    }
    return "";
}

// Windows text mode ends lines with a carriage return.
std::string without_carriage_returns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// Runs Windows programs in a wine prefix of its own, made once and shut down at the end.
class Wine {
public:
    Wine(std::string wine, const fs::path& prefix)
        : wine_(std::move(wine)), prefix_("WINEPREFIX=" + prefix.string()) {}
    Wine(const Wine&) = delete;
    Wine& operator=(const Wine&) = delete;
    ~Wine() { test_support::run_program("/usr/bin/env", {prefix_, wine_ + "server", "-k"}, "/"); }

    ProgramRun run(const fs::path& program, const std::vector<std::string>& args,
                   const fs::path& directory, const fs::path& input = "/dev/null") const {
        std::vector<std::string> command{prefix_, "WINEDEBUG=-all", wine_, program.string()};
        command.insert(command.end(), args.begin(), args.end());
        return test_support::run_program("/usr/bin/env", command, directory, input);
    }

private:
    std::string wine_;
    std::string prefix_;
};

void expect_same_ending(const ProgramRun& windows, const ProgramRun& linux) {
    EXPECT_EQ(windows.exit_status, linux.exit_status);
    EXPECT_EQ(without_carriage_returns(windows.out), linux.out);
    EXPECT_EQ(without_carriage_returns(windows.err), linux.err);
}

TEST(WindowsPrograms, JudgeValidateAndGenerateAsTheLinuxPrograms) {
    const std::string wine = on_path("wine");
    if (on_path(mingw).empty() || wine.empty()) {
        GTEST_SKIP() << "needs MinGW-w64 g++ and wine (apt-get install "
                        "g++-mingw-w64-x86-64-posix wine64)";
    }
    const TempDir dir;
    const Wine windows(wine, dir.path() / "wine");
    std::string build = "WINEPREFIX=" + (dir.path() / "wine").string() + " WINEDEBUG=-all " + wine +
                        "boot -i & booted=$!";
    for (const char* program : {"checker", "validator", "generator"}) {
        const fs::path source = dir.path() / (std::string(program) + ".cpp");
        const ProgramRun written = test_support::run_program(
            PACKAGE_PATH, {std::string("--testlib-") + program, source.string()}, "/");
        ASSERT_EQ(written.exit_status, 0) << written.err;
        build += std::string("; ") + mingw + " -O2 -std=gnu++17 -static " + program + ".cpp -o " +
                 program + ".exe || exit 1";
    }
    // wine sets up its prefix while the programs compile.
    const ProgramRun built =
        test_support::run_program("/bin/sh", {"-c", build + "; wait $booted"}, dir.path());
    ASSERT_EQ(built.exit_status, 0) << built.err;

    for (const auto& entry : fs::directory_iterator(FIXTURES_DIR)) {
        const fs::path fixture = entry.path();
        SCOPED_TRACE(fixture.filename().string());
        // A fixture without a jury answer has a task no answer is judged against.
        const std::string jury = fs::exists(fixture / "jury.ans") ? "jury.ans" : "dovu.out";
        const std::vector<std::string> args{"dovu.inp", "dovu.out", jury};
        expect_same_ending(windows.run(dir.path() / "checker.exe", args, fixture),
                           test_support::run_program(TESTLIB_PATH, args, fixture));
        expect_same_ending(windows.run(dir.path() / "validator.exe", {"--max-abs-c", "2147483648"},
                                       fixture, fixture / "dovu.inp"),
                           test_support::run_program(VALIDATOR_PATH, {"--max-abs-c", "2147483648"},
                                                     fixture, fixture / "dovu.inp"));
    }
    {
        SCOPED_TRACE("no output file");
        dir.write("task", test_support::solvable);
        dir.write("jury", "0 0 1\n");
        const std::vector<std::string> args{"task", "missing", "jury"};
        expect_same_ending(windows.run(dir.path() / "checker.exe", args, dir.path()),
                           test_support::run_program(TESTLIB_PATH, args, dir.path()));
    }
    const std::vector<std::string> generated[] = {
        {"random", "1"},
        {"grid-negative-cycle", "2", "--n", "64", "--m", "300"},
        {"beyond-32-bits", "3"},
        {"duplicate-constraints", "4"},
        {"no-constraints", "5", "--n", "7"},
    };
    for (const auto& args : generated) {
        SCOPED_TRACE(args[0]);
        const ProgramRun run = windows.run(dir.path() / "generator.exe", args, dir.path());
        EXPECT_EQ(run.exit_status, 0);
        EXPECT_EQ(run.out, test_support::run_program(GENERATOR_PATH, args, dir.path()).out);
        EXPECT_FALSE(run.out.empty());
    }
}

}  // namespace
}  // namespace dovu
