#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace dovu {

// Holds the difference of two 64-bit values exactly.
__extension__ using wide = __int128;

namespace verdict {

// The answer file cannot be opened or read.
struct NoOutput {};

// The task has no solution and the answer's first line is not "NO SOLUTION".
struct ExpectedNoSolution {
    std::string first_line;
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

struct Accepted {};

}  // namespace verdict

using Verdict = std::variant<verdict::NoOutput, verdict::ExpectedNoSolution, verdict::TooFewValues,
                             verdict::ClaimedNoSolution, verdict::ConstraintNotSatisfied,
                             verdict::NotStartingInZero, verdict::Accepted>;

}  // namespace dovu
