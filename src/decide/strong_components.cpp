#include "strong_components.hpp"

#include <algorithm>
#include <vector>

namespace dovu {
namespace {

constexpr std::int32_t unvisited = 0;
constexpr std::int32_t done = -1;  // assigned to a component

// Kept together: reaching a variable writes both.
struct Visit {
    std::int32_t number;  // the order in which it was reached, while it waits for its component
    std::int32_t low;     // the least such number its search has led back to
};

struct Step {
    std::int32_t vertex;
    std::int32_t next_edge;
};

}  // namespace

StrongComponents strong_components(const Adjacency& graph, std::int32_t n, std::int64_t heaviest) {
    LargeVector<Visit> visit(n + 1, {unvisited, 0});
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
        visit[v] = {reached, reached};
        order[waiting++] = v;
        path.push_back({v, graph.first[v]});
        for (std::int32_t i = graph.first[v]; i < graph.first[v + 1]; ++i) {
            __builtin_prefetch(&visit[graph.edges[i].head]);
            __builtin_prefetch(&graph.first[graph.edges[i].head]);
        }
    };
    for (std::int32_t start = 1; start <= n; ++start) {
        if (visit[start].number != unvisited) {
            continue;
        }
        reach(start);
        while (!path.empty()) {
            // The edges of the variable on top, up to the first that leads somewhere new.
            const std::int32_t u = path.back().vertex;
            const std::int32_t end = graph.first[u + 1];
            std::int32_t low = visit[u].low;
            std::int32_t onward = 0;
            // A copy, not a reference into the path, which the visits read below could alias.
            std::int32_t next_edge = path.back().next_edge;
            while (next_edge < end) {
                const Edge& edge = graph.edges[next_edge++];
                if (edge.weight > heaviest) {
                    continue;
                }
                const std::int32_t v = edge.head;
                const std::int32_t number = visit[v].number;
                if (number == unvisited) {
                    onward = v;
                    break;
                }
                if (number != done) {
                    low = std::min(low, number);
                }
            }
            visit[u].low = low;
            path.back().next_edge = next_edge;
            if (onward != 0) {
                reach(onward);
                continue;
            }
            const std::int32_t finished = u;
            path.pop_back();
            const Visit finished_visit = visit[finished];
            if (!path.empty()) {
                Visit& parent = visit[path.back().vertex];
                parent.low = std::min(parent.low, finished_visit.low);
            }
            if (finished_visit.low != finished_visit.number) {
                continue;
            }
            // The waiting variables from `finished` on form its component. Moving them from
            // the top down never overwrites one not yet moved, as placed >= waiting.
            std::int32_t v;
            do {
                v = order[--waiting];
                visit[v].number = done;
                order[--placed] = v;
            } while (v != finished);
            starts.push_back(placed);
        }
    }
    std::reverse(starts.begin(), starts.end());
    return components;
}

}  // namespace dovu
