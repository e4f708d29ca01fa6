#include "no_solution.hpp"

#include <algorithm>
#include <numeric>
#include <optional>

namespace dovu {
namespace {

// Constraint value[a] - value[b] <= c is the edge b -> a of weight c. A source joined to
// every variable by a 0 edge is implicit: every bound starts at 0, below the source.
struct Edge {
    std::int32_t head;
    std::int32_t weight;
    std::int32_t constraint;  // index into task.E
};

// The edges leaving each variable, in table order: those of v are [first[v], first[v + 1]).
struct Adjacency {
    LargeVector<std::int32_t> first;
    LargeVector<Edge> edges;
};

// Lookahead, in edges or constraints, at which the memory an upcoming step needs is asked
// for early: the steps are cheap and their memory is anywhere, so this hides most misses.
constexpr std::int32_t lookahead = 16;

Adjacency adjacency_of(const Task& task) {
    Adjacency graph;
    graph.first.assign(task.last_named + 2, 0);
    for (const auto& constraint : task.E) {
        ++graph.first[constraint.b + 1];
    }
    std::partial_sum(graph.first.begin(), graph.first.end(), graph.first.begin());
    graph.edges.resize(task.M());
    LargeVector<std::int32_t> next = graph.first;
    auto ahead = task.E.begin() + std::min<std::size_t>(lookahead, task.M());
    std::int32_t k = 0;
    for (const auto& [a, b, c] : task.E) {
        if (ahead != task.E.end()) {
            __builtin_prefetch(&graph.edges[next[ahead->b]], 1);
            ++ahead;
        }
        graph.edges[next[b]++] = {a, c, k++};
    }
    return graph;
}

// What a pass knows of each variable, one byte each so the marks stay in cache.
enum Mark : unsigned char {
    labeled = 1,  // improved since it was last scanned
    on_path = 2,  // on the current search path of the pass order
    pending = 4,  // in the current pass order, not yet reached
};

// What the search knows of each variable: its bound and the variable its bound came from
// (0, the source, while the bound is 0). Only the variable is kept, which halves what an
// improvement writes; the edge is found again when it is needed.
struct Labels {
    explicit Labels(std::int32_t n) : D(n + 1, 0), parent(n + 1, 0), marks(n + 1, labeled) {}

    std::int32_t n() const { return static_cast<std::int32_t>(D.size()) - 1; }

    LargeVector<std::int64_t> D;
    LargeVector<std::int32_t> parent;
    LargeVector<unsigned char> marks;
};

// The edge from u to v of least weight. A parent came by some edge u -> v, with
// D[v] >= D[u] + its weight ever since, so the lightest such edge keeps that bound too,
// which is all that a cycle certificate needs.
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

// The shortest-path tree as a preorder list with depths, so the subtree of a variable is the
// run of variables after it that lie deeper. When a bound improves, the variables below it
// hold stale bounds: they leave the tree and are not scanned until they improve again
// (Tarjan's subtree disassembly). Finding the improving variable among them proves a
// negative cycle the moment it forms.
class ShortestPathTree {
public:
    static constexpr std::int32_t root = 0;

    // Every variable hangs from the root.
    explicit ShortestPathTree(std::int32_t n) : nodes_(n + 1) {
        for (std::int32_t v = 0; v <= n; ++v) {
            nodes_[v] = {v == n ? root : v + 1, v == root ? n : v - 1, -1, v == root ? 0 : 1};
        }
    }

    bool contains(std::int32_t v) const { return nodes_[v].depth > 0; }
    void prefetch(std::int32_t v) const { __builtin_prefetch(&nodes_[v]); }
    std::int32_t parent_edge(std::int32_t v) const { return nodes_[v].parent_edge; }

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
                nodes_[w].depth = out_of_tree;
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

private:
    static constexpr std::int32_t out_of_tree = -1;

    // Kept together: an improvement touches all of them at once.
    struct Node {
        std::int32_t next;
        std::int32_t prev;
        std::int32_t parent_edge;
        std::int32_t depth;  // 0 for the root, out_of_tree for a variable that left the tree
    };

    LargeVector<Node> nodes_;
};

// Orders the variables of a pass so that bound improvements flow forward within it (after
// Goldberg and Radzik): the variables reachable from the labeled ones along arcs that
// improve a bound now, or that hang a variable in the tree and will improve it once its
// parent improves, each placed after every variable that can improve it. Arcs back onto
// the search path are ignored: the order only speeds the passes up, and a negative cycle
// is caught by the tree.
class PassOrder {
public:
    // Fills `order` with the pass, first to scan first, marking each variable in it pending.
    void build(const Adjacency& graph, const LargeVector<std::int64_t>& D,
               const ShortestPathTree& tree, const std::vector<std::int32_t>& roots,
               LargeVector<unsigned char>& marks, std::vector<std::int32_t>& order) {
        order.clear();
        for (const std::int32_t root : roots) {
            if ((marks[root] & (on_path | pending)) == 0) {
                search_from(root, graph, D, tree, marks, order);
            }
        }
        std::reverse(order.begin(), order.end());
    }

private:
    struct Step {
        std::int32_t vertex;
        std::int32_t next_edge;
    };

    void search_from(std::int32_t root, const Adjacency& graph, const LargeVector<std::int64_t>& D,
                     const ShortestPathTree& tree, LargeVector<unsigned char>& marks,
                     std::vector<std::int32_t>& order) {
        path_.push_back({root, graph.first[root]});
        marks[root] |= on_path;
        while (!path_.empty()) {
            Step& step = path_.back();
            const std::int32_t u = step.vertex;
            if (step.next_edge == graph.first[u + 1]) {
                marks[u] = (marks[u] & ~on_path) | pending;
                order.push_back(u);
                path_.pop_back();
                continue;
            }
            const std::int32_t i = step.next_edge++;
            const auto [v, c, k] = graph.edges[i];
            const std::int64_t bound = D[u] + c;
            if ((marks[v] & (on_path | pending)) == 0 &&
                (bound < D[v] || (bound == D[v] && tree.parent_edge(v) == i))) {
                marks[v] |= on_path;
                path_.push_back({v, graph.first[v]});
            }
        }
    }

    std::vector<Step> path_;
};

// The constraint numbers of a cycle among the parents, in the order it runs, or nothing.
// Every parent edge keeps D[v] >= D[parent] + c from the moment it is set, the last one
// set on a cycle strictly, so the bounds of a cycle of parents add up to less than 0.
std::vector<std::int32_t> parent_cycle(const Adjacency& graph,
                                       const LargeVector<std::int32_t>& parent) {
    const auto n = static_cast<std::int32_t>(parent.size()) - 1;
    // walk[v]: the walk that reached v first, 0 while unreached.
    LargeVector<std::int32_t> walk(n + 1, 0);
    for (std::int32_t start = 1; start <= n; ++start) {
        std::int32_t v = start;
        while (v != ShortestPathTree::root && walk[v] == 0) {
            walk[v] = start;
            v = parent[v];
        }
        if (v == ShortestPathTree::root || walk[v] != start) {
            continue;
        }
        std::vector<std::int32_t> cycle;
        for (std::int32_t w = v;;) {
            cycle.push_back(graph.edges[lightest_edge(graph, parent[w], w)].constraint + 1);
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

// A cycle written from its lowest constraint number, so that it reads the same however it
// was found.
std::vector<std::int32_t> starting_at_lowest(std::vector<std::int32_t> cycle) {
    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
    return cycle;
}

// Sweeps over the variables in number order, up and down in turn, scanning each variable
// that improved since it was last scanned: cheap while they settle the bounds quickly, as
// they do when constraints mostly run along the numbering. Whenever the sweeps stop
// paying off (about as many scans as the last sweep in the same direction), the parents
// are searched for a negative cycle. Returns the decision when every constraint holds or
// such a cycle turns up; nothing, with parents free of cycles, when the sweeps give up:
// their scans fall too slowly, or they have done the work of a dozen sweeps.
std::optional<Feasibility> sweep(const Adjacency& graph, Labels& labels) {
    const std::int32_t n = labels.n();
    const std::int64_t floor = -static_cast<std::int64_t>(n) * (std::int64_t{1} << 31);
    const std::int64_t budget = 12 * (static_cast<std::int64_t>(graph.edges.size()) + n);
    std::int64_t work = 0;
    std::int64_t still_labeled = n;
    std::int64_t last_scans[2] = {n + 1, n + 1};
    auto& [D, parent, marks] = labels;
    const auto cycle_among = [&graph](const LargeVector<std::int32_t>& parent) {
        std::vector<std::int32_t> cycle = parent_cycle(graph, parent);
        return cycle.empty() ? std::nullopt : std::optional<Feasibility>{{std::move(cycle), {}}};
    };
    // Edges are read in memory order but lead anywhere: the bound of the head of the edge
    // `lookahead` further in the sweep's direction is asked for early.
    const auto last_edge = static_cast<std::int32_t>(graph.edges.size()) - 1;
    for (int round = 0;; ++round) {
        const bool up = round % 2 == 0;
        std::int64_t scans = 0;
        for (std::int32_t step = 1; step <= n; ++step) {
            const std::int32_t u = up ? step : n + 1 - step;
            if (marks[u] == 0) {
                continue;
            }
            marks[u] = 0;
            --still_labeled;
            ++scans;
            const std::int64_t Du = D[u];
            const std::int32_t end = graph.first[u + 1];
            work += end - graph.first[u] + 1;
            for (std::int32_t i = graph.first[u]; i < end; ++i) {
                const std::int32_t ahead =
                    up ? (i < last_edge - lookahead ? i + lookahead : last_edge)
                       : (i > lookahead ? i - lookahead : 0);
                __builtin_prefetch(&D[graph.edges[ahead].head]);
                const auto [v, c, k] = graph.edges[i];
                const std::int64_t bound = Du + c;
                if (bound >= D[v]) {
                    continue;
                }
                D[v] = bound;
                parent[v] = u;
                if (marks[v] == 0) {
                    marks[v] = labeled;
                    ++still_labeled;
                }
                if (bound < floor) {
                    // No path without a cycle reaches so low: the parents close one.
                    marks[u] = labeled;  // its remaining edges were not relaxed
                    return cycle_among(parent);
                }
            }
        }
        if (still_labeled == 0) {
            return Feasibility{{}, std::move(D)};
        }
        const std::int64_t last = last_scans[round % 2];
        last_scans[round % 2] = scans;
        // Scans that no longer fall may come from a negative cycle: the parents tell.
        // Scans that fall only slowly belong to long paths against the numbering, which
        // the passes follow at once.
        const bool rising = scans >= last;
        const bool creeping = !rising && round >= 4 && scans > last - last / 32;
        if (rising || creeping || work > budget) {
            if (auto decided = cycle_among(parent); decided || creeping || work > budget) {
                return decided;
            }
        }
    }
}

// The tree path from v down to u, then the edge from u back to v.
std::vector<std::int32_t> cycle_through(const Task& task, const Adjacency& graph,
                                        const ShortestPathTree& tree, std::int32_t v,
                                        std::int32_t u, std::int32_t closing_edge) {
    std::vector<std::int32_t> cycle;
    for (std::int32_t w = u; w != v;) {
        const std::int32_t k = graph.edges[tree.parent_edge(w)].constraint;
        cycle.push_back(k + 1);
        w = task.E[k].b;
    }
    std::reverse(cycle.begin(), cycle.end());
    cycle.push_back(graph.edges[closing_edge].constraint + 1);
    return cycle;
}

// Bellman-Ford in passes: every variable whose bound improved since it was last scanned is
// scanned once per pass. Each pass runs in topological order, and subtree disassembly drops
// stale variables and catches a negative cycle as soon as it forms instead of after N
// passes. It starts afresh, not from the bounds the sweeps left: there the arcs between
// the stretches the sweeps settled improve nothing yet, so the passes would cross one such
// arc each.
Feasibility search_passes(const Task& task, const Adjacency& graph) {
    const std::int32_t n = task.last_named;
    LargeVector<std::int64_t> D(n + 1, 0);
    ShortestPathTree tree(n);
    LargeVector<unsigned char> marks(n + 1, labeled);
    PassOrder pass_order;
    std::vector<std::int32_t> labeled_list(n);
    std::iota(labeled_list.begin(), labeled_list.end(), 1);
    std::vector<std::int32_t> order;
    while (!labeled_list.empty()) {
        // A variable out of the tree is not scanned: its bound is stale and will improve again.
        std::erase_if(labeled_list, [&](std::int32_t v) {
            if (tree.contains(v)) {
                return false;
            }
            marks[v] &= ~labeled;
            return true;
        });
        pass_order.build(graph, D, tree, labeled_list, marks, order);
        labeled_list.clear();
        for (std::size_t j = 0; j < order.size(); ++j) {
            // The order jumps about memory: what the variables a few places on will need is
            // asked for early, their edges once their first edge is known.
            if (j + 8 < order.size()) {
                const std::int32_t w = order[j + 8];
                __builtin_prefetch(&graph.first[w]);
                __builtin_prefetch(&D[w]);
                __builtin_prefetch(&marks[w]);
                tree.prefetch(w);
            }
            if (j + 4 < order.size()) {
                __builtin_prefetch(&graph.edges[graph.first[order[j + 4]]]);
            }
            const std::int32_t u = order[j];
            const bool scan = (marks[u] & labeled) != 0 && tree.contains(u);
            marks[u] = 0;
            if (!scan) {
                continue;
            }
            for (std::int32_t i = graph.first[u]; i < graph.first[u + 1]; ++i) {
                __builtin_prefetch(&D[graph.edges[i].head]);
            }
            for (std::int32_t i = graph.first[u]; i < graph.first[u + 1]; ++i) {
                const auto [v, c, k] = graph.edges[i];
                const std::int64_t bound = D[u] + c;
                if (bound >= D[v]) {
                    continue;
                }
                D[v] = bound;
                if (!tree.reattach(v, u, i)) {
                    return {cycle_through(task, graph, tree, v, u, i), {}};
                }
                if ((marks[v] & labeled) == 0) {
                    marks[v] |= labeled;
                    if ((marks[v] & pending) == 0) {
                        labeled_list.push_back(v);
                    }
                }
            }
        }
    }
    return {{}, std::move(D)};
}

}  // namespace

// Cheap sweeps first, then, if they stop paying off, passes that are never slow: both are
// Bellman-Ford, so the decision is the same as plain passes in table order. Bounds stay
// above -N * 2^31 - 2^31 in the sweeps and are sums along tree paths in the passes, so 64
// bits hold them exactly.
Feasibility no_solution(const Task& task) {
    const Adjacency graph = adjacency_of(task);
    Labels labels(task.last_named);
    std::optional<Feasibility> decided = sweep(graph, labels);
    labels = Labels(0);
    Feasibility feasibility = decided ? std::move(*decided) : search_passes(task, graph);
    feasibility.negative_cycle = starting_at_lowest(std::move(feasibility.negative_cycle));
    return feasibility;
}

std::vector<std::int64_t> accepted_values(const Task& task, const Feasibility& feasibility,
                                          std::int32_t count) {
    const auto& D = feasibility.D;
    // A variable no constraint names is 0 already.
    std::int64_t top = task.N > task.last_named ? 0 : D[1];
    for (std::int32_t v = 1; v <= task.last_named; ++v) {
        top = std::max(top, D[v]);
    }
    std::vector<std::int64_t> values(count);
    for (std::int32_t k = 1; k <= count; ++k) {
        values[k - 1] = D[task.slot_of(k)] - top;
    }
    return values;
}

}  // namespace dovu
