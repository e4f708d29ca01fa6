#pragma once

#include <cstdint>
#include <string_view>

namespace dovu {

enum class IntegerStatus { ok, out_of_range, not_an_integer };

struct ParsedInteger {
    IntegerStatus status;
    std::int64_t value = 0;
};

// A decimal integer with an optional + or - sign and nothing else ("5abc", "--3" and
// "1,2" are not integers); out_of_range when it does not fit in 64 bits.
ParsedInteger parse_integer(std::string_view text);

}  // namespace dovu
