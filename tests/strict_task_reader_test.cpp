#include "strict_task_reader.hpp"

#include <gtest/gtest.h>

#include <string>

namespace dovu {
namespace {

// "valid", or the fault as the validator reports it.
std::string validated(const std::string& test, const InputLimits& limits = {},
                      std::size_t piece = 0) {
    StrictTaskReader reader(limits);
    const std::size_t step = piece == 0 ? test.size() : piece;
    for (std::size_t at = 0;
         at < test.size() && reader.read(std::string_view(test).substr(at, step)); at += step) {
    }
    const auto fault = reader.finish();
    return fault ? fault->text() : "valid";
}

TEST(StrictTaskReader, AcceptsExactlyTheFormat) {
    const struct {
        const char* name;
        std::string test;
        std::string result;
    } cases[] = {
        {"task", "3 2\n1 2 5\n2 3 -1\n", "valid"},
        {"no constraints", "1 0\n", "valid"},
        {"limits", "1000 2\n1 1000 -32768\n1000 1 32767\n", "valid"},
        {"zero", "2 1\n1 2 0\n", "valid"},
        {"double space", "3 2\n1 2 5\n2 3  -1\n", "line 3, column 5: expected a single space"},
        {"tab", "3 1\n1\t2 5\n", "line 2, column 2: expected a single space, found a tab"},
        {"leading blank", "3 1\n 1 2 5\n", "line 2, column 1: expected an integer, found a space"},
        {"trailing blank", "3 1\n1 2 5 \n", "line 2, column 6: expected a line end, found a space"},
        {"too many numbers", "3 1\n1 2 5 6\n",
         "line 2, column 6: expected a line end, found a space"},
        {"too few numbers", "3 1\n1 2\n",
         "line 2, column 4: expected a single space, found a line end"},
        {"carriage return", "3 1\r\n1 2 5\r\n",
         "line 1, column 4: expected a line end, found a carriage return"},
        {"no final line end", "3 1\n1 2 5",
         "line 2, column 6: expected a line end, found the end of the file"},
        {"empty line after", "3 1\n1 2 5\n\n",
         "line 3, column 1: expected the end of the file after constraint 1, found a line end"},
        {"text after", "3 0\nx",
         "line 2, column 1: expected the end of the file after the first line, found \"x\""},
        {"empty line between", "3 2\n1 2 5\n\n2 3 -1\n",
         "line 3, column 1: expected an integer, found a line end"},
        {"constraints missing", "3 3\n1 2 5\n",
         "line 3, column 1: expected 3 constraints, found 1"},
        {"empty file", "", "line 1, column 1: expected an integer, found the end of the file"},
        {"plus sign", "3 1\n1 2 +5\n", "line 2, column 5: expected an integer, found \"+\""},
        {"leading zero", "3 1\n1 02 5\n", "line 2, column 3: expected no leading zero in 02"},
        {"minus zero", "3 1\n1 2 -0\n", "line 2, column 5: expected 0 without a minus sign"},
        {"lone minus", "3 1\n1 2 - 5\n",
         "line 2, column 6: expected a digit after the minus sign, found a space"},
        {"letter in a number", "3 1\n1 2x 5\n",
         "line 2, column 4: expected a single space, found \"x\""},
        {"binary byte", "3 1\n1 2 \x01\n",
         "line 2, column 5: expected an integer, found \"\\x01\""},
        {"N 0", "0 0\n", "line 1, column 1: N 0 is outside 1..1000"},
        {"N too large", "1001 0\n", "line 1, column 1: N 1001 is outside 1..1000"},
        {"M too large", "3 5000\n", "line 1, column 3: M 5000 is outside 0..4999"},
        {"M negative", "3 -1\n", "line 1, column 3: M -1 is outside 0..4999"},
        {"variable outside", "3 1\n1 4 5\n", "line 2, column 3: b 4 is outside 1..3"},
        {"variable 0", "3 1\n0 1 5\n", "line 2, column 1: a 0 is outside 1..3"},
        {"bound too low", "3 1\n1 2 -32769\n",
         "line 2, column 5: c -32769 is outside -32768..32767"},
        {"endless number", "3 1\n1 2 " + std::string(100000, '9') + "\n",
         "line 2, column 5: c 99999999999999999999... is outside -32768..32767"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(validated(c.test), c.result);
        EXPECT_EQ(validated(c.test, {}, 1), c.result) << "byte by byte";
        EXPECT_EQ(validated(c.test, {}, 3), c.result) << "three bytes at a time";
    }
}

TEST(StrictTaskReader, LimitsAreTheOnesGiven) {
    const InputLimits wide{2147483647, 2147483647, -2147483648LL, 2147483647};
    EXPECT_EQ(validated("5000 1\n1 5000 -2147483648\n", wide), "valid");
    EXPECT_EQ(validated("3 1\n1 2 2147483648\n", wide),
              "line 2, column 5: c 2147483648 is outside -2147483648..2147483647");
    const InputLimits small{3, 1, -5, 5};
    EXPECT_EQ(validated("3 1\n1 2 -5\n", small), "valid");
    EXPECT_EQ(validated("4 0\n", small), "line 1, column 1: N 4 is outside 1..3");
    EXPECT_EQ(validated("3 2\n", small), "line 1, column 3: M 2 is outside 0..1");
    EXPECT_EQ(validated("3 1\n1 2 6\n", small), "line 2, column 5: c 6 is outside -5..5");
}

TEST(StrictTaskReader, StopsAtTheFirstFault) {
    StrictTaskReader reader(InputLimits{});
    EXPECT_FALSE(reader.read("3 1\n1  2 5\n"));
    EXPECT_FALSE(reader.read("anything at all"));
    EXPECT_EQ(reader.finish()->text(), "line 2, column 3: expected a single space");
}

}  // namespace
}  // namespace dovu
