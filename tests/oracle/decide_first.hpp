#pragma once

#include <optional>

#include "text_reader.hpp"
#include "verdict.hpp"

namespace dovu::oracle {

// The checker's verdict reached in the plainest order: the task decided first, then the
// answer read in the one form the decision calls for. Nothing when the task file is bad.
// The reference for the judging, which lets a valid answer settle the task by itself.
std::optional<Verdict> verdict_deciding_first(TextReader& task_text, TextReader& answer_text);

}  // namespace dovu::oracle
