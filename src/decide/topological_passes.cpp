#include "topological_passes.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "bound_heap.hpp"
#include "component_graph.hpp"
#include "cycle_constraints.hpp"
#include "loose_edges.hpp"
#include "pass_order.hpp"
#include "shortest_path_tree.hpp"

namespace dovu {
namespace {

// How many places ahead in the pass order a variable's bound, marks and tree node, and its
// edges, are asked for: far enough to hide a miss, near enough to stay in cache; the edges
// need its first edge index, itself asked for earlier.
constexpr std::size_t node_lookahead = 8;
constexpr std::size_t edge_lookahead = 4;

// A hub has more constraints than both of these allow: at least 64, and 4 times the mean.
// Once scanned, a hub is scanned again only when no other variable is labeled: lowered
// again and again by a slowly settling part, it would otherwise pass every lowering on to
// all its constraints, while waiting lets it pass on only the last. Its first scan does not
// wait, so that what it leads to starts from its bound. In a dense task most variables have
// many constraints, and letting them wait would only delay their bounds.
constexpr std::int64_t hub_least_out_degree = 64;
constexpr std::int64_t hub_times_mean = 4;

// Components up to this size are searched by distance without a heap: one bit each.
constexpr std::int32_t few_variables = 64;

std::int64_t hub_out_degree(const Adjacency& graph, std::int32_t n) {
    const auto edges = static_cast<std::int64_t>(graph.edges.size());
    return std::max(hub_least_out_degree, hub_times_mean * edges / std::max(n, 1));
}

// The variables of one component: the numbers first .. last - 1.
struct Component {
    std::int32_t first;
    std::int32_t last;
};

// Settles the components one by one. Bounds are lengths of paths without a repeated
// variable (tree paths, each reached from components that came before), so they stay above
// -N * 2^31 and 64 bits hold them and their sums with one constraint exactly.
class ComponentPasses {
public:
    ComponentPasses(const Adjacency& graph, std::int64_t budget)
        : graph_(graph),
          n_(static_cast<std::int32_t>(graph.first.size()) - 2),
          D_(n_ + 1, 0),
          marks_(n_ + 1, 0),
          hub_out_degree_(hub_out_degree(graph, n_)),
          budget_(budget) {}

    // False when the component holds a negative cycle, the work ran out or a loose edge
    // binds. Once it is settled, the bounds that its constraints lead to in later components
    // are lowered.
    bool settle(Component component) {
        for (std::int32_t v = component.first; v < component.last; ++v) {
            marks_[v] = member;
        }
        bool settled = true;
        if (component.last - component.first == 1) {
            settled = settle_alone(component.first);
        } else if (!settle_by_distance(component)) {
            settled = settle_together(component);
            // Out of work too, as FIFO goes on to scan only the labeled variables.
            if (settled || out_of_work_) {
                lower_beyond(component);
            }
        }
        for (std::int32_t v = component.first; v < component.last; ++v) {
            marks_[v] = 0;
        }
        return settled && !loose_edge_binds_;
    }

    // Whether an edge left out of the components would lower a bound already settled: then
    // the components must be found again with it.
    bool loose_edge_binds() const { return loose_edge_binds_ && cycle_.empty(); }

    std::int64_t work() const { return work_; }

    // `later` holds the variables of the components not reached; `renumbered` is the graph
    // the passes ran over.
    PassesOutcome outcome(const Task& task, ComponentGraph renumbered, Component later) && {
        if (out_of_work_) {
            return {std::nullopt, unfinished(std::move(renumbered), later), work_};
        }
        if (!cycle_.empty()) {
            return {Feasibility{
                        cycle_constraints(task, renumbered.graph, cycle_, renumbered.variable), {}},
                    std::nullopt, work_};
        }
        return {Feasibility{{}, by_stored_variable(renumbered.variable, D_)}, std::nullopt, work_};
    }

private:
    // The later components have not been searched, so all their variables are to scan, from
    // the root with the bounds the settled components and the current one gave them.
    FifoStart unfinished(ComponentGraph renumbered, Component later) {
        LargeVector<std::int32_t> queue;
        queue.reserve(labeled_.size() + waiting_hubs_.size() +
                      static_cast<std::size_t>(later.last - later.first));
        queue.assign(labeled_.begin(), labeled_.end());
        queue.insert(queue.end(), waiting_hubs_.begin(), waiting_hubs_.end());
        for (std::int32_t v = later.first; v < later.last; ++v) {
            tree_->hang_from_root(v);
            queue.push_back(v);
        }
        return {std::move(renumbered.graph), std::move(renumbered.variable), std::move(D_),
                std::move(*tree_), std::move(queue)};
    }

    // A variable alone in its component can only be on a cycle of its own constraints, and
    // its bound is final as it is.
    bool settle_alone(std::int32_t u) {
        for (std::int32_t i = graph_.first[u]; i < graph_.first[u + 1]; ++i) {
            const auto [v, c] = graph_.edges[i];
            if (v == u && c < 0) {
                cycle_ = {{u, i}};
                return false;
            }
            lower_outside(v, D_[u] + c, {u, u + 1});
        }
        return true;
    }

    // Lowers a bound outside the component. Only a loose edge leads back to an earlier
    // component, whose bounds are settled: that one is not lowered but noted.
    void lower_outside(std::int32_t v, std::int64_t bound, Component component) {
        if (bound >= D_[v]) {
            return;
        }
        if (v < component.first) {
            loose_edge_binds_ = true;
        } else {
            D_[v] = bound;
        }
    }

    // Without a negative length inside, a component has no negative cycle, and taking its
    // variables least bound first (Dijkstra) settles each with one scan, which lowers the
    // later components too. False, and the passes take over from the bounds reached, at the
    // first negative length met inside.
    bool settle_by_distance(Component component) {
        return component.last - component.first <= few_variables
                   ? settle_few_by_distance(component)
                   : settle_many_by_distance(component);
    }

    // A few variables wait as bits, and the least bound among them is found by reading them
    // all: cheaper, at that size, than a heap's moves, which branch at random. The compiler's
    // builtins stand in for <bit>, which the C++17 of single-file checkers lacks.
    bool settle_few_by_distance(Component component) {
        const std::int32_t size = component.last - component.first;
        std::uint64_t waiting =
            size == few_variables ? ~std::uint64_t{0} : (std::uint64_t{1} << size) - 1;
        const std::int64_t* bound = &D_[component.first];
        for (std::int32_t left = size; left > 0; --left) {
            int least = __builtin_ctzll(waiting);
            std::int64_t least_bound = bound[least];
            for (std::uint64_t rest = waiting & (waiting - 1); rest != 0; rest &= rest - 1) {
                const int at = __builtin_ctzll(rest);
                if (bound[at] < least_bound) {
                    least = at;
                    least_bound = bound[at];
                }
            }
            work_ += left;
            waiting &= ~(std::uint64_t{1} << least);
            if (!scan_by_distance(component.first + least, component, [](std::int32_t) {})) {
                return false;
            }
        }
        return true;
    }

    bool settle_many_by_distance(Component component) {
        if (!heap_) {
            heap_.emplace(n_, D_);
        }
        BoundHeap& heap = *heap_;
        for (std::int32_t v = component.first; v < component.last; ++v) {
            work_ += heap.push(v) + 1;
        }
        while (!heap.empty()) {
            const std::int32_t u = heap.pop(work_);
            if (!scan_by_distance(u, component, [&](std::int32_t v) { work_ += heap.push(v); })) {
                heap.clear();
                return false;
            }
        }
        return true;
    }

    // Scans u in the search by distance, telling `lowered` of each bound of the component it
    // lowers; false at a negative length inside.
    template <typename Lowered>
    bool scan_by_distance(std::int32_t u, Component component, Lowered lowered) {
        work_ += graph_.first[u + 1] - graph_.first[u] + 1;
        for (std::int32_t i = graph_.first[u]; i < graph_.first[u + 1]; ++i) {
            const auto [v, c] = graph_.edges[i];
            const std::int64_t bound = D_[u] + c;
            if ((marks_[v] & member) == 0) {
                lower_outside(v, bound, component);
            } else if (c < 0) {
                return false;
            } else if (bound < D_[v]) {
                D_[v] = bound;
                lowered(v);
            }
        }
        return true;
    }

    bool settle_together(Component component) {
        if (!tree_) {
            tree_.emplace(n_);
        }
        ShortestPathTree& tree = *tree_;
        labeled_.clear();
        waiting_hubs_.clear();
        for (std::int32_t v = component.first; v < component.last; ++v) {
            tree.hang_from_root(v);
            marks_[v] = member | labeled;
            labeled_.push_back(v);
        }
        // A variable out of the tree is not scanned: its bound is stale and will improve.
        const auto drop_out_of_tree = [&](std::vector<std::int32_t>& variables) {
            const auto out_of_tree = [&](std::int32_t v) {
                if (tree.contains(v)) {
                    return false;
                }
                marks_[v] &= ~labeled;
                return true;
            };
            variables.erase(std::remove_if(variables.begin(), variables.end(), out_of_tree),
                            variables.end());
        };
        for (bool first_pass = true; !labeled_.empty() || !waiting_hubs_.empty();
             first_pass = false) {
            drop_out_of_tree(labeled_);
            const bool hubs_wait = !labeled_.empty();
            if (!hubs_wait) {
                drop_out_of_tree(waiting_hubs_);
                labeled_.swap(waiting_hubs_);
            }
            work_ += pass_order_.build(graph_, D_, tree, labeled_, first_pass, hubs_wait, marks_,
                                       order_);
            if (!pass_order_.cycle().empty()) {
                cycle_ = pass_order_.cycle();
                return false;
            }
            labeled_.clear();
            if (!scan_in_order()) {
                return false;
            }
            if (work_ > budget_ && (!labeled_.empty() || !waiting_hubs_.empty())) {
                out_of_work_ = true;
                return false;
            }
        }
        return true;
    }

    // One pass: scans the labeled variables of the order; false when a cycle turns up.
    bool scan_in_order() {
        ShortestPathTree& tree = *tree_;
        const auto& first = graph_.first;
        const auto& edges = graph_.edges;
        for (std::size_t j = 0; j < order_.size(); ++j) {
            // The order jumps about memory: what the variables a few places on will need is
            // asked for early, their edges once their first edge is known.
            if (j + node_lookahead < order_.size()) {
                const std::int32_t w = order_[j + node_lookahead];
                __builtin_prefetch(&first[w]);
                __builtin_prefetch(&D_[w]);
                __builtin_prefetch(&marks_[w]);
                tree.prefetch(w);
            }
            if (j + edge_lookahead < order_.size()) {
                __builtin_prefetch(&edges[first[order_[j + edge_lookahead]]]);
            }
            const std::int32_t u = order_[j];
            const bool scan = (marks_[u] & labeled) != 0 && tree.contains(u);
            marks_[u] = member | (marks_[u] & hub);
            if (!scan) {
                continue;
            }
            if (first[u + 1] - first[u] > hub_out_degree_) {
                marks_[u] |= hub;
            }
            work_ += first[u + 1] - first[u] + 1;
            for (std::int32_t i = first[u]; i < first[u + 1]; ++i) {
                __builtin_prefetch(&D_[edges[i].head]);
            }
            for (std::int32_t i = first[u]; i < first[u + 1]; ++i) {
                const auto [v, c] = edges[i];
                const std::int64_t bound = D_[u] + c;
                // A later component waits until this one is settled.
                if (bound >= D_[v] || (marks_[v] & member) == 0) {
                    continue;
                }
                D_[v] = bound;
                if (!tree.reattach(v, u, i)) {
                    cycle_ = tree.cycle_through(v, u, i);
                    return false;
                }
                if ((marks_[v] & labeled) == 0) {
                    marks_[v] |= labeled;
                    if ((marks_[v] & pending) == 0) {
                        to_scan(v).push_back(v);
                    }
                }
            }
        }
        return true;
    }

    // Where a labeled variable that is not in the current pass waits for its scan.
    std::vector<std::int32_t>& to_scan(std::int32_t v) {
        return (marks_[v] & hub) != 0 ? waiting_hubs_ : labeled_;
    }

    // Each edge leaving a settled component is read once more here, and never again.
    void lower_beyond(Component component) {
        for (std::int32_t u = component.first; u < component.last; ++u) {
            for (std::int32_t i = graph_.first[u]; i < graph_.first[u + 1]; ++i) {
                const auto [v, c] = graph_.edges[i];
                if ((marks_[v] & member) == 0) {
                    lower_outside(v, D_[u] + c, component);
                }
            }
        }
    }

    const Adjacency& graph_;
    const std::int32_t n_;
    LargeVector<std::int64_t> D_;
    // Made when first needed: many tasks have no component that needs them.
    std::optional<ShortestPathTree> tree_;
    LargeVector<unsigned char> marks_;
    std::optional<BoundHeap> heap_;
    PassOrder pass_order_;
    // The labeled variables not in the current pass: hubs apart.
    std::vector<std::int32_t> labeled_;
    std::vector<std::int32_t> waiting_hubs_;
    std::vector<std::int32_t> order_;
    std::vector<TailAndEdge> cycle_;
    std::int64_t work_ = 0;
    const std::int64_t hub_out_degree_;
    const std::int64_t budget_;
    bool out_of_work_ = false;
    bool loose_edge_binds_ = false;
};

// The passes over the components found without the edges heavier than `heaviest`; nothing
// if one of those binds after all, adding the work done to `work`.
std::optional<PassesOutcome> passes_over_components(const Task& task, Adjacency graph,
                                                    std::int64_t budget, std::int64_t heaviest,
                                                    std::int64_t& work) {
    ComponentGraph renumbered = component_graph(std::move(graph), heaviest);
    ComponentPasses passes(renumbered.graph, budget);
    const LargeVector<std::int32_t>& first = renumbered.first;
    const std::int32_t end = first.back();
    Component later{end, end};
    for (std::size_t j = 0; j + 1 < first.size(); ++j) {
        if (!passes.settle({first[j], first[j + 1]})) {
            later = {first[j + 1], end};
            break;
        }
    }
    if (passes.loose_edge_binds()) {
        work += passes.work();
        return std::nullopt;
    }
    return std::move(passes).outcome(task, std::move(renumbered), later);
}

}  // namespace

std::int64_t passes_budget(const Adjacency& graph) {
    return 32 * (static_cast<std::int64_t>(graph.edges.size()) + graph.first.size());
}

// The components are first found without the loose edges, betting that none binds, and
// found again with them if one does.
PassesOutcome topological_passes(const Task& task, Adjacency graph, std::int64_t budget) {
    const std::int64_t loose = loose_above(graph);
    std::int64_t bet_work = 0;
    std::optional<PassesOutcome> outcome =
        passes_over_components(task, std::move(graph), budget, loose, bet_work);
    if (!outcome) {
        outcome = passes_over_components(task, adjacency_of(task), budget, none_loose, bet_work);
    }
    outcome->work += bet_work;
    return std::move(*outcome);
}

}  // namespace dovu
