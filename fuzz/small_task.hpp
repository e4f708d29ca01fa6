#pragma once

// Small tasks decoded from a fuzzer's bytes. Byte 0 gives N (1..16); each following triple
// gives a, b and a bound, small or, when the third byte is odd, up to 2^31 in size.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "constraint_table.hpp"

namespace dovu::test_support {

struct SmallTask {
    std::int32_t N;
    ConstraintTable constraints;
};

inline std::optional<SmallTask> small_task(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return std::nullopt;
    }
    SmallTask task{1 + data[0] % 16, {}};
    for (std::size_t i = 1; i + 2 < size; i += 3) {
        const auto a = static_cast<std::int32_t>(1 + data[i] % task.N);
        const auto b = static_cast<std::int32_t>(1 + data[i + 1] % task.N);
        const auto small = static_cast<std::int32_t>(data[i + 2] >> 1) - 64;
        const std::int32_t c = (data[i + 2] & 1) != 0 ? small * 33554432 : small;
        task.constraints.push_back({a, b, c});
    }
    return task;
}

// The task as a task file writes it.
inline std::string task_file_text(const SmallTask& task) {
    std::string text =
        std::to_string(task.N) + " " + std::to_string(task.constraints.size()) + "\n";
    for (const Constraint& constraint : task.constraints) {
        text += std::to_string(constraint.a) + " " + std::to_string(constraint.b) + " " +
                std::to_string(constraint.c) + "\n";
    }
    return text;
}

}  // namespace dovu::test_support
