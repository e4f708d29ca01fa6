// dovu-validate [--testlib] [--max-n N] [--max-m M] [--max-abs-c C] < test
// dovu-validate --help | --version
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
#include <variant>

#include "limit_options.hpp"
#include "standard_streams.hpp"
#include "usage.hpp"
#include "usage_error.hpp"
#include "validate_input.hpp"
#include "version.hpp"

namespace {

constexpr const char* usage =
    "Usage: dovu-validate [--testlib] [--max-n N] [--max-m M] [--max-abs-c C] < test\n"
    "Checks that the test on standard input keeps exactly to the task's format and limits.\n"
    "\n"
    "Options:\n"
    "  --testlib       exit as testlib validators do: 0 when valid, else 3 with\n"
    "                  \"FAIL <reason>\" on standard error\n"
    "  --max-n N       allow up to N variables instead of 1000\n"
    "  --max-m M       allow up to M constraints instead of 4999\n"
    "  --max-abs-c C   allow bounds -C <= c <= C instead of -32768..32767, within the\n"
    "                  32 bits the checker reads\n"
    "  --help          print this usage and exit\n"
    "  --version       print the release and the commit and exit\n"
    "\n"
    "Exit status:\n"
    "  42 the test is valid; 43 it is not, the first fault on standard error by line and\n"
    "  column (0 and 3 with --testlib); 1 standard input cannot be read; 2 bad arguments.\n";

struct Options {
    dovu::InputLimits limits;
    bool testlib = false;
};

std::variant<Options, dovu::UsageError> options_of(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--testlib") {
            options.testlib = true;
        } else if (dovu::is_limit_option(flag)) {
            const char* value = i + 1 < argc ? argv[++i] : nullptr;
            if (auto error = dovu::take_limit_option(flag, value, options.limits)) {
                return *error;
            }
        } else if (flag.substr(0, 1) == "-") {
            return dovu::unknown_option(flag);
        } else {
            return dovu::unexpected_argument(flag);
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
    if (dovu::asks_for_help(argc, argv)) {
        return dovu::print_usage(usage);
    }
    const auto parsed = options_of(argc, argv);
    if (const auto* error = std::get_if<dovu::UsageError>(&parsed)) {
        return dovu::report_usage_error("dovu-validate", *error, 2);
    }
    const Options& options = std::get<Options>(parsed);
    dovu::StrictTaskReader reader(options.limits);
    if (!dovu::read_standard_input(reader)) {
        std::fprintf(stderr, "dovu-validate: cannot read standard input\n");
        return 1;
    }
    const std::optional<dovu::InputFault> fault = reader.finish();
    if (fault) {
        std::fprintf(stderr, "%s%s\n", options.testlib ? "FAIL " : "", fault->text().c_str());
        return options.testlib ? 3 : 43;
    }
    return options.testlib ? 0 : 42;
}
