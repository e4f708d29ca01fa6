#include "cycle_constraints.hpp"

#include <gtest/gtest.h>

namespace dovu {
namespace {

// Constraint k is named by its place among the constraints of its b, so the number found
// must be the one the edge stood for even beside others with the same b, or the same ends,
// or exactly the same a, b and c.
const std::vector<Constraint> constraints{
    {2, 1, 5},   // 1: 1 -> 2, weight 5
    {2, 1, -1},  // 2: 1 -> 2, weight -1
    {3, 2, 0},   // 3: 2 -> 3
    {1, 3, -1},  // 4: 3 -> 1
    {1, 3, -1},  // 5: the same again
};

class CycleConstraints : public ::testing::Test {
protected:
    const Task task{3, {constraints.begin(), constraints.end()}};
};

TEST_F(CycleConstraints, NameTheConstraintsOfTheEdgesTaken) {
    const Adjacency graph = adjacency_of(task);
    // Edges: 0, 1 leave 1; 2 leaves 2; 3, 4 leave 3.
    EXPECT_EQ(cycle_constraints(task, graph, {{1, 1}, {2, 2}, {3, 3}}),
              (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(cycle_constraints(task, graph, {{3, 4}, {1, 1}, {2, 2}}),
              (std::vector<std::int32_t>{5, 2, 3}));
}

TEST_F(CycleConstraints, NameTheConstraintsOfARenumberedGraph) {
    // New 1, 2, 3 are stored 3, 1, 2, each with its edges in their order.
    const LargeVector<std::int32_t> variable{3, 1, 2};
    const Adjacency graph{{0, 0, 2, 4, 5}, {{2, -1}, {2, -1}, {3, 5}, {3, -1}, {1, 0}}, -1, 5};
    EXPECT_EQ(cycle_constraints(task, graph, {{2, 3}, {3, 4}, {1, 0}}, variable),
              (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(cycle_constraints(task, graph, {{1, 1}, {2, 3}, {3, 4}}, variable),
              (std::vector<std::int32_t>{5, 2, 3}));
}

}  // namespace
}  // namespace dovu
