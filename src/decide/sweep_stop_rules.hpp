#pragma once

#include <cstdint>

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

// When the sweeps stop paying off. The rules are stated in docs/decision.md; they are
// asked in that order, each by its own member below, so that the sweep loop holds only the
// relaxation. The work (scans, edges and marks read, parent searches) is counted here too.
class SweepStopRules {
public:
    SweepStopRules(const Adjacency& graph, std::int32_t n);

    // No path without a cycle reaches a bound this low: the parents close a cycle.
    std::int64_t floor() const { return floor_; }

    // After sweep `round` (from 0) left some variable to scan.
    SweepStep after_sweep(int round, const SweepTally& sweep,
                          const LargeVector<std::int32_t>& parent);

    // After the parents a look_for_cycle asked for closed no cycle.
    SweepStep after_no_cycle(const LargeVector<std::int32_t>& parent);

private:
    bool acyclic_left_to_scan(int round, const SweepTally& sweep) const;
    bool held_together_loosely(int round) const;
    bool first_sweep_runs_deep_and_turns(int round, const SweepTally& sweep,
                                         const LargeVector<std::int32_t>& parent) const;
    bool scans_rising(const SweepTally& sweep, std::int64_t last) const;
    bool scans_creeping(int round, const SweepTally& sweep, std::int64_t last) const;
    double work_to_come() const;
    bool hopeless(int round) const;
    bool slow_in_cache(int round) const;
    bool rescanning(int round, const SweepTally& sweep) const;
    bool out_of_work() const { return work_ > budget_; }
    bool parents_deeper_than_random(const LargeVector<std::int32_t>& parent);

    const Adjacency& graph_;
    const std::int32_t n_;
    const std::int64_t floor_;
    const std::int64_t budget_;
    std::int64_t work_ = 0;
    std::int64_t all_scans_ = 0;
    // Per direction, up and down: the scans of its last sweep, and the scans still to come
    // if it kept falling at its last rate.
    std::int64_t last_scans_[2];
    double scans_to_come_[2] = {0, 0};
    // Once creeping scans turned out to come with short paths, creeping is not asked again.
    bool short_paths_ = false;
    // Why the last look for a cycle was asked for.
    bool first_sweep_ = false;
    bool creeping_ = false;
    bool hopeless_ = false;
    bool rescanning_ = false;
};

}  // namespace dovu
