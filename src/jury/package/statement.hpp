#pragma once

#include <string>

namespace dovu {

// The problem statement in LaTeX, as both versions of the ICPC format take it: the task, the
// limits the package's tests keep (package_limits()) and the output as the package's output
// validator reads it.
std::string statement_tex();

}  // namespace dovu
