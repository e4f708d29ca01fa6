// checker-cms <input> <correct_output> <contestant_output> [batch|outputonly]
// checker-cms --help | --version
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
#include "usage.hpp"
#include "usage_error.hpp"
#include "version.hpp"

namespace {

constexpr int judge_failure = 1;

constexpr const char* usage =
    "Usage: checker-cms <input> <correct_output> <contestant_output> [batch|outputonly]\n"
    "Judges the contestant's output to the task in input under the CMS checker protocol,\n"
    "the jury's answer first: a rejected jury answer is a judge failure. The outcome, 1.0\n"
    "or 0.0, goes to standard output; translate:success or translate:wrong to standard\n"
    "error, then the judges' explanation after ADMIN_MESSAGE:. The task type\n"
    "BatchAndOutput's argument, batch or outputonly, changes nothing.\n"
    "\n"
    "Options:\n"
    "  --help      print this usage and exit\n"
    "  --version   print the release and the commit and exit\n"
    "\n"
    "Exit status:\n"
    "  0 judged, accepted or not; 1 judge failure, bad arguments included.\n";

int report(const dovu::Report& judgement) {
    if (judgement.result == dovu::Result::judge_failure) {
        std::fprintf(stderr, "%s\n", judgement.judge_message.c_str());
        return judge_failure;
    }
    const bool correct = judgement.result == dovu::Result::accepted;
    // CMS needs both lines: an outcome without its message is no result either. The
    // judges' explanation is only shown to the admins.
    const bool outcome = std::fputs(correct ? "1.0\n" : "0.0\n", stdout) >= 0;
    const bool message = std::fprintf(stderr, "%s\nADMIN_MESSAGE: %s\n",
                                      correct ? "translate:success" : "translate:wrong",
                                      judgement.judge_message.c_str()) >= 0;
    return outcome && message && std::fflush(stdout) == 0 ? 0 : judge_failure;
}

}  // namespace

int main(int argc, char** argv) {
    if (dovu::fill_closed_standard_streams() == dovu::StandardStreams::cannot_be_filled) {
        return judge_failure;
    }
    if (dovu::asks_for_version(argc, argv)) {
        return dovu::print_version("checker-cms");
    }
    if (dovu::asks_for_help(argc, argv)) {
        return dovu::print_usage(usage);
    }
    if (argc < 4) {
        return dovu::report_usage_error(
            "checker-cms",
            dovu::missing_arguments(argc - 1,
                                    {"<input>", "<correct_output>", "<contestant_output>"}),
            judge_failure);
    }
    if (argc > 5) {
        return dovu::report_usage_error("checker-cms", dovu::unexpected_argument(argv[5]),
                                        judge_failure);
    }
    return report(dovu::judge_files(argv[1], argv[2], argv[3], dovu::testlib_rules));
}
