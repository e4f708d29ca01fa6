#include "fifo_subtree_disassembly.hpp"

#include <cstdint>
#include <vector>

namespace reference {
namespace {

// The edges grouped by tail: those leaving v are heads/weights[first[v] .. first[v + 1]).
struct Adjacency {
    std::vector<std::int64_t> first;
    std::vector<std::int32_t> heads;
    std::vector<std::int32_t> weights;
};

Adjacency adjacency(const FloorTask& task) {
    Adjacency out{std::vector<std::int64_t>(task.N + 2, 0),
                  std::vector<std::int32_t>(task.E.size()),
                  std::vector<std::int32_t>(task.E.size())};
    for (const Triple& e : task.E) {
        ++out.first[e.b + 1];
    }
    for (std::int32_t v = 1; v <= task.N + 1; ++v) {
        out.first[v] += out.first[v - 1];
    }
    std::vector<std::int64_t> next = out.first;
    for (const Triple& e : task.E) {
        const std::int64_t slot = next[e.b]++;
        out.heads[slot] = e.a;
        out.weights[slot] = e.c;
    }
    return out;
}

// The shortest-path tree under the implicit source 0, kept as its preorder in a circular
// doubly linked list with each vertex's depth: a subtree is the run of deeper vertices
// that follows its root.
class Tree {
public:
    // Every vertex a child of the source.
    explicit Tree(std::int32_t N)
        : next_(N + 1), previous_(N + 1), depth_(N + 1, 1), in_tree_(N + 1, true) {
        for (std::int32_t v = 0; v <= N; ++v) {
            next_[v] = v == N ? 0 : v + 1;
            previous_[v] = v == 0 ? N : v - 1;
        }
        depth_[0] = 0;
    }

    bool contains(std::int32_t v) const { return in_tree_[v]; }

    // Takes v and its subtree out of the tree; false, with the tree left as it was, when
    // `keep` lies in that subtree.
    bool remove_subtree(std::int32_t v, std::int32_t keep) {
        if (v == keep) {
            return false;
        }
        std::int32_t end = next_[v];
        for (; depth_[end] > depth_[v]; end = next_[end]) {
            if (end == keep) {
                return false;
            }
        }
        for (std::int32_t w = v; w != end; w = next_[w]) {
            in_tree_[w] = false;
        }
        next_[previous_[v]] = end;
        previous_[end] = previous_[v];
        return true;
    }

    // Hangs v, which is not in the tree, under u as a leaf.
    void attach(std::int32_t v, std::int32_t u) {
        next_[v] = next_[u];
        previous_[v] = u;
        previous_[next_[u]] = v;
        next_[u] = v;
        depth_[v] = depth_[u] + 1;
        in_tree_[v] = true;
    }

private:
    std::vector<std::int32_t> next_;
    std::vector<std::int32_t> previous_;
    std::vector<std::int32_t> depth_;
    std::vector<std::uint8_t> in_tree_;
};

// Each vertex at most once, in the order it arrived.
class FifoQueue {
public:
    explicit FifoQueue(std::int32_t N) : ring_(N), queued_(N + 1, false) {}

    bool empty() const { return size_ == 0; }

    void push(std::int32_t v) {
        if (!queued_[v]) {
            queued_[v] = true;
            const std::size_t tail = head_ + size_;
            ring_[tail < ring_.size() ? tail : tail - ring_.size()] = v;
            ++size_;
        }
    }

    std::int32_t pop() {
        const std::int32_t v = ring_[head_];
        head_ = head_ + 1 < ring_.size() ? head_ + 1 : 0;
        --size_;
        queued_[v] = false;
        return v;
    }

private:
    std::vector<std::int32_t> ring_;
    std::vector<std::uint8_t> queued_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace

bool has_negative_cycle(const FloorTask& task) {
    const Adjacency edges = adjacency(task);
    // A bound is always the length of a simple path, at most N - 1 edges of 32-bit weights:
    // 64 bits hold it exactly.
    std::vector<std::int64_t> bound(task.N + 1, 0);
    Tree tree(task.N);
    FifoQueue queue(task.N);
    for (std::int32_t v = 1; v <= task.N; ++v) {
        queue.push(v);
    }
    while (!queue.empty()) {
        const std::int32_t u = queue.pop();
        // Vertices taken out of the tree wait to be reached again: their bound is stale.
        if (!tree.contains(u)) {
            continue;
        }
        for (std::int64_t e = edges.first[u]; e < edges.first[u + 1]; ++e) {
            const std::int32_t v = edges.heads[e];
            const std::int64_t candidate = bound[u] + edges.weights[e];
            if (candidate >= bound[v]) {
                continue;
            }
            // u at or below v in the tree: the tree path from v to u and this edge add up below 0.
            if (tree.contains(v) && !tree.remove_subtree(v, u)) {
                return true;
            }
            bound[v] = candidate;
            tree.attach(v, u);
            queue.push(v);
        }
    }
    return false;
}

}  // namespace reference
