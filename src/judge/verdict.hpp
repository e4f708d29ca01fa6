#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace dovu {

namespace verdict {

// The answer file cannot be opened or read.
struct NoOutput {};

// The task has no solution and the answer does not say NO SOLUTION as the rules want it.
struct ExpectedNoSolution {
    // The first line, or the first two words.
    std::string found;
    // It says NO SOLUTION, only not in the letter case or spacing the rules want.
    bool near_miss = false;
};

// The task has a solution and the answer ends, or stops being numbers, before N values.
struct TooFewValues {
    std::int64_t expected;
    std::int64_t found;
    // The token where a value was due (its first characters), or empty at the end of the text.
    std::string stopped_at;
};

// The task has a solution and the answer opens with the words NO SOLUTION.
struct ClaimedNoSolution {
    std::int64_t expected;  // values
};

// value[a] - value[b] = value_a - value_b > c, the difference taken in `wide`.
struct ConstraintNotSatisfied {
    std::int64_t number;
    std::int32_t a;
    std::int32_t b;
    std::int64_t value_a;
    std::int64_t value_b;
    std::int32_t c;
};

struct NotStartingInZero {};

// An otherwise accepted answer is followed by more than white space.
struct ExtraOutput {
    std::string token;     // the first characters of what follows
    bool goes_on = false;  // the token is longer than those
};

struct Accepted {};

}  // namespace verdict

using Verdict = std::variant<verdict::NoOutput, verdict::ExpectedNoSolution, verdict::TooFewValues,
                             verdict::ClaimedNoSolution, verdict::ConstraintNotSatisfied,
                             verdict::NotStartingInZero, verdict::ExtraOutput, verdict::Accepted>;

}  // namespace dovu
