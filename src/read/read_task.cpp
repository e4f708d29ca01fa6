#include "read_task.hpp"

#include <limits>
#include <optional>

#include "parse_integer.hpp"
#include "quote_text.hpp"

namespace dovu {
namespace {

constexpr std::int64_t int32_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t int32_min = std::numeric_limits<std::int32_t>::min();

// Reads one integer that must lie in [low, high]; on failure leaves the reason in `error`.
class NumberReader {
public:
    explicit NumberReader(TextReader& in) : in_(in) {}

    std::optional<std::int64_t> read(std::string_view what, std::int64_t low, std::int64_t high) {
        const auto token = in_.next_token();
        if (!token) {
            error =
                in_.failed() ? "cannot be read" : "expected an integer, found the end of the file";
            return std::nullopt;
        }
        if (token->too_long) {
            error = "found a token too long to be a number: " + quote_start(token->text);
            return std::nullopt;
        }
        const ParsedInteger number = parse_integer(token->text);
        if (number.status == IntegerStatus::not_an_integer) {
            error = "expected an integer, found " + quote_text(token->text);
            return std::nullopt;
        }
        if (number.status == IntegerStatus::out_of_range || number.value < low ||
            number.value > high) {
            error = std::string(what) + std::string(what.empty() ? "" : " ") +
                    std::string(token->text) + " is outside " + range_text(low, high);
            return std::nullopt;
        }
        return number.value;
    }

    std::string error;

private:
    static std::string range_text(std::int64_t low, std::int64_t high) {
        if (low == int32_min && high == int32_max) {
            return "32 bits";
        }
        return std::to_string(low) + ".." + std::to_string(high);
    }

    TextReader& in_;
};

TaskResult read_constraints(NumberReader& numbers, std::int32_t N, std::int64_t M) {
    std::deque<Constraint> constraints;
    for (std::int64_t k = 1; k <= M; ++k) {
        const auto a = numbers.read("variable", 1, N);
        const auto b = a ? numbers.read("variable", 1, N) : std::nullopt;
        const auto c = b ? numbers.read("bound", int32_min, int32_max) : std::nullopt;
        if (!c) {
            return TaskError{"constraint " + std::to_string(k) + ": " + numbers.error};
        }
        // Grows with the constraints actually present, never with the count claimed.
        constraints.push_back({static_cast<std::int32_t>(*a), static_cast<std::int32_t>(*b),
                               static_cast<std::int32_t>(*c)});
    }
    return Task(N, std::move(constraints));
}

}  // namespace

TaskResult read_task(TextReader& in) {
    NumberReader numbers(in);
    const auto N = numbers.read("", 1, int32_max);
    if (!N) {
        return TaskError{"N: " + numbers.error};
    }
    const auto M = numbers.read("", 0, int32_max);
    if (!M) {
        return TaskError{"M: " + numbers.error};
    }
    return read_constraints(numbers, static_cast<std::int32_t>(*N), *M);
}

}  // namespace dovu
