#pragma once

#include <string>

#include "feasibility.hpp"

namespace dovu::oracle {

// Checks the witness of a feasibility decision on its own terms, however it was found: the
// values must satisfy every constraint and start in 0, or the cycle must be one and add up
// below 0.
// Returns what is wrong, or nothing.
std::string witness_fault(const Task& task, const Feasibility& result);

}  // namespace dovu::oracle
