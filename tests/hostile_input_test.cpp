// Whatever a contestant's program leaves behind, the checker gives its verdict or names
// the fault of the task file, quickly and within a small, fixed amount of memory. The big
// files are made here, never kept in the repository.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "run_program.hpp"
#include "small_tasks.hpp"

namespace dovu {
namespace {

using ProgramRun = test_support::Run;
using test_support::TempDir;

// Far below what holding any of these files would take.
constexpr long memory_bound_kib = 48 * 1024;

using test_support::solvable;
using test_support::unsolvable;

ProgramRun run_checker(const std::string& task, const std::string& answer,
                       std::size_t answer_tail = 0) {
    const TempDir dir;
    dir.write("dovu.inp", task);
    dir.write("dovu.out", answer);
    // Written piece by piece: the peak memory read off the child counts the pages of this
    // process at the time of the fork.
    std::ofstream out(dir.path() / "dovu.out", std::ios::binary | std::ios::app);
    const std::string piece(1 << 20, 'x');
    for (std::size_t left = answer_tail; left > 0; left -= std::min(left, piece.size())) {
        out.write(piece.data(), static_cast<std::streamsize>(std::min(left, piece.size())));
    }
    out.close();
    return test_support::run_program(CHECKER_PATH, {}, dir.path());
}

void expect_small(const ProgramRun& run) {
#if CHECK_MEMORY
    EXPECT_LT(run.peak_memory_kib, memory_bound_kib);
#else
    (void)run;
#endif
}

std::string junk(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

TEST(HostileInput, HugeCountsNeverAllocateFromTheCount) {
    const struct {
        const char* name;
        std::string task;
        std::string answer;
        std::string out;
        std::string err;
    } cases[] = {
        {"huge N and M, few numbers", "2000000000 2000000000\n1 2 3\n", "0 0\n", "",
         "dovu.inp: constraint 2: expected an integer, found the end of the file\n"},
        {"huge M, nothing after", "5 2000000000\n", "0 0 0 0 0\n", "",
         "dovu.inp: constraint 1: expected an integer, found the end of the file\n"},
        {"huge N naming its last variable", "2000000000 1\n1 2000000000 0\n", "0 0 0\n",
         "Wrong answer!\nHad to be: 2000000000 integers\nIt is: 3 integers\n", ""},
        {"largest N, no constraints", "2147483647 0\n", "NO SOLUTION\n",
         "Wrong answer!\nHad to be: 2147483647 integers\nIt is: 0 integers\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = run_checker(c.task, c.answer);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.exit_status, c.err.empty() ? 0 : 1);
        expect_small(run);
    }
}

TEST(HostileInput, AHundredMegabyteTailIsNeverRead) {
    constexpr std::size_t tail = 100 << 20;
    const ProgramRun values = run_checker(solvable, "0 0 1\n", tail);
    EXPECT_EQ(values.out, "OK!!!!\n");
    expect_small(values);
    const ProgramRun line = run_checker(unsolvable, "NO SOLUTION\n", tail);
    EXPECT_EQ(line.out, "OK!!!!\n");
    expect_small(line);
    const ProgramRun long_line = run_checker(unsolvable, "", tail);
    EXPECT_EQ(long_line.out,
              "Wrong answer!\nHad to be: NO SOLUTION\nIt is: " + std::string(254, 'x') + "\n");
    expect_small(long_line);
    const ProgramRun long_token = run_checker(solvable, "0 ", tail);
    EXPECT_EQ(long_token.out, "Wrong answer!\nHad to be: 3 integers\nIt is: 1 integer\n");
    expect_small(long_token);
}

TEST(HostileInput, AMillionDigitNumberIsNoNumber) {
    const std::string digits(1'000'000, '9');
    const ProgramRun answer = run_checker(solvable, "0 " + digits + " 1\n");
    EXPECT_EQ(answer.out, "Wrong answer!\nHad to be: 3 integers\nIt is: 1 integer\n");
    expect_small(answer);
    const ProgramRun task = run_checker("3 1\n1 2 " + digits + "\n", "0 0 0\n");
    EXPECT_EQ(task.out, "");
    EXPECT_EQ(task.err, "dovu.inp: constraint 1: found a token too long to be a number: \"" +
                            std::string(30, '9') + "\"...\n");
    EXPECT_EQ(task.exit_status, 1);
    expect_small(task);
}

TEST(HostileInput, BinaryJunk) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        const std::string bytes = junk(1 << 20, seed);
        const ProgramRun answer = run_checker(solvable, bytes);
        EXPECT_EQ(answer.exit_status, 0);
        EXPECT_EQ(answer.out.rfind("Wrong answer!\nHad to be: 3 integers\nIt is: ", 0), 0u)
            << answer.out;
        expect_small(answer);
        const ProgramRun line = run_checker(unsolvable, bytes);
        EXPECT_EQ(line.exit_status, 0);
        EXPECT_EQ(line.out.rfind("Wrong answer!\nHad to be: NO SOLUTION\nIt is: ", 0), 0u);
        const ProgramRun task = run_checker(bytes, "0 0 0\n");
        EXPECT_EQ(task.out, "");
        EXPECT_EQ(task.err.rfind("dovu.inp: N: ", 0), 0u) << task.err;
        EXPECT_EQ(task.err.find('\n'), task.err.size() - 1) << "one line only";
        EXPECT_EQ(task.exit_status, 1);
        expect_small(task);
    }
}

TEST(HostileInput, SixtyFourBitExtremes) {
    const std::string zero_bound = "3 1\n1 2 0\n";
    EXPECT_EQ(run_checker(zero_bound, "9223372036854775807 -9223372036854775808 0\n").out,
              "Constrain 1 not satisfied\n");
    EXPECT_EQ(run_checker(zero_bound, "-9223372036854775808 9223372036854775807 0\n").out,
              "OK!!!!\n");
    EXPECT_EQ(run_checker(zero_bound, "9223372036854775808 0 0\n").out,
              "Wrong answer!\nHad to be: 3 integers\nIt is: 0 integers\n");
}

}  // namespace
}  // namespace dovu
