#include "shortest_path_tree.hpp"

#include <algorithm>
#include <cstdlib>

namespace dovu {

std::vector<std::int32_t> ShortestPathTree::cycle_through(const Adjacency& graph, std::int32_t v,
                                                          std::int32_t u,
                                                          std::int32_t closing_edge) const {
    std::vector<std::int32_t> cycle;
    std::int32_t depth = nodes_[u].depth;
    for (std::int32_t w = u, above = nodes_[u].prev; w != v; above = nodes_[above].prev) {
        if (std::abs(nodes_[above].depth) < depth) {
            cycle.push_back(graph.constraint[nodes_[w].parent_edge] + 1);
            w = above;
            depth = std::abs(nodes_[above].depth);
        }
    }
    std::reverse(cycle.begin(), cycle.end());
    cycle.push_back(graph.constraint[closing_edge] + 1);
    return cycle;
}

}  // namespace dovu
