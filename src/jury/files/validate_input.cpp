#include "validate_input.hpp"

#include <cstdio>
#include <string_view>

namespace dovu {

bool read_standard_input(StrictTaskReader& reader) {
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0 &&
           reader.read(std::string_view(buffer, got))) {
    }
    return !std::ferror(stdin);
}

}  // namespace dovu
