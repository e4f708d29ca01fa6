#include "component_passes.hpp"

#include <algorithm>

#include "hubs.hpp"

namespace dovu {
namespace {

// How many places ahead in the pass order a variable's bound, marks and tree node, and its
// edges, are asked for: far enough to hide a miss, near enough to stay in cache; the edges
// need its first edge index, itself asked for earlier.
constexpr std::size_t node_lookahead = 8;
constexpr std::size_t edge_lookahead = 4;

}  // namespace

ComponentPasses::ComponentPasses(const Adjacency& graph, std::int64_t budget)
    : hub_out_degree_(hub_out_degree(graph)), budget_(budget) {}

Settling ComponentPasses::settle(PassesState& state, Component component) {
    if (!tree_) {
        tree_.emplace(state.n);
    }
    ShortestPathTree& tree = *tree_;
    auto& marks = state.marks;
    labeled_.clear();
    waiting_hubs_.clear();
    for (std::int32_t v = component.first; v < component.last; ++v) {
        tree.hang_from_root(v);
        marks[v] = member | labeled;
        labeled_.push_back(v);
    }
    // A variable out of the tree is not scanned: its bound is stale and will improve.
    const auto drop_out_of_tree = [&](std::vector<std::int32_t>& variables) {
        const auto out_of_tree = [&](std::int32_t v) {
            if (tree.contains(v)) {
                return false;
            }
            marks[v] &= ~labeled;
            return true;
        };
        variables.erase(std::remove_if(variables.begin(), variables.end(), out_of_tree),
                        variables.end());
    };
    for (auto pass = PassOrder::Pass::first; !labeled_.empty() || !waiting_hubs_.empty();
         pass = PassOrder::Pass::later) {
        drop_out_of_tree(labeled_);
        const auto hubs = labeled_.empty() ? PassOrder::Hubs::scanned : PassOrder::Hubs::wait;
        if (hubs == PassOrder::Hubs::scanned) {
            drop_out_of_tree(waiting_hubs_);
            labeled_.swap(waiting_hubs_);
        }
        state.work +=
            pass_order_.build({state.graph, state.D, tree}, labeled_, pass, hubs, marks, order_);
        if (!pass_order_.cycle().empty()) {
            state.cycle = pass_order_.cycle();
            return Settling::negative_cycle;
        }
        labeled_.clear();
        if (!scan_in_order(state)) {
            return Settling::negative_cycle;
        }
        if (state.work > budget_ && (!labeled_.empty() || !waiting_hubs_.empty())) {
            return Settling::out_of_work;
        }
    }
    return Settling::settled;
}

// One pass: scans the labeled variables of the order; false when a cycle turns up.
bool ComponentPasses::scan_in_order(PassesState& state) {
    ShortestPathTree& tree = *tree_;
    const auto& first = state.graph.first;
    const auto& edges = state.graph.edges;
    auto& D = state.D;
    auto& marks = state.marks;
    for (std::size_t j = 0; j < order_.size(); ++j) {
        // The order jumps about memory: what the variables a few places on will need is
        // asked for early, their edges once their first edge is known.
        if (j + node_lookahead < order_.size()) {
            const std::int32_t w = order_[j + node_lookahead];
            __builtin_prefetch(&first[w]);
            __builtin_prefetch(&D[w]);
            __builtin_prefetch(&marks[w]);
            tree.prefetch(w);
        }
        if (j + edge_lookahead < order_.size()) {
            __builtin_prefetch(&edges[first[order_[j + edge_lookahead]]]);
        }
        const std::int32_t u = order_[j];
        const bool scan = (marks[u] & labeled) != 0 && tree.contains(u);
        marks[u] = member | (marks[u] & hub);
        if (!scan) {
            continue;
        }
        // A hub's first scan does not wait, so that what it leads to starts from its bound.
        if (first[u + 1] - first[u] > hub_out_degree_) {
            marks[u] |= hub;
        }
        state.work += first[u + 1] - first[u] + 1;
        for (std::int32_t i = first[u]; i < first[u + 1]; ++i) {
            __builtin_prefetch(&D[edges[i].head]);
        }
        for (std::int32_t i = first[u]; i < first[u + 1]; ++i) {
            const auto [v, c] = edges[i];
            const std::int64_t bound = D[u] + c;
            // A later component waits until this one is settled.
            if (bound >= D[v] || (marks[v] & member) == 0) {
                continue;
            }
            D[v] = bound;
            if (!tree.reattach(v, u, i)) {
                state.cycle = tree.cycle_through(v, u, i);
                return false;
            }
            if ((marks[v] & labeled) == 0) {
                marks[v] |= labeled;
                if ((marks[v] & pending) == 0) {
                    to_scan(state, v).push_back(v);
                }
            }
        }
    }
    return true;
}

// Where a labeled variable that is not in the current pass waits for its scan.
std::vector<std::int32_t>& ComponentPasses::to_scan(const PassesState& state, std::int32_t v) {
    return (state.marks[v] & hub) != 0 ? waiting_hubs_ : labeled_;
}

FifoStart ComponentPasses::unfinished(PassesState&& state, ComponentGraph renumbered,
                                      Component later) {
    LargeVector<std::int32_t> queue;
    queue.reserve(labeled_.size() + waiting_hubs_.size() +
                  static_cast<std::size_t>(later.last - later.first));
    queue.assign(labeled_.begin(), labeled_.end());
    queue.insert(queue.end(), waiting_hubs_.begin(), waiting_hubs_.end());
    for (std::int32_t v = later.first; v < later.last; ++v) {
        tree_->hang_from_root(v);
        queue.push_back(v);
    }
    return {std::move(renumbered.graph), std::move(renumbered.variable), std::move(state.D),
            std::move(*tree_), std::move(queue)};
}

}  // namespace dovu
