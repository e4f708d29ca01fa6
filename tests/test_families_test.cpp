#include "test_families.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "benchmark_families.hpp"
#include "judge.hpp"
#include "judged_report.hpp"
#include "oracle/plain_bellman_ford.hpp"
#include "protocol_report.hpp"
#include "solve.hpp"
#include "strict_task_reader.hpp"
#include "string_source.hpp"
#include "task_text.hpp"

namespace dovu {
namespace {

using generate::TestFamily;

std::string text_of(const TestFamily& family, std::uint64_t seed = 1) {
    return generate::task_text(std::get<Task>(family.generate(family.size, seed)));
}

JuryAnswer answer_to(const std::string& task) {
    test_support::StringSource source(task);
    TextReader text(source);
    return std::get<JuryAnswer>(solve(text));
}

std::string validated(const std::string& test, const InputLimits& limits) {
    StrictTaskReader reader(limits);
    reader.read(test);
    const auto fault = reader.finish();
    return fault ? fault->text() : "valid";
}

TEST(TestFamilies, OfferEveryBenchmarkFamilyUnderOneNameEach) {
    std::set<std::string_view> names;
    for (const TestFamily& family : generate::test_families()) {
        EXPECT_TRUE(names.insert(family.name).second) << family.name;
        EXPECT_FALSE(family.description.empty()) << family.name;
        EXPECT_EQ(generate::test_family_named(family.name), &family);
    }
    for (const generate::Family family : generate::all_families) {
        EXPECT_TRUE(names.contains(generate::family_name(family)))
            << generate::family_name(family)
            << " needs a line in src/jury/generate/test_families.cpp";
    }
    EXPECT_EQ(generate::test_family_named("no-such-family"), nullptr);
}

TEST(TestFamilies, SolvedAnswersPassTheCheckerAndTestsKeepToTheFormat) {
    const InputLimits contest;
    const InputLimits checker{
        std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    const std::set<std::string_view> wide_bounds = {"beyond-32-bits"};
    for (const TestFamily& family : generate::test_families()) {
        SCOPED_TRACE(family.name);
        const std::string task = text_of(family);
        EXPECT_EQ(task, text_of(family)) << "the same seed gives the same test";
        if (family.size.M > 0) {
            EXPECT_NE(task, text_of(family, 2)) << "another seed gives another test";
        }
        const JuryAnswer answer = answer_to(task);
        EXPECT_EQ(answer.text != "NO SOLUTION\n", family.solvable);
        // The solved answer is judged both as jury answer and as output.
        const Report report = test_support::judged_report(task, answer.text, answer.text);
        EXPECT_EQ(report.result, Result::accepted) << report.judge_message;
        const bool jury = !family.description.starts_with("benchmark");
        EXPECT_EQ(validated(task, jury && !wide_bounds.contains(family.name) ? contest : checker),
                  "valid");
    }
}

// FNV-1a: a hash of the bytes alone, the same on every machine.
std::uint64_t hash_of(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : text) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    }
    return hash;
}

// A test is its family's name, size and seed: a change of compiler, standard library or draw
// that changed a family's tests would change every test a jury made with it. A family
// changed on purpose gets its new hash here.
TEST(TestFamilies, GiveTheSameTestsOnEveryMachine) {
    const std::pair<std::string_view, std::uint64_t> pinned[] = {
        {"chain", 0x5cd629d9ebefa612},
        {"chain-negative-cycle", 0x6029305f0bcceb4f},
        {"random", 0x1aa869a5d4a774ad},
        {"random-negative-cycle", 0xd687a00143f1285f},
        {"grid", 0x32b0eaf5918b324d},
        {"grid-negative-cycle", 0xa1294232eca42cf8},
        {"chain-renumbered", 0x476c8edca77edb08},
        {"chain-renumbered-negative-cycle", 0xdfe51ea739fa775a},
        {"chain-both-signs", 0x2362baac7cedceef},
        {"chain-both-signs-negative-cycle", 0xb90882cc3178f2b7},
        {"long-hard-grid", 0xf9916ff365db95f2},
        {"long-hard-grid-negative-cycle", 0x1f646a9caa1efcc5},
        {"long-hard-grid-one-component", 0xc409fced5853ea61},
        {"acyclic", 0xcf49f26c7e699335},
        {"path-negative-cycle", 0x25b27f3ac8b5d839},
        {"zero-cycles", 0xeab22e15c417dabf},
        {"extreme-lengths", 0x2863119fe281d8b7},
        {"hub-and-chain", 0x79586cd54dc0c428},
        {"hub-and-chain-negative-cycle", 0x4cc3507a59dbc02d},
        {"hub-and-chain-one-component", 0x97d1d2c3f834f4c0},
        {"hub-and-chain-extreme", 0xc822da3fc4c0e035},
        {"hub-and-rising-chain", 0x37a9d338ccaa7b9a},
        {"random-sparse", 0x95fe95053b662595},
        {"grid-short-negative-cycles", 0x36dd569fc13de6d9},
        {"random-short-negative-cycles", 0x45ca09ad8c398fb5},
        {"zero-cycle-through-all", 0x595dcfac06f90b3e},
        {"equal-path-layers", 0x7c5d18d582a7524a},
        {"equal-path-layers-negative-cycle", 0xd4edcb5e437527a3},
        {"beyond-16-bits", 0x5c4723b15547a8b0},
        {"beyond-32-bits", 0x62cda34700652a92},
        {"slowest-passes", 0x73e1322cf6b56e90},
        {"negative-cycle-1", 0x27c296d98342a7e5},
        {"negative-cycle-2", 0xb6ed8eef72a62058},
        {"negative-cycle-n", 0xaf862bb7aba7f07b},
        {"self-constraints", 0xf7c3b0d6123c6445},
        {"unnamed-variables", 0x7b46f4c1bfdec204},
        {"duplicate-constraints", 0xba221ad7fe381f11},
        {"almost-zero", 0xed97237df243611c},
        {"almost-zero-negative-cycle", 0x91140b4cbb79622e},
        {"no-constraints", 0x226372200ea2115a},
    };
    std::set<std::string_view> seen;
    for (const auto& [name, hash] : pinned) {
        const TestFamily* family = generate::test_family_named(name);
        ASSERT_NE(family, nullptr) << name;
        seen.insert(name);
        const std::uint64_t made = hash_of(text_of(*family));
        EXPECT_EQ(made, hash) << name << " now gives 0x" << std::hex << made;
    }
    for (const TestFamily& family : generate::test_families()) {
        EXPECT_TRUE(seen.contains(family.name))
            << "{\"" << family.name << "\", 0x" << std::hex << hash_of(text_of(family)) << "},";
    }
}

TEST(TestFamilies, RefuseSizesTheyHaveNoTaskOf) {
    for (const TestFamily& family : generate::test_families()) {
        SCOPED_TRACE(family.name);
        const auto too_small = family.generate({1, family.size.M == 0 ? 1 : 0}, 1);
        ASSERT_TRUE(std::holds_alternative<std::string>(too_small));
        EXPECT_TRUE(std::get<std::string>(too_small).starts_with("needs "));
    }
}

// The answer's values, in order.
std::vector<std::int64_t> values_of(const std::string& answer) {
    std::vector<std::int64_t> values;
    std::size_t at = 0;
    while (at < answer.size()) {
        std::size_t end = 0;
        values.push_back(std::stoll(answer.substr(at), &end));
        at += end + 1;
    }
    return values;
}

Task task_of(std::string_view name) {
    const TestFamily& family = *generate::test_family_named(name);
    return std::get<Task>(family.generate(family.size, 1));
}

TEST(JuryFamilies, AnswersGoBeyond16And32Bits) {
    for (const auto& [name, bound] : {std::pair{"beyond-16-bits", std::int64_t{-32768}},
                                      std::pair{"slowest-passes", std::int64_t{-32768}},
                                      std::pair{"beyond-32-bits", std::int64_t{-2147483648LL}}}) {
        SCOPED_TRACE(name);
        const auto values = values_of(answer_to(text_of(*generate::test_family_named(name))).text);
        EXPECT_LT(*std::min_element(values.begin(), values.end()), 8 * bound);
    }
}

// Passes over the constraints in table order until one changes nothing.
int table_order_passes(const Task& task) {
    std::vector<std::int64_t> D(task.stored_variables() + 1, 0);
    for (int passes = 1;; ++passes) {
        bool changed = false;
        for (const auto& [a, b, c] : task.constraints()) {
            if (D[b] + c < D[a]) {
                D[a] = D[b] + c;
                changed = true;
            }
        }
        if (!changed) {
            return passes;
        }
    }
}

TEST(JuryFamilies, SlowestPassesNeedAPassPerLink) {
    const Task task = task_of("slowest-passes");
    EXPECT_EQ(table_order_passes(task), task.N());
}

TEST(JuryFamilies, AllZerosBreakOnlyTheLastConstraint) {
    for (const char* name : {"almost-zero", "almost-zero-negative-cycle"}) {
        SCOPED_TRACE(name);
        const Task task = task_of(name);
        const auto& E = task.constraints();
        EXPECT_EQ(E.back().c, -1);
        EXPECT_TRUE(
            std::all_of(E.begin(), E.end() - 1, [](const Constraint& c) { return c.c >= 0; }));
    }
}

TEST(JuryFamilies, PlantedStructures) {
    const auto count = [](const Task& task, auto&& which) {
        return std::count_if(task.constraints().begin(), task.constraints().end(), which);
    };
    const auto on_itself = [](const Constraint& c) { return c.a == c.b; };
    const Task one = task_of("negative-cycle-1");
    EXPECT_EQ(count(one, [&](const Constraint& c) { return on_itself(c) && c.c < 0; }), 1);
    const Task selves = task_of("self-constraints");
    EXPECT_GE(count(selves, [&](const Constraint& c) { return on_itself(c) && c.c == 0; }), 100);
    EXPECT_EQ(count(selves, [&](const Constraint& c) { return on_itself(c) && c.c < 0; }), 0);
    const Task unnamed = task_of("unnamed-variables");
    EXPECT_EQ(count(unnamed,
                    [&](const Constraint& c) {
                        return c.a == 1 || c.b == 1 || c.a == unnamed.N() || c.b == unnamed.N();
                    }),
              0);
    const Task duplicates = task_of("duplicate-constraints");
    std::set<std::pair<std::int32_t, std::int32_t>> pairs;
    for (const auto& c : duplicates.constraints()) {
        pairs.insert({c.a, c.b});
    }
    EXPECT_LE(pairs.size(), duplicates.M() / 2);
}

using generate::benchmark_task;
using generate::Family;

// The least bound of each ordered pair of variables.
std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> least_bounds(const Task& task) {
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> least;
    for (const auto& [a, b, c] : task.constraints()) {
        const auto [at, fresh] = least.try_emplace({a, b}, c);
        at->second = std::min(at->second, c);
    }
    return least;
}

TEST(BenchmarkFamilies, GridHidesShortNegativeCyclesUnderLargeLengths) {
    constexpr std::int32_t side = 100;
    const Task task =
        benchmark_task(Family::grid_short_negative_cycles, side * side, 4 * side * side, 1).task;
    const auto& E = task.constraints();
    const auto negative =
        std::count_if(E.begin(), E.end(), [](const Constraint& c) { return c.c < 0; });
    EXPECT_NEAR(static_cast<double>(negative) / E.size(), 0.5, 0.05);
    EXPECT_GT(std::max_element(E.begin(), E.end(),
                               [](const Constraint& x, const Constraint& y) {
                                   return std::abs(x.c) < std::abs(y.c);
                               })
                  ->c,
              100'000'000);
    // Squares of four neighbours, either way round, whose least bounds add up below 0.
    const auto least = least_bounds(task);
    const auto bound = [&](std::int32_t a, std::int32_t b) -> std::optional<std::int64_t> {
        const auto it = least.find({a, b});
        return it == least.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
    };
    int negative_squares = 0;
    for (std::int32_t row = 0; row + 1 < side; ++row) {
        for (std::int32_t column = 0; column + 1 < side; ++column) {
            const std::int32_t v = row * side + column + 1;
            std::vector<std::int32_t> square = {v, v + 1, v + 1 + side, v + side};
            for (int way = 0; way < 2; ++way) {
                std::int64_t total = 0;
                for (std::size_t i = 0; i < 4 && total < (1LL << 40); ++i) {
                    const auto c = bound(square[(i + 1) % 4], square[i]);
                    total += c ? *c : (1LL << 40);
                }
                negative_squares += total < 0 ? 1 : 0;
                std::reverse(square.begin(), square.end());
            }
        }
    }
    EXPECT_GE(negative_squares, side * side / 100 - 5);
}

TEST(BenchmarkFamilies, RandomLengthsMakeNegativeCyclesOfTheirOwn) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        const Task task =
            benchmark_task(Family::random_short_negative_cycles, 1000, 4000, seed).task;
        const auto least = least_bounds(task);
        // Without every pair of constraints that is a negative cycle on its own, the one
        // planted among them.
        std::vector<Constraint> E;
        for (const Constraint& c : task.constraints()) {
            EXPECT_NE(c.a, c.b);
            EXPECT_GE(c.c, -2000);
            EXPECT_LE(c.c, 10'000);
            const auto back = least.find({c.b, c.a});
            if (back == least.end() || std::int64_t{c.c} + back->second >= 0) {
                E.push_back(c);
            }
        }
        EXPECT_LT(E.size(), task.M());
        EXPECT_FALSE(oracle::plain_bellman_ford_solvable(Task(task.N(), {E.begin(), E.end()})));
    }
}

// With no room for more, the constraints are the cycle alone: each leads on to the next
// variable, all of them are met once, and the lengths add up to 0.
TEST(BenchmarkFamilies, ZeroCycleRunsThroughEveryVariable) {
    constexpr std::int32_t N = 500;
    const Task task = benchmark_task(Family::zero_cycle_through_all, N, N, 1).task;
    std::map<std::int32_t, Constraint> from;
    for (const Constraint& c : task.constraints()) {
        EXPECT_TRUE(from.emplace(task.number_of(c.b), c).second);
    }
    std::int64_t total = 0;
    std::int32_t v = 1;
    for (std::int32_t steps = 0; steps < N; ++steps) {
        ASSERT_TRUE(from.contains(v));
        total += from.at(v).c;
        v = task.number_of(from.at(v).a);
        EXPECT_TRUE(v != 1 || steps == N - 1) << "a cycle of " << steps + 1;
    }
    EXPECT_EQ(v, 1);
    EXPECT_EQ(total, 0);
}

// At the family's answer, which the shortest distances are up to a shift, most variables
// are bounded tightly by more than one other: equally short paths meet there.
TEST(BenchmarkFamilies, LayersHaveEquallyShortPaths) {
    const generate::GeneratedTask generated =
        benchmark_task(Family::equal_path_layers, 2000, 8000, 1);
    const std::vector<std::int64_t>& value = *generated.answer;
    std::vector<int> tight(value.size() + 1, 0);
    for (const auto& [a, b, c] : generated.task.constraints()) {
        const std::int32_t x = generated.task.number_of(a);
        const std::int32_t y = generated.task.number_of(b);
        tight[x] += x != y && value[x - 1] - value[y - 1] == c ? 1 : 0;
    }
    EXPECT_GT(std::count_if(tight.begin(), tight.end(), [](int bounds) { return bounds >= 2; }),
              2000 / 2);
}

}  // namespace
}  // namespace dovu
