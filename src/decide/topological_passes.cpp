#include "topological_passes.hpp"

#include <optional>
#include <vector>

#include "component_graph.hpp"
#include "component_passes.hpp"
#include "cycle_constraints.hpp"
#include "loose_edges.hpp"
#include "pass_order.hpp"
#include "passes_state.hpp"
#include "search_by_distance.hpp"

namespace dovu {
namespace {

// Settles the components one by one, each alone, by distance or by passes.
class ComponentsInOrder {
public:
    ComponentsInOrder(const Adjacency& graph, std::int64_t budget)
        : state_(graph), passes_(graph, budget) {}

    // Once the component is settled, the bounds that its constraints lead to in later
    // components are lowered. A loose edge that would lower a bound already settled outweighs
    // running out of work: the components must be found again with it.
    Settling settle(Component component) {
        auto& marks = state_.marks;
        for (std::int32_t v = component.first; v < component.last; ++v) {
            marks[v] = member;
        }
        Settling ended = Settling::settled;
        if (component.last - component.first == 1) {
            ended = settle_alone(component.first);
        } else if (!search_.settle(state_, component)) {
            ended = passes_.settle(state_, component);
            // Out of work too, as FIFO goes on to scan only the labeled variables.
            if (ended != Settling::negative_cycle) {
                lower_beyond(component);
            }
        }
        for (std::int32_t v = component.first; v < component.last; ++v) {
            marks[v] = 0;
        }
        if (ended != Settling::negative_cycle && state_.settled_bound_lowered) {
            ended = Settling::loose_edge_binds;
        }
        return ended;
    }

    std::int64_t work() const { return state_.work; }

    // How the last component settled `ended`, not by a loose edge that binds; `later` holds
    // the variables of the components not reached; `renumbered` is the graph the passes ran
    // over.
    PassesOutcome outcome(const Task& task, ComponentGraph renumbered, Component later,
                          Settling ended) && {
        const std::int64_t work = state_.work;
        if (ended == Settling::out_of_work) {
            return {std::nullopt,
                    passes_.unfinished(std::move(state_), std::move(renumbered), later), work};
        }
        if (ended == Settling::negative_cycle) {
            return {Feasibility{cycle_constraints(task, renumbered.graph, state_.cycle,
                                                  renumbered.variable),
                                {}},
                    std::nullopt, work};
        }
        return {Feasibility{{}, by_stored_variable(renumbered.variable, state_.D)}, std::nullopt,
                work};
    }

private:
    // A variable alone in its component can only be on a cycle of its own constraints, and
    // its bound is final as it is.
    Settling settle_alone(std::int32_t u) {
        const Adjacency& graph = state_.graph;
        for (std::int32_t i = graph.first[u]; i < graph.first[u + 1]; ++i) {
            const auto [v, c] = graph.edges[i];
            if (v == u && c < 0) {
                state_.cycle = {{u, i}};
                return Settling::negative_cycle;
            }
            state_.lower_outside(v, state_.D[u] + c, {u, u + 1});
        }
        return Settling::settled;
    }

    // Each edge leaving a settled component is read once more here, and never again.
    void lower_beyond(Component component) {
        const Adjacency& graph = state_.graph;
        for (std::int32_t u = component.first; u < component.last; ++u) {
            for (std::int32_t i = graph.first[u]; i < graph.first[u + 1]; ++i) {
                const auto [v, c] = graph.edges[i];
                if ((state_.marks[v] & member) == 0) {
                    state_.lower_outside(v, state_.D[u] + c, component);
                }
            }
        }
    }

    PassesState state_;
    SearchByDistance search_;
    ComponentPasses passes_;
};

// The passes over the components found without the edges heavier than `heaviest`; nothing
// if one of those binds after all, adding the work done to `work`.
std::optional<PassesOutcome> passes_over_components(const Task& task, Adjacency graph,
                                                    std::int64_t budget, std::int64_t heaviest,
                                                    std::int64_t& work) {
    ComponentGraph renumbered = component_graph(std::move(graph), heaviest);
    ComponentsInOrder passes(renumbered.graph, budget);
    const LargeVector<std::int32_t>& first = renumbered.first;
    const std::int32_t end = first.back();
    Component later{end, end};
    Settling ended = Settling::settled;
    for (std::size_t j = 0; j + 1 < first.size() && ended == Settling::settled; ++j) {
        ended = passes.settle({first[j], first[j + 1]});
        if (ended != Settling::settled) {
            later = {first[j + 1], end};
        }
    }
    if (ended == Settling::loose_edge_binds) {
        work += passes.work();
        return std::nullopt;
    }
    return std::move(passes).outcome(task, std::move(renumbered), later, ended);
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
