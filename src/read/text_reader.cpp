#include "text_reader.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace dovu {
namespace {

constexpr char ctrl_z = '\x1a';

bool is_space(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// How many of the 8 bytes at `p` are decimal digits before the first that is not, and the
// number they spell, found without a branch per byte (SWAR on a little-endian word).
struct DigitRun {
    std::size_t length;
    std::uint64_t value;
};

DigitRun eight_digits(const char* p) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    const std::uint64_t t = word ^ (ones * '0');  // a digit byte becomes its value
    // A byte is no digit when its high nibble is set or its low nibble exceeds 9.
    const std::uint64_t no_digit =
        (t & (ones * 0xf0)) | (((t & (ones * 0x0f)) + ones * 6) & (ones * 0x10));
    const std::size_t length =
        no_digit == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(no_digit)) / 8;
    if (length == 0) {
        return {0, 0};
    }
    // The digits moved to the top, after zeros that read as leading zeros.
    std::uint64_t v = t << (8 * (8 - length));
    // Pairs of digits, then fours, then all eight, the more significant in the lower lane.
    v = (v * 10 + (v >> 8)) & 0x00ff00ff00ff00ff;
    v = (v * 100 + (v >> 16)) & 0x0000ffff0000ffff;
    v = (v * 10000 + (v >> 32)) & 0x00000000ffffffff;
    return {length, v};
}

}  // namespace

// Room for a sign, max_token zeros and more than max_token characters after them.
TextReader::TextReader(ByteSource& source, std::size_t buffer_size)
    : source_(source), buffer_(std::max(buffer_size, 4 * max_token)) {}

// Moves the unread bytes to the front and appends what the source gives, filtered as
// text mode would. Returns false when nothing more will ever come.
bool TextReader::fill() {
    if (exhausted_) {
        return false;
    }
    std::copy(buffer_.data() + pos_, buffer_.data() + end_, buffer_.data());
    end_ -= pos_;
    pos_ = 0;
    const std::size_t got = source_.read(std::span(buffer_).subspan(end_));
    if (got == 0) {
        exhausted_ = true;
        return false;
    }
    char* first = buffer_.data() + end_;
    char* last = first + got;
    if (auto* z = static_cast<char*>(std::memchr(first, ctrl_z, got))) {
        last = z;
        exhausted_ = true;
    }
    if (std::memchr(first, '\r', last - first) != nullptr) {
        last = std::remove(first, last, '\r');
    }
    end_ = last - buffer_.data();
    return true;
}

bool TextReader::skip_space() {
    for (;;) {
        while (pos_ < end_ && is_space(buffer_[pos_])) {
            ++pos_;
        }
        if (pos_ < end_) {
            return true;
        }
        if (!fill()) {
            return false;
        }
    }
}

void TextReader::keep_in_view(std::size_t& from, std::size_t& at) {
    while (end_ - at <= max_token) {
        const std::size_t offset = at - from;
        pos_ = from;
        const bool more = fill();
        from = pos_;
        at = from + offset;
        if (!more) {
            return;
        }
    }
}

// Skips the zeros from `at` on, leaving `at` where they end. A run of more than max_token of them
// is kept in view as a single zero after the sign, which moves `start`, so that reading stays in a
// bounded window however long the run.
void TextReader::skip_leading_zeros(std::size_t& start, std::size_t& at, bool signed_) {
    std::size_t zeros = 0;
    for (;;) {
        const std::size_t run = at;
        while (at < end_ && buffer_[at] == '0') {
            ++at;
        }
        zeros += at - run;
        if (zeros > max_token) {
            const char sign = buffer_[start];
            start = at - 1 - (signed_ ? 1 : 0);
            buffer_[start] = signed_ ? sign : '0';
        }
        if (at < end_) {
            return;
        }
        keep_in_view(start, at);
        if (at == end_) {
            return;
        }
    }
}

std::optional<Integer> TextReader::next_integer() {
    std::optional<Integer> integer;  // the one object returned, so it is built in place
    if (skip_space()) {
        const bool in_view = end_ - pos_ > 2 * max_token + 1;
        if (!in_view || !read_short_integer(integer.emplace())) {
            read_integer(integer.emplace());
        }
    }
    return integer;
}

void TextReader::read_integer(Integer& integer) {
    std::size_t start = pos_;
    std::size_t at = pos_;
    // Near the end of the view the token, or its leading zeros, may run past it.
    if (end_ - at <= 2 * max_token + 1) {
        keep_in_view(start, at);
    }
    const bool negative = buffer_[at] == '-';
    const bool signed_ = negative || buffer_[at] == '+';
    at += signed_ ? 1 : 0;
    bool zeros = false;
    if (at < end_ && buffer_[at] == '0') {
        zeros = true;
        skip_leading_zeros(start, at, signed_);
        keep_in_view(start, at);
    }
    const std::size_t first = at;
    const std::size_t limit = std::min(end_, first + max_token + 1);
    std::uint64_t magnitude = 0;  // exact while at most 19 digits
    bool digits_only = true;
    for (; at < limit; ++at) {
        const unsigned digit = static_cast<unsigned char>(buffer_[at]) - unsigned{'0'};
        if (digit <= 9) {
            magnitude = magnitude * 10 + digit;
            continue;
        }
        if (is_space(buffer_[at])) {
            break;
        }
        digits_only = false;
    }
    const std::size_t length = at - first;
    integer.token.too_long = length > max_token;
    const std::size_t stop = integer.token.too_long ? first + max_token : at;
    integer.token.text = std::string_view(buffer_.data() + start, stop - start);
    pos_ = stop;
    constexpr std::uint64_t largest = std::numeric_limits<std::int64_t>::max();
    if (!digits_only || (length == 0 && !zeros)) {
        integer.status = IntegerStatus::not_an_integer;
    } else if (length > 19 || magnitude > largest + (negative ? 1 : 0)) {
        integer.status = IntegerStatus::out_of_range;
    } else {
        integer.status = IntegerStatus::ok;
        integer.value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    }
}

// The common case, a token of at most 19 digits after its sign and followed by white space,
// parsed eight digits at a time; false for anything else, which the general path reads.
bool TextReader::read_short_integer(Integer& integer) {
    if constexpr (std::endian::native != std::endian::little) {
        return false;  // the eight-digit step reads words as little-endian
    }
    static constexpr std::uint64_t powers[] = {1,      10,      100,      1000,     10000,
                                               100000, 1000000, 10000000, 100000000};
    const char* token = buffer_.data() + pos_;
    const bool negative = *token == '-';
    const char* p = token + ((negative || *token == '+') ? 1 : 0);
    DigitRun run = eight_digits(p);
    std::uint64_t magnitude = run.value;
    std::size_t length = run.length;
    // At most 19 digits fit; a run beyond 24 is left to the general path.
    for (int round = 1; round < 3 && run.length == 8; ++round) {
        run = eight_digits(p + length);
        magnitude = magnitude * powers[run.length] + run.value;
        length += run.length;
    }
    constexpr std::uint64_t largest = std::numeric_limits<std::int64_t>::max();
    if (length == 0 || length > 19 || !is_space(p[length]) ||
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

std::optional<Token> TextReader::next_token() {
    for (;;) {
        while (pos_ < end_ && is_space(buffer_[pos_])) {
            ++pos_;
        }
        if (pos_ < end_) {
            break;
        }
        if (!fill()) {
            return std::nullopt;
        }
    }
    // Keep at least one byte more than the longest token in view, so a token never
    // straddles the buffer's end.
    while (end_ - pos_ <= max_token && fill()) {
    }
    const std::size_t limit = std::min(end_, pos_ + max_token + 1);
    std::size_t stop = pos_;
    while (stop < limit && !is_space(buffer_[stop])) {
        ++stop;
    }
    const bool too_long = stop - pos_ > max_token;
    const std::string_view text(buffer_.data() + pos_, too_long ? max_token : stop - pos_);
    pos_ += text.size();
    return Token{text, too_long};
}

// Fills exactly when next_line would, so that both see the same read errors.
std::string TextReader::peek_line(std::size_t max_chars) {
    for (;;) {
        const char* first = buffer_.data() + pos_;
        const std::size_t in_view = end_ - pos_;
        const std::size_t scanned = std::min(in_view, max_chars);
        if (const auto* line_end = static_cast<const char*>(std::memchr(first, '\n', scanned))) {
            return std::string(first, line_end);
        }
        if (in_view >= max_chars || !fill()) {
            return std::string(buffer_.data() + pos_, std::min(end_ - pos_, max_chars));
        }
    }
}

std::string TextReader::next_line(std::size_t max_chars) {
    std::string line;
    for (;;) {
        while (pos_ < end_ && line.size() < max_chars) {
            const char c = buffer_[pos_++];
            if (c == '\n') {
                return line;
            }
            line.push_back(c);
        }
        if (line.size() == max_chars || !fill()) {
            return line;
        }
    }
}

}  // namespace dovu
