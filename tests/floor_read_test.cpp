#include "floor_read.hpp"

#include <gtest/gtest.h>

#include <string>

#include "benchmark_families.hpp"
#include "task_text.hpp"

namespace {

TEST(FloorRead, ReadsEveryBenchmarkFamilyBackAsGenerated) {
    for (const dovu::generate::Family family : dovu::generate::all_families) {
        SCOPED_TRACE(std::string(dovu::generate::family_name(family)));
        const dovu::generate::GeneratedTask generated =
            dovu::generate::benchmark_task(family, 50, 200, 3);
        const reference::FloorTask task =
            reference::read_task(dovu::generate::task_text(generated.task));
        const dovu::Task& expected = generated.task;
        ASSERT_EQ(task.N, expected.N());
        ASSERT_EQ(task.M, static_cast<std::int64_t>(expected.M()));
        ASSERT_EQ(task.E.size(), expected.M());
        for (std::size_t k = 0; k < task.E.size(); ++k) {
            const dovu::Constraint& constraint = expected.constraints()[k];
            EXPECT_EQ(task.E[k].a, expected.number_of(constraint.a)) << "constraint " << k + 1;
            EXPECT_EQ(task.E[k].b, expected.number_of(constraint.b)) << "constraint " << k + 1;
            EXPECT_EQ(task.E[k].c, constraint.c) << "constraint " << k + 1;
        }
        const std::vector<std::int64_t> values =
            reference::read_values(dovu::generate::answer_text(generated), task.N);
        EXPECT_EQ(values, generated.answer.value_or(std::vector<std::int64_t>{}));
    }
}

TEST(FloorRead, TakesIntegersBetweenAnyOtherBytes) {
    const reference::FloorTask task =
        reference::read_task("2\r\n2\t1 2 -2147483648\n\n2 1 2147483647 junk");
    EXPECT_EQ(task.N, 2);
    ASSERT_EQ(task.E.size(), 2u);
    EXPECT_EQ(task.E[0].c, -2147483648);
    EXPECT_EQ(task.E[1].c, 2147483647);
    EXPECT_EQ(reference::read_values("-9223372036854775807 0 5 6", 3),
              (std::vector<std::int64_t>{-9223372036854775807, 0, 5}));
    EXPECT_EQ(reference::read_values("7", 3), std::vector<std::int64_t>{7});
}

}  // namespace
