// Any bytes as a task file: the reader must return a task that keeps its invariants, or an
// error, never crash. Reads deliver 1 to 16 bytes each, set by the input's length, so that
// task files serve as seeds as they are.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "read_task.hpp"
#include "string_source.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t chunk = 1 + size % 16;
    dovu::test_support::StringSource source(std::string(data, data + size), chunk);
    dovu::TextReader reader(source, 0);
    const dovu::TaskResult result = dovu::read_task(reader);
    if (const auto* task = std::get_if<dovu::Task>(&result)) {
        for (const auto& [a, b, c] : task->constraints()) {
            if (a < 1 || b < 1 || a > task->stored_variables() || b > task->stored_variables() ||
                task->stored_variables() > task->N()) {
                std::abort();
            }
        }
    } else if (std::get<dovu::TaskError>(result).message.empty()) {
        std::abort();
    }
    return 0;
}
