#include "judge_answer.hpp"

#include <algorithm>
#include <vector>

#include "large_vector.hpp"

namespace dovu {
namespace {

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// `wanted` is in capitals.
bool same_text(std::string_view text, std::string_view wanted, bool case_sensitive) {
    if (case_sensitive) {
        return text == wanted;
    }
    return std::equal(text.begin(), text.end(), wanted.begin(), wanted.end(),
                      [](char c, char capital) { return upper(c) == capital; });
}

// The words NO SOLUTION in any case and spacing.
bool looks_like_no_solution(std::string_view text) {
    const auto word = [&text] {
        const auto start = std::min(text.find_first_not_of(" \t\n\v\f"), text.size());
        const auto end = std::min(text.find_first_of(" \t\n\v\f", start), text.size());
        const std::string_view found = text.substr(start, end - start);
        text.remove_prefix(end);
        return found;
    };
    return same_text(word(), "NO", false) && same_text(word(), "SOLUTION", false) && word().empty();
}

Verdict expected_no_solution(std::string found) {
    const bool near_miss = looks_like_no_solution(found);
    return verdict::ExpectedNoSolution{std::move(found), near_miss};
}

void add_word(std::string& opening, std::string_view word) {
    opening += opening.empty() ? "" : " ";
    opening += word;
}

// The answer ran out of values after `found` of them, at the token `stopped_at`. A first
// token NO in any case is followed by one more, for the message if not for the verdict.
Verdict too_few(const Task& task, std::int64_t found, const std::optional<Integer>& stopped_at,
                const ReadingRules& rules, TextReader& answer, std::string& opening) {
    if (!stopped_at) {
        return verdict::TooFewValues{task.N(), found, ""};
    }
    const std::string_view text = stopped_at->token.text;
    if (found == 0 && same_text(text, "NO", false)) {
        const bool no = same_text(text, "NO", rules.case_sensitive);
        const auto next = answer.next_token();
        if (next) {
            add_word(opening, next->text);
            if (no && same_text(next->text, "SOLUTION", rules.case_sensitive)) {
                return verdict::ClaimedNoSolution{task.N()};
            }
        }
    }
    return verdict::TooFewValues{task.N(), found, std::string(text)};
}

// value_a - value_b > c, exactly. A difference beyond 64 bits is beyond any bound, on the
// side of the larger value; the common case stays in 64-bit registers.
bool exceeds(std::int64_t value_a, std::int64_t value_b, std::int32_t c) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(value_a, value_b, &difference)) {
        return value_a > value_b;
    }
    return difference > c;
}

// The first constraint from `from` on that the values break, or M when none is. The
// constraints come in order but name values anywhere: the values of the constraint
// `constraint_lookahead` further on are asked for early.
std::size_t next_broken(const Task& task, const LargeVector<std::int64_t>& values,
                        std::size_t from) {
    const auto& constraints = task.constraints();
    for (std::size_t k = from; k < task.M(); ++k) {
        if (k + constraint_lookahead < task.M()) {
            __builtin_prefetch(&values[constraints[k + constraint_lookahead].a]);
            __builtin_prefetch(&values[constraints[k + constraint_lookahead].b]);
        }
        const auto& [a, b, c] = constraints[k];
        if (exceeds(values[a], values[b], c)) {
            return k;
        }
    }
    return task.M();
}

// The values as a start for the decision: with every constraint they break from `first`,
// the first, on; nothing when they are all alike or break too many to be near a solution.
std::optional<StartValues> start_from(const Task& task, LargeVector<std::int64_t>& values,
                                      std::size_t first) {
    if (alike(values)) {
        return std::nullopt;
    }
    const std::size_t most = most_broken_to_start_from(task.M());
    std::vector<std::int32_t> broken;
    for (std::size_t k = first; k < task.M(); k = next_broken(task, values, k + 1)) {
        if (broken.size() == most) {
            return std::nullopt;
        }
        broken.push_back(static_cast<std::int32_t>(k));
    }
    return StartValues{std::move(values), std::move(broken)};
}

Verdict values_verdict(const Task& task, TextReader& answer, const ReadingRules& rules,
                       ValuesJudged& judged, std::size_t keep, bool keep_start) {
    // Only the values of variables some constraint names are kept, where the task stores
    // them; the others land in entry 0.
    LargeVector<std::int64_t> values(task.stored_variables() + 1);
    bool has_zero = false;
    for (std::int64_t k = 1; k <= task.N(); ++k) {
        const auto integer = answer.next_integer();
        if (integer && k <= 2) {
            add_word(judged.opening, integer->token.text);
        }
        if (!integer || integer->token.too_long || integer->status != IntegerStatus::ok) {
            return too_few(task, k - 1, integer, rules, answer, judged.opening);
        }
        values[task.stored_as(static_cast<std::int32_t>(k))] = integer->value;
        has_zero = has_zero || integer->value == 0;
        if (judged.first_values.size() < keep) {
            judged.first_values.push_back(integer->value);
        }
    }
    if (const std::size_t k = next_broken(task, values, 0); k < task.M()) {
        const auto& [a, b, c] = task.constraints()[k];
        const verdict::ConstraintNotSatisfied broken{static_cast<std::int64_t>(k + 1),
                                                     task.number_of(a),
                                                     task.number_of(b),
                                                     values[a],
                                                     values[b],
                                                     c};
        if (keep_start) {
            judged.start = start_from(task, values, k);
        }
        return broken;
    }
    if (!has_zero) {
        return verdict::NotStartingInZero{};
    }
    return verdict::Accepted{};
}

}  // namespace

ValuesJudged judge_values(const Task& task, TextReader& answer, std::size_t first_values,
                          const ReadingRules& rules, bool keep_start) {
    ValuesJudged judged{verdict::NoOutput{}, {}, "", std::nullopt};
    judged.verdict = values_verdict(task, answer, rules, judged, first_values, keep_start);
    // An answer that could not be read to the end of what was needed was never really there.
    if (answer.failure()) {
        judged.verdict = verdict::NoOutput{};
    }
    return judged;
}

Verdict judge_line(std::string line, bool case_sensitive) {
    if (same_text(line, no_solution_line, case_sensitive)) {
        return verdict::Accepted{};
    }
    return expected_no_solution(std::move(line));
}

Verdict judge_words(const ValuesJudged& as_values) {
    if (std::holds_alternative<verdict::ClaimedNoSolution>(as_values.verdict)) {
        return verdict::Accepted{};
    }
    if (std::holds_alternative<verdict::NoOutput>(as_values.verdict)) {
        return verdict::NoOutput{};
    }
    return expected_no_solution(as_values.opening);
}

Verdict judge_after_answer(TextReader& answer) {
    const auto token = answer.next_token();
    if (answer.failure()) {
        return verdict::NoOutput{};
    }
    if (!token) {
        return verdict::Accepted{};
    }
    return verdict::ExtraOutput{std::string(token->text), token->too_long};
}

bool is_solution(const Verdict& verdict) {
    return std::holds_alternative<verdict::Accepted>(verdict) ||
           std::holds_alternative<verdict::NotStartingInZero>(verdict);
}

}  // namespace dovu
