#pragma once

#include <string_view>

#include "strict_task_reader.hpp"

namespace dovu {

// Takes a limit option and its value (--max-n N, --max-m M or --max-abs-c C) into `limits`.
// False when `flag` is none of them or `value` is missing or beyond what the checker reads.
bool take_limit_option(std::string_view flag, const char* value, InputLimits& limits);

}  // namespace dovu
