#include "judge.hpp"

#include <algorithm>
#include <new>

#include "feasibility.hpp"
#include "judge_answer.hpp"

namespace dovu {
namespace {

Witness witness_of(const Task& task, Feasibility feasibility) {
    Witness witness;
    if (!feasibility.solvable()) {
        for (const std::int32_t k : feasibility.negative_cycle) {
            witness.cycle_total += task.constraints()[k - 1].c;
        }
        witness.negative_cycle = std::move(feasibility.negative_cycle);
    } else {
        witness.first_values =
            solution_values(task, feasibility, std::min(task.N(), witness_values));
    }
    return witness;
}

Judgement judge_answers(const Task& task, TextReader* jury_answer, TextReader* answer) {
    Judgement judgement{verdict::NoOutput{}, Whose::contestant, task.N(),
                        static_cast<std::int64_t>(task.M()),
                        witness_of(task, decide_feasibility(task))};
    const AnswerForm form = judgement.witness.negative_cycle.empty() ? AnswerForm::values
                                                                     : AnswerForm::no_solution_line;
    if (jury_answer != nullptr) {
        judgement.verdict = judge_answer(task, form, *jury_answer);
        if (!std::holds_alternative<verdict::Accepted>(judgement.verdict)) {
            judgement.whose = Whose::jury;
            return judgement;
        }
    }
    judgement.verdict =
        answer != nullptr ? judge_answer(task, form, *answer) : Verdict{verdict::NoOutput{}};
    return judgement;
}

}  // namespace

Outcome judge(TextReader& task_text, TextReader* jury_answer, TextReader* answer) {
    try {
        TaskResult read = read_task(task_text);
        if (auto* error = std::get_if<TaskError>(&read)) {
            return std::move(*error);
        }
        return judge_answers(std::get<Task>(read), jury_answer, answer);
    } catch (const std::bad_alloc&) {
        return TaskError{"task too large for memory"};
    }
}

}  // namespace dovu
