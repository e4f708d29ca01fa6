#include "judge.hpp"

#include <algorithm>
#include <new>
#include <optional>
#include <type_traits>

#include "feasibility.hpp"
#include "judge_answer.hpp"

namespace dovu {
namespace {

Witness witness_of(const Task& task, Feasibility feasibility) {
    if (!feasibility.solvable()) {
        return cycle_witness(task, std::move(feasibility.negative_cycle));
    }
    Witness witness;
    witness.first_values = solution_values(task, feasibility, std::min(task.N(), witness_values));
    return witness;
}

// An answer read as values before the task is decided, and judged as NO SOLUTION too for
// the case that the task turns out to have none; what follows it is judged once either is
// accepted.
struct ReadAnswer {
    ValuesJudged as_values;
    Verdict as_no_solution;
    Verdict after = verdict::Accepted{};
};

// The answer read, or the machine's failure to read it, which leaves nothing to judge.
std::variant<ReadAnswer, ReadFault> read_answer(const Task& task, TextReader& text, Whose whose,
                                                const ReadingRules& rules, bool keep_start) {
    const bool by_line = rules.no_solution == NoSolutionForm::line;
    std::string line = by_line ? text.peek_line(line_chars) : "";
    const bool line_failed = text.failure().has_value();
    ReadAnswer read{judge_values(task, text, witness_values, rules, keep_start),
                    verdict::NoOutput{}};
    if (by_line) {
        read.as_no_solution = line_failed ? Verdict{verdict::NoOutput{}}
                                          : judge_line(std::move(line), rules.case_sensitive);
    } else {
        read.as_no_solution = judge_words(read.as_values);
    }
    // Either acceptance leaves the reader just after the answer: the N values, or the words
    // NO SOLUTION, which the values were found not to be.
    if (rules.after_answer == AfterAnswer::white_space &&
        (std::holds_alternative<verdict::Accepted>(read.as_values.verdict) ||
         std::holds_alternative<verdict::Accepted>(read.as_no_solution))) {
        read.after = judge_after_answer(text);
    }
    if (auto failure = text.failure();
        failure && failure->cause == ReadFailure::Cause::machine_fault) {
        return ReadFault{whose, std::move(failure->reason)};
    }
    return read;
}

// An answer that satisfies every constraint proves the task solvable, and then no search is
// needed; only when neither answer does is the task decided, from the contestant's values
// where they are near a solution.
Judgement judge_read_answers(const Task& task, const std::optional<ReadAnswer>& jury,
                             const std::optional<ReadAnswer>& answer, const ReadingRules& rules) {
    Judgement judgement{verdict::NoOutput{},
                        Whose::contestant,
                        rules,
                        task.N(),
                        static_cast<std::int64_t>(task.M()),
                        {}};
    const ReadAnswer* proof = nullptr;
    for (const auto* read : {&jury, &answer}) {
        if (proof == nullptr && *read && is_solution((*read)->as_values.verdict)) {
            proof = &**read;
        }
    }
    if (proof != nullptr) {
        judgement.witness.first_values = proof->as_values.first_values;
    } else if (answer && answer->as_values.start) {
        judgement.witness = witness_of(task, decide_feasibility(task, *answer->as_values.start));
    } else {
        judgement.witness = witness_of(task, decide_feasibility(task));
    }
    const bool solvable = judgement.witness.negative_cycle.empty();
    const auto verdict_of = [solvable](const ReadAnswer& read) {
        const Verdict& verdict = solvable ? read.as_values.verdict : read.as_no_solution;
        return std::holds_alternative<verdict::Accepted>(verdict) ? read.after : verdict;
    };
    if (jury) {
        judgement.verdict = verdict_of(*jury);
        if (!std::holds_alternative<verdict::Accepted>(judgement.verdict)) {
            judgement.whose = Whose::jury;
            return judgement;
        }
    }
    judgement.verdict = answer ? verdict_of(*answer) : Verdict{verdict::NoOutput{}};
    return judgement;
}

Outcome judge_answers(const Task& task, TextReader* jury_answer, TextReader* answer,
                      const ReadingRules& rules) {
    std::optional<ReadAnswer> jury;
    if (jury_answer != nullptr) {
        auto read = read_answer(task, *jury_answer, Whose::jury, rules, false);
        if (auto* fault = std::get_if<ReadFault>(&read)) {
            return std::move(*fault);
        }
        jury = std::get<ReadAnswer>(std::move(read));
    }
    // The contestant's values, where they break constraints, are a start for the decision,
    // which a jury's solution makes needless.
    const bool keep_start = !jury || !is_solution(jury->as_values.verdict);
    std::optional<ReadAnswer> contestant;
    if (answer != nullptr) {
        auto read = read_answer(task, *answer, Whose::contestant, rules, keep_start);
        if (auto* fault = std::get_if<ReadFault>(&read)) {
            return std::move(*fault);
        }
        contestant = std::get<ReadAnswer>(std::move(read));
    }
    return judge_read_answers(task, jury, contestant, rules);
}

}  // namespace

Witness cycle_witness(const Task& task, std::vector<std::int32_t> negative_cycle) {
    // Exact in 64 bits: a cycle passes each variable once, so it has fewer than 2^31
    // constraints, each bound within 32 bits, and its total stays below 2^62 in magnitude.
    static_assert(std::is_same_v<decltype(Constraint::c), std::int32_t>);
    Witness witness;
    for (const std::int32_t k : negative_cycle) {
        witness.cycle_total += task.constraints()[k - 1].c;
    }
    witness.negative_cycle = std::move(negative_cycle);
    return witness;
}

Outcome judge(TextReader& task_text, TextReader* jury_answer, TextReader* answer,
              const ReadingRules& rules) {
    try {
        TaskResult read = read_task(task_text);
        if (auto* error = std::get_if<TaskError>(&read)) {
            return std::move(*error);
        }
        return judge_answers(std::get<Task>(read), jury_answer, answer, rules);
    } catch (const std::bad_alloc&) {
        return TaskError{"task too large for memory"};
    }
}

}  // namespace dovu
