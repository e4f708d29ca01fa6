#pragma once

// What a program says of a command line it cannot take: one line that names the fault and
// where to look next, so that a setter need not read the whole usage to find it.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace dovu {

struct UsageError {
    std::string fault;
    std::string hint;  // what to run instead; none means the program's --help
};

// An option the program does not take where it stands; --help and --version it takes alone.
inline UsageError unknown_option(std::string_view option) {
    if (option == "--help" || option == "--version") {
        return {std::string(option) + " takes no other arguments", ""};
    }
    return {"unknown option '" + std::string(option) + "'", ""};
}

inline UsageError missing_value(std::string_view option) {
    return {std::string(option) + " needs a value", ""};
}

// `wanted` completes "is not ...", e.g. "a number in 1..1000".
inline UsageError bad_value(std::string_view option, std::string_view value,
                            std::string_view wanted) {
    return {std::string(option) + ": '" + std::string(value) + "' is not " + std::string(wanted),
            ""};
}

inline UsageError unexpected_argument(std::string_view argument) {
    return {"unexpected argument '" + std::string(argument) + "'", ""};
}

// "missing <b> <c>": the arguments of `wanted` after the first `given`.
inline UsageError missing_arguments(std::size_t given,
                                    std::initializer_list<std::string_view> wanted) {
    std::string fault = "missing";
    for (auto it = wanted.begin() + std::min(given, wanted.size()); it != wanted.end(); ++it) {
        fault += " " + std::string(*it);
    }
    return {fault, ""};
}

// All of `text` as a number in decimal, or nothing.
template <typename Number>
std::optional<Number> whole_number(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// The value of `option` as a number in low..high, or what is wrong with it.
inline std::variant<std::int64_t, UsageError> number_in(std::string_view option,
                                                        std::string_view value, std::int64_t low,
                                                        std::int64_t high) {
    const std::optional<std::int64_t> number = whole_number<std::int64_t>(value);
    if (!number || *number < low || *number > high) {
        return bad_value(option, value,
                         "a number in " + std::to_string(low) + ".." + std::to_string(high));
    }
    return *number;
}

// "FAULT; HINT", the hint being "PROGRAM --help gives the usage" unless the error names one.
inline std::string usage_error_text(std::string_view program, const UsageError& error) {
    const std::string hint =
        error.hint.empty() ? std::string(program) + " --help gives the usage" : error.hint;
    return error.fault + "; " + hint;
}

}  // namespace dovu
