// checker-testlib <input> <output> <answer> [<result-file> [-appes]]
// checker-testlib --help | --version
//
// The testlib checker protocol: exit 0 accepted, 1 wrong answer, 2 presentation error,
// 3 judge failure. The message goes to standard error, or to the result file when one is
// given, as XML with -appes. Bad arguments are a judge failure too, said in one line.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "judge_files.hpp"
#include "standard_streams.hpp"
#include "usage.hpp"
#include "usage_error.hpp"
#include "version.hpp"
#include "write_output.hpp"

namespace {

constexpr int judge_failure = 3;

constexpr const char* usage =
    "Usage: checker-testlib <input> <output> <answer> [<result-file> [-appes]]\n"
    "Judges the contestant's output to the task in input under the testlib checker\n"
    "protocol, the jury's answer first: a rejected jury answer is a judge failure. The\n"
    "message goes to standard error, or to the result file when one is given, as XML with\n"
    "-appes.\n"
    "\n"
    "Options:\n"
    "  --help      print this usage and exit\n"
    "  --version   print the release and the commit and exit\n"
    "\n"
    "Exit status:\n"
    "  0 accepted; 1 wrong answer; 2 presentation error; 3 judge failure, bad arguments\n"
    "  included.\n";

// What is wrong with arguments that are not <input> <output> <answer> [<result-file>
// [-appes]], or nothing.
std::optional<dovu::UsageError> arguments_fault(int argc, char** argv) {
    if (argc < 4) {
        return dovu::missing_arguments(argc - 1, {"<input>", "<output>", "<answer>"});
    }
    if (argc > 6) {
        return dovu::unexpected_argument(argv[6]);
    }
    if (argc == 6 && std::string_view(argv[5]) != "-appes") {
        return dovu::unknown_option(argv[5]);
    }
    return std::nullopt;
}

struct Protocol {
    int exit_status;
    const char* prefix;   // as testlib writes it in plain text
    const char* outcome;  // as testlib writes it in XML
};

Protocol protocol_of(dovu::Result result) {
    switch (result) {
        case dovu::Result::accepted:
            return {0, "ok", "accepted"};
        case dovu::Result::wrong_answer:
            return {1, "wrong answer", "wrong-answer"};
        case dovu::Result::presentation_error:
            return {2, "wrong output format", "presentation-error"};
        case dovu::Result::judge_failure:
            break;
    }
    return {judge_failure, "FAIL", "fail"};
}

std::string xml_escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

int report(const dovu::Report& judgement, const char* result_path, bool xml) {
    const Protocol protocol = protocol_of(judgement.result);
    std::string text;
    if (xml) {
        text =
            std::string("<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"") +
            protocol.outcome + "\">" + xml_escaped(judgement.judge_message) + "</result>\n";
    } else {
        text = std::string(protocol.prefix) + " " + judgement.judge_message + "\n";
    }
    if (result_path == nullptr) {
        return std::fputs(text.c_str(), stderr) >= 0 ? protocol.exit_status : judge_failure;
    }
    if (!dovu::write_file(result_path, text).empty()) {
        std::fprintf(stderr, "FAIL cannot write the result file %s: %s\n", result_path,
                     std::strerror(errno));
        return judge_failure;
    }
    return protocol.exit_status;
}

}  // namespace

int main(int argc, char** argv) {
    if (dovu::fill_closed_standard_streams() == dovu::StandardStreams::cannot_be_filled) {
        return judge_failure;
    }
    if (dovu::asks_for_version(argc, argv)) {
        return dovu::print_version("checker-testlib");
    }
    if (dovu::asks_for_help(argc, argv)) {
        return dovu::print_usage(usage);
    }
    if (const std::optional<dovu::UsageError> fault = arguments_fault(argc, argv)) {
        return dovu::report_usage_error("checker-testlib", *fault, judge_failure);
    }
    const char* result_path = argc >= 5 ? argv[4] : nullptr;
    const bool xml = argc == 6;
    return report(dovu::judge_files(argv[1], argv[3], argv[2], dovu::testlib_rules), result_path,
                  xml);
}
