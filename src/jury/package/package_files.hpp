#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "embedded_files.hpp"

namespace dovu {

struct PackageFile {
    std::string path;  // within the package
    std::string_view text;
    bool executable = false;
};

// Everything in an ICPC problem package but its tests: problem.yaml, data/testdata.yaml,
// the submissions, and the input and output validators as sources side by side with the
// script that builds them. Or why a source is missing.
std::variant<std::vector<PackageFile>, std::string> package_files(
    std::span<const EmbeddedFile> files);

}  // namespace dovu
