#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "read_task.hpp"
#include "reading_rules.hpp"
#include "text_reader.hpp"
#include "verdict.hpp"

namespace dovu {

// How many values of a solution a witness keeps for messages.
inline constexpr std::int32_t witness_values = 10;

// What shows that the task has a solution or none, kept to what messages show so that the
// search's bounds are freed before any answer is read.
struct Witness {
    // The constraint numbers of a cycle adding up to cycle_total < 0; empty when solvable.
    std::vector<std::int32_t> negative_cycle;
    std::int64_t cycle_total = 0;
    // When solvable: the first values (at most witness_values) of one solution.
    std::vector<std::int64_t> first_values;
};

// Whose answer a verdict is on. A jury answer is judged first, by the contestant's rules,
// and appears here only when it fails: then the contestant's is not judged.
enum class Whose { contestant, jury };

struct Judgement {
    Verdict verdict;
    Whose whose = Whose::contestant;
    ReadingRules rules = console_rules;
    std::int32_t N = 0;
    std::int64_t M = 0;
    Witness witness;
};

// The machine failed to read an answer, so there is no verdict on it.
struct ReadFault {
    Whose whose;
    std::string reason;  // as the system words it, e.g. "Input/output error"
};

// A judgement, or what made judging impossible: the fault of the task file, or of the
// machine while it read an answer.
using Outcome = std::variant<Judgement, TaskError, ReadFault>;

// The witness that the task has no solution: `negative_cycle` (constraint numbers) with the
// total of its bounds.
Witness cycle_witness(const Task& task, std::vector<std::int32_t> negative_cycle);

// Reads the task, decides whether it has a solution, then judges the jury's answer, when
// there is one, and the contestant's, both by `rules`; a null `answer` could not be
// opened: no output.
Outcome judge(TextReader& task_text, TextReader* jury_answer, TextReader* answer,
              const ReadingRules& rules);

}  // namespace dovu
