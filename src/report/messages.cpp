#include "messages.hpp"

#include <algorithm>

#include "quote_text.hpp"

namespace dovu {
namespace {

// The constraints of a cycle a judge's message shows before it cuts the rest.
constexpr std::size_t shown_cycle = 20;

// a - b exactly. It may need 65 bits, but its magnitude fits in 64 unsigned ones, where
// the subtraction wraps around to exactly that; no 128-bit type, which not every compiler has.
std::string difference_text(std::int64_t a, std::int64_t b) {
    const auto ua = static_cast<std::uint64_t>(a);
    const auto ub = static_cast<std::uint64_t>(b);
    std::string text = a < b ? "-" : "";
    return text += std::to_string(a < b ? ub - ua : ua - ub);
}

// "1 value", "2 values".
std::string count_of(std::int64_t count, const std::string& thing) {
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

std::string solution_text(const Judgement& judgement) {
    std::string text = "the task has a solution:";
    for (const std::int64_t value : judgement.witness.first_values) {
        text += ' ';
        text += std::to_string(value);
    }
    return text + (judgement.N > witness_values ? " ..." : "");
}

// "all 5 constraints", "the 1 constraint".
std::string all_constraints(std::int64_t M) {
    return M == 1 ? "the 1 constraint" : "all " + count_of(M, "constraint");
}

struct JudgeMessage {
    const Judgement& judgement;

    // What the answer holds where NO SOLUTION was due and, for a near miss, the flag of
    // the ICPC format that made it wrong: only that one lets a rule be strict in spacing
    // alone or in case alone.
    std::string answer_text(const verdict::ExpectedNoSolution& v) const {
        const ReadingRules& rules = judgement.rules;
        if (rules.no_solution == NoSolutionForm::line) {
            return "the answer's first line is " + quote_text(v.found) +
                   (v.near_miss && !rules.case_sensitive ? " (space_change_sensitive)" : "");
        }
        if (v.found.empty()) {
            return "the answer holds only white space";
        }
        return "the answer begins " + quote_text(v.found) +
               (v.near_miss ? " (case_sensitive)" : "");
    }

    std::string operator()(const verdict::NoOutput&) const { return "the output cannot be read"; }
    std::string operator()(const verdict::ExpectedNoSolution& v) const {
        return negative_cycle_text(judgement.witness, shown_cycle) + "; " + answer_text(v);
    }
    std::string operator()(const verdict::TooFewValues& v) const {
        const std::string where =
            v.stopped_at.empty() ? "the end of the output" : quote_text(v.stopped_at);
        return "expected " + count_of(v.expected, "value") + ", found " + std::to_string(v.found) +
               " before " + where + "; " + solution_text(judgement);
    }
    std::string operator()(const verdict::ClaimedNoSolution&) const {
        return "the answer is NO SOLUTION, but " + solution_text(judgement);
    }
    std::string operator()(const verdict::ConstraintNotSatisfied& v) const {
        return "constraint " + std::to_string(v.number) + " not satisfied: value[" +
               std::to_string(v.a) + "] - value[" + std::to_string(v.b) +
               "] = " + difference_text(v.value_a, v.value_b) + " > " + std::to_string(v.c);
    }
    std::string operator()(const verdict::NotStartingInZero&) const {
        return all_constraints(judgement.M) + (judgement.M == 1 ? " holds" : " hold") +
               " but no value is 0";
    }
    std::string operator()(const verdict::ExtraOutput& v) const {
        return "Extra information in the output file after the answer: " +
               (v.goes_on ? quote_start(v.token) : quote_text(v.token));
    }
    std::string operator()(const verdict::Accepted&) const {
        if (!judgement.witness.negative_cycle.empty()) {
            return "the task has no solution and the answer says NO SOLUTION";
        }
        return count_of(judgement.N, "value") + (judgement.N == 1 ? " satisfies " : " satisfy ") +
               all_constraints(judgement.M);
    }
};

struct TeamMessage {
    std::string operator()(const verdict::NoOutput&) const { return "no output"; }
    std::string operator()(const verdict::ExpectedNoSolution&) const {
        return "expected NO SOLUTION";
    }
    std::string operator()(const verdict::TooFewValues&) const { return "too few values"; }
    std::string operator()(const verdict::ClaimedNoSolution&) const {
        return "the task has a solution";
    }
    std::string operator()(const verdict::ConstraintNotSatisfied& v) const {
        return "constraint " + std::to_string(v.number) + " not satisfied";
    }
    std::string operator()(const verdict::NotStartingInZero&) const { return "no value is 0"; }
    std::string operator()(const verdict::ExtraOutput&) const {
        return "extra output after the answer";
    }
    std::string operator()(const verdict::Accepted&) const { return "accepted"; }
};

}  // namespace

std::string judge_message(const Judgement& judgement) {
    return std::visit(JudgeMessage{judgement}, judgement.verdict);
}

std::string negative_cycle_text(const Witness& witness, std::size_t shown) {
    const auto& cycle = witness.negative_cycle;
    std::string text = cycle.size() == 1 ? "constraint " : "constraints ";
    for (std::size_t i = 0; i < std::min(cycle.size(), shown); ++i) {
        text += i == 0 ? "" : ", ";
        text += std::to_string(cycle[i]);
    }
    text += cycle.size() > shown ? ", ..." : "";
    return "the task has no solution: " + text + (cycle.size() == 1 ? " adds" : " add") +
           " up to " + std::to_string(witness.cycle_total) + " around a cycle";
}

std::string team_message(const Verdict& verdict) {
    return std::visit(TeamMessage{}, verdict);
}

std::string fitted(std::string message) {
    if (message.size() > message_limit) {
        message.resize(message_limit - 3);
        message += "...";
    }
    return message;
}

}  // namespace dovu
