#include "parse_integer.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace dovu {
namespace {

using oracle::parse_integer;
using oracle::ParsedInteger;

struct Case {
    std::string_view text;
    IntegerStatus status;
    std::int64_t value = 0;
};

TEST(ParseInteger, AcceptsSignedDecimalsWithin64Bits) {
    const Case cases[] = {
        {"0", IntegerStatus::ok, 0},
        {"+5", IntegerStatus::ok, 5},
        {"-7", IntegerStatus::ok, -7},
        {"007", IntegerStatus::ok, 7},
        {"-0", IntegerStatus::ok, 0},
        {"9223372036854775807", IntegerStatus::ok, std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", IntegerStatus::ok, std::numeric_limits<std::int64_t>::min()},
        {"+9223372036854775807", IntegerStatus::ok, std::numeric_limits<std::int64_t>::max()},
        {"9223372036854775808", IntegerStatus::out_of_range},
        {"-9223372036854775809", IntegerStatus::out_of_range},
        {"123456789012345678901234567890", IntegerStatus::out_of_range},
    };
    for (const auto& c : cases) {
        const ParsedInteger parsed = parse_integer(c.text);
        EXPECT_EQ(parsed.status, c.status) << c.text;
        if (c.status == IntegerStatus::ok) {
            EXPECT_EQ(parsed.value, c.value) << c.text;
        }
    }
}

TEST(ParseInteger, RejectsAnythingButSignAndDigits) {
    for (const std::string_view text :
         {"", "+", "-", "--3", "+-3", "-+3", "++3", "5abc", "1,2", "NO", "1e5", "0x10", "5-", "3.0",
          "\xef\xbc\x95", "99999999999999999999x"}) {
        EXPECT_EQ(parse_integer(text).status, IntegerStatus::not_an_integer) << text;
    }
}

}  // namespace
}  // namespace dovu
