#include "topological_passes.hpp"

#include <algorithm>
#include <numeric>
#include <vector>

#include "shortest_path_tree.hpp"

namespace dovu {
namespace {

// How many places ahead in the pass order a variable's bound, marks and tree node, and its
// edges, are asked for: far enough to hide a miss, near enough to stay in cache; the edges
// need its first edge index, itself asked for earlier.
constexpr std::size_t node_lookahead = 8;
constexpr std::size_t edge_lookahead = 4;

// What a pass knows of each variable, one byte each so the marks stay in cache.
enum Mark : unsigned char {
    labeled = 1,  // improved since it was last scanned
    on_path = 2,  // on the current search path of the pass order
    pending = 4,  // in the current pass order, not yet reached
};

// Orders the variables of a pass so that bound improvements flow forward within it (after
// Goldberg and Radzik): the variables reachable from the labeled ones along arcs that
// improve a bound now, or that hang a variable in the tree and will improve it once its
// parent improves, each placed after every variable that can improve it. Arcs back onto
// the search path are ignored: the order only speeds the passes up, and a negative cycle
// is caught by the tree.
class PassOrder {
public:
    // Fills `order` with the pass, first to scan first, marking each variable in it pending.
    void build(const Adjacency& graph, const LargeVector<std::int64_t>& D,
               const ShortestPathTree& tree, const std::vector<std::int32_t>& roots,
               LargeVector<unsigned char>& marks, std::vector<std::int32_t>& order) {
        order.clear();
        for (const std::int32_t root : roots) {
            if ((marks[root] & (on_path | pending)) == 0) {
                search_from(root, graph, D, tree, marks, order);
            }
        }
        std::reverse(order.begin(), order.end());
    }

private:
    struct Step {
        std::int32_t vertex;
        std::int32_t next_edge;
    };

    void search_from(std::int32_t root, const Adjacency& graph, const LargeVector<std::int64_t>& D,
                     const ShortestPathTree& tree, LargeVector<unsigned char>& marks,
                     std::vector<std::int32_t>& order) {
        path_.push_back({root, graph.first[root]});
        marks[root] |= on_path;
        while (!path_.empty()) {
            Step& step = path_.back();
            const std::int32_t u = step.vertex;
            if (step.next_edge == graph.first[u + 1]) {
                marks[u] = (marks[u] & ~on_path) | pending;
                order.push_back(u);
                path_.pop_back();
                continue;
            }
            const std::int32_t i = step.next_edge++;
            const auto [v, c, k] = graph.edges[i];
            const std::int64_t bound = D[u] + c;
            if ((marks[v] & (on_path | pending)) == 0 &&
                (bound < D[v] || (bound == D[v] && tree.parent_edge(v) == i))) {
                marks[v] |= on_path;
                path_.push_back({v, graph.first[v]});
            }
        }
    }

    std::vector<Step> path_;
};

}  // namespace

Feasibility topological_passes(const Task& task, const Adjacency& graph) {
    const std::int32_t n = task.stored_variables();
    LargeVector<std::int64_t> D(n + 1, 0);
    ShortestPathTree tree(n);
    for (std::int32_t v = 1; v <= n; ++v) {
        tree.hang_from_root(v);
    }
    LargeVector<unsigned char> marks(n + 1, labeled);
    PassOrder pass_order;
    std::vector<std::int32_t> labeled_list(n);
    std::iota(labeled_list.begin(), labeled_list.end(), 1);
    std::vector<std::int32_t> order;
    while (!labeled_list.empty()) {
        // A variable out of the tree is not scanned: its bound is stale and will improve again.
        std::erase_if(labeled_list, [&](std::int32_t v) {
            if (tree.contains(v)) {
                return false;
            }
            marks[v] &= ~labeled;
            return true;
        });
        pass_order.build(graph, D, tree, labeled_list, marks, order);
        labeled_list.clear();
        for (std::size_t j = 0; j < order.size(); ++j) {
            // The order jumps about memory: what the variables a few places on will need is
            // asked for early, their edges once their first edge is known.
            if (j + node_lookahead < order.size()) {
                const std::int32_t w = order[j + node_lookahead];
                __builtin_prefetch(&graph.first[w]);
                __builtin_prefetch(&D[w]);
                __builtin_prefetch(&marks[w]);
                tree.prefetch(w);
            }
            if (j + edge_lookahead < order.size()) {
                __builtin_prefetch(&graph.edges[graph.first[order[j + edge_lookahead]]]);
            }
            const std::int32_t u = order[j];
            const bool scan = (marks[u] & labeled) != 0 && tree.contains(u);
            marks[u] = 0;
            if (!scan) {
                continue;
            }
            for (std::int32_t i = graph.first[u]; i < graph.first[u + 1]; ++i) {
                __builtin_prefetch(&D[graph.edges[i].head]);
            }
            for (std::int32_t i = graph.first[u]; i < graph.first[u + 1]; ++i) {
                const auto [v, c, k] = graph.edges[i];
                const std::int64_t bound = D[u] + c;
                if (bound >= D[v]) {
                    continue;
                }
                D[v] = bound;
                if (!tree.reattach(v, u, i)) {
                    return {cycle_through(task, graph, tree, v, u, i), {}};
                }
                if ((marks[v] & labeled) == 0) {
                    marks[v] |= labeled;
                    if ((marks[v] & pending) == 0) {
                        labeled_list.push_back(v);
                    }
                }
            }
        }
    }
    return {{}, std::move(D)};
}

}  // namespace dovu
