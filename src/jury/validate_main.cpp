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

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>

#include "standard_streams.hpp"
#include "strict_task_reader.hpp"
#include "version.hpp"

namespace {

constexpr std::int64_t int32_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t int32_min = std::numeric_limits<std::int32_t>::min();

struct Options {
    dovu::InputLimits limits;
    bool testlib = false;
};

// The value of a limit flag, which may not exceed what the checker reads.
std::optional<std::int64_t> limit(const char* text, std::int64_t low, std::int64_t high) {
    if (text == nullptr) {
        return std::nullopt;
    }
    const std::string_view digits = text;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size() || value < low ||
        value > high) {
        return std::nullopt;
    }
    return value;
}

std::optional<Options> options_of(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        std::optional<std::int64_t> number;
        if (flag == "--testlib") {
            options.testlib = true;
            continue;
        }
        if (flag == "--max-n" && (number = limit(value, 1, int32_max))) {
            options.limits.max_n = *number;
        } else if (flag == "--max-m" && (number = limit(value, 0, int32_max))) {
            options.limits.max_m = *number;
        } else if (flag == "--max-abs-c" && (number = limit(value, 0, -int32_min))) {
            options.limits.min_c = std::max(-*number, int32_min);
            options.limits.max_c = std::min(*number, int32_max);
        } else {
            return std::nullopt;
        }
        ++i;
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
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0 &&
           reader.read(std::string_view(buffer, got))) {
    }
    if (std::ferror(stdin)) {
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
