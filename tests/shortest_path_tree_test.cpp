#include "shortest_path_tree.hpp"

#include <gtest/gtest.h>

namespace dovu {
namespace {

// The tree path to the variable that closes the cycle passes a sibling subtree at the
// parent's depth, placed between them in the list: it must be skipped.
TEST(ShortestPathTree, CycleFollowsTheTreePathPastSiblingSubtrees) {
    // Edges 0..4: v -> c, c -> u, v -> a, a -> b, u -> v.
    enum : std::int32_t { v = 1, a, b, c, u };
    ShortestPathTree tree(5);
    tree.hang_from_root(v);
    ASSERT_TRUE(tree.reattach(c, v, 0));
    ASSERT_TRUE(tree.reattach(u, c, 1));
    ASSERT_TRUE(tree.reattach(a, v, 2));
    ASSERT_TRUE(tree.reattach(b, a, 3));
    ASSERT_FALSE(tree.reattach(v, u, 4));
    const std::vector<TailAndEdge> cycle = tree.cycle_through(v, u, 4);
    ASSERT_EQ(cycle.size(), 3u);
    EXPECT_EQ((std::vector<std::int32_t>{cycle[0].tail, cycle[1].tail, cycle[2].tail}),
              (std::vector<std::int32_t>{v, c, u}));
    EXPECT_EQ((std::vector<std::int32_t>{cycle[0].edge, cycle[1].edge, cycle[2].edge}),
              (std::vector<std::int32_t>{0, 1, 4}));
}

TEST(ShortestPathTree, EdgeOfAVariableOnItselfIsTheWholeCycle) {
    // Edges 0..1: 1 -> 2, 2 -> 2.
    ShortestPathTree tree(2);
    tree.hang_from_root(1);
    ASSERT_TRUE(tree.reattach(2, 1, 0));
    ASSERT_FALSE(tree.reattach(2, 2, 1));
    const std::vector<TailAndEdge> cycle = tree.cycle_through(2, 2, 1);
    ASSERT_EQ(cycle.size(), 1u);
    EXPECT_EQ(cycle[0].tail, 2);
    EXPECT_EQ(cycle[0].edge, 1);
}

}  // namespace
}  // namespace dovu
