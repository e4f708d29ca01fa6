// dovu-validate [--testlib] [--max-n N] [--max-m M] [--max-abs-c C] < test
// dovu-validate --version
//
// The input validator: whether the test on standard input keeps exactly to the task's
// format and to its limits, by default 1 <= N <= 1000, 0 <= M <= 4999,
// -32768 <= c <= 32767 (1 <= a, b <= N always); --max-abs-c C allows -C <= c <= C, within
// the 32 bits the checker reads.
//
// ICPC problem packages (Kattis, DOMjudge): exit 42 when valid, 43 when not, the reason on
// standard error, e.g. "line 3, column 5: expected a single space". With --testlib, as
// testlib validators: exit 0 when valid, 3 with "FAIL <reason>" on standard error when not.
// Bad arguments exit with 2, an unreadable standard input with 1.

#include <cstdio>
#include <optional>
#include <string_view>

#include "limit_options.hpp"
#include "standard_streams.hpp"
#include "validate_input.hpp"
#include "version.hpp"

namespace {

struct Options {
    dovu::InputLimits limits;
    bool testlib = false;
};

std::optional<Options> options_of(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--testlib") {
            options.testlib = true;
        } else if (dovu::take_limit_option(flag, i + 1 < argc ? argv[i + 1] : nullptr,
                                           options.limits)) {
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    if (dovu::fill_closed_standard_streams() == dovu::StandardStreams::cannot_be_filled) {
        std::fprintf(stderr,
                     "dovu-validate: cannot open /dev/null onto a closed standard stream\n");
        return 1;
    }
    if (dovu::asks_for_version(argc, argv)) {
        return dovu::print_version("dovu-validate");
    }
    const std::optional<Options> options = options_of(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: dovu-validate [--testlib] [--max-n N] [--max-m M] [--max-abs-c C] "
                     "< test\n");
        return 2;
    }
    dovu::StrictTaskReader reader(options->limits);
    if (!dovu::read_standard_input(reader)) {
        std::fprintf(stderr, "dovu-validate: cannot read standard input\n");
        return 1;
    }
    const std::optional<dovu::InputFault> fault = reader.finish();
    if (fault) {
        std::fprintf(stderr, "%s%s\n", options->testlib ? "FAIL " : "", fault->text().c_str());
        return options->testlib ? 3 : 43;
    }
    return options->testlib ? 0 : 42;
}
