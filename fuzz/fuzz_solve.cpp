// Small tasks decoded from the bytes as for fuzz_feasibility: the jury answer must be
// written in exactly its format, decide as plain Bellman-Ford does, and be accepted by the
// judging, both as the jury's answer and as a contestant's.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "judge.hpp"
#include "oracle/plain_bellman_ford.hpp"
#include "protocol_report.hpp"
#include "solve.hpp"
#include "string_source.hpp"

namespace {

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// N integers separated by single spaces, with a line end after the last.
bool is_values_line(const std::string& text, std::int32_t N) {
    std::int32_t values = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        at += text[at] == '-' ? 1 : 0;
        const std::size_t digits = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            ++at;
        }
        if (at == digits || at == text.size() || (text[at] != ' ' && text[at] != '\n')) {
            return false;
        }
        ++values;
        if (text[at++] == '\n') {
            return at == text.size() && values == N;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::int32_t N = 1 + data[0] % 16;
    dovu::ConstraintTable constraints;
    std::string lines;
    for (std::size_t i = 1; i + 2 < size; i += 3) {
        const auto a = static_cast<std::int32_t>(1 + data[i] % N);
        const auto b = static_cast<std::int32_t>(1 + data[i + 1] % N);
        const auto small = static_cast<std::int32_t>(data[i + 2] >> 1) - 64;
        const std::int32_t c = (data[i + 2] & 1) != 0 ? small * 33554432 : small;
        constraints.push_back({a, b, c});
        lines += std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + "\n";
    }
    const std::string task_text =
        std::to_string(N) + " " + std::to_string(constraints.size()) + "\n" + lines;
    const dovu::Task task(N, std::move(constraints));

    dovu::test_support::StringSource task_source(task_text, 5);
    dovu::TextReader task_reader(task_source, 0);
    const dovu::SolveOutcome outcome = dovu::solve(task_reader);
    const auto* answer = std::get_if<dovu::JuryAnswer>(&outcome);
    if (answer == nullptr) {
        fault("a well-formed task was not read");
    }
    if (!std::holds_alternative<dovu::verdict::Accepted>(answer->check)) {
        fault(answer->explanation.c_str());
    }
    const bool solvable = dovu::oracle::plain_bellman_ford_solvable(task);
    if (solvable ? !is_values_line(answer->text, N) : answer->text != "NO SOLUTION\n") {
        fault("the answer is not in its format or decides otherwise than plain Bellman-Ford");
    }
    dovu::test_support::StringSource again(task_text);
    dovu::test_support::StringSource as_jury(answer->text, 3);
    dovu::test_support::StringSource as_contestant(answer->text, 7);
    dovu::TextReader again_text(again);
    dovu::TextReader jury_text(as_jury);
    dovu::TextReader contestant_text(as_contestant);
    const dovu::Report report =
        dovu::report_of(dovu::judge(again_text, &jury_text, &contestant_text, dovu::console_rules));
    if (report.result != dovu::Result::accepted) {
        fault(report.judge_message.c_str());
    }
    return 0;
}
