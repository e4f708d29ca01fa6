// dovu-gen FAMILY SEED NAME [--n N] [--m M]
// dovu-gen --list
// dovu-gen --version
//
// Writes a test of the family: the task into NAME.in and its jury answer, as dovu-solve
// writes it, into NAME.ans. The same family, seed and size always give the same test; the
// size is the family's own unless --n or --m is given. --list names every family with one
// line about it.
//
// Exit status: 0 when the test was written; 1 when it could not be; 2 on bad arguments or
// a size the family has no task of.

#include <algorithm>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "standard_streams.hpp"
#include "task_text.hpp"
#include "test_families.hpp"
#include "test_request.hpp"
#include "version.hpp"
#include "write_test.hpp"

namespace {

namespace generate = dovu::generate;

void list_families() {
    std::size_t width = 0;
    for (const auto& family : generate::test_families()) {
        width = std::max(width, family.name.size());
    }
    for (const auto& family : generate::test_families()) {
        std::printf("%-*s  %.*s\n", static_cast<int>(width), std::string(family.name).c_str(),
                    static_cast<int>(family.description.size()), family.description.data());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (dovu::fill_closed_standard_streams() == dovu::StandardStreams::cannot_be_filled) {
        std::fprintf(stderr, "dovu-gen: cannot open /dev/null onto a closed standard stream\n");
        return 1;
    }
    if (dovu::asks_for_version(argc, argv)) {
        return dovu::print_version("dovu-gen");
    }
    if (argc == 2 && std::string_view(argv[1]) == "--list") {
        list_families();
        return 0;
    }
    const std::optional<generate::TestRequest> request = generate::test_request(argc, argv, true);
    if (!request) {
        std::fprintf(stderr,
                     "usage: dovu-gen FAMILY SEED NAME [--n N] [--m M]\n"
                     "       dovu-gen --list\n");
        return 2;
    }
    const generate::TestFamily& family = *request->family;
    try {
        const generate::Generated generated = family.generate(request->size(), request->seed);
        if (const auto* needs = std::get_if<std::string>(&generated)) {
            std::fprintf(stderr, "dovu-gen: %.*s %s\n", static_cast<int>(family.name.size()),
                         family.name.data(), needs->c_str());
            return 2;
        }
        const std::string error =
            dovu::write_test(request->name,
                             dovu::generate::task_text(std::get<dovu::Task>(generated)))
                .error;
        if (!error.empty()) {
            std::fprintf(stderr, "dovu-gen: %s\n", error.c_str());
            return 1;
        }
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "dovu-gen: the test is too large for memory\n");
        return 1;
    }
    return 0;
}
