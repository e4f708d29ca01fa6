#include "strict_task_reader.hpp"

#include "quote_text.hpp"

namespace dovu {
namespace {

constexpr std::size_t shown_digits = 20;
// Beyond every limit, so that a value stops growing once it passes this.
constexpr std::int64_t beyond_limits = std::int64_t{1} << 40;

bool is_digit(int byte) {
    return byte >= '0' && byte <= '9';
}

std::string described(int byte) {
    switch (byte) {
        case -1:
            return "the end of the file";
        case ' ':
            return "a space";
        case '\t':
            return "a tab";
        case '\n':
            return "a line end";
        case '\r':
            return "a carriage return";
    }
    const char c = static_cast<char>(byte);
    return quote_text(std::string_view(&c, 1));
}

}  // namespace

std::string InputFault::text() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
}

bool StrictTaskReader::read(std::string_view bytes) {
    for (const char c : bytes) {
        if (done_) {
            break;
        }
        step(static_cast<unsigned char>(c));
    }
    return !fault_;
}

std::optional<InputFault> StrictTaskReader::finish() {
    if (!done_) {
        step(end_of_file);
    }
    return fault_;
}

void StrictTaskReader::fail(std::int64_t column, std::string reason) {
    fault_ = InputFault{line_, column, std::move(reason)};
    done_ = true;
}

StrictTaskReader::Field StrictTaskReader::field() const {
    if (constraint_ == 0) {
        return field_ == 0 ? Field{"N", 1, limits_.max_n, ' '} : Field{"M", 0, limits_.max_m, '\n'};
    }
    switch (field_) {
        case 0:
            return {"a", 1, N_, ' '};
        case 1:
            return {"b", 1, N_, ' '};
    }
    return {"c", limits_.min_c, limits_.max_c, '\n'};
}

void StrictTaskReader::step(int byte) {
    ++column_;
    if (constraint_ > M_) {
        if (byte == end_of_file) {
            done_ = true;
        } else {
            const std::string last =
                M_ == 0 ? "the first line" : "constraint " + std::to_string(M_);
            fail(column_,
                 "expected the end of the file after " + last + ", found " + described(byte));
        }
    } else if (!in_number_) {
        number_start(byte);
    } else if (is_digit(byte)) {
        number_goes_on(byte);
    } else {
        number_ends(byte);
    }
}

void StrictTaskReader::number_start(int byte) {
    if (is_digit(byte) || byte == '-') {
        in_number_ = true;
        token_.assign(1, static_cast<char>(byte));
        token_column_ = column_;
        value_ = is_digit(byte) ? byte - '0' : 0;
    } else if (field_ > 0 && byte == ' ') {
        fail(column_, "expected a single space");
    } else if (field_ == 0 && constraint_ > 0 && byte == end_of_file) {
        fail(column_, "expected " + std::to_string(M_) + " constraints, found " +
                          std::to_string(constraint_ - 1));
    } else {
        fail(column_, "expected an integer, found " + described(byte));
    }
}

void StrictTaskReader::number_goes_on(int byte) {
    const std::string_view digits = std::string_view(token_).substr(token_[0] == '-' ? 1 : 0);
    if (digits == "0") {
        fail(token_column_, "expected no leading zero in " + token_ + static_cast<char>(byte));
        return;
    }
    if (token_.size() < shown_digits) {
        token_ += static_cast<char>(byte);
    } else if (token_.size() == shown_digits) {
        token_ += "...";
    }
    if (value_ < beyond_limits) {
        value_ = value_ * 10 + (byte - '0');
    }
}

void StrictTaskReader::number_ends(int byte) {
    if (token_ == "-") {
        fail(column_, "expected a digit after the minus sign, found " + described(byte));
        return;
    }
    if (token_ == "-0") {
        fail(token_column_, "expected 0 without a minus sign");
        return;
    }
    const std::int64_t value = token_[0] == '-' ? -value_ : value_;
    const Field place = field();
    if (value < place.low || value > place.high) {
        fail(token_column_, std::string(place.name) + " " + token_ + " is outside " +
                                std::to_string(place.low) + ".." + std::to_string(place.high));
        return;
    }
    if (byte != place.end) {
        fail(column_, (place.end == ' ' ? "expected a single space, found "
                                        : "expected a line end, found ") +
                          described(byte));
        return;
    }
    if (constraint_ == 0) {
        (field_ == 0 ? N_ : M_) = value;
    }
    in_number_ = false;
    next_field();
}

void StrictTaskReader::next_field() {
    ++field_;
    if (field_ == (constraint_ == 0 ? 2 : 3)) {
        field_ = 0;
        ++constraint_;
        ++line_;
        column_ = 0;
    }
}

}  // namespace dovu
