// checker-icpc <input> <judge_answer> <feedback_dir> [case_sensitive] [space_change_sensitive]
//     < team_output
// checker-icpc --help | --version
//
// The output-validator protocol of the ICPC problem package format (Kattis, DOMjudge):
// exit 42 accepted, 43 wrong answer; feedback_dir/judgemessage.txt explains the verdict to
// the judges and feedback_dir/teammessage.txt gives the team a short reason. A judge
// failure writes its reason to judgemessage.txt and exits with 1. The flags are those of
// the format's default validator, with the same meaning for NO SOLUTION.

#include <cstdio>
#include <string>
#include <string_view>

#include "judge_files.hpp"
#include "standard_streams.hpp"
#include "usage.hpp"
#include "usage_error.hpp"
#include "version.hpp"
#include "write_output.hpp"

namespace {

constexpr int accepted = 42;
constexpr int wrong_answer = 43;
constexpr int judge_error = 1;

constexpr const char* usage =
    "Usage: checker-icpc <input> <judge_answer> <feedback_dir> [case_sensitive] "
    "[space_change_sensitive] < team_output\n"
    "Judges the team's output on standard input to the task in input under the output\n"
    "validator protocol of the ICPC problem package format, the jury's answer first: a\n"
    "rejected jury answer is a judge failure. feedback_dir/judgemessage.txt explains the\n"
    "verdict to the judges and feedback_dir/teammessage.txt gives the team a short reason.\n"
    "The flags are those of the format's default validator, with the same meaning for\n"
    "NO SOLUTION.\n"
    "\n"
    "Options:\n"
    "  --help      print this usage and exit\n"
    "  --version   print the release and the commit and exit\n"
    "\n"
    "Exit status:\n"
    "  42 accepted; 43 wrong answer; 1 judge failure, bad arguments included.\n";

int report(const dovu::Report& judgement, std::string feedback_dir) {
    if (!feedback_dir.empty() && feedback_dir.back() != '/') {
        feedback_dir += '/';
    }
    const auto write = [&feedback_dir](const char* name, const std::string& message) {
        return dovu::write_file(feedback_dir + name, message + "\n").empty();
    };
    bool written = write("judgemessage.txt", judgement.judge_message);
    if (judgement.result != dovu::Result::judge_failure) {
        written = write("teammessage.txt", judgement.team_message) && written;
    }
    if (!written) {
        std::fprintf(stderr, "checker-icpc: cannot write into %s: %s\n", feedback_dir.c_str(),
                     judgement.judge_message.c_str());
        return judge_error;
    }
    switch (judgement.result) {
        case dovu::Result::accepted:
            return accepted;
        case dovu::Result::wrong_answer:
        case dovu::Result::presentation_error:
            return wrong_answer;
        case dovu::Result::judge_failure:
            break;
    }
    return judge_error;
}

}  // namespace

int main(int argc, char** argv) {
    if (dovu::asks_for_version(argc, argv)) {
        return dovu::print_version("checker-icpc");
    }
    if (dovu::asks_for_help(argc, argv)) {
        return dovu::print_usage(usage);
    }
    if (argc < 4) {
        return dovu::report_usage_error(
            "checker-icpc",
            dovu::missing_arguments(argc - 1, {"<input>", "<judge_answer>", "<feedback_dir>"}),
            judge_error);
    }
    bool case_sensitive = false;
    bool space_change_sensitive = false;
    for (int k = 4; k < argc; ++k) {
        const std::string_view flag = argv[k];
        if (flag == "case_sensitive") {
            case_sensitive = true;
        } else if (flag == "space_change_sensitive") {
            space_change_sensitive = true;
        } else {
            return report(dovu::judge_failure("unknown flag " + std::string(flag)), argv[3]);
        }
    }
    const dovu::ReadingRules rules = dovu::icpc_rules(case_sensitive, space_change_sensitive);
    switch (dovu::fill_closed_standard_streams()) {
        case dovu::StandardStreams::open:
            return report(dovu::judge_files(argv[1], argv[2], nullptr, rules), argv[3]);
        case dovu::StandardStreams::input_was_closed:
            return report(
                {dovu::Result::judge_failure, "team output: standard input is closed", ""},
                argv[3]);
        case dovu::StandardStreams::cannot_be_filled:
            break;
    }
    return judge_error;
}
