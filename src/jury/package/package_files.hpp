#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "embedded_files.hpp"
#include "package_settings.hpp"

namespace dovu {

struct PackageFile {
    std::string path;  // within the package
    std::string text;
    bool executable = false;
};

// Everything in an ICPC problem package but its tests, laid out as `settings.format` wants:
// problem.yaml (naming `uuid`), the statement, the tests' settings, the submissions, and
// the input and output validators each as one source beside the script that builds it;
// the submission that keeps values in 32 bits only where some test's answer needs more,
// since a wrong submission must fail somewhere. Or why a source is missing.
std::variant<std::vector<PackageFile>, std::string> package_files(
    std::span<const EmbeddedFile> files, const PackageSettings& settings, std::string_view uuid,
    bool answers_beyond_32_bits);

}  // namespace dovu
