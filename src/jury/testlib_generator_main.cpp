// generator-testlib FAMILY SEED [--n N] [--m M]
// generator-testlib --list | --help | --version
//
// The test generator as the systems that compile one generator file run it (Polygon,
// Codeforces-style systems): dovu-gen's families, seeds and sizes, the test written to
// standard output, e.g. from Polygon's script, which calls it gen: gen random 1 --n 1000 > $. The
// same arguments give the same bytes. The jury's answer is the model solution's to write.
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

namespace {

namespace generate = dovu::generate;

// Polygon's script names the generator by its file, gen.cpp in the docs.
constexpr const char* program = "gen";

constexpr const char* usage =
    "Usage: gen FAMILY SEED [--n N] [--m M]\n"
    "  or:  gen --list\n"
    "Writes a test of the family to standard output: dovu-gen's families, seeds and sizes.\n"
    "The same arguments give the same bytes.\n"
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

int write_test(const generate::TestRequest& request) {
    const generate::TestFamily& family = *request.family;
    const generate::Generated generated = family.generate(request.size(), request.seed);
    if (const auto* needs = std::get_if<std::string>(&generated)) {
        std::fprintf(stderr, "%.*s %s\n", static_cast<int>(family.name.size()), family.name.data(),
                     needs->c_str());
        return 2;
    }
    const std::string text = dovu::generate::task_text(std::get<dovu::Task>(generated));
    return dovu::write_standard_output(text, "test") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (dovu::fill_closed_standard_streams() == dovu::StandardStreams::cannot_be_filled) {
        std::fprintf(stderr, "cannot open /dev/null onto a closed standard stream\n");
        return 1;
    }
    if (dovu::asks_for_version(argc, argv)) {
        return dovu::print_version("generator-testlib");
    }
    if (dovu::asks_for_help(argc, argv)) {
        return dovu::print_usage(usage);
    }
    if (argc == 2 && std::string_view(argv[1]) == "--list") {
        return dovu::write_standard_output(generate::family_listing(), "list") ? 0 : 1;
    }
    const auto parsed = generate::test_request(argc, argv, program, false);
    if (const auto* error = std::get_if<dovu::UsageError>(&parsed)) {
        return dovu::report_usage_error(program, *error, 2);
    }
    try {
        return write_test(std::get<generate::TestRequest>(parsed));
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "the test is too large for memory\n");
        return 1;
    }
}
