#include "warm_start.hpp"

#include <algorithm>
#include <functional>
#include <limits>

#include "bound_heap.hpp"
#include "cycle_constraints.hpp"
#include "shortest_path_tree.hpp"

namespace dovu {
namespace {

// Start values within this keep every bound and sum exact: a bound is a start value, or one
// that rise_to_hold made a reached bound less a length, followed by a tree path of fewer
// than 2^31 edges of at most 2^31 each; a fall is measured from a start value or from a
// bound one edge from a trusted one. So bounds, falls and their sums with one length stay
// within 2^62 + 2^61 + 2^33.
constexpr std::int64_t farthest_start = std::int64_t{1} << 60;

// The fall of a variable that no trusted start reaches yet.
constexpr std::int64_t unreached = std::numeric_limits<std::int64_t>::max();

bool within_exact_range(const StartValues& start, std::int32_t n) {
    return std::all_of(start.values.begin() + 1, start.values.begin() + n + 1,
                       [](std::int64_t x) { return x >= -farthest_start && x <= farthest_start; });
}

// Two readings of the graph: a near start corrects a small part of it, and one that takes
// longer is left to the stages that settle a task from zeros, so little is lost to it.
std::int64_t correction_budget(const Adjacency& graph) {
    return 2 * (static_cast<std::int64_t>(graph.edges.size()) +
                static_cast<std::int64_t>(graph.first.size()));
}

// The variables whose start is not trusted. When the correction is made again after a wave,
// what bounds those marked broken_tail is doubted too.
constexpr unsigned char broken_tail = 2;
struct Doubted {
    LargeVector<unsigned char> marks;
    std::int64_t count = 0;
};

void doubt(Doubted& doubted, std::int32_t v, unsigned char mark) {
    doubted.count += doubted.marks[v] == 0 ? 1 : 0;
    doubted.marks[v] = std::max(doubted.marks[v], mark);
}

// Bellman-Ford over lengths reduced by the start, c + x[b] - x[a], each bound kept as its
// fall below its start value. Every variable is taken in order of its fall, least first
// (Dijkstra), and taken again when it falls after that; a shortest-path tree kept by subtree
// disassembly catches a negative cycle the moment it forms.
// The doubted variables start unreached.
class Correction {
public:
    // `doubted` may doubt more between corrections.
    Correction(const Adjacency& graph, const LargeVector<std::int64_t>& start,
               const Doubted& doubted)
        : graph_(graph),
          start_(start),
          doubted_(doubted),
          x_(start),
          fall_(start.size(), 0),
          heap_(n(), fall_),
          tree_(n()),
          budget_(correction_budget(graph)) {}

    enum class Outcome { settled, cycle, out_of_work, wave };

    // Corrects the start with the variables doubted now, from a correction new or
    // restarted.
    Outcome correct() {
        most_trusted_lowered_ = doubted_.count;
        for (std::int32_t v = 1; v <= n(); ++v) {
            if (doubted_.marks[v] != 0) {
                fall_[v] = unreached;
            }
        }
        bound_doubted_from_trusted();
        Outcome outcome = go_on();
        if (outcome == Outcome::settled) {
            const std::int64_t rise = rise_to_hold();
            for (std::int32_t v = 1; v <= n(); ++v) {
                if (unreached_at(v)) {
                    start_at(v, rise);
                }
            }
            outcome = go_on();
        }
        return outcome;
    }

    // Back to the start, keeping the memory: a second correction costs no more to begin.
    void restart() {
        std::copy(start_.begin(), start_.end(), x_.begin());
        std::fill(fall_.begin(), fall_.end(), 0);
        heap_.clear();
        tree_.clear();
        work_ = 0;
        trusted_lowered_ = 0;
    }

    const std::vector<TailAndEdge>& cycle() const { return cycle_; }

    // The solution found, moved so that its greatest value is 0, as a decision from zeros
    // leaves its values: 0 or below, starting in 0.
    LargeVector<std::int64_t> solution() && {
        LargeVector<std::int64_t> D = std::move(fall_);
        std::int64_t greatest = std::numeric_limits<std::int64_t>::min();
        for (std::int32_t v = 1; v <= n(); ++v) {
            D[v] += x_[v];
            greatest = std::max(greatest, D[v]);
        }
        for (std::int32_t v = 1; v <= n(); ++v) {
            D[v] -= greatest;
        }
        D[0] = 0;
        return D;
    }

private:
    std::int32_t n() const { return static_cast<std::int32_t>(x_.size()) - 1; }

    // Every constraint between trusted variables holds, so what a trusted variable bounds
    // before anything falls is only the doubted variables: those bounds are set in one
    // reading of the graph. A doubted start says nothing, so a doubted variable reached
    // then goes on from the least of them as its start instead: falls are then measured
    // from values that hold with what bounds them, and taking the least fall first takes
    // each variable once or nearly, where falls from the moved values come in no useful
    // order.
    void bound_doubted_from_trusted() {
        const unsigned char* doubted = doubted_.marks.data();
        for (std::int32_t u = 1; u <= n(); ++u) {
            if (doubted[u] != 0) {
                continue;
            }
            const std::int64_t from = x_[u];
            const std::int32_t end = graph_.first[u + 1];
            for (std::int32_t i = graph_.first[u]; i < end; ++i) {
                const auto [w, c] = graph_.edges[i];
                if (doubted[w] != 0) {
                    fall_[w] = std::min(fall_[w], from + c - x_[w]);
                }
            }
        }
        for (std::int32_t v = 1; v <= n(); ++v) {
            if (doubted[v] != 0 && !unreached_at(v)) {
                x_[v] += fall_[v];
                start_at(v, 0);
            }
        }
    }

    // v goes on from its start value raised by `rise`: it is scanned.
    void start_at(std::int32_t v, std::int64_t rise) {
        fall_[v] = rise;
        tree_.hang_from_root(v);
        heap_.push(v);
    }
    bool unreached_at(std::int32_t v) const { return fall_[v] == unreached; }

    // How far the unreached variables' values must rise together for every constraint from
    // one of them to a reached variable to hold. Nothing outside bounds them, so from values
    // raised alike only the constraints among them that the start broke send corrections
    // on, instead of every low value among them lowering all it bounds.
    std::int64_t rise_to_hold() const {
        std::int64_t rise = 0;
        for (std::int32_t v = 1; v <= n(); ++v) {
            if (!unreached_at(v)) {
                continue;
            }
            for (std::int32_t i = graph_.first[v]; i < graph_.first[v + 1]; ++i) {
                const auto [w, c] = graph_.edges[i];
                if (!unreached_at(w)) {
                    rise = std::max(rise, fall_[w] + x_[w] - c - x_[v]);
                }
            }
        }
        return rise;
    }

    Outcome go_on() {
        while (!heap_.empty()) {
            const std::int32_t u = heap_.pop(work_);
            // A variable out of the tree holds a stale bound that will fall again.
            if (!tree_.contains(u)) {
                continue;
            }
            const std::int32_t end = graph_.first[u + 1];
            work_ += 1 + end - graph_.first[u];
            if (work_ > budget_) {
                return Outcome::out_of_work;
            }
            const std::int64_t from = fall_[u] + x_[u];
            for (std::int32_t i = graph_.first[u]; i < end; ++i) {
                const auto [w, c] = graph_.edges[i];
                const std::int64_t lower = from + c - x_[w];
                if (lower >= fall_[w]) {
                    continue;
                }
                if (fall_[w] == 0 && doubted_.marks[w] == 0 &&
                    ++trusted_lowered_ > most_trusted_lowered_) {
                    return Outcome::wave;
                }
                fall_[w] = lower;
                if (!tree_.reattach(w, u, i)) {
                    cycle_ = tree_.cycle_through(w, u, i);
                    return Outcome::cycle;
                }
                work_ += heap_.push(w);
            }
        }
        return Outcome::settled;
    }

    const Adjacency& graph_;
    const LargeVector<std::int64_t>& start_;
    const Doubted& doubted_;
    LargeVector<std::int64_t> x_;
    LargeVector<std::int64_t> fall_;
    BoundHeap heap_;
    ShortestPathTree tree_;
    std::int64_t work_ = 0;
    std::int64_t budget_;
    // A trusted value lowered is the front of a wave from a value that moved without
    // breaking a constraint; near a solution there are few of them.
    std::int64_t trusted_lowered_ = 0;
    std::int64_t most_trusted_lowered_ = 0;
    std::vector<TailAndEdge> cycle_;
};

// Doubting what bounds a variable bounded by more than this, a hub, would leave little
// trusted; so would doubting more than this in all.
std::int32_t most_bounding_to_doubt(std::int32_t n) {
    return n / 4 + 1;
}

// A value moved beside one that moved the same way may break nothing itself, and then it
// lowers all after it: so what bounds a broken_tail, the b of a broken constraint or the
// one variable that explains it, is doubted too, unless that is a hub, at the cost of two
// more readings of the graph. False, doubting nothing more, where that would leave little
// trusted.
bool doubt_what_bounds_broken_tails(const Adjacency& graph, Doubted& doubted) {
    const auto n = static_cast<std::int32_t>(graph.first.size()) - 2;
    LargeVector<std::int32_t> bounding(n + 1, 0);
    for (const Edge& edge : graph.edges) {
        if (doubted.marks[edge.head] == broken_tail) {
            ++bounding[edge.head];
        }
    }
    Doubted more = doubted;
    for (std::int32_t u = 1; u <= n; ++u) {
        for (std::int32_t i = graph.first[u]; i < graph.first[u + 1]; ++i) {
            const std::int32_t w = graph.edges[i].head;
            if (doubted.marks[w] == broken_tail && bounding[w] <= most_bounding_to_doubt(n)) {
                doubt(more, u, 1);
                break;
            }
        }
    }
    if (more.count > most_bounding_to_doubt(n)) {
        return false;
    }
    doubted = std::move(more);
    return true;
}

// Whether `moved` variables picked at random would have a constraint between two of them,
// in expectation: each of about moved^2 / 2 pairs has one with chance 2 M / n^2.
bool moved_side_by_side(const Adjacency& graph, std::int64_t moved) {
    const auto n = static_cast<double>(graph.first.size() - 2);
    const auto m = static_cast<double>(graph.edges.size());
    return static_cast<double>(moved) * static_cast<double>(moved) * m >= n * n;
}

// One end of each broken constraint moved. A variable at an end of several, mostly as
// their a, is too high, and mostly as their b, too low; that explains every such constraint
// it is the a (the b) of, so only it is doubted there, as where a moved hub breaks the
// constraints of all it meets. Elsewhere neither end is known to have moved, and both are.
Doubted doubted_by_broken_constraints(const Task& task, const StartValues& start) {
    const std::int32_t n = task.stored_variables();
    LargeVector<std::int32_t> as_a(n + 1, 0);
    LargeVector<std::int32_t> as_b(n + 1, 0);
    for (const std::int32_t k : start.broken) {
        ++as_a[task.constraints()[k].a];
        ++as_b[task.constraints()[k].b];
    }
    const auto too_high = [&](std::int32_t v) { return as_a[v] > 1 && as_a[v] > as_b[v]; };
    const auto too_low = [&](std::int32_t v) { return as_b[v] > 1 && as_b[v] > as_a[v]; };
    Doubted doubted{LargeVector<unsigned char>(n + 1, 0), 0};
    for (const std::int32_t k : start.broken) {
        const auto& [a, b, c] = task.constraints()[k];
        const bool high = too_high(a);
        const bool low = too_low(b);
        if (high) {
            doubt(doubted, a, broken_tail);
        }
        if (low) {
            doubt(doubted, b, broken_tail);
        }
        if (!high && !low) {
            doubt(doubted, a, 1);
            doubt(doubted, b, broken_tail);
        }
    }
    return doubted;
}

}  // namespace

std::size_t most_broken_to_start_from(std::size_t M) {
    return M / 4 + 1;
}

bool alike(const LargeVector<std::int64_t>& values) {
    return values.size() < 2 || std::adjacent_find(values.begin() + 1, values.end(),
                                                   std::not_equal_to<>()) == values.end();
}

// A moved value that starts a correction sends it on through every constraint that held
// with it, a wave down the tight constraints after a lowered one. So the doubted variables
// start unreached: first the trusted values bound them, which puts most moved values back
// where they came from; then any still unreached start from their own values, raised alike
// until they bound nothing reached. Any finite start gives Bellman-Ford the same decision,
// and so does changing the start to the bounds reached. A wave all the same comes from a
// moved value that broke nothing, beside one that did: then the correction is made again
// with what bounds the doubted variables doubted too, or is made so at once where many
// moved.
std::optional<Feasibility> settle_from_start(const Task& task, const Adjacency& graph,
                                             const StartValues& start) {
    if (!within_exact_range(start, task.stored_variables())) {
        return std::nullopt;
    }
    Doubted doubted = doubted_by_broken_constraints(task, start);
    // With so many moved that some surely lie side by side, a correction with only them
    // doubted would end in a wave: what bounds them is doubted from the first.
    const bool many_moved = moved_side_by_side(graph, doubted.count);
    if (many_moved) {
        doubt_what_bounds_broken_tails(graph, doubted);
    }
    Correction correction(graph, start.values, doubted);
    Correction::Outcome outcome = correction.correct();
    if (outcome == Correction::Outcome::wave && !many_moved &&
        doubt_what_bounds_broken_tails(graph, doubted)) {
        correction.restart();
        outcome = correction.correct();
    }
    std::optional<Feasibility> decided;
    if (outcome == Correction::Outcome::settled) {
        decided = Feasibility{{}, std::move(correction).solution()};
    } else if (outcome == Correction::Outcome::cycle) {
        decided = Feasibility{cycle_constraints(task, graph, correction.cycle()), {}};
    }
    return decided;
}

}  // namespace dovu
