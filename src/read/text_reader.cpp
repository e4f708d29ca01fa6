#include "text_reader.hpp"

#include <algorithm>
#include <cstring>

namespace dovu {
namespace {

constexpr char ctrl_z = '\x1a';

bool is_space(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

TextReader::TextReader(ByteSource& source, std::size_t buffer_size)
    : source_(source), buffer_(std::max(buffer_size, 2 * max_token + 2)) {}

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
