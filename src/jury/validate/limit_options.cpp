#include "limit_options.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace dovu {
namespace {

constexpr std::int64_t int32_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t int32_min = std::numeric_limits<std::int32_t>::min();

std::optional<std::int64_t> limit(const char* text, std::int64_t low, std::int64_t high) {
    if (text == nullptr) {
        return std::nullopt;
    }
    const std::string_view digits = text;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size() || value < low ||
        value > high) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool take_limit_option(std::string_view flag, const char* value, InputLimits& limits) {
    std::optional<std::int64_t> number;
    if (flag == "--max-n" && (number = limit(value, 1, int32_max))) {
        limits.max_n = *number;
    } else if (flag == "--max-m" && (number = limit(value, 0, int32_max))) {
        limits.max_m = *number;
    } else if (flag == "--max-abs-c" && (number = limit(value, 0, -int32_min))) {
        limits.min_c = std::max(-*number, int32_min);
        limits.max_c = std::min(*number, int32_max);
    } else {
        return false;
    }
    return true;
}

}  // namespace dovu
