#pragma once

#include <string>

#include "feasibility.hpp"
#include "task.hpp"

namespace dovu {

// The jury's answer file for a decided task: the N values of its solution on one line,
// separated by single spaces, or the NO SOLUTION line; a line end closes it.
std::string jury_answer_text(const Task& task, const Feasibility& feasibility);

}  // namespace dovu
