// Times the checker's feasibility test and then plain Bellman-Ford on the task in dovu.inp.
// Prints "feasibility SECONDS" at once, then "plain SECONDS" when (if ever) it finishes.

#include <chrono>
#include <cstdio>
#include <variant>

#include "feasibility.hpp"
#include "file_source.hpp"
#include "oracle/plain_bellman_ford.hpp"
#include "read_task.hpp"

namespace {

// Repeats short runs so that tiny tasks are timed above the clock's noise.
template <typename Run>
double seconds_per_run(Run run) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    int runs = 0;
    do {
        run();
        ++runs;
    } while (clock::now() - start < std::chrono::milliseconds(200) && runs < 1000);
    return std::chrono::duration<double>(clock::now() - start).count() / runs;
}

}  // namespace

int main() {
    auto task_file = dovu::FileSource::open("dovu.inp");
    if (task_file.index() != 0) {
        return 1;
    }
    dovu::TextReader task_text(std::get<dovu::FileSource>(task_file));
    const dovu::TaskResult read = dovu::read_task(task_text);
    if (!std::holds_alternative<dovu::Task>(read)) {
        return 1;
    }
    const dovu::Task& task = std::get<dovu::Task>(read);
    bool fast = false;
    bool plain = false;
    std::printf("feasibility %.9f\n",
                seconds_per_run([&] { fast = !dovu::decide_feasibility(task).solvable(); }));
    std::fflush(stdout);
    std::printf("plain %.9f\n",
                seconds_per_run([&] { plain = !dovu::oracle::plain_bellman_ford_solvable(task); }));
    if (fast != plain) {
        std::printf("DISAGREE\n");
        return 1;
    }
    return 0;
}
