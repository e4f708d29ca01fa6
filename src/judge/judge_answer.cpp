#include "judge_answer.hpp"

#include <algorithm>
#include <vector>

#include "large_vector.hpp"

namespace dovu {
namespace {

// The answer ran out of values after `found` of them, at the token `stopped_at`.
Verdict too_few(const Task& task, std::int64_t found, const std::optional<Integer>& stopped_at,
                TextReader& answer) {
    if (!stopped_at) {
        return verdict::TooFewValues{task.N(), found, ""};
    }
    const std::string_view text = stopped_at->token.text;
    if (found == 0 && text == "NO") {
        const auto next = answer.next_token();
        if (next && next->text == "SOLUTION") {
            return verdict::ClaimedNoSolution{task.N()};
        }
    }
    return verdict::TooFewValues{task.N(), found, std::string(text)};
}

Verdict values_verdict(const Task& task, TextReader& answer, std::vector<std::int64_t>& first,
                       std::size_t keep) {
    // Only the values of variables some constraint names are kept, where the task stores
    // them; the others land in entry 0.
    LargeVector<std::int64_t> values(task.stored_variables() + 1);
    bool has_zero = false;
    for (std::int64_t k = 1; k <= task.N(); ++k) {
        const auto integer = answer.next_integer();
        if (!integer || integer->token.too_long || integer->status != IntegerStatus::ok) {
            return too_few(task, k - 1, integer, answer);
        }
        values[task.stored_as(static_cast<std::int32_t>(k))] = integer->value;
        has_zero = has_zero || integer->value == 0;
        if (first.size() < keep) {
            first.push_back(integer->value);
        }
    }
    std::int64_t number = 0;
    // The constraints come in order but name values anywhere: the values of the constraint
    // `lookahead` further on are asked for early.
    const auto& constraints = task.constraints();
    auto ahead = constraints.begin() + std::min<std::size_t>(lookahead, task.M());
    for (const auto& [a, b, c] : constraints) {
        if (ahead != constraints.end()) {
            __builtin_prefetch(&values[ahead->a]);
            __builtin_prefetch(&values[ahead->b]);
            ++ahead;
        }
        ++number;
        if (wide{values[a]} - values[b] > c) {
            return verdict::ConstraintNotSatisfied{number,    task.number_of(a), task.number_of(b),
                                                   values[a], values[b],         c};
        }
    }
    if (!has_zero) {
        return verdict::NotStartingInZero{};
    }
    return verdict::Accepted{};
}

}  // namespace

ValuesJudged judge_values(const Task& task, TextReader& answer, std::size_t first_values) {
    ValuesJudged judged{verdict::NoOutput{}, {}};
    judged.verdict = values_verdict(task, answer, judged.first_values, first_values);
    // An answer that could not be read to the end of what was needed was never really there.
    if (answer.failure()) {
        judged.verdict = verdict::NoOutput{};
    }
    return judged;
}

Verdict judge_line(std::string line) {
    if (line == no_solution_line) {
        return verdict::Accepted{};
    }
    return verdict::ExpectedNoSolution{std::move(line)};
}

bool is_solution(const Verdict& verdict) {
    return std::holds_alternative<verdict::Accepted>(verdict) ||
           std::holds_alternative<verdict::NotStartingInZero>(verdict);
}

}  // namespace dovu
