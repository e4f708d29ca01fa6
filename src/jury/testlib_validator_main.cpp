// validator-testlib [--max-n N] [--max-m M] [--max-abs-c C] < test
// validator-testlib --help | --version
//
// The input validator as testlib validators behave, for the systems that compile one
// validator file (Polygon, Codeforces-style systems): the rules and limits of dovu-validate.
// Exit 0 when the test on standard input is valid; otherwise 3 with "FAIL <reason>" on
// standard error, e.g. "FAIL line 3, column 5: expected a single space". Polygon passes
// --testset and --group with a name each to validators that take them; they change nothing.
// Polygon passes no limits, so dovu-package writes those it is given into the file, and
// options given here come after them. Bad arguments also exit with 3 and a FAIL line, as
// testlib's own validators do.

#include <cstdio>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "limit_options.hpp"
#include "standard_streams.hpp"
#include "usage.hpp"
#include "usage_error.hpp"
#include "validate_input.hpp"
#include "version.hpp"

namespace {

constexpr int invalid = 3;

constexpr const char* usage =
    "Usage: validator [--max-n N] [--max-m M] [--max-abs-c C] < test\n"
    "Checks, as testlib validators do, that the test on standard input keeps exactly to\n"
    "the task's format and limits: the rules and limits of dovu-validate.\n"
    "\n"
    "Options:\n"
    "  --max-n N       allow up to N variables instead of 1000\n"
    "  --max-m M       allow up to M constraints instead of 4999\n"
    "  --max-abs-c C   allow bounds -C <= c <= C instead of -32768..32767\n"
    "  --testset NAME, --group NAME\n"
    "                  as Polygon passes them; they change nothing\n"
    "  --help          print this usage and exit\n"
    "  --version       print the release and the commit and exit\n"
    "\n"
    "Exit status:\n"
    "  0 the test is valid; 3 it is not, or the arguments are bad, with \"FAIL <reason>\"\n"
    "  on standard error.\n";

// The limits options the file was written with.
const std::vector<const char*> written_limits{};

std::variant<dovu::InputLimits, dovu::UsageError> limits_of(int argc, char** argv) {
    std::vector<const char*> options = written_limits;
    options.insert(options.end(), argv + 1, argv + argc);
    dovu::InputLimits limits;
    // Every option takes a value.
    for (std::size_t i = 0; i < options.size(); i += 2) {
        const std::string_view flag = options[i];
        const char* value = i + 1 < options.size() ? options[i + 1] : nullptr;
        if (flag == "--testset" || flag == "--group") {
            if (value == nullptr) {
                return dovu::missing_value(flag);
            }
        } else if (!dovu::is_limit_option(flag)) {
            return flag.substr(0, 1) == "-" ? dovu::unknown_option(flag)
                                            : dovu::unexpected_argument(flag);
        } else if (auto error = dovu::take_limit_option(flag, value, limits)) {
            return *error;
        }
    }
    return limits;
}

}  // namespace

int main(int argc, char** argv) {
    if (dovu::fill_closed_standard_streams() == dovu::StandardStreams::cannot_be_filled) {
        std::fprintf(stderr, "FAIL cannot open /dev/null onto a closed standard stream\n");
        return invalid;
    }
    if (dovu::asks_for_version(argc, argv)) {
        return dovu::print_version("validator-testlib");
    }
    if (dovu::asks_for_help(argc, argv)) {
        return dovu::print_usage(usage);
    }
    const auto limits = limits_of(argc, argv);
    if (const auto* error = std::get_if<dovu::UsageError>(&limits)) {
        std::fprintf(stderr, "FAIL %s\n", dovu::usage_error_text("validator", *error).c_str());
        return invalid;
    }
    dovu::StrictTaskReader reader(std::get<dovu::InputLimits>(limits));
    if (!dovu::read_standard_input(reader)) {
        std::fprintf(stderr, "FAIL cannot read standard input\n");
        return invalid;
    }
    if (const std::optional<dovu::InputFault> fault = reader.finish()) {
        std::fprintf(stderr, "FAIL %s\n", fault->text().c_str());
        return invalid;
    }
    return 0;
}
