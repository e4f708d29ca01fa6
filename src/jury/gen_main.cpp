// dovu-gen FAMILY SEED NAME [--n N] [--m M]
// dovu-gen --list | --help | --version
//
// Writes a test of the family: the task into NAME.in and its jury answer, as dovu-solve
// writes it, into NAME.ans. The same family, seed and size always give the same test; the
// size is the family's own unless --n or --m is given. --list names every family with one
// line about it.
//
// Exit status: 0 when the test was written; 1 when it could not be; 2 on bad arguments or
// a size the family has no task of.

#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <variant>

#include "standard_streams.hpp"
#include "task_text.hpp"
#include "test_families.hpp"
#include "test_request.hpp"
#include "usage.hpp"
#include "version.hpp"
#include "write_output.hpp"
#include "write_test.hpp"

namespace {

namespace generate = dovu::generate;

constexpr const char* usage =
    "Usage: dovu-gen FAMILY SEED NAME [--n N] [--m M]\n"
    "  or:  dovu-gen --list\n"
    "Writes a test of the family: the task into NAME.in and its jury answer, as dovu-solve\n"
    "writes it, into NAME.ans. The same family, seed and size always give the same test.\n"
    "\n"
    "Options:\n"
    "  --n N       the number of variables, 1 or more, instead of the family's own\n"
    "  --m M       the number of constraints, 0 or more, instead of the family's own\n"
    "  --list      name every family with a line about it, and exit\n"
    "  --help      print this usage and exit\n"
    "  --version   print the release and the commit and exit\n"
    "\n"
    "Exit status:\n"
    "  0 the test was written; 1 it could not be; 2 bad arguments or a size the family\n"
    "  has no task of.\n";

}  // namespace

int main(int argc, char** argv) {
    if (dovu::fill_closed_standard_streams() == dovu::StandardStreams::cannot_be_filled) {
        std::fprintf(stderr, "dovu-gen: cannot open /dev/null onto a closed standard stream\n");
        return 1;
    }
    if (dovu::asks_for_version(argc, argv)) {
        return dovu::print_version("dovu-gen");
    }
    if (dovu::asks_for_help(argc, argv)) {
        return dovu::print_usage(usage);
    }
    if (argc == 2 && std::string_view(argv[1]) == "--list") {
        return dovu::write_standard_output(generate::family_listing(), "list") ? 0 : 1;
    }
    const auto parsed = generate::test_request(argc, argv, "dovu-gen", true);
    if (const auto* error = std::get_if<dovu::UsageError>(&parsed)) {
        return dovu::report_usage_error("dovu-gen", *error, 2);
    }
    const generate::TestRequest& request = std::get<generate::TestRequest>(parsed);
    const generate::TestFamily& family = *request.family;
    try {
        const generate::Generated generated = family.generate(request.size(), request.seed);
        if (const auto* needs = std::get_if<std::string>(&generated)) {
            std::fprintf(stderr, "dovu-gen: %.*s %s\n", static_cast<int>(family.name.size()),
                         family.name.data(), needs->c_str());
            return 2;
        }
        const std::string error =
            dovu::write_test(request.name,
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
