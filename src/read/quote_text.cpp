#include "quote_text.hpp"

#include <array>

namespace dovu {
namespace {

constexpr std::size_t shown_chars = 30;

std::string quoted(std::string_view text, bool goes_on) {
    if (text.size() > shown_chars) {
        text = text.substr(0, shown_chars);
        goes_on = true;
    }
    constexpr std::array<char, 16> hex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string result = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
            result += {'\\', 'x', hex[byte >> 4], hex[byte & 15]};
        } else {
            result += c;
        }
    }
    result += goes_on ? "\"..." : "\"";
    return result;
}

}  // namespace

std::string quote_text(std::string_view text) {
    return quoted(text, false);
}

std::string quote_start(std::string_view start) {
    return quoted(start, true);
}

}  // namespace dovu
