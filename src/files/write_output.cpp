#include "write_output.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dovu {

std::string write_file(const std::string& path, std::string_view text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return "cannot write " + path;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written ? "" : "cannot write " + path;
}

bool write_standard_output(std::string_view text, const char* what) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
        std::fflush(stdout) == 0) {
        return true;
    }
    std::fprintf(stderr, "standard output: cannot write the %s: %s\n", what, std::strerror(errno));
    return false;
}

}  // namespace dovu
