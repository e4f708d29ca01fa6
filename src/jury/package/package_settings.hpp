#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dovu {

// The versions of the ICPC problem package format a package can be written in.
enum class PackageFormat {
    legacy,   // problemtools and DOMjudge read it; named "icpc", as it was first
    v2025_09  // BAPCtools reads only this one
};

// The format a name on the command line stands for, if any.
std::optional<PackageFormat> package_format_named(std::string_view name);

// Where a version of the format puts the files whose place it changed.
struct PackageLayout {
    std::string_view statement;         // the LaTeX statement in English
    std::string_view output_validator;  // the output validator's folder
    std::string_view test_group;        // the settings of all tests, such as validator flags
};

PackageLayout layout_of(PackageFormat format);

// What the setter chooses for a package.
struct PackageSettings {
    PackageFormat format = PackageFormat::legacy;
    std::optional<std::string> license;  // one the format knows; unnamed is unknown
    std::optional<std::string> rights_owner;
};

// Why the judge systems' tools would not take a package with these settings without
// complaint, or nothing.
std::optional<std::string> settings_fault(const PackageSettings& settings);

}  // namespace dovu
