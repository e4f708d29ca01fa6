#pragma once

#include <cstdint>
#include <string_view>

#include "text_reader.hpp"

namespace dovu::oracle {

struct ParsedInteger {
    IntegerStatus status;
    std::int64_t value = 0;
};

// A token's text parsed on its own, apart from the reader that scanned it: the reference
// that the reader's one-pass parsing is checked against.
//
// A decimal integer with an optional + or - sign and nothing else ("5abc", "--3" and
// "1,2" are not integers); out_of_range when it does not fit in 64 bits.
ParsedInteger parse_integer(std::string_view text);

}  // namespace dovu::oracle
