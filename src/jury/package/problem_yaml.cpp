#include "problem_yaml.hpp"

#include "test_plan.hpp"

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
    // The later format knows a custom output validator by its folder.
    yaml += legacy ? "validation: custom\n" : "";
    return yaml;
}

std::vector<std::string> input_validator_flags() {
    return {"--max-abs-c", std::to_string(-package_limits().min_c)};
}

std::string test_group_yaml(PackageFormat format) {
    const InputLimits contest;
    std::string yaml =
        "# Written by dovu-package. The tests keep to N <= " + std::to_string(contest.max_n) +
        " and M <= " + std::to_string(contest.max_m) + ", and to bounds\n# of " +
        std::to_string(contest.min_c) + ".." + std::to_string(contest.max_c) +
        " but where a family needs more: the benchmark's families use bounds\n"
        "# of up to about 10^9, and answers beyond 32 bits need bounds near -2^31. So the input\n"
        "# validator is asked for the 32 bits the checker reads.\n";
    const std::vector<std::string> flags = input_validator_flags();
    if (format == PackageFormat::legacy) {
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
