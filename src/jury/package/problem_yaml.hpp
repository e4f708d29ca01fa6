#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "package_settings.hpp"

namespace dovu {

// The problem's name, in problem.yaml and atop the statement, which the tools match.
inline constexpr std::string_view problem_name = "dovu";

// problem.yaml: the problem's name, uuid, license and rights owner, and custom output
// validation, in the keys of the format.
std::string problem_yaml(const PackageSettings& settings, std::string_view uuid);

// What the input validator is given for every test, so that it checks `limits`: the options
// of each limit that differs from the validator's own.
std::vector<std::string> input_validator_flags(const InputLimits& limits);

// The settings of all tests (layout_of(settings.format).test_group): the input validator's
// flags.
std::string test_group_yaml(const PackageSettings& settings);

}  // namespace dovu
