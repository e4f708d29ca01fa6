#include "write_test.hpp"

#include <variant>

#include "solve_file.hpp"
#include "write_output.hpp"

namespace dovu {

std::string write_test(const std::string& stem, std::string_view task_text) {
    const std::string task_path = stem + ".in";
    if (std::string error = write_file(task_path, task_text); !error.empty()) {
        return error;
    }
    const SolveOutcome outcome = solve_file(task_path.c_str());
    if (const auto* error = std::get_if<TaskError>(&outcome)) {
        return task_path + ": " + error->message;
    }
    const JuryAnswer& answer = std::get<JuryAnswer>(outcome);
    if (!std::holds_alternative<verdict::Accepted>(answer.check)) {
        return task_path + ": " + answer.explanation;
    }
    return write_file(stem + ".ans", answer.text);
}

}  // namespace dovu
