#pragma once

#include <string>

#include "protocol_report.hpp"
#include "string_source.hpp"

namespace dovu::test_support {

// What a judge system is told about an answer to a task, given the jury's answer, when the
// answer is read as the console checker reads it.
inline Report judged_report(const std::string& task, const std::string& jury,
                            const std::string& answer) {
    StringSource task_source(task);
    StringSource jury_source(jury);
    StringSource answer_source(answer);
    TextReader task_text(task_source);
    TextReader jury_text(jury_source);
    TextReader answer_text(answer_source);
    return report_of(judge(task_text, &jury_text, &answer_text, console_rules));
}

}  // namespace dovu::test_support
