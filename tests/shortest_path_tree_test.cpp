#include "shortest_path_tree.hpp"

#include <gtest/gtest.h>

namespace dovu {
namespace {

// Edge i is constraint 10 + i, so the cycle's constraint numbers name the edges it took.
Adjacency graph_of(const std::vector<std::pair<std::int32_t, std::int32_t>>& tail_and_head,
                   std::int32_t n) {
    Adjacency graph{LargeVector<std::int32_t>(n + 2, 0), {}, {}};
    for (std::size_t i = 0; i < tail_and_head.size(); ++i) {
        graph.edges.push_back({tail_and_head[i].second, -1});
        graph.constraint.push_back(static_cast<std::int32_t>(10 + i));
    }
    return graph;
}

// The tree path to the variable that closes the cycle passes a sibling subtree at the
// parent's depth, placed between them in the list: it must be skipped.
TEST(ShortestPathTree, CycleFollowsTheTreePathPastSiblingSubtrees) {
    enum : std::int32_t { v = 1, a, b, c, u };
    const Adjacency graph = graph_of({{v, c}, {c, u}, {v, a}, {a, b}, {u, v}}, 5);
    ShortestPathTree tree(5);
    tree.hang_from_root(v);
    ASSERT_TRUE(tree.reattach(c, v, 0));
    ASSERT_TRUE(tree.reattach(u, c, 1));
    ASSERT_TRUE(tree.reattach(a, v, 2));
    ASSERT_TRUE(tree.reattach(b, a, 3));
    ASSERT_FALSE(tree.reattach(v, u, 4));
    EXPECT_EQ(tree.cycle_through(graph, v, u, 4), (std::vector<std::int32_t>{11, 12, 15}));
}

TEST(ShortestPathTree, ConstraintOfAVariableOnItselfIsTheWholeCycle) {
    const Adjacency graph = graph_of({{1, 2}, {2, 2}}, 2);
    ShortestPathTree tree(2);
    tree.hang_from_root(1);
    ASSERT_TRUE(tree.reattach(2, 1, 0));
    ASSERT_FALSE(tree.reattach(2, 2, 1));
    EXPECT_EQ(tree.cycle_through(graph, 2, 2, 1), (std::vector<std::int32_t>{12}));
}

}  // namespace
}  // namespace dovu
