#include "adjacency.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

namespace dovu {
namespace {

template <typename Number>
Adjacency adjacency_numbered(const Task& task, Number number, Adjacency graph) {
    graph.first.assign(task.stored_variables() + 2, 0);
    for (const auto& constraint : task.constraints()) {
        ++graph.first[number(constraint.b) + 1];
    }
    std::partial_sum(graph.first.begin(), graph.first.end(), graph.first.begin());
    graph.edges.resize(task.M());
    graph.constraint.resize(task.M());
    LargeVector<std::int32_t> next = graph.first;
    auto ahead = task.constraints().begin() + std::min<std::size_t>(lookahead, task.M());
    std::int32_t k = 0;
    std::int32_t least = 0;
    std::int32_t greatest = 0;
    for (const auto& [a, b, c] : task.constraints()) {
        if (ahead != task.constraints().end()) {
            const std::int32_t place = next[number(ahead->b)];
            __builtin_prefetch(&graph.edges[place], 1);
            __builtin_prefetch(&graph.constraint[place], 1);
            ++ahead;
        }
        const std::int32_t place = next[number(b)]++;
        graph.edges[place] = {number(a), c};
        graph.constraint[place] = k++;
        least = std::min(least, c);
        greatest = std::max(greatest, c);
    }
    graph.least_weight = least;
    graph.greatest_weight = greatest;
    return graph;
}

}  // namespace

Adjacency adjacency_of(const Task& task) {
    return adjacency_numbered(task, [](std::int32_t v) { return v; }, {});
}

Adjacency adjacency_of(const Task& task, const LargeVector<std::int32_t>& number,
                       Adjacency storage) {
    return adjacency_numbered(
        task, [&number](std::int32_t v) { return number[v]; }, std::move(storage));
}

}  // namespace dovu
