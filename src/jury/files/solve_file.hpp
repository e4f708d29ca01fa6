#pragma once

#include "solve.hpp"

namespace dovu {

// Solves the task in the file at `path`, or on standard input when it is null. A file that
// cannot be opened is a task error.
SolveOutcome solve_file(const char* path);

}  // namespace dovu
