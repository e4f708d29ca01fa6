#include "test_families.hpp"

#include <algorithm>
#include <vector>

#include "jury_families.hpp"
#include "task_families.hpp"

namespace dovu::generate {
namespace {

using bench::Family;

template <Family family>
Generated benchmark(Size size, std::uint64_t seed) {
    if (size.N < 2 || size.M < size.N) {
        return "needs N >= 2 and M >= N";
    }
    return bench::generate(family, size.N, static_cast<std::int64_t>(size.M), seed).task;
}

template <Family family>
TestFamily benchmark_family(std::string_view description) {
    const bool solvable = !bench::family_name(family).ends_with("negative-cycle");
    return {bench::family_name(family), description, solvable, contest_size, benchmark<family>};
}

// The families the feasibility test is measured on, with their bounds of up to about 10^9.
std::vector<TestFamily> benchmark_families() {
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
    };
}

}  // namespace

std::span<const TestFamily> test_families() {
    static const std::vector<TestFamily> all = [] {
        std::vector<TestFamily> families = benchmark_families();
        const auto jury = jury_families();
        families.insert(families.end(), jury.begin(), jury.end());
        return families;
    }();
    return all;
}

const TestFamily* test_family_named(std::string_view name) {
    const auto families = test_families();
    const auto it = std::find_if(families.begin(), families.end(),
                                 [&](const TestFamily& family) { return family.name == name; });
    return it != families.end() ? &*it : nullptr;
}

}  // namespace dovu::generate
