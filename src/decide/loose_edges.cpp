/*
 * Derives the loose threshold from the steepest drop, then checks the component sizes left once
 * heavier edges are ignored.
 */
#include "loose_edges.hpp"

#include "strong_components.hpp"

namespace dovu {

std::int64_t loose_above(const Adjacency& graph) {
    constexpr std::int64_t loose_drops = 32;
    // Widened before negating, so that even the lowest 32-bit weight cannot overflow; a least
    // weight of -5 gives 160.
    return graph.least_weight < 0 ? loose_drops * -static_cast<std::int64_t>(graph.least_weight)
                                  : none_loose;
}

bool held_together_loosely(const Adjacency& graph, std::int32_t n) {
    const std::int64_t loose = loose_above(graph);
    if (graph.greatest_weight <= loose) {
        return false;
    }
    const LargeVector<std::int32_t> first = strong_components(graph, n, loose).first;
    for (std::size_t j = 0; j + 1 < first.size(); ++j) {
        // With n = 5, a component of 3 gives 6 >= 5 and fails; one of 2 does not.
        if (2 * static_cast<std::int64_t>(first[j + 1] - first[j]) >= n) {
            return false;
        }
    }
    return true;
}

}  // namespace dovu
