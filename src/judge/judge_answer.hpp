#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading_rules.hpp"
#include "task.hpp"
#include "text_reader.hpp"
#include "verdict.hpp"
#include "warm_start.hpp"

namespace dovu {

// The answer when the task has no solution.
inline constexpr std::string_view no_solution_line = "NO SOLUTION";

// How much of the answer's first line is looked at.
inline constexpr std::size_t line_chars = 254;

// An answer judged as the N values of a solution, reading no more of it than needed.
struct ValuesJudged {
    Verdict verdict;
    std::vector<std::int64_t> first_values;  // as many of the values as were asked for
    // Its first two words, or the first one and the end, for messages when NO SOLUTION
    // was due.
    std::string opening;
    // When asked for and a constraint is not satisfied: the values as the decision's start,
    // unless they break too many constraints to be near a solution.
    std::optional<StartValues> start;
};

// An answer that opens with NO followed by SOLUTION, in the letter case the rules want, is
// read up to SOLUTION: ClaimedNoSolution.
ValuesJudged judge_values(const Task& task, TextReader& answer, std::size_t first_values,
                          const ReadingRules& rules, bool keep_start = false);

// The answer's first line judged against "NO SOLUTION".
Verdict judge_line(std::string line, bool case_sensitive);

// The answer judged as the words NO SOLUTION, from how it was read as values.
Verdict judge_words(const ValuesJudged& as_values);

// What follows an otherwise accepted answer: white space only is accepted, read to its end;
// anything else is extra output, found at its first token.
Verdict judge_after_answer(TextReader& answer);

// Whether the verdict shows that the answer is a solution: all N values were read and
// every constraint holds, so the task has a solution whether or not one of them is 0.
bool is_solution(const Verdict& verdict);

}  // namespace dovu
