#include "write_test.hpp"

#include <charconv>
#include <cstdint>
#include <limits>
#include <variant>

#include "judge_answer.hpp"
#include "solve_file.hpp"
#include "write_output.hpp"

namespace dovu {
namespace {

// The jury's answer holds single spaces between its values, or no value at all.
bool beyond_32_bits(std::string_view answer) {
    const char* at = answer.data();
    const char* const end = at + answer.size();
    while (at < end) {
        std::int64_t value = 0;
        const auto [past, error] = std::from_chars(at, end, value);
        if (error != std::errc()) {
            return false;
        }
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return true;
        }
        at = past + 1;
    }
    return false;
}

}  // namespace

WrittenTest write_test(const std::string& stem, std::string_view task_text) {
    const std::string task_path = stem + ".in";
    if (std::string error = write_file(task_path, task_text); !error.empty()) {
        return {error};
    }
    const SolveOutcome outcome = solve_file(task_path.c_str());
    if (const auto* error = std::get_if<TaskError>(&outcome)) {
        return {task_path + ": " + error->message};
    }
    const JuryAnswer& answer = std::get<JuryAnswer>(outcome);
    if (!std::holds_alternative<verdict::Accepted>(answer.check)) {
        return {task_path + ": " + answer.explanation};
    }
    const bool solvable = answer.text.rfind(no_solution_line, 0) != 0;
    return {write_file(stem + ".ans", answer.text), solvable, beyond_32_bits(answer.text)};
}

}  // namespace dovu
