#pragma once

#include <string_view>

#include "task.hpp"
#include "text_reader.hpp"
#include "verdict.hpp"

namespace dovu {

// The line the answer must consist of when the task has no solution.
inline constexpr std::string_view no_solution_line = "NO SOLUTION";

// What the answer must be, as decided by the task.
enum class AnswerForm { values, no_solution_line };

// Judges the answer in the form the task calls for, reading no more of it than needed.
Verdict judge_answer(const Task& task, AnswerForm form, TextReader& answer);

}  // namespace dovu
