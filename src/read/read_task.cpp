#include "read_task.hpp"

#include <limits>
#include <optional>

#include "quote_text.hpp"

namespace dovu {
namespace {

constexpr std::int64_t int32_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t int32_min = std::numeric_limits<std::int32_t>::min();

// Reads one integer that must lie in [low, high] into `value`; on failure returns false and
// leaves the reason in `error`. (A bool and an out value, not an optional: this runs per
// number, and an optional's flag read back through memory stalls the caller.)
class NumberReader {
public:
    explicit NumberReader(TextReader& in) : in_(in) {}

    bool read(std::string_view what, std::int64_t low, std::int64_t high, std::int64_t& value) {
        const auto integer = in_.next_integer();
        if (integer && !integer->token.too_long && integer->status == IntegerStatus::ok &&
            integer->value >= low && integer->value <= high) {
            value = integer->value;
            return true;
        }
        fail(what, low, high, integer);
        return false;
    }

    // Several numbers at once, each within its range, when all are plain integers; false
    // with nothing read otherwise.
    template <std::size_t count>
    bool read_plain(const std::int64_t (&low)[count], const std::int64_t (&high)[count],
                    std::int64_t (&values)[count]) {
        return in_.next_plain_integers(low, high, values);
    }

    std::string error;

private:
    // Kept out of line, so that the path every number takes stays small.
    [[gnu::noinline]] void fail(std::string_view what, std::int64_t low, std::int64_t high,
                                const std::optional<Integer>& integer) {
        if (!integer) {
            error =
                in_.failure() ? "cannot be read" : "expected an integer, found the end of the file";
            return;
        }
        const std::string_view text = integer->token.text;
        if (integer->token.too_long) {
            error = "found a token too long to be a number: " + quote_start(text);
        } else if (integer->status == IntegerStatus::not_an_integer) {
            error = "expected an integer, found " + quote_text(text);
        } else {
            error = std::string(what) + std::string(what.empty() ? "" : " ") + std::string(text) +
                    " is outside " + range_text(low, high);
        }
    }

    static std::string range_text(std::int64_t low, std::int64_t high) {
        if (low == int32_min && high == int32_max) {
            return "32 bits";
        }
        return std::to_string(low) + ".." + std::to_string(high);
    }

    TextReader& in_;
};

TaskResult read_constraints(NumberReader& numbers, std::int32_t N, std::int64_t M) {
    ConstraintTable constraints;
    const std::int64_t low[] = {1, 1, int32_min};
    const std::int64_t high[] = {N, N, int32_max};
    for (std::int64_t k = 1; k <= M; ++k) {
        std::int64_t abc[3] = {0, 0, 0};
        auto& [a, b, c] = abc;
        if (!numbers.read_plain(low, high, abc) && (!numbers.read("variable", low[0], high[0], a) ||
                                                    !numbers.read("variable", low[1], high[1], b) ||
                                                    !numbers.read("bound", low[2], high[2], c))) {
            return TaskError{"constraint " + std::to_string(k) + ": " + numbers.error};
        }
        // Grows with the constraints actually present, never with the count claimed.
        constraints.push_back({static_cast<std::int32_t>(a), static_cast<std::int32_t>(b),
                               static_cast<std::int32_t>(c)});
    }
    return Task(N, std::move(constraints));
}

}  // namespace

TaskResult read_task(TextReader& in) {
    NumberReader numbers(in);
    std::int64_t N = 0;
    if (!numbers.read("", 1, int32_max, N)) {
        return TaskError{"N: " + numbers.error};
    }
    std::int64_t M = 0;
    if (!numbers.read("", 0, int32_max, M)) {
        return TaskError{"M: " + numbers.error};
    }
    return read_constraints(numbers, static_cast<std::int32_t>(N), M);
}

}  // namespace dovu
