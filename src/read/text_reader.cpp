#include "text_reader.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

namespace dovu {

using characters::is_space;

namespace {

constexpr char ctrl_z = '\x1a';

}  // namespace

// Room for a sign, max_token zeros and more than max_token characters after them.
TextReader::TextReader(ByteSource& source, std::size_t buffer_size)
    : source_(source), size_(std::max(buffer_size, 4 * max_token)), buffer_(new char[size_]) {}

// Moves the unread bytes to the front and appends what the source gives, carriage returns
// dropped and cut at a Ctrl-Z. Returns false when nothing more will ever come.
bool TextReader::fill() {
    if (exhausted_) {
        return false;
    }
    std::copy(buffer_.get() + pos_, buffer_.get() + end_, buffer_.get());
    end_ -= pos_;
    pos_ = 0;
    const std::size_t got = source_.read(buffer_.get() + end_, size_ - end_);
    if (got == 0) {
        exhausted_ = true;
        return false;
    }
    char* first = buffer_.get() + end_;
    char* last = first + got;
    if (auto* z = static_cast<char*>(std::memchr(first, ctrl_z, got))) {
        last = z;
        exhausted_ = true;
    }
    if (std::memchr(first, '\r', last - first) != nullptr) {
        last = std::remove(first, last, '\r');
    }
    end_ = last - buffer_.get();
    return true;
}

bool TextReader::skip_space_refilling() {
    for (;;) {
        if (!fill()) {
            return false;
        }
        while (pos_ < end_ && is_space(buffer_[pos_])) {
            ++pos_;
        }
        if (pos_ < end_) {
            return true;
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
    integer.token.text = std::string_view(buffer_.get() + start, stop - start);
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
    const std::string_view text(buffer_.get() + pos_, too_long ? max_token : stop - pos_);
    pos_ += text.size();
    return Token{text, too_long};
}

// Fills exactly when next_line would, so that both see the same read errors.
std::string TextReader::peek_line(std::size_t max_chars) {
    for (;;) {
        const char* first = buffer_.get() + pos_;
        const std::size_t in_view = end_ - pos_;
        const std::size_t scanned = std::min(in_view, max_chars);
        if (const auto* line_end = static_cast<const char*>(std::memchr(first, '\n', scanned))) {
            return std::string(first, line_end);
        }
        if (in_view >= max_chars || !fill()) {
            return std::string(buffer_.get() + pos_, std::min(end_ - pos_, max_chars));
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
