#pragma once

#include <string>
#include <string_view>

namespace dovu {

// Writes a test: the task into `stem`.in, then its jury answer, solved from that file as
// dovu-solve solves it, into `stem`.ans. Why it could not, or nothing.
std::string write_test(const std::string& stem, std::string_view task_text);

}  // namespace dovu
