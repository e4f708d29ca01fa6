#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "package_settings.hpp"

namespace dovu {

// Writes a complete ICPC problem package into `dir`, which must be missing or empty: its
// own files, a fresh random uuid, the validators as sources, and every test of the default
// plan with its jury answer. Why it could not, or nothing.
std::string write_package(const std::string& dir, const PackageSettings& settings);

// Writes into `dir`, which must be missing or empty, what such a package holds under
// `folder` (e.g. "output_validators/dovu/"), for a package made some other way. Why it could
// not, or nothing.
std::string write_package_folder(std::string_view folder, const std::string& dir);

// Writes the program whose main file is `main` (e.g. "src/checker/testlib_main.cpp") as one
// self-contained source into `file`, which must not exist. Why it could not, or nothing.
std::string write_single_source(std::string_view main, const std::string& file);

// Writes validator-testlib the same way, the limits options `limits` (e.g. "--max-abs-c",
// "2147483648", as dovu-validate takes them and already checked) written into it to hold
// before any it is given. Why it could not, or nothing.
std::string write_testlib_validator(const std::string& file,
                                    const std::vector<std::string>& limits);

}  // namespace dovu
