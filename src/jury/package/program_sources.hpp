#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "embedded_files.hpp"

namespace dovu {

struct SourceFile {
    std::string_view name;  // the file's name alone
    std::string_view text;
};

// The sources of the program whose main file is `main`, each after every file it includes,
// side by side so that a judge system can build them in one folder; or why they cannot be
// found. They are found as the compiler would: every #include "..." names a header, looked
// for beside the file that includes it, then by its name anywhere in `files`; a header's
// sources are the .cpp file of the same name beside it.
std::variant<std::vector<SourceFile>, std::string> flat_sources(std::span<const EmbeddedFile> files,
                                                                std::string_view main);

// The same program as one file for systems that compile a single source: the headers, then
// the other sources, each without its #include "..." lines and #pragma once. Standard
// includes stay where they stand; their own guards keep repeats harmless.
std::string single_source(const std::vector<SourceFile>& sources);

}  // namespace dovu
