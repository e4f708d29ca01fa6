#pragma once

#include <cstdint>
#include <vector>

#include "adjacency.hpp"
#include "large_vector.hpp"

namespace dovu {

// The variables of one component: the numbers first .. last - 1.
struct Component {
    std::int32_t first;
    std::int32_t last;
};

// How settling a component ended; only where it was settled does the next one follow.
enum class Settling { settled, negative_cycle, out_of_work, loose_edge_binds };

// What the search by distance and the passes share while the components are settled one by
// one, in topological order, over the graph renumbered by components. Bounds are lengths of
// paths without a repeated variable (tree paths, each reached from components that came
// before), so they stay above -N * 2^31 and 64 bits hold them and their sums with one
// constraint exactly.
struct PassesState {
    explicit PassesState(const Adjacency& graph)
        : graph(graph),
          n(static_cast<std::int32_t>(graph.first.size()) - 2),
          D(n + 1, 0),
          marks(n + 1, 0) {}

    // Lowers a bound outside the component. Only a loose edge leads back to an earlier
    // component, whose bounds are settled: that one is not lowered but noted.
    void lower_outside(std::int32_t v, std::int64_t bound, Component component) {
        if (bound >= D[v]) {
            return;
        }
        if (v < component.first) {
            settled_bound_lowered = true;
        } else {
            D[v] = bound;
        }
    }

    const Adjacency& graph;
    const std::int32_t n;
    LargeVector<std::int64_t> D;
    // The Mark bits of pass_order.hpp.
    LargeVector<unsigned char> marks;
    // The edges of a negative cycle, once one is found.
    std::vector<TailAndEdge> cycle;
    // Edges read, variables visited, heap moves.
    std::int64_t work = 0;
    // A loose edge would lower a bound in a component already settled.
    bool settled_bound_lowered = false;
};

}  // namespace dovu
