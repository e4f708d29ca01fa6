#pragma once

namespace dovu {

// How the answer to a task without a solution must be written.
enum class NoSolutionForm {
    line,   // its first line is NO SOLUTION, nothing before, after or between but one blank
    words,  // the words NO and SOLUTION, with any white space between and around them
};

// What is read of the output after an otherwise accepted answer.
enum class AfterAnswer {
    nothing,      // it is not read
    white_space,  // white space only, read to its end; anything else is extra output
};

// How an answer is read. Each front-end passes the rules its judge system's own checkers
// follow, so that an answer is read there as every other problem's answers are.
struct ReadingRules {
    NoSolutionForm no_solution;
    bool case_sensitive;  // NO SOLUTION in capitals only
    AfterAnswer after_answer;
};

// The console checker's own.
inline constexpr ReadingRules console_rules{NoSolutionForm::line, true, AfterAnswer::nothing};

// testlib's checkers: anything but white space after the answer is extra information.
inline constexpr ReadingRules testlib_rules{NoSolutionForm::line, true, AfterAnswer::white_space};

// The default output validator of the ICPC problem package format: tokens, white space
// free and case ignored, unless the flags `space_change_sensitive` and `case_sensitive`
// say otherwise; trailing output is wrong.
constexpr ReadingRules icpc_rules(bool case_sensitive, bool space_change_sensitive) {
    return {space_change_sensitive ? NoSolutionForm::line : NoSolutionForm::words, case_sensitive,
            AfterAnswer::white_space};
}

}  // namespace dovu
