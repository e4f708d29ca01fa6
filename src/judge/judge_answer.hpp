#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "task.hpp"
#include "text_reader.hpp"
#include "verdict.hpp"

namespace dovu {

// The line the answer must consist of when the task has no solution.
inline constexpr std::string_view no_solution_line = "NO SOLUTION";

// How much of the answer's first line is looked at.
inline constexpr std::size_t line_chars = 254;

// An answer judged as the N values of a solution, reading no more of it than needed.
struct ValuesJudged {
    Verdict verdict;
    std::vector<std::int64_t> first_values;  // as many of the values as were asked for
};

ValuesJudged judge_values(const Task& task, TextReader& answer, std::size_t first_values);

// The answer's first line judged against "NO SOLUTION".
Verdict judge_line(std::string line);

// Whether the verdict shows that the answer is a solution: all N values were read and
// every constraint holds, so the task has a solution whether or not one of them is 0.
bool is_solution(const Verdict& verdict);

}  // namespace dovu
