// A task and an answer cut from one input at the first "|": the whole judging must give
// exactly one well-formed verdict or a task-file error, the verdict reached by deciding the
// task first, and reject or accept in line with the plain Bellman-Ford decision on small
// tasks. Judged again as both jury answer and contestant answer, under each front-end's
// reading rules, the answer must be accepted or a judge failure, in line with the checker's
// verdict, and come with one message line that fits judge systems.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "decide_first.hpp"
#include "judge.hpp"
#include "messages.hpp"
#include "oracle/plain_bellman_ford.hpp"
#include "protocol_report.hpp"
#include "string_source.hpp"
#include "verdict_text.hpp"

namespace {

bool verdict_fits_decision(const dovu::Verdict& verdict, bool solvable) {
    using namespace dovu::verdict;
    if (std::holds_alternative<ExpectedNoSolution>(verdict)) {
        return !solvable;
    }
    if (std::holds_alternative<TooFewValues>(verdict) ||
        std::holds_alternative<ClaimedNoSolution>(verdict) ||
        std::holds_alternative<ConstraintNotSatisfied>(verdict) ||
        std::holds_alternative<NotStartingInZero>(verdict)) {
        return solvable;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('|');
    if (cut == std::string_view::npos) {
        return 0;
    }
    const std::string task_bytes(input.substr(0, cut));
    const std::string answer_bytes(input.substr(cut + 1));
    dovu::test_support::StringSource task_source(task_bytes, 7);
    dovu::test_support::StringSource answer_source(answer_bytes, 5);
    dovu::TextReader task_text(task_source, 0);
    dovu::TextReader answer_text(answer_source, 0);
    const dovu::Outcome outcome =
        dovu::judge(task_text, nullptr, &answer_text, dovu::console_rules);
    const auto* judgement = std::get_if<dovu::Judgement>(&outcome);
    if (judgement == nullptr) {
        return 0;
    }
    const dovu::Verdict& verdict = judgement->verdict;
    const std::string text = dovu::verdict_text(verdict);
    if (text.empty() || text.back() != '\n') {
        std::abort();
    }
    dovu::test_support::StringSource first_task(task_bytes, 7);
    dovu::test_support::StringSource first_answer(answer_bytes, 5);
    dovu::TextReader first_task_text(first_task, 0);
    dovu::TextReader first_answer_text(first_answer, 0);
    const auto deciding_first =
        dovu::oracle::verdict_deciding_first(first_task_text, first_answer_text);
    if (!deciding_first || dovu::verdict_text(*deciding_first) != text) {
        std::abort();
    }
    // Read the task again for the oracle, which the judging does not share.
    dovu::test_support::StringSource again(task_bytes);
    dovu::TextReader again_text(again);
    const dovu::Task task = std::get<dovu::Task>(dovu::read_task(again_text));
    if (task.M() <= 64 && task.stored_variables() <= 64 &&
        !verdict_fits_decision(verdict, dovu::oracle::plain_bellman_ford_solvable(task))) {
        std::abort();
    }
    // Judged as both the jury's answer and the contestant's, under each front-end's rules,
    // the answer is accepted or the judges' failure; under the console's exactly when the
    // checker accepts it, and testlib's, stricter only after the answer, accept no more.
    const bool accepted = std::holds_alternative<dovu::verdict::Accepted>(verdict);
    enum class Bound { exact, at_most, none };  // what the checker's acceptance bounds
    const struct {
        dovu::ReadingRules rules;
        Bound bound;
    } front_ends[] = {{dovu::console_rules, Bound::exact},
                      {dovu::testlib_rules, Bound::at_most},
                      {dovu::icpc_rules(false, false), Bound::none},
                      {dovu::icpc_rules(false, true), Bound::none}};
    for (const auto& [rules, bound] : front_ends) {
        dovu::test_support::StringSource task_again(task_bytes);
        dovu::test_support::StringSource as_jury(answer_bytes);
        dovu::test_support::StringSource as_contestant(answer_bytes);
        dovu::TextReader task_again_text(task_again);
        dovu::TextReader jury_text(as_jury);
        dovu::TextReader contestant_text(as_contestant);
        const dovu::Report report =
            dovu::report_of(dovu::judge(task_again_text, &jury_text, &contestant_text, rules));
        const bool report_accepted = report.result == dovu::Result::accepted;
        if ((report.result != dovu::Result::judge_failure && !report_accepted) ||
            (bound == Bound::exact && report_accepted != accepted) ||
            (bound == Bound::at_most && report_accepted && !accepted) ||
            report.judge_message.empty() || report.judge_message.size() > dovu::message_limit ||
            report.judge_message.find('\n') != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
