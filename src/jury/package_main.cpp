// dovu-package DIR [--format icpc]
//
// Writes a complete problem package for this task into DIR, which must be missing or
// empty, in the ICPC problem package format (Kattis, DOMjudge): problem.yaml with custom
// validation, the sample and secret tests of the default plan with their jury answers, the
// input and output validators as sources that the judge system builds, a reference solution
// and two wrong ones.
//
// Exit status: 0 when the package was written; 1 when it could not be; 2 on bad arguments.

#include <cstdio>
#include <new>
#include <string>
#include <string_view>

#include "standard_streams.hpp"
#include "write_package.hpp"

int main(int argc, char** argv) {
    if (dovu::fill_closed_standard_streams() == dovu::StandardStreams::cannot_be_filled) {
        std::fprintf(stderr, "dovu-package: cannot open /dev/null onto a closed standard stream\n");
        return 1;
    }
    const bool format_given = argc == 4 && std::string_view(argv[2]) == "--format";
    if (!(argc == 2 || (format_given && std::string_view(argv[3]) == "icpc"))) {
        std::fprintf(stderr, "usage: dovu-package DIR [--format icpc]\n");
        return 2;
    }
    try {
        const std::string error = dovu::write_package(argv[1]);
        if (!error.empty()) {
            std::fprintf(stderr, "dovu-package: %s\n", error.c_str());
            return 1;
        }
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "dovu-package: out of memory\n");
        return 1;
    }
    return 0;
}
