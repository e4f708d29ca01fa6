#pragma once

#include <string>
#include <string_view>

namespace dovu {

// Writes `text` into the file at `path`, made or emptied first. Why it could not, or
// nothing; errno then holds the system's reason.
std::string write_file(const std::string& path, std::string_view text);

// Writes `text` to standard output and flushes it. False when it could not, after saying so
// on standard error: "standard output: cannot write the <what>: <reason>".
bool write_standard_output(std::string_view text, const char* what);

}  // namespace dovu
