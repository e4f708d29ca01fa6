#pragma once

#include <span>
#include <string_view>

namespace dovu {

struct EmbeddedFile {
    std::string_view path;  // from the repository's root
    std::string_view text;
};

// The files of the repository a problem package is made of, built into the program: the
// library's sources and the package's own files under judges/icpc.
std::span<const EmbeddedFile> embedded_files();

}  // namespace dovu
