#include "parse_integer.hpp"

#include <charconv>

namespace dovu::oracle {

ParsedInteger parse_integer(std::string_view text) {
    // from_chars takes a minus sign but no plus sign, and a second sign must not slip through.
    std::size_t first_digit = 0;
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    } else if (!text.empty() && text.front() == '-') {
        first_digit = 1;
    }
    if (text.size() <= first_digit || text[first_digit] < '0' || text[first_digit] > '9') {
        return {IntegerStatus::not_an_integer};
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (stop != end) {
        return {IntegerStatus::not_an_integer};
    }
    if (error == std::errc::result_out_of_range) {
        return {IntegerStatus::out_of_range};
    }
    return {IntegerStatus::ok, value};
}

}  // namespace dovu::oracle
