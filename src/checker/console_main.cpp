// Judges the answer in "dovu.out" to the task in "dovu.inp", both in the current
// directory, and prints one verdict on standard output.
//
// Exit status: 0 when a verdict was printed; 1 when judging failed for a reason that is no
// fault of the answer (a missing or malformed task file, a machine that fails to open or
// read a file, a verdict that cannot be written): one line on standard error says why.
// Judges run it with no arguments, and some with arguments of their own, so it ignores
// them all but a lone --help.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <variant>

#include "answer_file.hpp"
#include "file_source.hpp"
#include "judge.hpp"
#include "standard_streams.hpp"
#include "usage.hpp"
#include "verdict_text.hpp"
#include "write_output.hpp"

namespace {

constexpr const char* usage =
    "Usage: checker\n"
    "Judges the answer in dovu.out to the task in dovu.inp, both in the current\n"
    "directory, and prints one verdict on standard output: OK!!!!, No output!,\n"
    "Wrong answer! (with what it had to be and what it is), Constrain K not satisfied,\n"
    "or Solution not starting in 0. It writes no file. Arguments are ignored, as judges\n"
    "give their own; only --help, alone, prints this usage.\n"
    "\n"
    "Exit status:\n"
    "  0 a verdict was printed, accepted or not; 1 judging failed for a reason that is no\n"
    "  fault of the answer (dovu.inp missing or malformed, a machine that fails to open or\n"
    "  read a file, a verdict that cannot be written), said in one line on standard error.\n";

constexpr const char* task_path = "dovu.inp";
constexpr const char* answer_path = "dovu.out";

int print_verdict(const dovu::Verdict& verdict) {
    return dovu::write_standard_output(dovu::verdict_text(verdict), "verdict") ? 0 : 1;
}

int file_error(const char* path, std::string_view reason) {
    std::fprintf(stderr, "%s: %.*s\n", path, static_cast<int>(reason.size()), reason.data());
    return 1;
}

int task_file_error(std::string_view reason) {
    return file_error(task_path, reason);
}

}  // namespace

int main(int argc, char** argv) {
    if (dovu::fill_closed_standard_streams() == dovu::StandardStreams::cannot_be_filled) {
        std::fprintf(stderr, "/dev/null: cannot open onto a closed standard stream: %s\n",
                     std::strerror(errno));
        return 1;
    }
    if (dovu::asks_for_help(argc, argv)) {
        return dovu::print_usage(usage);
    }
    auto answer_file = dovu::open_answer(answer_path);
    auto task_file = dovu::FileSource::open(task_path);
    if (const auto* failure = std::get_if<dovu::ReadFailure>(&task_file)) {
        return task_file_error("cannot open: " + failure->reason);
    }
    if (const auto* failure = std::get_if<dovu::ReadFailure>(&answer_file)) {
        if (failure->cause == dovu::ReadFailure::Cause::machine_fault) {
            return file_error(answer_path, "cannot open: " + failure->reason);
        }
        return print_verdict(dovu::verdict::NoOutput{});
    }
    dovu::TextReader task_text(std::get<dovu::FileSource>(task_file));
    dovu::TextReader answer_text(std::get<dovu::FileSource>(answer_file));
    const dovu::Outcome outcome =
        dovu::judge(task_text, nullptr, &answer_text, dovu::console_rules);
    if (const auto* error = std::get_if<dovu::TaskError>(&outcome)) {
        return task_file_error(error->message);
    }
    if (const auto* fault = std::get_if<dovu::ReadFault>(&outcome)) {
        return file_error(answer_path, "cannot be read: " + fault->reason);
    }
    return print_verdict(std::get<dovu::Judgement>(outcome).verdict);
}
