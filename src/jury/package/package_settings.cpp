#include "package_settings.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

namespace dovu {
namespace {

// Both versions of the format know these, and no other.
constexpr std::string_view licenses[] = {
    "unknown", "public domain", "cc0", "cc by", "cc by-sa", "educational", "permission",
};

std::string known_licenses() {
    std::string names;
    for (const std::string_view license : licenses) {
        names += (names.empty() ? "" : ", ") + std::string(license);
    }
    return names;
}

bool is_one_printable_line(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < ' ' || byte == 0x7f;
    });
}

}  // namespace

InputLimits default_package_limits() {
    InputLimits limits;
    limits.min_c = std::numeric_limits<std::int32_t>::min();
    limits.max_c = std::numeric_limits<std::int32_t>::max();
    return limits;
}

std::optional<PackageFormat> package_format_named(std::string_view name) {
    if (name == "icpc") {
        return PackageFormat::legacy;
    }
    if (name == "2025-09") {
        return PackageFormat::v2025_09;
    }
    return std::nullopt;
}

PackageLayout layout_of(PackageFormat format) {
    if (format == PackageFormat::legacy) {
        return {"problem_statement/problem.en.tex", "output_validators/dovu/",
                "data/testdata.yaml"};
    }
    return {"statement/problem.en.tex", "output_validator/", "data/test_group.yaml"};
}

std::optional<std::string> settings_fault(const PackageSettings& settings) {
    if (settings.time_limit_seconds < 1 || settings.time_limit_seconds > max_time_limit_seconds) {
        return "the time limit must be a whole number of seconds, 1 to " +
               std::to_string(max_time_limit_seconds);
    }
    const std::string license = settings.license.value_or("unknown");
    if (std::find(std::begin(licenses), std::end(licenses), license) == std::end(licenses)) {
        return "the license must be one of: " + known_licenses();
    }
    const std::optional<std::string>& owner = settings.rights_owner;
    if (owner && (owner->empty() || !is_one_printable_line(*owner))) {
        return "the rights owner must be one line of printable text";
    }
    if (license == "public domain" && owner) {
        return "a problem in the public domain has no rights owner";
    }
    // The tools want someone who holds the rights to a licensed problem, and a package
    // names no author or source.
    if (license != "unknown" && license != "public domain" && !owner) {
        return "the license " + license + " needs a rights owner";
    }
    return std::nullopt;
}

}  // namespace dovu
