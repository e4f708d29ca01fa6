#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "task.hpp"

namespace dovu::generate {

// Kinds of task that stress a feasibility test in different ways, the benchmark's. Each is
// built so that its answer is known without solving it: from hidden potentials, or with a
// negative cycle planted. A family has a solution unless its name speaks of a negative cycle.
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
    // A chain through every variable with lengths from -1000 to 1000, so that its solution
    // rises and falls along it, and loose random pairs; numbered at random, listed in random
    // order.
    chain_both_signs,
    chain_both_signs_negative_cycle,  // the same chain closed into a cycle of total -1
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
    // The shapes below make label-correcting searches find many cycles at once, or follow
    // many ties. A square grid, random potentials up to 10^9 apart, both directions between
    // neighbours, so that about half the constraints are negative; one square of four
    // neighbours in 100 closed into a cycle of total -1, hidden under those lengths.
    grid_short_negative_cycles,
    // Random pairs of lengths from -2000 to 10000: negative cycles of a few dozen
    // constraints everywhere, and one of two constraints of total -1 at any size.
    random_short_negative_cycles,
    // A cycle of total 0 through every variable in random order, tight at random potentials,
    // and random pairs, half of them tight: every solution is the potentials shifted, and
    // the tight pairs give many equal shortest paths.
    zero_cycle_through_all,
    // Layers of 64 variables of one potential each, falling layer by layer; each variable is
    // bounded tightly by one or more of the layer before, so that all paths between two
    // layers are equally short, and random pairs bound each other loosely.
    equal_path_layers,
    equal_path_layers_negative_cycle,  // one constraint from the last layer to the first
                                       // closes the paths between two variables into cycles
                                       // of total -1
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
    Family::chain_both_signs,
    Family::chain_both_signs_negative_cycle,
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
    Family::grid_short_negative_cycles,
    Family::random_short_negative_cycles,
    Family::zero_cycle_through_all,
    Family::equal_path_layers,
    Family::equal_path_layers_negative_cycle,
};

std::string_view family_name(Family family);
std::optional<Family> family_named(std::string_view name);

struct GeneratedTask {
    Task task;
    // N values that are accepted (a solution shifted so that its largest value is 0), or
    // nothing when the task has no solution.
    std::optional<std::vector<std::int64_t>> answer;
};

// A task of the family with N variables and M constraints (the grids round N down to a
// square, of at least 2 by 2 with short negative cycles, the long hard grid to columns of
// 32; every family needs N >= 2 and M >= 2N). The same arguments give the same task with
// any compiler and standard library.
GeneratedTask benchmark_task(Family family, std::int32_t N, std::int64_t M, std::uint64_t seed);

// The known answer as a contestant would write it.
std::string answer_text(const GeneratedTask& generated);

}  // namespace dovu::generate
