#include "package_files.hpp"

#include "program_sources.hpp"

namespace dovu {
namespace {

constexpr std::string_view own_files = "judges/icpc/package/";
constexpr std::string_view build_script = "judges/icpc/build";

struct Validator {
    std::string_view folder;
    std::string_view main;
};

constexpr Validator validators[] = {
    {"input_validators/dovu/", "src/jury/validate_main.cpp"},
    {"output_validators/dovu/", "src/checker/icpc_main.cpp"},
};

}  // namespace

std::variant<std::vector<PackageFile>, std::string> package_files(
    std::span<const EmbeddedFile> files) {
    std::vector<PackageFile> package;
    std::string_view build;
    for (const EmbeddedFile& file : files) {
        if (file.path.starts_with(own_files)) {
            package.push_back({std::string(file.path.substr(own_files.size())), file.text});
        }
        if (file.path == build_script) {
            build = file.text;
        }
    }
    for (const auto& [folder, main] : validators) {
        auto sources = flat_sources(files, main);
        if (auto* error = std::get_if<std::string>(&sources)) {
            return std::move(*error);
        }
        for (const SourceFile& source : std::get<std::vector<SourceFile>>(sources)) {
            package.push_back({std::string(folder) + std::string(source.name), source.text});
        }
        package.push_back({std::string(folder) + "build", build, true});
    }
    return package;
}

}  // namespace dovu
