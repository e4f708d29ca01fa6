#pragma once

#include <string>
#include <variant>

#include "task.hpp"
#include "text_reader.hpp"

namespace dovu {

// What is wrong with a task file and where, e.g. "constraint 3: variable 7 is outside 1..5".
struct TaskError {
    std::string message;
};

using TaskResult = std::variant<Task, TaskError>;

// Reads N, M and the M constraints "a b c"; nothing after them is read. Running out of
// memory throws std::bad_alloc, which the judging reports once for every stage.
TaskResult read_task(TextReader& in);

}  // namespace dovu
