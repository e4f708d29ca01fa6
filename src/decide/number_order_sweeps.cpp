#include "number_order_sweeps.hpp"

#include <algorithm>
#include <vector>

#include "cycle_constraints.hpp"
#include "sweep_stop_rules.hpp"

namespace dovu {
namespace {

constexpr std::int32_t source = 0;

// How many edges ahead in the sweep's direction the bound of an edge's head is asked for.
constexpr std::int32_t sweep_lookahead = 16;

// The edge from u to v of least weight. A parent came by some edge u -> v, with
// D[v] >= D[u] + its weight ever since, so the lightest such edge keeps that bound too,
// which is all that a cycle witness needs.
std::int32_t lightest_edge(const Adjacency& graph, std::int32_t u, std::int32_t v) {
    std::int32_t lightest = -1;
    for (std::int32_t i = graph.first[u]; i < graph.first[u + 1]; ++i) {
        if (graph.edges[i].head == v &&
            (lightest < 0 || graph.edges[i].weight < graph.edges[lightest].weight)) {
            lightest = i;
        }
    }
    return lightest;
}

// The edges of a cycle among the parents, in the order it runs, or nothing.
// Every parent edge keeps D[v] >= D[parent] + c from the moment it is set, the last one
// set on a cycle strictly, so the bounds of a cycle of parents add up to less than 0.
std::vector<TailAndEdge> parent_cycle(const Adjacency& graph,
                                      const LargeVector<std::int32_t>& parent) {
    const auto n = static_cast<std::int32_t>(parent.size()) - 1;
    // walk[v]: the walk that reached v first, 0 while unreached.
    LargeVector<std::int32_t> walk(n + 1, 0);
    for (std::int32_t start = 1; start <= n; ++start) {
        std::int32_t v = start;
        while (v != source && walk[v] == 0) {
            walk[v] = start;
            v = parent[v];
        }
        if (v == source || walk[v] != start) {
            continue;
        }
        std::vector<TailAndEdge> cycle;
        for (std::int32_t w = v;;) {
            cycle.push_back({parent[w], lightest_edge(graph, parent[w], w)});
            w = parent[w];
            if (w == v) {
                break;
            }
        }
        std::reverse(cycle.begin(), cycle.end());
        return cycle;
    }
    return {};
}

// Hands the bounds reached and the variables labeled to FIFO, to go on from. Defined after
// the sweeps, out of the way of their loop's code.
SweepOutcome left_to_fifo(LargeVector<std::int64_t>& D, const LargeVector<unsigned char>& labeled,
                          int sweeps);

}  // namespace

SweepOutcome sweep_in_number_order(const Task& task, const Adjacency& graph) {
    const std::int32_t n = task.stored_variables();
    // Per variable: its bound, the variable the bound came from (the source while it is 0;
    // only the variable is kept, which halves what an improvement writes, and the edge is
    // found again when a witness needs it), and whether it improved since its last scan.
    LargeVector<std::int64_t> D(n + 1, 0);
    LargeVector<std::int32_t> parent(n + 1, source);
    LargeVector<unsigned char> labeled(n + 1, 1);
    SweepStopRules rules(graph, n);
    const std::int64_t cycle_bound = rules.cycle_bound();
    std::int64_t still_labeled = n;
    const auto cycle_among = [&task, &graph, &parent]() -> std::optional<Feasibility> {
        const std::vector<TailAndEdge> cycle = parent_cycle(graph, parent);
        if (cycle.empty()) {
            return std::nullopt;
        }
        return Feasibility{cycle_constraints(task, graph, cycle), {}};
    };
    // Edges are read in memory order but lead anywhere: the bound of the head of the edge
    // `sweep_lookahead` further in the sweep's direction is asked for early.
    const auto last_edge = static_cast<std::int32_t>(graph.edges.size()) - 1;
    for (int round = 0;; ++round) {
        const bool up = round % 2 == 0;
        SweepTally sweep;
        for (std::int32_t step = 1; step <= n; ++step) {
            const std::int32_t u = up ? step : n + 1 - step;
            if (labeled[u] == 0) {
                continue;
            }
            labeled[u] = 0;
            --still_labeled;
            ++sweep.scans;
            const std::int64_t Du = D[u];
            // An edge back to the variable u's bound came from closes a cycle of two parents.
            const std::int32_t above = parent[u];
            const std::int32_t end = graph.first[u + 1];
            sweep.edges_read += end - graph.first[u];
            for (std::int32_t i = graph.first[u]; i < end; ++i) {
                const std::int32_t ahead =
                    up ? (i < last_edge - sweep_lookahead ? i + sweep_lookahead : last_edge)
                       : (i > sweep_lookahead ? i - sweep_lookahead : 0);
                __builtin_prefetch(&D[graph.edges[ahead].head]);
                const auto [v, c] = graph.edges[i];
                const std::int64_t bound = Du + c;
                if (bound >= D[v]) {
                    continue;
                }
                D[v] = bound;
                parent[v] = u;
                if (v == above) {
                    return {cycle_among(), round + 1};
                }
                if (labeled[v] == 0) {
                    labeled[v] = 1;
                    ++still_labeled;
                }
                if (bound < cycle_bound) {
                    return {cycle_among(), round + 1};
                }
            }
        }
        if (still_labeled == 0) {
            return {Feasibility{{}, std::move(D)}, round + 1};
        }
        sweep.still_labeled = still_labeled;
        SweepStep next = rules.after_sweep(round, sweep, parent);
        if (next == SweepStep::look_for_cycle) {
            if (auto decided = cycle_among()) {
                return {std::move(decided), round + 1};
            }
            next = rules.after_no_cycle(parent);
        }
        if (next == SweepStep::hand_over) {
            return {std::nullopt, round + 1};
        }
        if (next == SweepStep::go_on_by_fifo) {
            return left_to_fifo(D, labeled, round + 1);
        }
    }
}

namespace {

SweepOutcome left_to_fifo(LargeVector<std::int64_t>& D, const LargeVector<unsigned char>& labeled,
                          int sweeps) {
    LargeVector<std::int32_t> to_scan;
    for (std::size_t v = 1; v < labeled.size(); ++v) {
        if (labeled[v] != 0) {
            to_scan.push_back(static_cast<std::int32_t>(v));
        }
    }
    return {std::nullopt, sweeps, StoredBounds{std::move(D), std::move(to_scan)}};
}

}  // namespace

}  // namespace dovu
