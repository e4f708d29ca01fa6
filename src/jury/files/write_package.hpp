#pragma once

#include <string>
#include <string_view>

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

// Writes checker-testlib as one self-contained source into `file`, which must not exist.
// Why it could not, or nothing.
std::string write_testlib_checker(const std::string& file);

}  // namespace dovu
