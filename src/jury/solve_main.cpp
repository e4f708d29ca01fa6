// dovu-solve [--explain] [TASK]
// dovu-solve --help | --version
//
// Writes the jury's answer to the task in the file TASK, or on standard input, to standard
// output: N values containing a 0 that satisfy every constraint, or NO SOLUTION. The task is
// read and decided exactly as the checker reads and decides it, and the answer is judged by
// the checker's rules before it is written. With --explain, standard error says why: the
// constraints of a cycle adding up below 0, with their total, or what the check found.
//
// Exit status: 0 when the answer was written; 1 when the task cannot be read or is malformed
// (the reason goes to standard error), or the answer cannot be written; 2 on bad arguments.

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

#include "solve_file.hpp"
#include "standard_streams.hpp"
#include "usage.hpp"
#include "usage_error.hpp"
#include "version.hpp"
#include "write_output.hpp"

namespace {

constexpr const char* usage =
    "Usage: dovu-solve [--explain] [TASK]\n"
    "Writes the jury's answer to the task in the file TASK, or on standard input, to\n"
    "standard output: N values containing a 0 that satisfy every constraint, or\n"
    "NO SOLUTION. The task is read and decided as the checker reads and decides it, and\n"
    "the answer is judged by the checker's rules before it is written.\n"
    "\n"
    "Options:\n"
    "  --explain   say why on standard error: the constraints of a cycle adding up below\n"
    "              0, with their total, or what the check found\n"
    "  --help      print this usage and exit\n"
    "  --version   print the release and the commit and exit\n"
    "\n"
    "Exit status:\n"
    "  0 the answer was written; 1 the task cannot be read or is malformed, the reason on\n"
    "  standard error, or the answer cannot be written; 2 bad arguments.\n";

struct Options {
    bool explain = false;
    const char* path = nullptr;  // standard input when none
};

std::variant<Options, dovu::UsageError> options_of(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--explain") {
            options.explain = true;
        } else if (arg.substr(0, 1) == "-") {
            return dovu::unknown_option(arg);
        } else if (options.path != nullptr) {
            return dovu::unexpected_argument(arg);
        } else {
            options.path = argv[i];
        }
    }
    return options;
}

int write_answer(const dovu::JuryAnswer& answer, bool explain) {
    if (!std::holds_alternative<dovu::verdict::Accepted>(answer.check)) {
        std::fprintf(stderr, "dovu-solve: %s\n", answer.explanation.c_str());
        return 1;
    }
    if (explain) {
        std::fprintf(stderr, "%s\n", answer.explanation.c_str());
    }
    return dovu::write_standard_output(answer.text, "answer") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (dovu::fill_closed_standard_streams() == dovu::StandardStreams::cannot_be_filled) {
        std::fprintf(stderr, "dovu-solve: cannot open /dev/null onto a closed standard stream\n");
        return 1;
    }
    if (dovu::asks_for_version(argc, argv)) {
        return dovu::print_version("dovu-solve");
    }
    if (dovu::asks_for_help(argc, argv)) {
        return dovu::print_usage(usage);
    }
    const auto parsed = options_of(argc, argv);
    if (const auto* error = std::get_if<dovu::UsageError>(&parsed)) {
        return dovu::report_usage_error("dovu-solve", *error, 2);
    }
    const auto [explain, path] = std::get<Options>(parsed);
    const dovu::SolveOutcome outcome = dovu::solve_file(path);
    if (const auto* error = std::get_if<dovu::TaskError>(&outcome)) {
        std::fprintf(stderr, "%s: %s\n", path != nullptr ? path : "standard input",
                     error->message.c_str());
        return 1;
    }
    return write_answer(std::get<dovu::JuryAnswer>(outcome), explain);
}
