#include "search_by_distance.hpp"

#include "pass_order.hpp"

namespace dovu {
namespace {

// Components up to this size are searched by distance without a heap: one bit each.
constexpr std::int32_t few_variables = 64;

// Scans u in the search by distance, telling `lowered` of each bound of the component it
// lowers; false at a negative length inside.
template <typename Lowered>
bool scan_by_distance(PassesState& state, std::int32_t u, Component component, Lowered lowered) {
    const Adjacency& graph = state.graph;
    state.work += graph.first[u + 1] - graph.first[u] + 1;
    for (std::int32_t i = graph.first[u]; i < graph.first[u + 1]; ++i) {
        const auto [v, c] = graph.edges[i];
        const std::int64_t bound = state.D[u] + c;
        if ((state.marks[v] & member) == 0) {
            state.lower_outside(v, bound, component);
        } else if (c < 0) {
            return false;
        } else if (bound < state.D[v]) {
            state.D[v] = bound;
            lowered(v);
        }
    }
    return true;
}

}  // namespace

bool SearchByDistance::settle(PassesState& state, Component component) {
    return component.last - component.first <= few_variables ? settle_few(state, component)
                                                             : settle_many(state, component);
}

// A few variables wait as bits, and the least bound among them is found by reading them
// all: cheaper, at that size, than a heap's moves, which branch at random. The compiler's
// builtins stand in for <bit>, which the C++17 of single-file checkers lacks.
bool SearchByDistance::settle_few(PassesState& state, Component component) {
    const std::int32_t size = component.last - component.first;
    std::uint64_t waiting =
        size == few_variables ? ~std::uint64_t{0} : (std::uint64_t{1} << size) - 1;
    const std::int64_t* bound = &state.D[component.first];
    for (std::int32_t left = size; left > 0; --left) {
        int least = __builtin_ctzll(waiting);
        std::int64_t least_bound = bound[least];
        for (std::uint64_t rest = waiting & (waiting - 1); rest != 0; rest &= rest - 1) {
            const int at = __builtin_ctzll(rest);
            if (bound[at] < least_bound) {
                least = at;
                least_bound = bound[at];
            }
        }
        state.work += left;
        waiting &= ~(std::uint64_t{1} << least);
        if (!scan_by_distance(state, component.first + least, component, [](std::int32_t) {})) {
            return false;
        }
    }
    return true;
}

bool SearchByDistance::settle_many(PassesState& state, Component component) {
    if (!heap_) {
        heap_.emplace(state.n, state.D);
    }
    BoundHeap& heap = *heap_;
    for (std::int32_t v = component.first; v < component.last; ++v) {
        state.work += heap.push(v) + 1;
    }
    while (!heap.empty()) {
        const std::int32_t u = heap.pop(state.work);
        if (!scan_by_distance(state, u, component,
                              [&](std::int32_t v) { state.work += heap.push(v); })) {
            heap.clear();
            return false;
        }
    }
    return true;
}

}  // namespace dovu
