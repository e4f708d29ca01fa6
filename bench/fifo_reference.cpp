// Decides the task in dovu.inp by textbook Bellman-Ford and prints "feasible" or
// "negative cycle": the robust reference the checker's feasibility test is timed against.

#include <cstdio>

#include "fifo_subtree_disassembly.hpp"
#include "floor_read.hpp"

int main() {
    const reference::MappedFile task_file("dovu.inp");
    const bool cycle = reference::has_negative_cycle(reference::read_task(task_file.text()));
    std::puts(cycle ? "negative cycle" : "feasible");
    return 0;
}
