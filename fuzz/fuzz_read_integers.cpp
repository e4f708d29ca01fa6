// Any bytes read as integers: parsing while scanning must give what the token text parsed
// on its own gives, whatever the size of each read (1 to 16 bytes, set by the input's
// length).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "reader_differential.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string difference =
        dovu::oracle::readers_differ(std::string(data, data + size), 1 + size % 16);
    if (!difference.empty()) {
        std::fprintf(stderr, "%s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
