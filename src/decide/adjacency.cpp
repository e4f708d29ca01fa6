#include "adjacency.hpp"

#include <algorithm>
#include <numeric>

namespace dovu {

Adjacency adjacency_of(const Task& task) {
    Adjacency graph;
    graph.first.assign(task.stored_variables() + 2, 0);
    for (const auto& constraint : task.constraints()) {
        ++graph.first[constraint.b + 1];
    }
    std::partial_sum(graph.first.begin(), graph.first.end(), graph.first.begin());
    graph.edges.resize(task.M());
    LargeVector<std::int32_t> next = graph.first;
    auto ahead = task.constraints().begin() + std::min(constraint_lookahead, task.M());
    std::int32_t least = 0;
    std::int32_t greatest = 0;
    for (const auto& [a, b, c] : task.constraints()) {
        if (ahead != task.constraints().end()) {
            __builtin_prefetch(&graph.edges[next[ahead->b]], 1);
            ++ahead;
        }
        graph.edges[next[b]++] = {a, c};
        least = std::min(least, c);
        greatest = std::max(greatest, c);
    }
    graph.least_weight = least;
    graph.greatest_weight = greatest;
    return graph;
}

}  // namespace dovu
