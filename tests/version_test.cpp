// --version, as the only argument, of every tool but the console checker, which judges
// run with arguments of their own and which keeps ignoring them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "run_program.hpp"

namespace dovu {
namespace {

using test_support::run_program;
using test_support::TempDir;

TEST(Version, EveryToolPrintsItsNameTheVersionAndTheCommit) {
    const struct {
        const char* name;
        const char* path;
    } tools[] = {
        {"checker-testlib", TESTLIB_PATH},
        {"checker-icpc", ICPC_PATH},
        {"checker-cms", CMS_PATH},
        {"dovu-solve", SOLVE_PATH},
        {"dovu-validate", VALIDATE_PATH},
        {"dovu-gen", GEN_PATH},
        {"dovu-package", PACKAGE_PATH},
        {"validator-testlib", VALIDATOR_PATH},
        {"generator-testlib", GENERATOR_PATH},
    };
    const auto is_commit = [](const std::string& id) {
        const bool hex = std::all_of(id.begin(), id.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        });
        return id == "unknown" || (hex && id.size() >= 12 && id.size() <= 40);
    };
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.name);
        const TempDir dir;
        const test_support::Run run = run_program(tool.path, {"--version"}, dir.path());
        EXPECT_EQ(run.exit_status, 0);
        EXPECT_EQ(run.err, "");
        const std::string start = std::string(tool.name) + " " + VERSION + " (commit ";
        ASSERT_TRUE(run.out.starts_with(start) && run.out.ends_with(")\n")) << run.out;
        const std::string id = run.out.substr(start.size(), run.out.size() - start.size() - 2);
        EXPECT_TRUE(is_commit(id)) << id;
    }
}

TEST(Version, TheConsoleCheckerJudgesWhateverItsArguments) {
    const TempDir dir;
    dir.write("dovu.inp", "2 1\n1 2 -3\n");
    dir.write("dovu.out", "0 3\n");
    const test_support::Run run = run_program(CHECKER_PATH, {"--version"}, dir.path());
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.out, "OK!!!!\n");
}

}  // namespace
}  // namespace dovu
