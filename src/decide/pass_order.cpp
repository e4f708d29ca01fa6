/*
 * Builds a pass by depth-first search from each root in turn, with an explicit stack, appending a
 * variable once its edges are used up. Reversing the finished list then puts tails before the
 * heads they lead to. The marks carry over between roots, so a later search skips what an earlier
 * one placed.
 */
#include "pass_order.hpp"

#include <algorithm>

namespace dovu {

std::int64_t PassOrder::build(const Adjacency& graph, const LargeVector<std::int64_t>& D,
                              const ShortestPathTree& tree, const std::vector<std::int32_t>& roots,
                              bool first_pass, bool hubs_wait, LargeVector<unsigned char>& marks,
                              std::vector<std::int32_t>& order) {
    order.clear();
    std::int64_t work = 0;
    for (const std::int32_t root : roots) {
        if ((marks[root] & (on_path | pending)) != 0) {
            continue;
        }
        // A variable that improves nothing needs no scan: then the search placed it alone.
        if (!search_from(root, graph, D, tree, first_pass, hubs_wait, marks, order, work)) {
            // The root leaves the search path last, so the pop takes exactly the root, even when a
            // first pass has placed others through equal bounds. This relies on the search having
            // entered the root.
            order.pop_back();
            marks[root] &= ~(pending | labeled);
        }
    }
    std::reverse(order.begin(), order.end());
    return work;
}

bool PassOrder::search_from(std::int32_t root, const Adjacency& graph,
                            const LargeVector<std::int64_t>& D, const ShortestPathTree& tree,
                            bool first_pass, bool hubs_wait, LargeVector<unsigned char>& marks,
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
        // The edges of the variable on top, up to the first that leads somewhere new.
        const std::int32_t u = path_.back().vertex;
        const std::int32_t end = graph.first[u + 1];
        const std::int64_t Du = D[u];
        const bool from_root = u == root;
        const bool improving_only = from_root && !first_pass;
        std::int32_t i = path_.back().next_edge;
        // Variables are numbered from 1, so 0 stands for no way onward.
        std::int32_t onward = 0;
        for (; i < end; ++i) {
            const auto [v, c] = graph.edges[i];
            if ((marks[v] & member) == 0) {
                continue;
            }
            const std::int64_t bound = Du + c;
            // With Du = 3 and c = 2, a head at 5 is followed from a deeper variable or in a first
            // pass, but not from the root later on.
            const bool follows = improving_only ? bound < D[v] : bound <= D[v];
            improves = improves || (from_root && bound < D[v]);
            if (follows && (marks[v] & (on_path | pending)) == 0) {
                onward = v;
                ++i;
                break;
            }
        }
        if (onward == 0) {
            marks[u] = (marks[u] & ~on_path) | pending;
            order.push_back(u);
            path_.pop_back();
            continue;
        }
        // Stored before enter, which may put another variable on top. If enter leaves a waiting
        // hub out, the search resumes past that edge instead of finding it again forever.
        path_.back().next_edge = i;
        enter(onward);
    }
    return improves;
}

}  // namespace dovu
