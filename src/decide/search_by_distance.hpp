#pragma once

#include <optional>

#include "bound_heap.hpp"
#include "passes_state.hpp"

namespace dovu {

// Without a negative length inside, a component has no negative cycle, and taking its
// variables least bound first (Dijkstra) settles each with one scan, which lowers the later
// components too.
class SearchByDistance {
public:
    // False, and the passes take over from the bounds reached, at the first negative length
    // met inside.
    bool settle(PassesState& state, Component component);

private:
    bool settle_few(PassesState& state, Component component);
    bool settle_many(PassesState& state, Component component);

    // Made when first needed: many tasks have no large component without negative lengths.
    std::optional<BoundHeap> heap_;
};

}  // namespace dovu
