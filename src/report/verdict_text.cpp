#include "verdict_text.hpp"

#include "judge_answer.hpp"

namespace dovu {
namespace {

std::string integers(std::int64_t count) {
    return std::to_string(count) + (count == 1 ? " integer" : " integers");
}

std::string wrong_answer(const std::string& had_to_be, const std::string& it_is) {
    return "Wrong answer!\nHad to be: " + had_to_be + "\nIt is: " + it_is + "\n";
}

struct Text {
    std::string operator()(const verdict::NoOutput&) const { return "No output!\n"; }
    std::string operator()(const verdict::ExpectedNoSolution& v) const {
        return wrong_answer(std::string(no_solution_line), v.found);
    }
    std::string operator()(const verdict::TooFewValues& v) const {
        return wrong_answer(integers(v.expected), integers(v.found));
    }
    // No values were found where they were due.
    std::string operator()(const verdict::ClaimedNoSolution& v) const {
        return wrong_answer(integers(v.expected), integers(0));
    }
    std::string operator()(const verdict::ConstraintNotSatisfied& v) const {
        return "Constrain " + std::to_string(v.number) + " not satisfied\n";
    }
    std::string operator()(const verdict::NotStartingInZero&) const {
        return "Solution not starting in 0\n";
    }
    // Judged by the console's rules nothing after the answer is read; this is for answers
    // judged by stricter ones.
    std::string operator()(const verdict::ExtraOutput& v) const {
        return wrong_answer("nothing more", v.token);
    }
    std::string operator()(const verdict::Accepted&) const { return "OK!!!!\n"; }
};

}  // namespace

std::string verdict_text(const Verdict& verdict) {
    return std::visit(Text{}, verdict);
}

}  // namespace dovu
