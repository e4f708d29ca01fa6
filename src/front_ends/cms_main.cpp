// checker-cms <input> <correct_output> <contestant_output>
//
// The CMS checker protocol: the outcome, 1.0 or 0.0, on standard output; on standard error
// translate:success or translate:wrong, which CMS shows to the contestant in their own
// language (it translates only these exact lines, so no reason follows them). The answer is
// read as testlib's checkers, which CMS contests commonly use, read it. A judge failure
// exits with 1 and its reason on standard error.

#include <cstdio>
#include <string>

#include "judge_files.hpp"
#include "standard_streams.hpp"

namespace {

int report(const dovu::Report& judgement) {
    if (judgement.result == dovu::Result::judge_failure) {
        std::fprintf(stderr, "%s\n", judgement.judge_message.c_str());
        return 1;
    }
    const bool correct = judgement.result == dovu::Result::accepted;
    // CMS needs both lines: an outcome without its message is no result either.
    const bool outcome = std::fputs(correct ? "1.0\n" : "0.0\n", stdout) >= 0;
    const bool message =
        std::fputs(correct ? "translate:success\n" : "translate:wrong\n", stderr) >= 0;
    return outcome && message && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (dovu::fill_closed_standard_streams() == dovu::StandardStreams::cannot_be_filled) {
        return 1;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: checker-cms <input> <correct_output> <contestant_output>\n");
        return 1;
    }
    return report(dovu::judge_files(argv[1], argv[2], argv[3], dovu::testlib_rules));
}
