#pragma once

#include <optional>
#include <string_view>

#include "strict_task_reader.hpp"
#include "usage_error.hpp"

namespace dovu {

// Whether `flag` is one of the limit options: --max-n N, --max-m M, --max-abs-c C.
bool is_limit_option(std::string_view flag);

// Takes the value of the limit option `flag` into `limits`: what is wrong when `value` is
// missing or beyond what the checker reads, else nothing.
std::optional<UsageError> take_limit_option(std::string_view flag, const char* value,
                                            InputLimits& limits);

}  // namespace dovu
