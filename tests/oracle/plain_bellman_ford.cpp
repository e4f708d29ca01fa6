#include "plain_bellman_ford.hpp"

#include <cstdint>
#include <vector>

namespace dovu::oracle {
namespace {

bool relax_all(const Task& task, std::vector<std::int64_t>& D) {
    bool changed = false;
    for (const auto& [a, b, c] : task.constraints()) {
        if (D[a] > D[b] + c) {
            D[a] = D[b] + c;
            changed = true;
        }
    }
    return changed;
}

}  // namespace

bool plain_bellman_ford_solvable(const Task& task) {
    std::vector<std::int64_t> D(task.stored_variables() + 1, 0);
    for (std::int32_t pass = 1; pass < task.stored_variables(); ++pass) {
        if (!relax_all(task, D)) {
            return true;
        }
    }
    return !relax_all(task, D);
}

}  // namespace dovu::oracle
