#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "strict_task_reader.hpp"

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

// The limits of a package unless the setter names others: the contest's N and M, and bounds
// over all the 32 bits the checker reads, as the benchmark's families (bounds of up to about
// 10^9) and answers beyond 32 bits (bounds near -2^31) need them.
InputLimits default_package_limits();

inline constexpr int max_time_limit_seconds = 3600;

// What the setter chooses for a package.
struct PackageSettings {
    PackageFormat format = PackageFormat::legacy;
    std::optional<std::string> license;  // one the format knows; unnamed is unknown
    std::optional<std::string> rights_owner;
    // Everything the package says of its input follows from these: the statement, the input
    // validator's flags, which tests it holds and how large, which submissions.
    InputLimits limits = default_package_limits();
    // Whole seconds, as Kattis takes no other; generous for a task of this size.
    int time_limit_seconds = 1;
};

// Why the judge systems' tools would not take a package with these settings without
// complaint, or nothing.
std::optional<std::string> settings_fault(const PackageSettings& settings);

}  // namespace dovu
