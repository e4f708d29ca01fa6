#include "decide_first.hpp"

#include <new>

#include "feasibility.hpp"
#include "judge_answer.hpp"
#include "read_task.hpp"

namespace dovu::oracle {

std::optional<Verdict> verdict_deciding_first(TextReader& task_text, TextReader& answer_text) {
    try {
        const TaskResult read = read_task(task_text);
        const auto* task = std::get_if<Task>(&read);
        if (task == nullptr) {
            return std::nullopt;
        }
        if (decide_feasibility(*task).solvable()) {
            return judge_values(*task, answer_text, 0, console_rules).verdict;
        }
        std::string line = answer_text.next_line(line_chars);
        return answer_text.failure() ? Verdict{verdict::NoOutput{}}
                                     : judge_line(std::move(line), true);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace dovu::oracle
