#include "fifo_bellman_ford.hpp"

#include <utility>

#include "component_graph.hpp"
#include "cycle_constraints.hpp"

namespace dovu {
namespace {

// Over the graph's own numbers: the edges of a negative cycle, or none when every constraint
// holds with the bounds left in D. Bounds are a start's bound, no lower than -N * 2^31,
// followed by a tree path, which has no repeated variable, so they stay above
// -2N * 2^31 - 2^31 and 64 bits hold them.
std::vector<TailAndEdge> run_queue(const Adjacency& graph, LargeVector<std::int64_t>& D,
                                   ShortestPathTree& tree, LargeVector<std::int32_t>& queue) {
    const auto n = graph.first.size() - 2;
    // The queue holds each variable at most once, so n places in a ring suffice.
    LargeVector<unsigned char> queued(n + 1, 0);
    for (const std::int32_t v : queue) {
        queued[v] = 1;
    }
    std::size_t count = queue.size();
    queue.resize(n);
    std::size_t head = 0;
    std::size_t tail = count == n ? 0 : count;
    while (count > 0) {
        const std::int32_t u = queue[head];
        head = head + 1 == n ? 0 : head + 1;
        --count;
        queued[u] = 0;
        // A variable out of the tree holds a stale bound that will improve again.
        if (!tree.contains(u)) {
            continue;
        }
        for (std::int32_t i = graph.first[u]; i < graph.first[u + 1]; ++i) {
            const auto [v, c] = graph.edges[i];
            const std::int64_t bound = D[u] + c;
            if (bound >= D[v]) {
                continue;
            }
            D[v] = bound;
            if (!tree.reattach(v, u, i)) {
                return tree.cycle_through(v, u, i);
            }
            if (queued[v] == 0) {
                queued[v] = 1;
                queue[tail] = v;
                tail = tail + 1 == n ? 0 : tail + 1;
                ++count;
            }
        }
    }
    return {};
}

}  // namespace

Feasibility fifo_bellman_ford(const Task& task, FifoStart start) {
    const std::vector<TailAndEdge> cycle = run_queue(start.graph, start.D, start.tree, start.queue);
    if (!cycle.empty()) {
        return {cycle_constraints(task, start.graph, cycle, start.variable), {}};
    }
    return {{}, by_stored_variable(start.variable, start.D)};
}

Feasibility fifo_bellman_ford(const Task& task, const Adjacency& graph, StoredBounds start) {
    const std::int32_t n = task.stored_variables();
    ShortestPathTree tree(n);
    for (std::int32_t v = 1; v <= n; ++v) {
        tree.hang_from_root(v);
    }
    const std::vector<TailAndEdge> cycle = run_queue(graph, start.D, tree, start.labeled);
    if (!cycle.empty()) {
        return {cycle_constraints(task, graph, cycle), {}};
    }
    return {{}, std::move(start.D)};
}

Feasibility fifo_bellman_ford(const Task& task, const Adjacency& graph) {
    const std::int32_t n = task.stored_variables();
    LargeVector<std::int32_t> every(n);
    for (std::int32_t v = 1; v <= n; ++v) {
        every[v - 1] = v;
    }
    return fifo_bellman_ford(task, graph, {LargeVector<std::int64_t>(n + 1, 0), std::move(every)});
}

}  // namespace dovu
