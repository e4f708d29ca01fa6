// Small tasks decoded from the bytes (small_task.hpp): the jury answer must be written in
// exactly its format, decide as plain Bellman-Ford does, and be accepted by the judging, both
// as the jury's answer and as a contestant's.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "judge.hpp"
#include "oracle/plain_bellman_ford.hpp"
#include "protocol_report.hpp"
#include "small_task.hpp"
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
    auto decoded = dovu::test_support::small_task(data, size);
    if (!decoded) {
        return 0;
    }
    const std::int32_t N = decoded->N;
    const std::string task_text = dovu::test_support::task_file_text(*decoded);
    const dovu::Task task(N, std::move(decoded->constraints));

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
