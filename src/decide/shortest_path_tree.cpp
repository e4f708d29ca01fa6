/*
 * Rebuilds a negative cycle by climbing the preorder list backwards from u to v, so it must run
 * before the list changes again.
 */
#include "shortest_path_tree.hpp"

#include <algorithm>
#include <cstdlib>

namespace dovu {

std::vector<TailAndEdge> ShortestPathTree::cycle_through(std::int32_t v, std::int32_t u,
                                                         std::int32_t closing_edge) const {
    std::vector<TailAndEdge> cycle;
    std::int32_t depth = nodes_[u].depth;
    for (std::int32_t w = u, above = nodes_[u].prev; w != v; above = nodes_[above].prev) {
        // Depths reattach negated count by magnitude: going back from u at 4 over 4, 3, the
        // variable at 3 is its parent.
        if (std::abs(nodes_[above].depth) < depth) {
            cycle.push_back({above, nodes_[w].parent_edge});
            w = above;
            depth = std::abs(nodes_[above].depth);
        }
    }
    std::reverse(cycle.begin(), cycle.end());
    cycle.push_back({u, closing_edge});
    return cycle;
}

}  // namespace dovu
