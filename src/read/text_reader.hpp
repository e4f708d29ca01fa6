#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "byte_source.hpp"

namespace dovu {

// One white-space-separated token. A token longer than TextReader::max_token is never a
// number we accept: only its first max_token characters are read (for messages) and the
// reader goes no further into it, so an endless token costs nothing.
struct Token {
    std::string_view text;
    bool too_long = false;
};

// Reads a file as text, carriage returns dropped and a Ctrl-Z byte ending the text, through
// one fixed-size buffer, so memory never grows with the file or a token.
class TextReader {
public:
    static constexpr std::size_t max_token = 64;

    explicit TextReader(ByteSource& source, std::size_t buffer_size = 1 << 16);

    // The next token, or nothing at the end of the text. The view stays valid until the
    // next call.
    std::optional<Token> next_token();

    // The rest of the current line without its line end, at most max_chars characters of it.
    std::string next_line(std::size_t max_chars);

    bool failed() const { return source_.failed(); }

private:
    bool fill();

    ByteSource& source_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool exhausted_ = false;
};

}  // namespace dovu
