// Judges the answer in "dovu.out" to the task in "dovu.inp", both in the current
// directory, and prints one verdict on standard output.
//
// Exit status: 0 when a verdict was printed; 1 when the task file is missing or malformed
// (the judge's fault: the reason goes to standard error and no verdict is printed) or the
// verdict could not be written.

#include <cstdio>
#include <string_view>
#include <variant>

#include "file_source.hpp"
#include "judge.hpp"
#include "verdict_text.hpp"

namespace {

constexpr const char* task_path = "dovu.inp";
constexpr const char* answer_path = "dovu.out";

int print_verdict(const dovu::Verdict& verdict) {
    const std::string text = dovu::verdict_text(verdict);
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}

int task_file_error(std::string_view reason) {
    std::fprintf(stderr, "%s: %.*s\n", task_path, static_cast<int>(reason.size()), reason.data());
    return 1;
}

}  // namespace

int main() {
    // Both files are opened before either is examined.
    auto task_file = dovu::FileSource::open(task_path);
    auto answer_file = dovu::FileSource::open(answer_path);
    if (std::holds_alternative<std::string>(answer_file)) {
        return print_verdict(dovu::verdict::NoOutput{});
    }
    if (const auto* reason = std::get_if<std::string>(&task_file)) {
        return task_file_error("cannot open: " + *reason);
    }
    dovu::TextReader task_text(std::get<dovu::FileSource>(task_file));
    dovu::TextReader answer_text(std::get<dovu::FileSource>(answer_file));
    const dovu::Outcome outcome = dovu::judge(task_text, nullptr, &answer_text);
    if (const auto* error = std::get_if<dovu::TaskError>(&outcome)) {
        return task_file_error(error->message);
    }
    return print_verdict(std::get<dovu::Judgement>(outcome).verdict);
}
