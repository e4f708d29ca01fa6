#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "adjacency.hpp"
#include "large_vector.hpp"

namespace dovu {

// The shortest-path tree as a preorder list with depths, so the subtree of a variable is the
// run of variables after it that lie deeper. When a bound improves, the variables below it
// hold stale bounds: they leave the tree and are not scanned until they improve again
// (Tarjan's subtree disassembly). Finding the improving variable among them proves a
// negative cycle the moment it forms.
class ShortestPathTree {
public:
    static constexpr std::int32_t root = 0;

    // Only the root is in the tree.
    explicit ShortestPathTree(std::int32_t n) : nodes_(n + 1, {root, root, -1, out_of_tree}) {
        nodes_[root].depth = 0;
    }

    // Only the root in the tree again.
    void clear() {
        std::fill(nodes_.begin(), nodes_.end(), Node{root, root, -1, out_of_tree});
        nodes_[root].depth = 0;
    }

    // Hangs v, out of the tree, from the root: its bound is one to start from.
    void hang_from_root(std::int32_t v) {
        Node& hung = nodes_[v];
        Node& top = nodes_[root];
        hung = {top.next, root, -1, 1};
        nodes_[top.next].prev = v;
        top.next = v;
    }

    bool contains(std::int32_t v) const { return nodes_[v].depth > 0; }
    void prefetch(std::int32_t v) const { __builtin_prefetch(&nodes_[v]); }

    // Hangs v below u through `edge` after v's bound improved by way of u; false when u is v
    // or lies below v, that is, when the edge closes a negative cycle.
    bool reattach(std::int32_t v, std::int32_t u, std::int32_t edge) {
        if (v == u) {
            return false;
        }
        Node& moved = nodes_[v];
        if (moved.depth > 0) {
            std::int32_t w = moved.next;
            while (nodes_[w].depth > moved.depth) {
                if (w == u) {
                    return false;
                }
                // Negated rather than cleared, so that the tree path down to u can still be
                // read back when u turns up.
                nodes_[w].depth = -nodes_[w].depth;
                w = nodes_[w].next;
            }
            nodes_[moved.prev].next = w;
            nodes_[w].prev = moved.prev;
        }
        Node& parent = nodes_[u];
        moved.prev = u;
        moved.next = parent.next;
        nodes_[parent.next].prev = v;
        parent.next = v;
        moved.depth = parent.depth + 1;
        moved.parent_edge = edge;
        return true;
    }

    // The edges of the negative cycle that `closing_edge`, from u to v, closes when reattach
    // refuses it: the tree path from v down to u, then that edge. Each parent is the nearest
    // variable before its child in the list that lies higher, so the path is read back over
    // the variables that reattach has just walked, and no further.
    std::vector<TailAndEdge> cycle_through(std::int32_t v, std::int32_t u,
                                           std::int32_t closing_edge) const;

private:
    static constexpr std::int32_t out_of_tree = -1;

    // Kept together: an improvement touches all of them at once.
    struct Node {
        std::int32_t next;
        std::int32_t prev;
        std::int32_t parent_edge;  // -1 below the root
        // 0 for the root; below 0 for a variable out of the tree: minus the depth it was cut
        // off at, or out_of_tree if it never was in the tree.
        std::int32_t depth;
    };

    LargeVector<Node> nodes_;
};

}  // namespace dovu
