#include "hubs.hpp"

#include <algorithm>

namespace dovu {
namespace {

constexpr std::int64_t hub_least_out_degree = 64;
constexpr std::int64_t hub_times_mean = 4;

}  // namespace

std::int64_t hub_out_degree(const Adjacency& graph) {
    const auto n = static_cast<std::int32_t>(graph.first.size()) - 2;
    const auto edges = static_cast<std::int64_t>(graph.edges.size());
    return std::max(hub_least_out_degree, hub_times_mean * edges / std::max(n, 1));
}

bool has_hub(const Adjacency& graph) {
    const std::int64_t least = hub_out_degree(graph);
    for (std::size_t v = 0; v + 1 < graph.first.size(); ++v) {
        if (graph.first[v + 1] - graph.first[v] > least) {
            return true;
        }
    }
    return false;
}

}  // namespace dovu
