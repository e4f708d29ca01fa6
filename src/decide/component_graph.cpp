#include "component_graph.hpp"

#include <utility>

#include "strong_components.hpp"

namespace dovu {

ComponentGraph component_graph(const Task& task, Adjacency graph, std::int64_t heaviest) {
    const std::int32_t n = task.stored_variables();
    StrongComponents components = strong_components(graph, n, heaviest);
    LargeVector<std::int32_t> number(n + 1, 0);
    for (std::int32_t v = 1; v <= n; ++v) {
        number[components.order[v - 1]] = v;
    }
    // Places in the order become numbers, which start at 1.
    for (std::int32_t& start : components.first) {
        ++start;
    }
    return {adjacency_of(task, number, std::move(graph)), std::move(components.order),
            std::move(components.first)};
}

LargeVector<std::int64_t> by_stored_variable(const LargeVector<std::int32_t>& variable,
                                             const LargeVector<std::int64_t>& D) {
    LargeVector<std::int64_t> stored(D.size(), 0);
    for (std::size_t v = 1; v < D.size(); ++v) {
        stored[variable[v - 1]] = D[v];
    }
    return stored;
}

}  // namespace dovu
