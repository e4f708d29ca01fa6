#include "task_text.hpp"

#include <charconv>

namespace dovu::generate {

void append_number(std::string& text, std::int64_t number, char after) {
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, end);
    text += after;
}

std::string task_text(const Task& task) {
    std::string text;
    text.reserve(task.M() * 24 + 32);
    append_number(text, task.N(), ' ');
    append_number(text, static_cast<std::int64_t>(task.M()), '\n');
    for (const auto& [a, b, c] : task.constraints()) {
        append_number(text, task.number_of(a), ' ');
        append_number(text, task.number_of(b), ' ');
        append_number(text, c, '\n');
    }
    return text;
}

}  // namespace dovu::generate
