#pragma once

#include <string>

#include "judge.hpp"

namespace dovu {

// How a judge system sees a verdict.
enum class Result { accepted, wrong_answer, presentation_error, judge_failure };

struct Report {
    Result result;
    std::string judge_message;  // one short line for the judges
    std::string team_message;   // one short line fit for the contestant
};

// A bad task file, a rejected jury answer or an answer the machine failed to read is the
// judges' failure, never a verdict on the contestant; an answer that is not N values,
// unless it says NO SOLUTION, and extra output after an answer are presentation errors.
Report report_of(const Outcome& outcome);

// The judges' failure for a reason found before judging, such as a file that cannot be opened.
Report judge_failure(const std::string& message);

}  // namespace dovu
