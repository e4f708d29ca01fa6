#pragma once

#include <cstdint>
#include <string>

#include "task.hpp"

namespace dovu::generate {

// The task as a task file writes it: "N M", then a line "a b c" for each constraint.
std::string task_text(const Task& task);

// Appends the number in decimal, then `after`.
void append_number(std::string& text, std::int64_t number, char after);

}  // namespace dovu::generate
