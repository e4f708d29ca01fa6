#include "cycle_constraints.hpp"

namespace dovu {
namespace {

template <typename Stored>
std::vector<std::int32_t> constraints_along(const Task& task, const Adjacency& graph,
                                            const std::vector<TailAndEdge>& cycle, Stored stored) {
    const auto& constraints = task.constraints();
    // For each variable: how many of its constraints are still to pass over before the one
    // sought, or more than there are where none is; and for a tail, its place in the cycle.
    const auto none = static_cast<std::int32_t>(constraints.size());
    LargeVector<std::int32_t> to_pass(task.stored_variables() + 1, none);
    LargeVector<std::int32_t> place(task.stored_variables() + 1, 0);
    for (std::size_t j = 0; j < cycle.size(); ++j) {
        const std::int32_t tail = stored(cycle[j].tail);
        to_pass[tail] = cycle[j].edge - graph.first[cycle[j].tail];
        place[tail] = static_cast<std::int32_t>(j);
    }
    std::vector<std::int32_t> numbers(cycle.size(), 0);
    std::size_t found = 0;
    for (std::size_t k = 0; k < constraints.size(); ++k) {
        const std::int32_t tail = constraints[k].b;
        if (--to_pass[tail] == -1) {
            numbers[place[tail]] = static_cast<std::int32_t>(k) + 1;
            if (++found == cycle.size()) {
                break;
            }
        }
    }
    return numbers;
}

}  // namespace

std::vector<std::int32_t> cycle_constraints(const Task& task, const Adjacency& graph,
                                            const std::vector<TailAndEdge>& cycle) {
    return constraints_along(task, graph, cycle, [](std::int32_t v) { return v; });
}

std::vector<std::int32_t> cycle_constraints(const Task& task, const Adjacency& graph,
                                            const std::vector<TailAndEdge>& cycle,
                                            const LargeVector<std::int32_t>& variable) {
    return constraints_along(task, graph, cycle,
                             [&variable](std::int32_t v) { return variable[v - 1]; });
}

}  // namespace dovu
