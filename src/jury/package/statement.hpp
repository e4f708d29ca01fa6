#pragma once

#include <string>

#include "strict_task_reader.hpp"

namespace dovu {

// The problem statement in LaTeX, as both versions of the ICPC format take it: the task, the
// limits the package's tests keep and its input validator checks, and the output as the
// package's output validator reads it.
std::string statement_tex(const InputLimits& limits);

// The same statement as an HTML page, made from the same text, for DOMjudge, which imports
// a statement in PDF, HTML or plain text only and finds it as problem.html at the top of a
// package, where the other tools leave it alone.
std::string statement_html(const InputLimits& limits);

}  // namespace dovu
