#include "sweep_stop_rules.hpp"

#include <limits>
#include <vector>

#include "hubs.hpp"
#include "loose_edges.hpp"

namespace dovu {
namespace {

// The parent of a bound still 0, which came from the source: no variable.
constexpr std::int32_t no_parent = 0;

// A dozen sweeps' work settles the tasks the sweeps suit; the passes take over at no loss
// after that.
constexpr std::int64_t sweeps_of_work = 12;

std::int64_t sweeps_budget(const Adjacency& graph, std::int32_t n) {
    return sweeps_of_work * (static_cast<std::int64_t>(graph.edges.size()) + n);
}

// A search of the parents, for a cycle or for how deep they run from 64 starts, costs about
// a reading of every parent.
std::int64_t parent_search_work(std::int32_t n) {
    return n;
}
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
constexpr std::int32_t random_steps_per_bit = 8;
// Where paths that turn back in the numbering at every few steps run deep, most variables
// lie on them, so a few starts find one; and a chain against the numbering, as deep but
// straight, is walked to that depth only a few times.
constexpr std::int64_t turning_starts = 8;
// After one sweep the paths of a random task are shallower still: within 2 steps for each
// bit of the number of variables from a thousand variables to a million.
constexpr std::int32_t first_sweep_steps_per_bit = 2;
// The sweeps follow a path that turns back in the numbering a turn a sweep, so one that
// turns more often than a dozen sweeps' work would sweep is not theirs to follow.
constexpr std::int32_t turns_beyond_the_sweeps = sweeps_of_work;
// A task of at most this many variables and constraints keeps its bounds, tree and edges,
// some 400 KB at most, in a core's own cache, where FIFO's jumps about memory cost nothing.
constexpr std::int64_t largest_in_cache = std::int64_t{1} << 15;
// Sweeps projected to take more than 1/this of their budget in all are slower there than
// FIFO from the bounds they reached.
constexpr std::int64_t slow_in_cache_divisor = 2;

// Whether at least half of the variables lie on no cycle and after none, found by peeling
// off variables no constraint leads to (Kahn).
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
        while (v != no_parent && taken <= steps) {
            const std::int32_t next = parent[v];
            if (next != no_parent && taken > 0 && (next > v) != rising) {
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

// Bounds stay above the cycle bound on paths without a repeated variable, whose lengths are
// above -N * 2^31.
SweepStopRules::SweepStopRules(const Adjacency& graph, std::int32_t n)
    : graph_(graph),
      n_(n),
      cycle_bound_(-static_cast<std::int64_t>(n) * (std::int64_t{1} << 31)),
      budget_(sweeps_budget(graph, n)),
      last_scans_{n + 1, n + 1} {}

void SweepStopRules::count(int round, const SweepTally& sweep) {
    // Reading every mark counts too, or sweeps that scan a few variables each could go on
    // for about N rounds.
    work_ += n_ / marks_per_scan + 1 + sweep.scans + sweep.edges_read;
    all_scans_ += sweep.scans;
    scans_to_come_[round % 2] = projected_scans(sweep.scans, last_scans_[round % 2]);
    last_scans_[round % 2] = sweep.scans;
}

// Every rule is asked. One that hands over or goes on by FIFO decides at once (those come
// first); of those that search the parents, the strongest consequence follows the search.
SweepStep SweepStopRules::after_sweep(int round, const SweepTally& sweep,
                                      const LargeVector<std::int32_t>& parent) {
    const Seen seen{round, sweep, last_scans_[round % 2], parent};
    count(round, sweep);
    std::optional<Consequence> strongest;
    for (const auto rule : rules_in_order) {
        const Fired fired = (this->*rule)(seen);
        if (fired == Consequence::hand_over) {
            return SweepStep::hand_over;
        }
        if (fired == Consequence::go_on_by_fifo) {
            return SweepStep::go_on_by_fifo;
        }
        if (fired && (!strongest || *fired > *strongest)) {
            strongest = fired;
        }
    }
    if (!strongest) {
        return SweepStep::go_on;
    }
    if_no_cycle_ = *strongest;
    work_ += parent_search_work(n_);
    return SweepStep::look_for_cycle;
}

// The search's own work may have used up the budget, so that is asked again first.
SweepStep SweepStopRules::after_no_cycle(const LargeVector<std::int32_t>& parent) {
    const Consequence then =
        over_budget() ? std::max(if_no_cycle_, when_out_of_work) : if_no_cycle_;
    switch (then) {
        case Consequence::search_then_go_on:
            return SweepStep::go_on;
        case Consequence::search_then_hand_over_if_deep:
        case Consequence::search_then_hand_over_if_deep_once:
            if (parents_deeper_than_random(parent)) {
                return SweepStep::hand_over;
            }
            short_paths_ = short_paths_ || then == Consequence::search_then_hand_over_if_deep_once;
            return SweepStep::go_on;
        case Consequence::go_on_by_fifo:
            return SweepStep::go_on_by_fifo;
        case Consequence::search_then_hand_over:
        case Consequence::hand_over:
            break;
    }
    return SweepStep::hand_over;
}

namespace {

SweepStopRules::Fired fires_then(bool fires, SweepStopRules::Consequence then) {
    return fires ? SweepStopRules::Fired{then} : std::nullopt;
}

}  // namespace

// 1. Paths without cycles against the numbering take a sweep a step or two; the passes
// settle them in topological order at once. Asked after the fifth sweep, since the sweeps
// still settle such tasks with short paths sooner than the passes.
SweepStopRules::Fired SweepStopRules::acyclic_left_to_scan(const Seen& seen) const {
    return fires_then(seen.round == first_telling_round && 2 * seen.sweep.scans >= n_ &&
                          mostly_acyclic(graph_, n_),
                      Consequence::hand_over);
}

// 2. A task the projection keeps is asked once whether only loose constraints tie its parts
// together, as around a long grid closed back to its start: the sweeps carry every bound
// around through them, where the passes settle one part at a time.
SweepStopRules::Fired SweepStopRules::held_together_loosely(const Seen& seen) const {
    return fires_then(
        seen.round == projected_round && !hopeless(seen) && dovu::held_together_loosely(graph_, n_),
        Consequence::hand_over);
}

// 3. A small task that the sweeps, at the projected rates, would settle only with more than
// half their budget in all. There FIFO follows each correction at once, where a sweep leaves
// what runs against it to the next sweep that way, and its jumps about memory, which the
// sweeps exist to avoid, cost nothing. Not asked of hopeless sweeps, whose scans hardly
// fall, as around a hub, which FIFO would scan again at every lowering.
SweepStopRules::Fired SweepStopRules::slow_in_cache(const Seen& seen) const {
    const auto size = static_cast<std::int64_t>(graph_.edges.size()) + n_;
    return fires_then(seen.round == projected_round && !hopeless(seen) &&
                          size <= largest_in_cache &&
                          static_cast<double>(work_) + work_to_come() >
                              static_cast<double>(budget_ / slow_in_cache_divisor) &&
                          !has_hub(graph_),
                      Consequence::go_on_by_fifo);
}

// 4. A first sweep that leaves half the variables to scan again, along paths of parents
// deeper than a random task's that turn back in the numbering more often than the sweeps
// may sweep, leaves paths the sweeps would follow a turn a sweep. A chain against the
// numbering, which the next sweep settles, does not turn.
SweepStopRules::Fired SweepStopRules::first_sweep_runs_deep_and_turns(const Seen& seen) const {
    return fires_then(seen.round == 0 && 2 * seen.sweep.still_labeled >= n_ &&
                          parents_deeper_than(seen.parent, first_sweep_steps_per_bit * bits_of(n_),
                                              turns_beyond_the_sweeps, turning_starts),
                      Consequence::search_then_hand_over);
}

// 5. Scans that no longer fall may come from a negative cycle.
SweepStopRules::Fired SweepStopRules::scans_rising(const Seen& seen) const {
    return fires_then(seen.sweep.scans >= seen.last, Consequence::search_then_go_on);
}

// 6. Scans that fall only slowly belong to long paths against the numbering, which the
// passes follow at once. The scans of a random task with few constraints a variable can
// creep as well for a while before they collapse, but its paths stay short: creeping
// counts only where the parents run deeper than that, and is asked about once.
SweepStopRules::Fired SweepStopRules::scans_creeping(const Seen& seen) const {
    const std::int64_t scans = seen.sweep.scans;
    return fires_then(scans < seen.last && !short_paths_ && seen.round >= first_telling_round &&
                          scans > seen.last - seen.last / creep_divisor,
                      Consequence::search_then_hand_over_if_deep_once);
}

// 7. Sweeps that would not finish within their whole budget even if both directions went on
// falling at their first rates are left at once. Only then: the scans of tasks the sweeps
// do settle, such as random ones with few constraints a variable, can later fall as slowly
// as that for a while before they collapse.
SweepStopRules::Fired SweepStopRules::hopeless(const Seen& seen) const {
    return fires_then(
        seen.round == projected_round && work_to_come() > static_cast<double>(budget_),
        Consequence::search_then_hand_over);
}

// 8. A second sweep, down, that still scans half the variables may follow a negative cycle
// along the numbering, which the parents already close, or long paths against it, along
// which the parents already run deep.
SweepStopRules::Fired SweepStopRules::rescanning(const Seen& seen) const {
    return fires_then(seen.round == 1 && 2 * seen.sweep.scans >= n_,
                      Consequence::search_then_hand_over_if_deep);
}

// 9.
SweepStopRules::Fired SweepStopRules::out_of_work(const Seen&) const {
    return fires_then(over_budget(), when_out_of_work);
}

// The work of the sweeps still to come if both directions went on falling at their last
// rates, each scan costing what one has so far.
double SweepStopRules::work_to_come() const {
    const double work_a_scan = static_cast<double>(work_) / static_cast<double>(all_scans_);
    return (scans_to_come_[0] + scans_to_come_[1]) * work_a_scan;
}

bool SweepStopRules::parents_deeper_than_random(const LargeVector<std::int32_t>& parent) {
    work_ += parent_search_work(n_);
    return parents_deeper_than(parent, random_steps_per_bit * bits_of(n_));
}

}  // namespace dovu
