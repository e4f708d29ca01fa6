#include "text_reader.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "reader_differential.hpp"
#include "string_source.hpp"

namespace dovu {
namespace {

using test_support::StringSource;

std::vector<std::string> all_tokens(const std::string& text, std::size_t chunk = 1 << 20,
                                    std::size_t buffer = 1 << 16) {
    StringSource source(text, chunk);
    TextReader reader(source, buffer);
    std::vector<std::string> tokens;
    while (const auto token = reader.next_token()) {
        tokens.emplace_back(token->too_long ? "<long>" : std::string(token->text));
    }
    return tokens;
}

using Tokens = std::vector<std::string>;

TEST(TextReader, SplitsOnAnyWhiteSpaceWithoutCarriageReturns) {
    const struct {
        std::string text;
        Tokens tokens;
    } cases[] = {
        {"", {}},
        {" \n\t ", {}},
        {"3 2\n1 2 5\n", {"3", "2", "1", "2", "5"}},
        {"\t3\v2\f 1\n\n\n2", {"3", "2", "1", "2"}},
        // Every carriage return is dropped, even inside a token.
        {"1\r\n2\r\n", {"1", "2"}},
        {"1\r2", {"12"}},
        // Ctrl-Z ends the text.
        {"1 2\x1a 3 4", {"1", "2"}},
        {"12\x1a"
         "3",
         {"12"}},
        // A zero byte is an ordinary character.
        {std::string("1\0"
                     "2 3",
                     5),
         {std::string("1\0"
                      "2",
                      3),
          "3"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(all_tokens(c.text), c.tokens) << c.text;
    }
}

TEST(TextReader, TokensSurviveEveryBufferBoundary) {
    std::string text;
    Tokens expected;
    for (int i = 0; i < 300; ++i) {
        expected.push_back(std::string(i % 40 + 1, static_cast<char>('0' + i % 10)));
        text += expected.back() + (i % 3 == 0 ? "\r\n" : " ");
    }
    for (const std::size_t chunk : {1, 2, 7, 64, 1000}) {
        EXPECT_EQ(all_tokens(text, chunk, 0), expected) << "chunk " << chunk;
    }
}

TEST(TextReader, StopsInsideOverlongTokens) {
    // An endless token must not be read to its end.
    class EndlessDigits : public ByteSource {
    public:
        std::size_t read(char* into, std::size_t size) override {
            std::fill_n(into, size, '7');
            served += size;
            return size;
        }
        std::optional<ReadFailure> failure() const override { return std::nullopt; }
        std::size_t served = 0;
    } endless;
    TextReader reader(endless, 4096);
    const auto token = reader.next_token();
    ASSERT_TRUE(token);
    EXPECT_TRUE(token->too_long);
    EXPECT_EQ(token->text, std::string(TextReader::max_token, '7'));
    EXPECT_LE(endless.served, 4096u);

    EXPECT_EQ(all_tokens(std::string(64, '1')), Tokens{std::string(64, '1')});
    EXPECT_EQ(all_tokens("1 " + std::string(65, 'x') + " 2"), (Tokens{"1", "<long>", "x", "2"}));
}

TEST(TextReader, FirstLineDropsLineEndAndStopsAtLimit) {
    const struct {
        std::string text;
        std::string line;
    } cases[] = {
        {"", ""},
        {"\n", ""},
        {"NO SOLUTION", "NO SOLUTION"},
        {"NO SOLUTION\n", "NO SOLUTION"},
        {"NO SOLUTION\r\n", "NO SOLUTION"},
        {"NO SOLUTION\r", "NO SOLUTION"},
        {"NO SOLUTION\x1a junk", "NO SOLUTION"},
        {"NO SOLUTION \nx", "NO SOLUTION "},
        {"first\nsecond\n", "first"},
        {std::string(300, 'a') + "\n", std::string(254, 'a')},
        {std::string(254, 'b'), std::string(254, 'b')},
    };
    for (const auto& c : cases) {
        for (const std::size_t chunk : {1, 1 << 20}) {
            StringSource source(c.text, chunk);
            TextReader reader(source);
            EXPECT_EQ(reader.next_line(254), c.line) << c.text;
        }
    }
}

// Each integer as "value", "range", "not", or "long", with the text shown for it.
std::vector<std::string> all_integers(const std::string& text, std::size_t chunk = 1 << 20,
                                      std::size_t buffer = 1 << 16) {
    StringSource source(text, chunk);
    TextReader reader(source, buffer);
    std::vector<std::string> integers;
    while (const auto integer = reader.next_integer()) {
        const std::string shown(integer->token.text);
        if (integer->token.too_long) {
            integers.push_back("long " + shown);
        } else if (integer->status == IntegerStatus::ok) {
            integers.push_back(std::to_string(integer->value) + " " + shown);
        } else {
            integers.push_back(
                (integer->status == IntegerStatus::out_of_range ? "range " : "not ") + shown);
        }
    }
    return integers;
}

TEST(TextReader, ParsesIntegersAsItScansThem) {
    const std::string zeros_100(100, '0');
    const std::string digits_64(64, '1');
    const struct {
        std::string text;
        Tokens integers;
    } cases[] = {
        {"0 -0 +0 7 -7 +7", {"0 0", "0 -0", "0 +0", "7 7", "-7 -7", "7 +7"}},
        {"9223372036854775807 -9223372036854775808",
         {"9223372036854775807 9223372036854775807", "-9223372036854775808 -9223372036854775808"}},
        {"9223372036854775808 -9223372036854775809 99999999999999999999",
         {"range 9223372036854775808", "range -9223372036854775809", "range 99999999999999999999"}},
        {"+ - -- +-5 5abc 1,2 0x10 NO",
         {"not +", "not -", "not --", "not +-5", "not 5abc", "not 1,2", "not 0x10", "not NO"}},
        // Found by fuzzing: a sign that ends the text must not read past it.
        {"0 -", {"0 0", "not -"}},
        // Carriage returns are dropped inside a number too; Ctrl-Z ends the text.
        {"1\r2 3\r\n4\x1a 5", {"12 12", "3 3", "4 4"}},
        // Leading zeros do not count towards the cap, and a long run of them shows as one.
        {"007 -0009", {"7 007", "-9 -0009"}},
        {zeros_100 + "5 -" + zeros_100 + "6 +" + zeros_100, {"5 05", "-6 -06", "0 +0"}},
        {zeros_100 + "9223372036854775808", {"range 09223372036854775808"}},
        {"000" + digits_64, {"range 000" + digits_64}},
        {"-00" + digits_64 + "1 2", {"long -00" + digits_64, "1 1", "2 2"}},
        {zeros_100 + digits_64 + "x", {"long 0" + digits_64, "not x"}},
    };
    for (const auto& c : cases) {
        for (const std::size_t chunk : {1, 2, 7, 64, 1 << 20}) {
            EXPECT_EQ(all_integers(c.text, chunk, 0), c.integers) << c.text << ", chunk " << chunk;
        }
    }
}

// Random runs of digits, signs, zeros, letters and white space, read in random chunks.
TEST(TextReader, IntegersParsedWhileScannedMatchTheirTokensParsedAlone) {
    std::mt19937 random(11);
    const std::string alphabet = "0000000123456789+- \n\r\tx\x1a";
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int length = std::uniform_int_distribution<int>(0, 200)(random);
        for (int i = 0; i < length; ++i) {
            text += alphabet[std::uniform_int_distribution<std::size_t>(
                0, alphabet.size() - 1)(random)];
        }
        const std::size_t chunk = std::uniform_int_distribution<std::size_t>(1, 16)(random);
        EXPECT_EQ(oracle::readers_differ(text, chunk), "") << text;
    }
}

TEST(TextReader, ReportsReadErrors) {
    StringSource source("1 2", 1 << 20, test_support::io_error);
    TextReader reader(source);
    EXPECT_EQ(reader.next_token()->text, "1");
    EXPECT_EQ(reader.next_token()->text, "2");
    EXPECT_FALSE(reader.next_token());
    ASSERT_TRUE(reader.failure());
    EXPECT_EQ(reader.failure()->reason, "Input/output error");
}

}  // namespace
}  // namespace dovu
