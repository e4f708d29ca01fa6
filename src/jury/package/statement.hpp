#pragma once

#include <string>

#include "strict_task_reader.hpp"

namespace dovu {

// The problem statement in LaTeX, as both versions of the ICPC format take it: the task, the
// limits the package's tests keep and its input validator checks, and the output as the
// package's output validator reads it.
std::string statement_tex(const InputLimits& limits);

}  // namespace dovu
