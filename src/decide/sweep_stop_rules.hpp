#pragma once

#include <cstdint>
#include <optional>

#include "adjacency.hpp"
#include "large_vector.hpp"

namespace dovu {

// What the sweeps do next.
enum class SweepStep {
    go_on,
    // Search the parents of the bounds for a negative cycle; ask after_no_cycle if none.
    look_for_cycle,
    // Leave the task to the passes.
    hand_over,
    // Leave the task to FIFO Bellman-Ford, going on from the bounds the sweeps reached.
    go_on_by_fifo,
};

// What one sweep did.
struct SweepTally {
    std::int64_t scans = 0;
    std::int64_t edges_read = 0;
    // The variables improved since their last scan, after the sweep.
    std::int64_t still_labeled = 0;
};

// When the sweeps stop paying off. The rules are stated in docs/decision.md and asked in
// that order, each by its own member below, which says when it fires and what follows, so
// that the sweep loop holds only the relaxation. The work (scans, edges and marks read, parent
// searches) is counted here too.
class SweepStopRules {
public:
    SweepStopRules(const Adjacency& graph, std::int32_t n);

    // No path without a cycle reaches a bound this low: the parents close a cycle.
    std::int64_t cycle_bound() const { return cycle_bound_; }

    // After sweep `round` (from 0) left some variable to scan.
    SweepStep after_sweep(int round, const SweepTally& sweep,
                          const LargeVector<std::int32_t>& parent);

    // After the parents a look_for_cycle asked for closed no cycle.
    SweepStep after_no_cycle(const LargeVector<std::int32_t>& parent);

    // What follows a rule that fires, the weakest first: where several fire, the strongest
    // follows. The searching ones search the parents for a cycle first and say what
    // follows if there is none.
    enum class Consequence {
        search_then_go_on,
        search_then_hand_over_if_deep,
        // And the rule that fired is not asked again if the parents are not deep.
        search_then_hand_over_if_deep_once,
        search_then_hand_over,
        go_on_by_fifo,
        hand_over,
    };
    // A rule's consequence where it fires.
    using Fired = std::optional<Consequence>;

private:
    // What a rule sees after a sweep.
    struct Seen {
        int round;
        const SweepTally& sweep;
        // The scans of the last sweep in the same direction.
        std::int64_t last;
        const LargeVector<std::int32_t>& parent;
    };

    // The rules, in the order they are asked; each says when it fires and what follows.
    Fired acyclic_left_to_scan(const Seen& seen) const;
    Fired held_together_loosely(const Seen& seen) const;
    Fired slow_in_cache(const Seen& seen) const;
    Fired first_sweep_runs_deep_and_turns(const Seen& seen) const;
    Fired scans_rising(const Seen& seen) const;
    Fired scans_creeping(const Seen& seen) const;
    Fired hopeless(const Seen& seen) const;
    Fired rescanning(const Seen& seen) const;
    Fired out_of_work(const Seen& seen) const;
    static constexpr Fired (SweepStopRules::*rules_in_order[])(const Seen&) const = {
        &SweepStopRules::acyclic_left_to_scan,
        &SweepStopRules::held_together_loosely,
        &SweepStopRules::slow_in_cache,
        &SweepStopRules::first_sweep_runs_deep_and_turns,
        &SweepStopRules::scans_rising,
        &SweepStopRules::scans_creeping,
        &SweepStopRules::hopeless,
        &SweepStopRules::rescanning,
        &SweepStopRules::out_of_work,
    };

    static constexpr Consequence when_out_of_work = Consequence::search_then_hand_over;

    void count(int round, const SweepTally& sweep);
    bool over_budget() const { return work_ > budget_; }
    double work_to_come() const;
    bool parents_deeper_than_random(const LargeVector<std::int32_t>& parent);

    const Adjacency& graph_;
    const std::int32_t n_;
    const std::int64_t cycle_bound_;
    const std::int64_t budget_;
    std::int64_t work_ = 0;
    std::int64_t all_scans_ = 0;
    // Per direction, up and down: the scans of its last sweep, and the scans still to come
    // if it kept falling at its last rate.
    std::int64_t last_scans_[2];
    double scans_to_come_[2] = {0, 0};
    // Once creeping scans turned out to come with short paths, creeping is not asked again.
    bool short_paths_ = false;
    // What follows the search for a cycle asked for last, if it finds none.
    Consequence if_no_cycle_ = Consequence::search_then_go_on;
};
}  // namespace dovu
