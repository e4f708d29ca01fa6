#pragma once

#include "protocol_report.hpp"

namespace dovu {

// Opens the three files and judges by `rules`. A task or jury file that cannot be opened is
// the judges' failure, and so is a contestant output that the machine fails to open; an
// unreadable contestant output is no output, and so is one that open_answer refuses or that
// is the jury's answer by another name. A null `contestant_path` reads the contestant's
// output from standard input.
Report judge_files(const char* task_path, const char* jury_path, const char* contestant_path,
                   const ReadingRules& rules);

}  // namespace dovu
