#include "witness_check.hpp"

#include <algorithm>

namespace dovu::oracle {
namespace {

std::string bounds_fault(const Task& task, const LargeVector<std::int64_t>& D) {
    if (D.size() != static_cast<std::size_t>(task.stored_variables()) + 1) {
        return "D has " + std::to_string(D.size()) + " entries";
    }
    for (std::size_t k = 0; k < task.M(); ++k) {
        const auto& [a, b, c] = task.constraints()[k];
        if (D[a] - D[b] > c) {
            return "D breaks constraint " + std::to_string(k + 1);
        }
    }
    if (std::any_of(D.begin(), D.end(), [](std::int64_t d) { return d > 0; })) {
        return "D has a value above 0";
    }
    // Variables no constraint names are 0; otherwise a stored one must be.
    if (task.N() == task.stored_variables() && std::find(D.begin() + 1, D.end(), 0) == D.end()) {
        return "no value of D is 0";
    }
    return "";
}

std::string cycle_fault(const Task& task, const std::vector<std::int32_t>& cycle) {
    std::int64_t total = 0;
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        const std::int32_t number = cycle[i];
        const std::int32_t next = cycle[(i + 1) % cycle.size()];
        if (number < 1 || static_cast<std::size_t>(number) > task.M() || next < 1 ||
            static_cast<std::size_t>(next) > task.M()) {
            return "the cycle names a constraint outside 1..M";
        }
        if (task.constraints()[number - 1].a != task.constraints()[next - 1].b) {
            return "constraint " + std::to_string(number) + " does not lead on to " +
                   std::to_string(next);
        }
        total += task.constraints()[number - 1].c;
    }
    if (total >= 0) {
        return "the cycle adds up to " + std::to_string(total);
    }
    return "";
}

}  // namespace

std::string witness_fault(const Task& task, const Feasibility& result) {
    return result.solvable() ? bounds_fault(task, result.D)
                             : cycle_fault(task, result.negative_cycle);
}

}  // namespace dovu::oracle
