#include "pass_order.hpp"

#include <algorithm>

namespace dovu {

std::int64_t PassOrder::build(const Adjacency& graph, const LargeVector<std::int64_t>& D,
                              const ShortestPathTree& tree, const std::vector<std::int32_t>& roots,
                              bool hubs_wait, LargeVector<unsigned char>& marks,
                              std::vector<std::int32_t>& order) {
    order.clear();
    std::int64_t work = 0;
    for (const std::int32_t root : roots) {
        if ((marks[root] & (on_path | pending)) != 0) {
            continue;
        }
        // A variable that improves nothing needs no scan: then the search placed it alone.
        if (!search_from(root, graph, D, tree, hubs_wait, marks, order, work)) {
            order.pop_back();
            marks[root] &= ~(pending | labeled);
        }
    }
    std::reverse(order.begin(), order.end());
    return work;
}

bool PassOrder::search_from(std::int32_t root, const Adjacency& graph,
                            const LargeVector<std::int64_t>& D, const ShortestPathTree& tree,
                            bool hubs_wait, LargeVector<unsigned char>& marks,
                            std::vector<std::int32_t>& order, std::int64_t& work) {
    bool improves = false;
    const auto enter = [&](std::int32_t v) {
        if (hubs_wait && (marks[v] & hub) != 0) {
            return;
        }
        if (!tree.contains(v)) {
            marks[v] |= pending;
            order.push_back(v);
            ++work;
            return;
        }
        marks[v] |= on_path;
        path_.push_back({v, graph.first[v]});
        work += graph.first[v + 1] - graph.first[v] + 1;
    };
    enter(root);
    while (!path_.empty()) {
        Step& step = path_.back();
        const std::int32_t u = step.vertex;
        if (step.next_edge == graph.first[u + 1]) {
            marks[u] = (marks[u] & ~on_path) | pending;
            order.push_back(u);
            path_.pop_back();
            continue;
        }
        const auto [v, c, k] = graph.edges[step.next_edge++];
        if ((marks[v] & member) == 0) {
            continue;
        }
        const std::int64_t bound = D[u] + c;
        const bool follows = u == root ? bound < D[v] : bound <= D[v];
        improves = improves || (u == root && follows);
        if (follows && (marks[v] & (on_path | pending)) == 0) {
            enter(v);
        }
    }
    return improves;
}

}  // namespace dovu
