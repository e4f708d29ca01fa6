#include "test_families.hpp"

#include <algorithm>
#include <vector>

#include "benchmark_families.hpp"
#include "jury_families.hpp"

namespace dovu::generate {
namespace {

template <Family family>
Generated benchmark(Size size, std::uint64_t seed) {
    if (size.N < 2 || size.M < size.N) {
        return "needs N >= 2 and M >= N";
    }
    return benchmark_task(family, size.N, static_cast<std::int64_t>(size.M), seed).task;
}

template <Family family>
TestFamily benchmark_family(std::string_view description) {
    const bool solvable = family_name(family).find("negative-cycle") == std::string_view::npos;
    return {family_name(family), description, solvable, contest_size, benchmark<family>};
}

// The families the feasibility test is measured on, with their bounds of up to about 10^9.
std::vector<TestFamily> benchmark_test_families() {
    return {
        benchmark_family<Family::chain>(
            "benchmark (wide bounds): a chain listed so that each pass in table "
            "order settles one variable, loose constraints mixed in"),
        benchmark_family<Family::chain_negative_cycle>(
            "benchmark (wide bounds): the chain closed into a cycle of total -1 by the last "
            "constraint"),
        benchmark_family<Family::random>("benchmark (wide bounds): random pairs, half of them "
                                         "tight, bounds of up to about 10^9"),
        benchmark_family<Family::random_negative_cycle>(
            "benchmark (wide bounds): random pairs with one cycle of total -1 through N/10 "
            "variables"),
        benchmark_family<Family::grid>(
            "benchmark (wide bounds): a square grid, constraints both ways between neighbours"),
        benchmark_family<Family::grid_negative_cycle>(
            "benchmark (wide bounds): the grid with a cycle of total -1 around its border"),
        benchmark_family<Family::chain_renumbered>(
            "benchmark (wide bounds): the chain with its variables numbered at random"),
        benchmark_family<Family::chain_renumbered_negative_cycle>(
            "benchmark (wide bounds): the closed chain with its variables numbered at random"),
        benchmark_family<Family::chain_both_signs>(
            "benchmark (wide bounds): a chain through every variable with lengths from -1000 to "
            "1000, loose random pairs, numbered and listed at random"),
        benchmark_family<Family::chain_both_signs_negative_cycle>(
            "benchmark (wide bounds): the chain of both signs closed into a cycle of total -1"),
        benchmark_family<Family::long_hard_grid>(
            "benchmark (wide bounds): N/32 columns of 32, small positive lengths within a "
            "column, large negative ones from each column to the next"),
        benchmark_family<Family::long_hard_grid_negative_cycle>(
            "benchmark (wide bounds): the long grid with a cycle of total -1 along the columns "
            "and back"),
        benchmark_family<Family::long_hard_grid_one_component>(
            "benchmark (wide bounds): the long grid, each column bounding the one before it "
            "loosely"),
        benchmark_family<Family::acyclic>(
            "benchmark (wide bounds): negative lengths without a cycle, paths about N/4 long"),
        benchmark_family<Family::path_negative_cycle>(
            "benchmark (wide bounds): a path with a cycle of total -1 through every other "
            "variable"),
        benchmark_family<Family::zero_cycles>(
            "benchmark (wide bounds): groups of zero-length cycles along a long path"),
        benchmark_family<Family::extreme_lengths>(
            "benchmark (wide bounds): a long path of lengths near -2^31, bounded back near "
            "2^31"),
        benchmark_family<Family::hub_and_chain>(
            "benchmark (wide bounds): a chain of zero lengths, each variable bounding a hub "
            "that bounds the other half"),
        benchmark_family<Family::hub_and_chain_negative_cycle>(
            "benchmark (wide bounds): the hub's chain closed into a cycle of total -1"),
        benchmark_family<Family::hub_and_chain_one_component>(
            "benchmark (wide bounds): the hub and chain bound back to the start loosely"),
        benchmark_family<Family::hub_and_chain_extreme>(
            "benchmark (wide bounds): the hub and chain with lengths near -2^31 and 2^31"),
        benchmark_family<Family::hub_and_rising_chain>(
            "benchmark (wide bounds): the hub and chain in one component, its chain rising by 1 "
            "a step"),
        benchmark_family<Family::random_sparse>(
            "benchmark (wide bounds): random pairs, three constraints a variable, the others "
            "looser copies of them"),
        benchmark_family<Family::grid_short_negative_cycles>(
            "benchmark (wide bounds): a square grid, about half its constraints negative, one "
            "square in 100 a cycle of total -1 hidden under lengths of up to 10^9"),
        benchmark_family<Family::random_short_negative_cycles>(
            "benchmark: random pairs of lengths from -2000 to 10000, short negative cycles "
            "everywhere"),
        benchmark_family<Family::zero_cycle_through_all>(
            "benchmark (wide bounds): a cycle of total 0 through every variable, random pairs, "
            "half of them tight"),
        benchmark_family<Family::equal_path_layers>(
            "benchmark (wide bounds): layers of 64 variables, every path between two layers "
            "equally short"),
        benchmark_family<Family::equal_path_layers_negative_cycle>(
            "benchmark (wide bounds): the layers with the paths between two variables closed "
            "into cycles of total -1"),
    };
}

}  // namespace

const std::vector<TestFamily>& test_families() {
    static const std::vector<TestFamily> all = [] {
        std::vector<TestFamily> families = benchmark_test_families();
        const auto jury = jury_families();
        families.insert(families.end(), jury.begin(), jury.end());
        return families;
    }();
    return all;
}

std::string family_listing() {
    std::size_t width = 0;
    for (const auto& family : test_families()) {
        width = std::max(width, family.name.size());
    }
    std::string listing;
    for (const auto& family : test_families()) {
        listing += std::string(family.name) + std::string(width - family.name.size() + 2, ' ') +
                   std::string(family.description) + '\n';
    }
    return listing;
}

const TestFamily* test_family_named(std::string_view name) {
    const auto& families = test_families();
    const auto it = std::find_if(families.begin(), families.end(),
                                 [&](const TestFamily& family) { return family.name == name; });
    return it != families.end() ? &*it : nullptr;
}

}  // namespace dovu::generate
