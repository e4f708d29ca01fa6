// validator-testlib [--max-n N] [--max-m M] [--max-abs-c C] < test
// validator-testlib --version
//
// The input validator as testlib validators behave, for the systems that compile one
// validator file (Polygon, Codeforces-style systems): the rules and limits of dovu-validate.
// Exit 0 when the test on standard input is valid; otherwise 3 with "FAIL <reason>" on
// standard error, e.g. "FAIL line 3, column 5: expected a single space". Polygon passes
// --testset and --group with a name each to validators that take them; they change nothing.
// Polygon passes no limits, so dovu-package writes those it is given into the file, and
// options given here come after them.

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "limit_options.hpp"
#include "standard_streams.hpp"
#include "validate_input.hpp"
#include "version.hpp"

namespace {

constexpr int invalid = 3;

// The limits options the file was written with.
const std::vector<const char*> written_limits{};

std::optional<dovu::InputLimits> limits_of(int argc, char** argv) {
    std::vector<const char*> options = written_limits;
    options.insert(options.end(), argv + 1, argv + argc);
    dovu::InputLimits limits;
    // Every option takes a value.
    for (std::size_t i = 0; i < options.size(); i += 2) {
        const std::string_view flag = options[i];
        const char* value = i + 1 < options.size() ? options[i + 1] : nullptr;
        if (!(value != nullptr && (flag == "--testset" || flag == "--group")) &&
            !dovu::take_limit_option(flag, value, limits)) {
            return std::nullopt;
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
    const std::optional<dovu::InputLimits> limits = limits_of(argc, argv);
    if (!limits) {
        std::fprintf(stderr,
                     "FAIL usage: validator [--max-n N] [--max-m M] [--max-abs-c C] < test\n");
        return invalid;
    }
    dovu::StrictTaskReader reader(*limits);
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
