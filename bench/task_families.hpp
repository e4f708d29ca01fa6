#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "task.hpp"

namespace dovu::bench {

// Kinds of task that stress a feasibility test in different ways. Each is built from
// hidden potentials, so a valid answer is known without solving the task.
enum class Family {
    chain,                  // a chain listed so table-order passes settle one variable each
    chain_negative_cycle,   // the same chain closed into a cycle of total -1 by the last constraint
    random,                 // random pairs, half of them tight, bounds of up to a million
    random_negative_cycle,  // the same with one cycle of total -1 through N/10 variables
    grid,                   // a square grid, both directions between neighbours
    grid_negative_cycle,    // the same with a cycle of total -1 around the border
    // The two chains with the variables numbered at random, so that sweeps in number order
    // do not follow them either.
    chain_renumbered,
    chain_renumbered_negative_cycle,
};

inline constexpr Family all_families[] = {
    Family::chain,
    Family::chain_negative_cycle,
    Family::random,
    Family::random_negative_cycle,
    Family::grid,
    Family::grid_negative_cycle,
    Family::chain_renumbered,
    Family::chain_renumbered_negative_cycle,
};

std::string_view family_name(Family family);
std::optional<Family> family_named(std::string_view name);

struct GeneratedTask {
    Task task;
    // N values that are accepted (a solution shifted so that its largest value is 0), or
    // nothing when the task has no solution.
    std::optional<std::vector<std::int64_t>> answer;
};

// A task of the family with N variables and M constraints (the grid rounds N down to a
// square; every family needs M >= N).
GeneratedTask generate(Family family, std::int32_t N, std::int64_t M, std::uint64_t seed);

std::string task_text(const Task& task);
std::string answer_text(const GeneratedTask& generated);

}  // namespace dovu::bench
