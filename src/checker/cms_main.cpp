// checker-cms <input> <correct_output> <contestant_output> [<task type's argument>]
// checker-cms --version
//
// The CMS checker protocol: the outcome, 1.0 or 0.0, on standard output; on standard error
// translate:success or translate:wrong, which CMS shows to the contestant in their own
// language, then the judges' explanation on a line of its own after ADMIN_MESSAGE:, which
// CMS shows to the admins (a CMS that reads only the first line ignores it). The answer is
// read as testlib's checkers, which CMS contests commonly use, read it. The task type
// BatchAndOutput adds an argument, batch or outputonly, which changes nothing here. A
// judge failure exits with 1 and its reason on standard error.

#include <cstdio>
#include <string>

#include "judge_files.hpp"
#include "standard_streams.hpp"
#include "version.hpp"

namespace {

int report(const dovu::Report& judgement) {
    if (judgement.result == dovu::Result::judge_failure) {
        std::fprintf(stderr, "%s\n", judgement.judge_message.c_str());
        return 1;
    }
    const bool correct = judgement.result == dovu::Result::accepted;
    // CMS needs both lines: an outcome without its message is no result either. The
    // judges' explanation is only shown to the admins.
    const bool outcome = std::fputs(correct ? "1.0\n" : "0.0\n", stdout) >= 0;
    const bool message = std::fprintf(stderr, "%s\nADMIN_MESSAGE: %s\n",
                                      correct ? "translate:success" : "translate:wrong",
                                      judgement.judge_message.c_str()) >= 0;
    return outcome && message && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (dovu::fill_closed_standard_streams() == dovu::StandardStreams::cannot_be_filled) {
        return 1;
    }
    if (dovu::asks_for_version(argc, argv)) {
        return dovu::print_version("checker-cms");
    }
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr,
                     "usage: checker-cms <input> <correct_output> <contestant_output> "
                     "[<task type's argument>]\n");
        return 1;
    }
    return report(dovu::judge_files(argv[1], argv[2], argv[3], dovu::testlib_rules));
}
