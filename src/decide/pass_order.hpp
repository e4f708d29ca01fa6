#pragma once

#include <cstdint>
#include <vector>

#include "adjacency.hpp"
#include "large_vector.hpp"
#include "shortest_path_tree.hpp"

namespace dovu {

// What the passes know of each variable, one byte each so the marks stay in cache.
enum Mark : unsigned char {
    labeled = 1,  // improved since it was last scanned
    on_path = 2,  // on the current search path of the pass order
    pending = 4,  // in the current pass order, not yet reached
    member = 8,   // in the component being settled
    hub = 16,     // with many constraints and scanned: waits while others are labeled
};

// Orders the variables of a pass so that bound improvements flow forward within it: those
// reachable from the labeled ones along constraints of the component that improve a bound
// now, and from there on also along those that hold with equality, which improve a bound
// once their own variable improves, each placed after every variable that can improve it.
// A labeled variable itself takes only constraints that improve now: its bound is newer
// than the ones it meets with equality, so these came from elsewhere. Not so in the first
// pass of a component, where every variable is labeled at the bound it starts from: there a
// constraint that holds with equality improves its head as soon as its tail improves, and
// taking it costs nothing, as every variable is in that pass anyway; so a chain of zero
// lengths is ordered whole, and what it leads to is scanned once. A variable out of the
// tree is placed but not searched from: its bound is stale and will improve this pass, but
// what it leads to waits for the next one, so that corrections that follow one another down
// long paths travel together, as in FIFO, rather than one whole pass each. Constraints back
// onto the search path are ignored: the order only speeds the passes up, and a negative
// cycle is caught by the tree, or here already where an edge back onto the path plainly
// closes one, which stops the search. While hubs wait, the search neither places them nor
// goes through them.
class PassOrder {
public:
    // What a pass is ordered by.
    struct Bounds {
        const Adjacency& graph;
        const LargeVector<std::int64_t>& D;
        const ShortestPathTree& tree;
    };
    // The component's first pass, or one after it.
    enum class Pass : bool { later, first };
    // Whether hubs wait while other variables are labeled, or are scanned.
    enum class Hubs : bool { scanned, wait };

    // Fills `order` with the pass, first to scan first, marking each variable in it pending.
    // Returns its work. Stops at the first negative cycle it closes, left in cycle().
    std::int64_t build(const Bounds& bounds, const std::vector<std::int32_t>& roots, Pass pass,
                       Hubs hubs, LargeVector<unsigned char>& marks,
                       std::vector<std::int32_t>& order);

    // The edges of the negative cycle the last build closed, in the order it runs; empty if
    // none.
    const std::vector<TailAndEdge>& cycle() const { return cycle_; }

private:
    struct Step {
        std::int32_t vertex;
        std::int32_t next_edge;
        bool entered_strictly;  // by an edge that improves the vertex's bound now
    };

    // Whether the root improves a bound of the component; adds to `work`.
    bool search_from(std::int32_t root, const Bounds& bounds, Pass pass, Hubs hubs,
                     LargeVector<unsigned char>& marks, std::vector<std::int32_t>& order,
                     std::int64_t& work);

    // Leaves in cycle_ the cycle that the edge from the variable on top of the path to v, on
    // it, closes.
    void close_cycle(std::int32_t v, std::int32_t edge);

    std::vector<Step> path_;
    // How many edges of the path improve a bound now.
    std::int32_t strict_on_path_ = 0;
    std::vector<TailAndEdge> cycle_;
};

}  // namespace dovu
