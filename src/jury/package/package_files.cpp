#include "package_files.hpp"

#include "problem_yaml.hpp"
#include "program_sources.hpp"
#include "statement.hpp"

namespace dovu {
namespace {

constexpr std::string_view own_files = "judges/icpc/package/";
constexpr std::string_view build_script = "judges/icpc/build";
// It fails only on a test whose answer needs values beyond 32 bits.
constexpr std::string_view submission_in_32_bits =
    "judges/icpc/package/submissions/wrong_answer/values_in_32_bits.cpp";

struct Validator {
    std::string_view folder;
    std::string_view main;
};

}  // namespace

std::variant<std::vector<PackageFile>, std::string> package_files(
    std::span<const EmbeddedFile> files, const PackageSettings& settings, std::string_view uuid,
    bool answers_beyond_32_bits) {
    const PackageLayout layout = layout_of(settings.format);
    std::vector<PackageFile> package = {
        {"problem.yaml", problem_yaml(settings, uuid)},
        {std::string(layout.statement), statement_tex(settings.limits)},
        {"problem.html", statement_html(settings.limits)},
        {std::string(layout.test_group), test_group_yaml(settings)},
    };
    // DOMjudge and BAPCtools read a legacy package's time limit here.
    if (settings.format == PackageFormat::legacy) {
        package.push_back({".timelimit", std::to_string(settings.time_limit_seconds) + "\n"});
    }
    std::string_view build;
    for (const EmbeddedFile& file : files) {
        if (file.path.starts_with(own_files) &&
            (answers_beyond_32_bits || file.path != submission_in_32_bits)) {
            package.push_back(
                {std::string(file.path.substr(own_files.size())), std::string(file.text)});
        }
        if (file.path == build_script) {
            build = file.text;
        }
    }
    const Validator validators[] = {
        {"input_validators/dovu/", "src/jury/validate_main.cpp"},
        {layout.output_validator, "src/checker/icpc_main.cpp"},
    };
    // Each as one source, named as its main file, which a judgehost compiles in a few
    // seconds where side by side the sources take many times as long.
    for (const auto& [folder, main] : validators) {
        auto sources = flat_sources(files, main);
        if (auto* error = std::get_if<std::string>(&sources)) {
            return std::move(*error);
        }
        package.push_back({std::string(folder) + std::string(main.substr(main.rfind('/') + 1)),
                           single_source(std::get<std::vector<SourceFile>>(sources))});
        package.push_back({std::string(folder) + "build", std::string(build), true});
    }
    return package;
}

}  // namespace dovu
