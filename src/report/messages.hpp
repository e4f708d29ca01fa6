#pragma once

#include <cstddef>
#include <string>

#include "judge.hpp"
#include "verdict.hpp"

namespace dovu {

// Judge systems keep messages to a few hundred bytes.
inline constexpr std::size_t message_limit = 400;

// Why the verdict is what it is, for judges, on one short line: the broken constraint with
// its values, the cycle that makes the task unsolvable, or the start of a solution.
std::string judge_message(const Judgement& judgement);

// The proof that the task has no solution, on one line: the first `shown` constraints of
// the witness's cycle, ... for the rest, and what the whole cycle adds up to.
std::string negative_cycle_text(const Witness& witness, std::size_t shown);

// A short message for the contestant that reveals nothing of a solution.
std::string team_message(const Verdict& verdict);

// The message cut to message_limit bytes, marked with ... where it was cut.
std::string fitted(std::string message);

}  // namespace dovu
