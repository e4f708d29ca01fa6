// generator-testlib FAMILY SEED [--n N] [--m M]
// generator-testlib --version
//
// The test generator as the systems that compile one generator file run it (Polygon,
// Codeforces-style systems): dovu-gen's families, seeds and sizes, the test written to
// standard output, e.g. from Polygon's script: generator random 1 --n 1000 > $. The same
// arguments give the same bytes. The jury's answer is the model solution's to write.
//
// Exit status: 0 when the test was written; 1 when it could not be; 2 on bad arguments or
// a size the family has no task of.

#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <variant>

#include "standard_streams.hpp"
#include "task_text.hpp"
#include "test_request.hpp"
#include "version.hpp"
#include "write_output.hpp"

namespace {

namespace generate = dovu::generate;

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
    const std::optional<generate::TestRequest> request = generate::test_request(argc, argv, false);
    if (!request) {
        std::fprintf(stderr, "usage: generator FAMILY SEED [--n N] [--m M]\n");
        return 2;
    }
    try {
        return write_test(*request);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "the test is too large for memory\n");
        return 1;
    }
}
