// Reads dovu.inp and the first N values of dovu.out into memory as the checker holds them,
// and does nothing else: the floor under any checker's time. Prints a checksum so that none
// of the reading can be left out by the compiler.

#include <cstdio>

#include "floor_read.hpp"

int main() {
    const reference::MappedFile task_file("dovu.inp");
    const reference::MappedFile answer_file("dovu.out");
    const reference::FloorTask task = reference::read_task(task_file.text());
    const std::vector<std::int64_t> values = reference::read_values(answer_file.text(), task.N);
    std::int64_t sum = task.N + task.M;
    for (const auto& [a, b, c] : task.E) {
        sum += a ^ b ^ c;
    }
    for (const std::int64_t value : values) {
        sum += value;
    }
    std::printf("checksum %lld\n", static_cast<long long>(sum));
    return 0;
}
