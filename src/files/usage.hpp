#pragma once

// --help, which every program answers with its usage on standard output. The usage is also
// what the manual pages are made from, so it is written once, in each program's main file.

#include <cstdio>
#include <string>
#include <string_view>

#include "usage_error.hpp"
#include "write_output.hpp"

namespace dovu {

// Whether the only argument is --help.
inline bool asks_for_help(int argc, char** argv) {
    return argc == 2 && std::string_view(argv[1]) == "--help";
}

// Prints the usage on standard output: 0 when it was written, else 1.
inline int print_usage(std::string_view usage) {
    return write_standard_output(usage, "usage") ? 0 : 1;
}

// Says on standard error, as "PROGRAM: FAULT; HINT", what is wrong with the arguments, and
// returns `status`.
inline int report_usage_error(std::string_view program, const UsageError& error, int status) {
    const std::string text = usage_error_text(program, error);
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(),
                 text.c_str());
    return status;
}

}  // namespace dovu
