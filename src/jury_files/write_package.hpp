#pragma once

#include <string>

namespace dovu {

// Writes a complete ICPC problem package into `dir`, which must be missing or empty: its
// own files, the validators as sources, and every test of the default plan with its jury
// answer. Why it could not, or nothing.
std::string write_package(const std::string& dir);

}  // namespace dovu
