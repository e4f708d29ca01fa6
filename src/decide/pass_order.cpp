#include "pass_order.hpp"

#include <algorithm>

namespace dovu {

std::int64_t PassOrder::build(const Bounds& bounds, const std::vector<std::int32_t>& roots,
                              Pass pass, Hubs hubs, LargeVector<unsigned char>& marks,
                              std::vector<std::int32_t>& order) {
    order.clear();
    cycle_.clear();
    std::int64_t work = 0;
    for (const std::int32_t root : roots) {
        if ((marks[root] & (on_path | pending)) != 0) {
            continue;
        }
        // A variable that improves nothing needs no scan: then the search placed it alone.
        const bool improves = search_from(root, bounds, pass, hubs, marks, order, work);
        if (!cycle_.empty()) {
            for (const Step& step : path_) {
                marks[step.vertex] &= ~on_path;
            }
            path_.clear();
            strict_on_path_ = 0;
            return work;
        }
        if (!improves) {
            order.pop_back();
            marks[root] &= ~(pending | labeled);
        }
    }
    std::reverse(order.begin(), order.end());
    return work;
}

void PassOrder::close_cycle(std::int32_t v, std::int32_t edge) {
    std::size_t at = path_.size() - 1;
    while (path_[at].vertex != v) {
        --at;
    }
    for (; at + 1 < path_.size(); ++at) {
        cycle_.push_back({path_[at].vertex, path_[at].next_edge - 1});
    }
    cycle_.push_back({path_.back().vertex, edge});
}

bool PassOrder::search_from(std::int32_t root, const Bounds& bounds, Pass pass, Hubs hubs,
                            LargeVector<unsigned char>& marks, std::vector<std::int32_t>& order,
                            std::int64_t& work) {
    // Named apart, not bound as a structure: the lambda below takes them, which bindings
    // cannot be in C++17.
    const Adjacency& graph = bounds.graph;
    const LargeVector<std::int64_t>& D = bounds.D;
    const ShortestPathTree& tree = bounds.tree;
    bool improves = false;
    bool entered_strictly = false;
    const auto enter = [&](std::int32_t v) {
        if (hubs == Hubs::wait && (marks[v] & hub) != 0) {
            return;
        }
        if (!tree.contains(v)) {
            marks[v] |= pending;
            order.push_back(v);
            ++work;
            return;
        }
        marks[v] |= on_path;
        strict_on_path_ += entered_strictly ? 1 : 0;
        path_.push_back({v, graph.first[v], entered_strictly});
        work += graph.first[v + 1] - graph.first[v] + 1;
    };
    enter(root);
    while (!path_.empty()) {
        // The edges of the variable on top, up to the first that leads somewhere new.
        const std::int32_t u = path_.back().vertex;
        const std::int32_t end = graph.first[u + 1];
        const std::int64_t Du = D[u];
        const bool from_root = u == root;
        const bool improving_only = from_root && pass == Pass::later;
        std::int32_t i = path_.back().next_edge;
        std::int32_t onward = 0;
        for (; i < end; ++i) {
            const auto [v, c] = graph.edges[i];
            if ((marks[v] & member) == 0) {
                continue;
            }
            const std::int64_t bound = Du + c;
            const bool follows = improving_only ? bound < D[v] : bound <= D[v];
            improves = improves || (from_root && bound < D[v]);
            if (!follows) {
                continue;
            }
            if ((marks[v] & (on_path | pending)) == 0) {
                onward = v;
                entered_strictly = bound < D[v];
                ++i;
                break;
            }
            // Every edge of the path improves a bound now or holds with equality, so a cycle
            // it closes adds up to less than 0 if one of its edges improves now: told at once
            // when that is the closing edge or the cycle runs through the whole path.
            if ((marks[v] & on_path) != 0 && (bound < D[v] || (v == root && strict_on_path_ > 0))) {
                close_cycle(v, i);
                work += static_cast<std::int64_t>(cycle_.size());
                return false;
            }
        }
        if (onward == 0) {
            marks[u] = (marks[u] & ~on_path) | pending;
            order.push_back(u);
            strict_on_path_ -= path_.back().entered_strictly ? 1 : 0;
            path_.pop_back();
            continue;
        }
        path_.back().next_edge = i;
        enter(onward);
    }
    return improves;
}

}  // namespace dovu
