#pragma once

#include <string>
#include <variant>

#include "read_task.hpp"
#include "text_reader.hpp"
#include "verdict.hpp"

namespace dovu {

// The jury's answer to a task, decided as the checker decides and judged by the checker's
// rules before anyone uses it.
struct JuryAnswer {
    std::string text;
    // The checker's verdict on `text`: accepted, unless the answer is not what it must be.
    Verdict check;
    // Why it is the answer, on one line: the constraints of a cycle adding up below 0 with
    // their total, or what the check of the solution found.
    std::string explanation;
};

using SolveOutcome = std::variant<JuryAnswer, TaskError>;

// Reads the task by the checker's rules and writes its answer.
SolveOutcome solve(TextReader& task_text);

}  // namespace dovu
