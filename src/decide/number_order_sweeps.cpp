#include "number_order_sweeps.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "cycle_constraints.hpp"
#include "loose_edges.hpp"

namespace dovu {
namespace {

constexpr std::int32_t source = 0;

// The sweeps give up after this many sweeps' worth of work (scans and marks read): the
// tasks they suit are settled in a few, and the passes take over at no loss after that.
constexpr std::int64_t sweeps_of_work = 12;
// Reading a sweep's marks costs about this fraction of scanning a variable.
constexpr std::int32_t marks_per_scan = 8;
// Comparing scans with the sweep before only tells once the first sweeps have spread the
// bounds of the initial 0s.
constexpr int first_telling_round = 4;
// The first round after which both directions have a fall from one sweep of theirs to the
// next, when the sweeps still to come are projected.
constexpr int projected_round = 3;
// Scans falling by less than 1/creep_divisor of the last sweep's mean a long path against
// the numbering, one variable further each sweep.
constexpr std::int64_t creep_divisor = 32;
// A path of parents longer than this many steps for each bit of the number of variables is
// longer than a random task's.
constexpr std::int32_t random_steps_a_bit = 8;
// Where paths that turn back in the numbering at every few steps run deep, most variables
// lie on them, so a few starts find one; and a chain against the numbering, as deep but
// straight, is walked to that depth only a few times.
constexpr std::int64_t turning_starts = 8;
// After one sweep the paths of a random task are shallower still: within 2 steps for each
// bit of the number of variables from a thousand variables to a million.
constexpr std::int32_t first_sweep_steps_a_bit = 2;

// Whether at least half of the variables lie on no cycle and after none, found by peeling
// off variables no constraint leads to (Kahn). The passes settle such variables with one
// reading each, in topological order, where sweeps in number order take one sweep for
// every step or two of a path against the numbering.
bool mostly_acyclic(const Adjacency& graph, std::int32_t n) {
    LargeVector<std::int32_t> leading_in(n + 1, 0);
    for (const Edge& edge : graph.edges) {
        ++leading_in[edge.head];
    }
    std::vector<std::int32_t> peeled;
    for (std::int32_t v = 1; v <= n; ++v) {
        if (leading_in[v] == 0) {
            peeled.push_back(v);
        }
    }
    const auto half = (static_cast<std::size_t>(n) + 1) / 2;
    for (std::size_t next = 0; next < peeled.size() && peeled.size() < half; ++next) {
        const std::int32_t u = peeled[next];
        for (std::int32_t i = graph.first[u]; i < graph.first[u + 1]; ++i) {
            if (--leading_in[graph.edges[i].head] == 0) {
                peeled.push_back(graph.edges[i].head);
            }
        }
    }
    return peeled.size() >= half;
}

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

// Whether a path of parents from one of `starts` variables spread over the numbering is longer
// than `steps` and, along those, turns back in the numbering more than `turns` times. The
// shortest paths of a random task take about as many steps as the logarithm of its size, a
// few dozen at a million variables; long paths against the numbering take far more, and
// most variables lie deep along them.
bool parents_deeper_than(const LargeVector<std::int32_t>& parent, std::int32_t steps,
                         std::int32_t turns = -1, std::int64_t starts = 64) {
    const auto n = static_cast<std::int64_t>(parent.size()) - 1;
    for (std::int64_t i = 0; i < starts; ++i) {
        auto v = static_cast<std::int32_t>(1 + n * i / starts);
        std::int32_t taken = 0;
        std::int32_t turned = 0;
        bool rising = false;
        while (v != source && taken <= steps) {
            const std::int32_t next = parent[v];
            if (next != source && taken > 0 && (next > v) != rising) {
                ++turned;
            }
            rising = next > v;
            v = next;
            ++taken;
        }
        if (taken > steps && turned > turns) {
            return true;
        }
    }
    return false;
}

std::int32_t bits_of(std::int32_t n) {
    std::int32_t bits = 0;
    for (; n > 0; n >>= 1) {
        ++bits;
    }
    return bits;
}

// The scans a direction still makes if each of its sweeps keeps scanning the same fraction
// of the sweep before as the last one did: without end when it did not fall.
double projected_scans(std::int64_t scans, std::int64_t before) {
    if (scans >= before) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(scans) * static_cast<double>(scans) /
           static_cast<double>(before - scans);
}

}  // namespace

SweepOutcome sweep_in_number_order(const Task& task, const Adjacency& graph) {
    const std::int32_t n = task.stored_variables();
    // Per variable: its bound, the variable the bound came from (the source while it is 0;
    // only the variable is kept, which halves what an improvement writes, and the edge is
    // found again when a witness needs it), and whether it improved since its last scan.
    LargeVector<std::int64_t> D(n + 1, 0);
    LargeVector<std::int32_t> parent(n + 1, source);
    LargeVector<unsigned char> labeled(n + 1, 1);
    const std::int64_t floor = -static_cast<std::int64_t>(n) * (std::int64_t{1} << 31);
    const std::int64_t budget =
        sweeps_of_work * (static_cast<std::int64_t>(graph.edges.size()) + n);
    std::int64_t work = 0;
    std::int64_t still_labeled = n;
    std::int64_t all_scans = 0;
    std::int64_t last_scans[2] = {n + 1, n + 1};
    // Per direction: the scans still to come if it kept falling at its last rate.
    double scans_to_come[2] = {0, 0};
    bool short_paths = false;
    const auto cycle_among = [&task, &graph, &parent]() -> std::optional<Feasibility> {
        const std::vector<TailAndEdge> cycle = parent_cycle(graph, parent);
        if (cycle.empty()) {
            return std::nullopt;
        }
        return Feasibility{cycle_constraints(task, graph, cycle), {}};
    };
    // Edges are read in memory order but lead anywhere: the bound of the head of the edge
    // `lookahead` further in the sweep's direction is asked for early.
    const auto last_edge = static_cast<std::int32_t>(graph.edges.size()) - 1;
    for (int round = 0;; ++round) {
        const bool up = round % 2 == 0;
        std::int64_t scans = 0;
        // Reading every mark counts too, or sweeps that scan a few variables each could
        // go on for about N rounds.
        work += n / marks_per_scan + 1;
        for (std::int32_t step = 1; step <= n; ++step) {
            const std::int32_t u = up ? step : n + 1 - step;
            if (labeled[u] == 0) {
                continue;
            }
            labeled[u] = 0;
            --still_labeled;
            ++scans;
            const std::int64_t Du = D[u];
            // An edge back to the variable u's bound came from closes a cycle of two parents.
            const std::int32_t above = parent[u];
            const std::int32_t end = graph.first[u + 1];
            work += end - graph.first[u] + 1;
            for (std::int32_t i = graph.first[u]; i < end; ++i) {
                const std::int32_t ahead =
                    up ? (i < last_edge - lookahead ? i + lookahead : last_edge)
                       : (i > lookahead ? i - lookahead : 0);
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
                if (bound < floor) {
                    // No path without a cycle reaches so low: the parents close one.
                    return {cycle_among(), round + 1};
                }
            }
        }
        if (still_labeled == 0) {
            return {Feasibility{{}, std::move(D)}, round + 1};
        }
        const std::int64_t last = last_scans[round % 2];
        last_scans[round % 2] = scans;
        all_scans += scans;
        scans_to_come[round % 2] = projected_scans(scans, last);
        // Scans that no longer fall may come from a negative cycle: the parents tell.
        // Scans that fall only slowly belong to long paths against the numbering, which
        // the passes follow at once.
        const bool rising = scans >= last;
        // The scans of a random task with few constraints a variable can creep as well for a
        // while before they collapse, but its paths stay short: creeping counts only where
        // the parents run deeper than that, and is asked about once.
        const bool creeping = !rising && !short_paths && round >= first_telling_round &&
                              scans > last - last / creep_divisor;
        // Sweeps that would not finish within their whole budget even if both directions
        // went on falling at their first rates are left at once. Only then: the scans of tasks
        // the sweeps do settle, such as random ones with few constraints a variable, can
        // later fall as slowly as that for a while before they collapse.
        const double work_a_scan = static_cast<double>(work) / static_cast<double>(all_scans);
        const bool hopeless =
            round == projected_round &&
            (scans_to_come[0] + scans_to_come[1]) * work_a_scan > static_cast<double>(budget);
        // Paths without cycles against the numbering take a sweep a step or two; the passes
        // settle them in topological order at once. Asked after the fifth sweep, since the
        // sweeps still settle such tasks with short paths sooner than the passes.
        if (round == first_telling_round && 2 * scans >= n && mostly_acyclic(graph, n)) {
            return {std::nullopt, round + 1};
        }
        // A task the projection keeps is asked once whether only loose constraints tie its
        // parts together, as around a long grid closed back to its start: the sweeps carry
        // every bound around through them, where the passes settle one part at a time.
        if (round == projected_round && !hopeless && held_together_loosely(graph, n)) {
            return {std::nullopt, round + 1};
        }
        // A first sweep that leaves half the variables to scan again, along paths of parents
        // deeper than a random task's that turn back in the numbering more often than the
        // sweeps may sweep, leaves paths the sweeps would follow a turn a sweep: the parents
        // may close a cycle already, or else the passes take over. A chain against the
        // numbering, which the next sweep settles, does not turn.
        if (round == 0 && 2 * still_labeled >= n &&
            parents_deeper_than(parent, first_sweep_steps_a_bit * bits_of(n), sweeps_of_work,
                                turning_starts)) {
            return {cycle_among(), round + 1};
        }
        // A second sweep, down, that still scans half the variables may follow a negative
        // cycle along the numbering, which the parents already close, or long paths against
        // it, along which the parents already run deep.
        const bool rescanning = round == 1 && 2 * scans >= n;
        if (rising || creeping || hopeless || rescanning || work > budget) {
            work += n;
            if (auto decided = cycle_among(); decided || hopeless || work > budget) {
                return {std::move(decided), round + 1};
            }
            if (creeping || rescanning) {
                work += n;
                if (parents_deeper_than(parent, random_steps_a_bit * bits_of(n))) {
                    return {std::nullopt, round + 1};
                }
                short_paths = creeping;
            }
        }
    }
}

}  // namespace dovu
