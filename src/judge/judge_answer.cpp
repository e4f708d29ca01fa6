#include "judge_answer.hpp"

#include <algorithm>
#include <vector>

#include "large_vector.hpp"
#include "parse_integer.hpp"

namespace dovu {
namespace {

constexpr std::size_t line_chars = 254;

Verdict judge_no_solution_line(TextReader& answer) {
    std::string line = answer.first_line(line_chars);
    if (line == no_solution_line) {
        return verdict::Accepted{};
    }
    return verdict::NotNoSolution{std::move(line)};
}

std::optional<std::int64_t> value_of(const std::optional<Token>& token) {
    if (!token || token->too_long) {
        return std::nullopt;
    }
    const ParsedInteger number = parse_integer(token->text);
    if (number.status != IntegerStatus::ok) {
        return std::nullopt;
    }
    return number.value;
}

verdict::TooFewValues too_few(const Task& task, std::int64_t found,
                              const std::optional<Token>& stopped_at, TextReader& answer) {
    verdict::TooFewValues verdict{task.N, found, "", false};
    if (stopped_at) {
        verdict.stopped_at = stopped_at->text;
        verdict.says_no_solution = found == 0 && stopped_at->text == "NO" && [&answer] {
            const auto next = answer.next_token();
            return next && next->text == "SOLUTION";
        }();
    }
    return verdict;
}

Verdict judge_values(const Task& task, TextReader& answer) {
    // Only the values of variables some constraint names are kept, where the task stores
    // them; the others land in slot 0.
    LargeVector<std::int64_t> D1(task.last_named + 1);
    bool has_zero = false;
    for (std::int64_t k = 1; k <= task.N; ++k) {
        const auto token = answer.next_token();
        const auto value = value_of(token);
        if (!value) {
            return too_few(task, k - 1, token, answer);
        }
        D1[task.slot_of(static_cast<std::int32_t>(k))] = *value;
        has_zero = has_zero || *value == 0;
    }
    std::int64_t number = 0;
    // The constraints come in order but name values anywhere: the values of the constraint
    // a few further on are asked for early.
    auto ahead = task.E.begin() + std::min<std::size_t>(16, task.M());
    for (const auto& [a, b, c] : task.E) {
        if (ahead != task.E.end()) {
            __builtin_prefetch(&D1[ahead->a]);
            __builtin_prefetch(&D1[ahead->b]);
            ++ahead;
        }
        ++number;
        if (wide{D1[a]} - D1[b] > c) {
            return verdict::ConstraintNotSatisfied{
                number, task.number_of(a), task.number_of(b), D1[a], D1[b], c};
        }
    }
    if (!has_zero) {
        return verdict::NotStartingInZero{};
    }
    return verdict::Accepted{};
}

}  // namespace

Verdict judge_answer(const Task& task, bool task_has_no_solution, TextReader& answer) {
    Verdict verdict =
        task_has_no_solution ? judge_no_solution_line(answer) : judge_values(task, answer);
    // An answer that could not be read to the end of what was needed was never really there.
    if (answer.failed()) {
        return verdict::NoOutput{};
    }
    return verdict;
}

}  // namespace dovu
