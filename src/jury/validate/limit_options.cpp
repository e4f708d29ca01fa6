#include "limit_options.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace dovu {
namespace {

constexpr std::int64_t int32_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t int32_min = std::numeric_limits<std::int32_t>::min();

struct LimitRange {
    std::int64_t low;
    std::int64_t high;
};

LimitRange range_of(std::string_view flag) {
    if (flag == "--max-n") {
        return {1, int32_max};
    }
    if (flag == "--max-m") {
        return {0, int32_max};
    }
    return {0, -int32_min};
}

}  // namespace

bool is_limit_option(std::string_view flag) {
    return flag == "--max-n" || flag == "--max-m" || flag == "--max-abs-c";
}

std::optional<UsageError> take_limit_option(std::string_view flag, const char* value,
                                            InputLimits& limits) {
    if (value == nullptr) {
        return missing_value(flag);
    }
    const LimitRange range = range_of(flag);
    const auto taken = number_in(flag, value, range.low, range.high);
    if (const auto* error = std::get_if<UsageError>(&taken)) {
        return *error;
    }
    const std::int64_t number = std::get<std::int64_t>(taken);
    if (flag == "--max-n") {
        limits.max_n = number;
    } else if (flag == "--max-m") {
        limits.max_m = number;
    } else {
        limits.min_c = std::max(-number, int32_min);
        limits.max_c = std::min(number, int32_max);
    }
    return std::nullopt;
}

}  // namespace dovu
