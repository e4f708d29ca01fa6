#include "strong_components.hpp"

#include <algorithm>
#include <limits>
#include <vector>

namespace dovu {
namespace {

// What each variable holds, four bytes so that more of them stay in cache: 0 until it is
// reached, then the least reach number its search has led back to (Tarjan's low link, which
// may be taken from a waiting variable's low link instead of its number), and once assigned
// to a component a number no search takes as less.
constexpr std::int32_t unvisited = 0;
constexpr std::int32_t done = std::numeric_limits<std::int32_t>::max();

struct Step {
    std::int32_t vertex;
    std::int32_t next_edge;
    std::int32_t number;  // the order in which it was reached
};

}  // namespace

StrongComponents strong_components(const Adjacency& graph, std::int32_t n, std::int64_t heaviest) {
    LargeVector<std::int32_t> low(n + 1, unvisited);
    // One array serves for both: the variables waiting for their component are stacked from
    // the front, finished components are put from the back, sinks first, so that the
    // components end up in topological order. Together they never hold more than n.
    StrongComponents components{LargeVector<std::int32_t>(n), {n}};
    auto& order = components.order;
    auto& starts = components.first;
    std::int32_t waiting = 0;
    std::int32_t placed = n;
    std::vector<Step> path;
    std::int32_t reached = 0;
    // Each step reads what its edges lead to at random: asked for all at once on arrival.
    const auto reach = [&](std::int32_t v) {
        ++reached;
        low[v] = reached;
        order[waiting++] = v;
        path.push_back({v, graph.first[v], reached});
        for (std::int32_t i = graph.first[v]; i < graph.first[v + 1]; ++i) {
            __builtin_prefetch(&low[graph.edges[i].head]);
            __builtin_prefetch(&graph.first[graph.edges[i].head]);
        }
    };
    for (std::int32_t start = 1; start <= n; ++start) {
        if (low[start] != unvisited) {
            continue;
        }
        reach(start);
        while (!path.empty()) {
            // The edges of the variable on top, up to the first that leads somewhere new.
            const std::int32_t u = path.back().vertex;
            const std::int32_t end = graph.first[u + 1];
            std::int32_t least = low[u];
            std::int32_t onward = 0;
            // A copy, not a reference into the path, which the reads below could alias.
            std::int32_t next_edge = path.back().next_edge;
            while (next_edge < end) {
                const Edge& edge = graph.edges[next_edge++];
                if (edge.weight > heaviest) {
                    continue;
                }
                const std::int32_t v = edge.head;
                if (low[v] == unvisited) {
                    onward = v;
                    break;
                }
                least = std::min(least, low[v]);
            }
            low[u] = least;
            path.back().next_edge = next_edge;
            if (onward != 0) {
                reach(onward);
                continue;
            }
            const std::int32_t number = path.back().number;
            path.pop_back();
            if (!path.empty()) {
                std::int32_t& parent = low[path.back().vertex];
                parent = std::min(parent, least);
            }
            if (least != number) {
                continue;
            }
            // The waiting variables from u on form its component. Moving them from the top
            // down never overwrites one not yet moved, as placed >= waiting.
            std::int32_t v;
            do {
                v = order[--waiting];
                low[v] = done;
                order[--placed] = v;
            } while (v != u);
            starts.push_back(placed);
        }
    }
    std::reverse(starts.begin(), starts.end());
    return components;
}

}  // namespace dovu
