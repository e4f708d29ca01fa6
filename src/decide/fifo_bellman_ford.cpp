#include "fifo_bellman_ford.hpp"

#include "shortest_path_tree.hpp"

namespace dovu {

// Bounds are lengths of tree paths, so they stay above -N * 2^31 and 64 bits hold them.
Feasibility fifo_bellman_ford(const Task& task, const Adjacency& graph) {
    const std::int32_t n = task.stored_variables();
    LargeVector<std::int64_t> D(n + 1, 0);
    ShortestPathTree tree(n);
    // The queue holds each variable at most once, so n places in a ring suffice.
    LargeVector<std::int32_t> queue(n);
    LargeVector<unsigned char> queued(n + 1, 1);
    for (std::int32_t v = 1; v <= n; ++v) {
        tree.hang_from_root(v);
        queue[v - 1] = v;
    }
    std::size_t head = 0;
    std::size_t count = n;
    std::size_t tail = 0;
    while (count > 0) {
        const std::int32_t u = queue[head];
        head = head + 1 == queue.size() ? 0 : head + 1;
        --count;
        queued[u] = 0;
        // A variable out of the tree holds a stale bound that will improve again.
        if (!tree.contains(u)) {
            continue;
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
            if (queued[v] == 0) {
                queued[v] = 1;
                queue[tail] = v;
                tail = tail + 1 == queue.size() ? 0 : tail + 1;
                ++count;
            }
        }
    }
    return {{}, std::move(D)};
}

}  // namespace dovu
