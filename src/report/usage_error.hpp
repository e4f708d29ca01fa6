#pragma once

// What a program says of a command line it cannot take: one line that names the fault and
// where to look next, so that a setter need not read the whole usage to find it.

#include <string>
#include <string_view>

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

// "FAULT; HINT", the hint being "PROGRAM --help gives the usage" unless the error names one.
inline std::string usage_error_text(std::string_view program, const UsageError& error) {
    const std::string hint =
        error.hint.empty() ? std::string(program) + " --help gives the usage" : error.hint;
    return error.fault + "; " + hint;
}

}  // namespace dovu
