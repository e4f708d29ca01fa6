#include "component_graph.hpp"

#include <utility>

#include "strong_components.hpp"

namespace dovu {
namespace {

// How many variables ahead the renumbering asks for a variable's first edge index, and
// then for its edges: the variables are taken in component order, anywhere in memory.
constexpr std::int32_t first_lookahead = 4;
constexpr std::int32_t edges_lookahead = 2;

// The edges of each variable copied in their order, variable by variable in the new order,
// so that they are written in memory order and each list is read in one run.
Adjacency renumbered(const Adjacency& graph, const LargeVector<std::int32_t>& variable,
                     const LargeVector<std::int32_t>& number) {
    const auto n = static_cast<std::int32_t>(variable.size());
    Adjacency copy{LargeVector<std::int32_t>(n + 2, 0), LargeVector<Edge>(graph.edges.size()),
                   graph.least_weight, graph.greatest_weight};
    std::int32_t placed = 0;
    for (std::int32_t v = 1; v <= n; ++v) {
        if (v + first_lookahead <= n) {
            __builtin_prefetch(&graph.first[variable[v + first_lookahead - 1]]);
        }
        if (v + edges_lookahead <= n) {
            __builtin_prefetch(&graph.edges[graph.first[variable[v + edges_lookahead - 1]]]);
        }
        const std::int32_t u = variable[v - 1];
        for (std::int32_t i = graph.first[u]; i < graph.first[u + 1]; ++i) {
            copy.edges[placed++] = {number[graph.edges[i].head], graph.edges[i].weight};
        }
        copy.first[v + 1] = placed;
    }
    return copy;
}

}  // namespace

ComponentGraph component_graph(Adjacency graph, std::int64_t heaviest) {
    const auto n = static_cast<std::int32_t>(graph.first.size()) - 2;
    StrongComponents components = strong_components(graph, n, heaviest);
    LargeVector<std::int32_t> number(n + 1, 0);
    for (std::int32_t v = 1; v <= n; ++v) {
        number[components.order[v - 1]] = v;
    }
    // Places in the order become numbers, which start at 1.
    for (std::int32_t& start : components.first) {
        ++start;
    }
    return {renumbered(graph, components.order, number), std::move(components.order),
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
