#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "component_graph.hpp"
#include "fifo_bellman_ford.hpp"
#include "pass_order.hpp"
#include "passes_state.hpp"
#include "shortest_path_tree.hpp"

namespace dovu {

// Bellman-Ford within one component: passes scan every variable whose bound improved since
// it was last scanned, once per pass, in the order PassOrder gives, over a shortest-path
// tree kept by subtree disassembly, which catches a negative cycle the moment it forms; the
// search for the order catches one sooner where it plainly closes one.
class ComponentPasses {
public:
    ComponentPasses(const Adjacency& graph, std::int64_t budget);

    // Settled, a negative cycle left in state.cycle, or out of work after a pass.
    Settling settle(PassesState& state, Component component);

    // Where FIFO goes on from once the work ran out: the labeled variables of the component
    // being settled, and `later`, the variables of the components not reached, all to scan
    // from the root with the bounds the settled components gave them.
    FifoStart unfinished(PassesState&& state, ComponentGraph renumbered, Component later);

private:
    bool scan_in_order(PassesState& state);
    std::vector<std::int32_t>& to_scan(const PassesState& state, std::int32_t v);

    // Made when first needed: many tasks have no component that needs it.
    std::optional<ShortestPathTree> tree_;
    PassOrder pass_order_;
    // The labeled variables not in the current pass: hubs apart.
    std::vector<std::int32_t> labeled_;
    std::vector<std::int32_t> waiting_hubs_;
    std::vector<std::int32_t> order_;
    const std::int64_t hub_out_degree_;
    const std::int64_t budget_;
};

}  // namespace dovu
