#pragma once

#include <ranges>

namespace trelox {

// Links the nodes in their order and returns the first; null when there are none.
template <typename Nodes>
const typename Nodes::value_type* Chain(Nodes& nodes) {
    const typename Nodes::value_type* first = nullptr;
    for (auto& node : nodes | std::views::reverse) {
        node.next = first;
        first = &node;
    }
    return first;
}

}  // namespace trelox
