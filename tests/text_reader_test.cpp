#include "text_reader.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "string_source.hpp"

namespace dovu {
namespace {

using testing::StringSource;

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

TEST(TextReader, SplitsOnAnyWhiteSpaceInTextMode) {
    const struct {
        std::string text;
        Tokens tokens;
    } cases[] = {
        {"", {}},
        {" \n\t ", {}},
        {"3 2\n1 2 5\n", {"3", "2", "1", "2", "5"}},
        {"\t3\v2\f 1\n\n\n2", {"3", "2", "1", "2"}},
        // Text mode drops every carriage return, even inside a token.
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
        std::size_t read(std::span<char> into) override {
            std::fill(into.begin(), into.end(), '7');
            served += into.size();
            return into.size();
        }
        bool failed() const override { return false; }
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

TEST(TextReader, ReportsReadErrors) {
    StringSource source("1 2", 1 << 20, true);
    TextReader reader(source);
    EXPECT_EQ(reader.next_token()->text, "1");
    EXPECT_EQ(reader.next_token()->text, "2");
    EXPECT_FALSE(reader.next_token());
    EXPECT_TRUE(reader.failed());
}

}  // namespace
}  // namespace dovu
