#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "byte_source.hpp"
#include "characters.hpp"

namespace dovu {

// One white-space-separated token. A token longer than TextReader::max_token is never a
// number we accept: only its first max_token characters are read (for messages) and the
// reader goes no further into it, so an endless token costs nothing.
struct Token {
    std::string_view text;
    bool too_long = false;
};

enum class IntegerStatus { ok, out_of_range, not_an_integer };

// A token read as a decimal integer: an optional + or - sign and decimal digits that fit in
// 64 bits. Leading zeros after the sign do not count towards max_token, so a value may
// carry any number of them; in `token.text` a run of more than max_token of them is shown
// as one zero. `status` and `value` mean nothing when the token is too long.
struct Integer {
    Token token;
    IntegerStatus status = IntegerStatus::not_an_integer;
    std::int64_t value = 0;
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

    // The next token parsed as an integer while it is scanned, or nothing at the end of the
    // text. The view stays valid until the next call.
    std::optional<Integer> next_integer();

    // The next `count` tokens' values, when each is a plain integer within its range: an
    // optional sign and at most 15 digits, followed by white space, well inside the buffer.
    // Otherwise false, and nothing is read: next_integer reads them by the general rules.
    // Nearly every number of a task is plain, and this path builds nothing for them.
    template <std::size_t count>
    bool next_plain_integers(const std::int64_t (&low)[count], const std::int64_t (&high)[count],
                             std::int64_t (&values)[count]);

    // The rest of the current line without its line end, at most max_chars characters of it.
    std::string next_line(std::size_t max_chars);
    // The same, left unread, so that it can still be read another way. max_chars must be
    // below the buffer's size.
    std::string peek_line(std::size_t max_chars);

    // Why the text ended before the end of the data, if it did.
    std::optional<ReadFailure> failure() const { return source_.failure(); }

private:
    bool fill();
    // Moves to the next byte that is not white space; false at the end of the text.
    bool skip_space() {
        while (pos_ < end_ && characters::is_space(buffer_[pos_])) {
            ++pos_;
        }
        return pos_ < end_ || skip_space_refilling();
    }
    bool skip_space_refilling();
    bool read_short_integer(Integer& integer);
    void read_integer(Integer& integer);
    // Fills until more than max_token bytes from `from` are in view or the text ends; the
    // bytes from `from` on are kept and `from` follows them.
    void keep_in_view(std::size_t& from, std::size_t& at);
    void skip_leading_zeros(std::size_t& start, std::size_t& at, bool signed_);

    ByteSource& source_;
    // Left uninitialised: only the bytes the source gives are ever read, and the pages a
    // short file never reaches are then never touched.
    std::size_t size_;
    std::unique_ptr<char[]> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool exhausted_ = false;
};

// Inline, since it runs for every number: the common case costs no call.
inline std::optional<Integer> TextReader::next_integer() {
    std::optional<Integer> integer;  // the one object returned, so it is built in place
    if (skip_space()) {
        const bool in_view = end_ - pos_ > 2 * max_token + 1;
        if (!in_view || !read_short_integer(integer.emplace())) {
            read_integer(integer.emplace());
        }
    }
    return integer;
}

template <std::size_t count>
inline bool TextReader::next_plain_integers(const std::int64_t (&low)[count],
                                            const std::int64_t (&high)[count],
                                            std::int64_t (&values)[count]) {
    constexpr std::size_t most_digits = 15;
    const char* p = buffer_.get() + pos_;
    const char* const end = buffer_.get() + end_;
    for (std::size_t i = 0; i < count; ++i) {
        while (p < end && characters::is_space(*p)) {
            ++p;
        }
        // Room for the longest plain token and the byte after it.
        if (end - p <= static_cast<std::ptrdiff_t>(most_digits + 2)) {
            return false;
        }
        const bool negative = *p == '-';
        p += (negative || *p == '+') ? 1 : 0;
        std::int64_t magnitude = 0;
        std::size_t length = 0;
        for (; length <= most_digits; ++length) {
            const unsigned digit = static_cast<unsigned char>(p[length]) - unsigned{'0'};
            if (digit > 9) {
                break;
            }
            magnitude = magnitude * 10 + digit;
        }
        const std::int64_t value = negative ? -magnitude : magnitude;
        if (length == 0 || length > most_digits || !characters::is_space(p[length]) ||
            value < low[i] || value > high[i]) {
            return false;
        }
        p += length;
        values[i] = value;
    }
    pos_ = static_cast<std::size_t>(p - buffer_.get());
    return true;
}

// The common case, a token of at most 19 digits after its sign and followed by white space,
// parsed eight digits at a time; false for anything else, which the general path reads.
inline bool TextReader::read_short_integer(Integer& integer) {
    if constexpr (__BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__) {
        return false;  // the eight-digit step reads words as little-endian
    }
    static constexpr std::uint64_t powers[] = {1,      10,      100,      1000,     10000,
                                               100000, 1000000, 10000000, 100000000};
    const char* token = buffer_.get() + pos_;
    const bool negative = *token == '-';
    const char* p = token + ((negative || *token == '+') ? 1 : 0);
    characters::DigitRun run = characters::eight_digits(p);
    std::uint64_t magnitude = run.value;
    std::size_t length = run.length;
    // At most 19 digits fit; a run beyond 24 is left to the general path.
    for (int round = 1; round < 3 && run.length == 8; ++round) {
        run = characters::eight_digits(p + length);
        magnitude = magnitude * powers[run.length] + run.value;
        length += run.length;
    }
    constexpr std::uint64_t largest = std::numeric_limits<std::int64_t>::max();
    if (length == 0 || length > 19 || !characters::is_space(p[length]) ||
        magnitude > largest + (negative ? 1 : 0)) {
        return false;
    }
    const auto size = static_cast<std::size_t>(p + length - token);
    pos_ += size;
    integer.token = Token{std::string_view(token, size), false};
    integer.status = IntegerStatus::ok;
    integer.value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    return true;
}

}  // namespace dovu
