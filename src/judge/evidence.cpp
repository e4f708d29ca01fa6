#include "evidence.hpp"

#include <algorithm>

#include "quote_text.hpp"

namespace dovu {
namespace {

constexpr std::size_t shown_cycle = 20;
constexpr std::size_t shown_values = 10;

std::string wide_text(wide number) {
    if (number == 0) {
        return "0";
    }
    const bool negative = number < 0;
    std::string digits;
    for (; number != 0; number /= 10) {
        const auto digit = static_cast<int>(number % 10);
        digits += static_cast<char>('0' + (negative ? -digit : digit));
    }
    if (negative) {
        digits += '-';
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string cycle_text(const Task& task, const Feasibility& feasibility) {
    const auto& cycle = feasibility.negative_cycle;
    std::string text = "the task has no solution: constraints ";
    std::int64_t total = 0;
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        total += task.E[cycle[i] - 1].c;
        if (i < shown_cycle) {
            text += i == 0 ? "" : ", ";
            text += std::to_string(cycle[i]);
        }
    }
    if (cycle.size() > shown_cycle) {
        text += ", ...";
    }
    return text + " add up to " + std::to_string(total) + " around a cycle";
}

// The first values of one accepted answer.
std::string solution_text(const Task& task, const Feasibility& feasibility) {
    const auto shown = static_cast<std::int32_t>(std::min<std::size_t>(task.N, shown_values));
    std::string text = "the task has a solution:";
    for (const std::int64_t value : accepted_values(task, feasibility, shown)) {
        text += ' ';
        text += std::to_string(value);
    }
    return text + (static_cast<std::size_t>(task.N) > shown_values ? " ..." : "");
}

struct Explanation {
    const Task& task;
    const Feasibility& feasibility;

    std::string operator()(const verdict::NoOutput&) const { return "the output cannot be read"; }
    std::string operator()(const verdict::NotNoSolution& v) const {
        return cycle_text(task, feasibility) + "; the answer's first line is " +
               quote_text(v.first_line);
    }
    std::string operator()(const verdict::TooFewValues& v) const {
        if (v.says_no_solution) {
            return "the answer is NO SOLUTION, but " + solution_text(task, feasibility);
        }
        const std::string where =
            v.stopped_at.empty() ? "the end of the output" : quote_text(v.stopped_at);
        return "expected " + std::to_string(v.expected) + " values, found " +
               std::to_string(v.found) + " before " + where + "; " +
               solution_text(task, feasibility);
    }
    std::string operator()(const verdict::ConstraintNotSatisfied& v) const {
        return "constraint " + std::to_string(v.number) + " not satisfied: value[" +
               std::to_string(v.a) + "] - value[" + std::to_string(v.b) +
               "] = " + wide_text(wide{v.value_a} - v.value_b) + " > " + std::to_string(v.c);
    }
    std::string operator()(const verdict::NotStartingInZero&) const {
        return "all " + std::to_string(task.M()) + " constraints hold but no value is 0";
    }
    std::string operator()(const verdict::Accepted&) const {
        if (!feasibility.solvable()) {
            return "the task has no solution and the answer says NO SOLUTION";
        }
        return std::to_string(task.N) + " values satisfy all " + std::to_string(task.M()) +
               " constraints";
    }
};

struct TeamReason {
    std::string operator()(const verdict::NoOutput&) const { return "no output"; }
    std::string operator()(const verdict::NotNoSolution&) const { return "expected NO SOLUTION"; }
    std::string operator()(const verdict::TooFewValues& v) const {
        return v.says_no_solution ? "the task has a solution" : "too few values";
    }
    std::string operator()(const verdict::ConstraintNotSatisfied& v) const {
        return "constraint " + std::to_string(v.number) + " not satisfied";
    }
    std::string operator()(const verdict::NotStartingInZero&) const { return "no value is 0"; }
    std::string operator()(const verdict::Accepted&) const { return "accepted"; }
};

}  // namespace

std::string judge_explanation(const Task& task, const Feasibility& feasibility,
                              const Verdict& verdict) {
    return std::visit(Explanation{task, feasibility}, verdict);
}

std::string team_reason(const Verdict& verdict) {
    return std::visit(TeamReason{}, verdict);
}

}  // namespace dovu
