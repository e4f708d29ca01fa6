#include "jury_answer.hpp"

#include <charconv>

#include "judge_answer.hpp"

namespace dovu {

std::string jury_answer_text(const Task& task, const Feasibility& feasibility) {
    if (!feasibility.solvable()) {
        return std::string(no_solution_line) + "\n";
    }
    std::string text;
    char digits[24];
    for (std::int32_t k = 1; k <= task.N(); ++k) {
        const auto [end, error] =
            std::to_chars(digits, digits + sizeof digits, feasibility.D[task.stored_as(k)]);
        text.append(digits, end);
        text += k < task.N() ? ' ' : '\n';
    }
    return text;
}

}  // namespace dovu
