#include "problem_yaml.hpp"

namespace dovu {
namespace {

// A YAML string that keeps any printable text as it is.
std::string quoted(std::string_view text) {
    std::string yaml = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            yaml += '\\';
        }
        yaml += c;
    }
    return yaml + "\"";
}

}  // namespace

std::string problem_yaml(const PackageSettings& settings, std::string_view uuid) {
    const bool legacy = settings.format == PackageFormat::legacy;
    std::string yaml =
        "# Written by dovu-package. Answers are judged by the output validator in\n# " +
        std::string(layout_of(settings.format).output_validator) +
        ", the same judging as the dovu checker: any valid answer is accepted.\n";
    yaml += legacy ? "" : "problem_format_version: 2025-09\ntype: pass-fail\n";
    yaml += "name: " + std::string(problem_name) + "\n";
    yaml += "uuid: " + std::string(uuid) + "\n";
    if (settings.license) {
        yaml += "license: " + *settings.license + "\n";
    }
    if (settings.rights_owner) {
        yaml += "rights_owner: " + quoted(*settings.rights_owner) + "\n";
    }
    // The later format knows a custom output validator by its folder; the legacy one has no
    // time limit of its own, which .timelimit gives instead.
    yaml += legacy ? "validation: custom\n"
                   : "limits:\n  time_limit: " + std::to_string(settings.time_limit_seconds) + "\n";
    return yaml;
}

std::vector<std::string> input_validator_flags(const InputLimits& limits) {
    const InputLimits validators;
    std::vector<std::string> flags;
    if (limits.max_n != validators.max_n) {
        flags.insert(flags.end(), {"--max-n", std::to_string(limits.max_n)});
    }
    if (limits.max_m != validators.max_m) {
        flags.insert(flags.end(), {"--max-m", std::to_string(limits.max_m)});
    }
    // The option's bounds are -C..C, as 32 bits allow; the validator's own are not of that form.
    if (limits.min_c != validators.min_c || limits.max_c != validators.max_c) {
        flags.insert(flags.end(), {"--max-abs-c", std::to_string(-limits.min_c)});
    }
    return flags;
}

std::string test_group_yaml(const PackageSettings& settings) {
    const InputLimits& limits = settings.limits;
    std::string yaml =
        "# Written by dovu-package. The tests keep to N <= " + std::to_string(limits.max_n) +
        ", M <= " + std::to_string(limits.max_m) + "\n# and bounds of " +
        std::to_string(limits.min_c) + ".." + std::to_string(limits.max_c) +
        ", which the input validator checks.\n";
    const std::vector<std::string> flags = input_validator_flags(limits);
    if (flags.empty()) {
        return yaml;
    }
    if (settings.format == PackageFormat::legacy) {
        yaml += "input_validator_flags:";
        for (const std::string& flag : flags) {
            yaml += " " + flag;
        }
        return yaml + "\n";
    }
    yaml += "input_validator_args: [";
    for (const std::string& flag : flags) {
        yaml += (&flag == &flags.front() ? "" : ", ") + quoted(flag);
    }
    return yaml + "]\n";
}

}  // namespace dovu
