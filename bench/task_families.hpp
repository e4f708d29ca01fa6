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
    // The families below are built against the fallback after the sweeps give up: their
    // variables are numbered at random and their constraints listed in random order.
    // Columns of 32 variables joined by small positive lengths, each column bounding the
    // next by large negative ones: long paths of negative constraints across N/32 columns.
    long_hard_grid,
    long_hard_grid_negative_cycle,  // a cycle of total -1 forth along the columns and back
    long_hard_grid_one_component,   // each column bounds the one before it, never tightly
    acyclic,                        // negative lengths, no cycle, paths about N/4 long
    path_negative_cycle,  // a cycle of total -1 through every other variable of a long path
    zero_cycles,          // groups of zero-length cycles along a long path
    extreme_lengths,      // a long path of lengths near -2^31, bounded back near 2^31
    // A long chain of zero lengths, each of its variables bounding a hub by a length that
    // falls along the chain, the hub bounding the other half of the variables, which bound
    // each other loosely; the chain starts at a variable that lowers it by N / 2.
    hub_and_chain,
    hub_and_chain_negative_cycle,  // the chain closed into a cycle of total -1
    hub_and_chain_one_component,   // the others bound the start, never tightly
    hub_and_chain_extreme,         // lengths near -2^31 and 2^31
    // One component, its chain rising by 1 a step: no order of the passes takes the chain
    // faster than a step or two a pass, nor does FIFO, so the passes run out of work and
    // hand over. Quadratic for every method here: keep it small.
    hub_and_rising_chain,
    // Random pairs, three constraints a variable, half of them tight; the other constraints
    // are looser copies of them. The sweeps settle these only after dozens of sweeps, at
    // first falling about as slowly as along a long path.
    random_sparse,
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
    Family::long_hard_grid,
    Family::long_hard_grid_negative_cycle,
    Family::long_hard_grid_one_component,
    Family::acyclic,
    Family::path_negative_cycle,
    Family::zero_cycles,
    Family::extreme_lengths,
    Family::hub_and_chain,
    Family::hub_and_chain_negative_cycle,
    Family::hub_and_chain_one_component,
    Family::hub_and_chain_extreme,
    Family::hub_and_rising_chain,
    Family::random_sparse,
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
// square, the long hard grid to columns of 32; every family needs M >= 2N).
GeneratedTask generate(Family family, std::int32_t N, std::int64_t M, std::uint64_t seed);

std::string task_text(const Task& task);
std::string answer_text(const GeneratedTask& generated);

}  // namespace dovu::bench
