#include "solve.hpp"

#include <new>

#include "feasibility.hpp"
#include "judge.hpp"
#include "judge_answer.hpp"
#include "jury_answer.hpp"
#include "memory_source.hpp"
#include "messages.hpp"

namespace dovu {
namespace {

JuryAnswer answer_to(const Task& task) {
    const Feasibility feasibility = decide_feasibility(task);
    JuryAnswer answer{jury_answer_text(task, feasibility), verdict::Accepted{}, ""};
    MemorySource written(answer.text);
    TextReader reread(written);
    Judgement judgement{verdict::Accepted{},
                        Whose::jury,
                        console_rules,
                        task.N(),
                        static_cast<std::int64_t>(task.M()),
                        {}};
    if (feasibility.solvable()) {
        ValuesJudged judged = judge_values(task, reread, witness_values, console_rules);
        judgement.verdict = std::move(judged.verdict);
        judgement.witness.first_values = std::move(judged.first_values);
    } else {
        judgement.verdict = judge_line(reread.next_line(line_chars), true);
        judgement.witness = cycle_witness(task, feasibility.negative_cycle);
    }
    answer.check = judgement.verdict;
    const bool accepted = std::holds_alternative<verdict::Accepted>(answer.check);
    if (accepted && !feasibility.solvable()) {
        // Every constraint of the cycle, however long: the judges' messages cut it, a jury
        // wants it whole.
        const Witness& witness = judgement.witness;
        answer.explanation = negative_cycle_text(witness, witness.negative_cycle.size());
    } else {
        answer.explanation =
            (accepted ? "" : "rejected by the checker: ") + judge_message(judgement);
    }
    return answer;
}

}  // namespace

SolveOutcome solve(TextReader& task_text) {
    try {
        TaskResult read = read_task(task_text);
        if (auto* error = std::get_if<TaskError>(&read)) {
            return std::move(*error);
        }
        return answer_to(std::get<Task>(read));
    } catch (const std::bad_alloc&) {
        return TaskError{"task too large for memory"};
    }
}

}  // namespace dovu
