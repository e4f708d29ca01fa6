#include "shortest_path_tree.hpp"

#include <algorithm>

namespace dovu {

std::vector<std::int32_t> cycle_through(const Adjacency& graph, const ShortestPathTree& tree,
                                        std::int32_t v, std::int32_t u, std::int32_t closing_edge) {
    std::vector<std::int32_t> cycle;
    for (std::int32_t w = u; w != v;) {
        const std::int32_t edge = tree.parent_edge(w);
        cycle.push_back(graph.edges[edge].constraint + 1);
        w = tail_of(graph, edge);
    }
    std::reverse(cycle.begin(), cycle.end());
    cycle.push_back(graph.edges[closing_edge].constraint + 1);
    return cycle;
}

}  // namespace dovu
