#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "utility/CollectionErrors.h"
#include "utility/Exceptions.h"

namespace grids {

template <class T>
class Graph;

// A node of a weighted graph: a value and its outgoing edges, each a neighbour with its cost.
// The node observes its neighbours and owns neither them nor its graph. The neighbours and the
// costs are kept in step: the edge operations are the only writers, and an edge made without a
// cost costs 0.
template <class T>
class GraphNode {
public:
    GraphNode() = default;
    explicit GraphNode(T value) : data(std::move(value)) {}
    // Edges to each node of the list, in its order, each at cost 0. The node keeps its own copy
    // of the list. A null entry is an ArgumentNullException.
    GraphNode(T value, const std::vector<GraphNode*>& neighborList)
        : data(std::move(value)), neighbors(neighborList), costs(neighborList.size(), 0) {
        if (std::find(neighbors.begin(), neighbors.end(), nullptr) != neighbors.end())
            throw utility::ArgumentNullException("neighbors");
    }

    const T& Value() const { return data; }
    T& Value() { return data; }
    void SetValue(T value) { data = std::move(value); }

    // The targets of the outgoing edges and their costs, index by index.
    std::span<GraphNode* const> Neighbors() const { return neighbors; }
    std::span<const std::int32_t> Costs() const { return costs; }
    int NeighborCount() const { return static_cast<int>(neighbors.size()); }

    void AddNeighbor(GraphNode& neighbor, std::int32_t cost = 0) {
        neighbors.push_back(&neighbor);
        costs.push_back(cost);
    }
    // Removes the first edge to the node, with its cost; false when there is none.
    bool RemoveNeighbor(const GraphNode& neighbor) {
        const auto found = std::find(neighbors.begin(), neighbors.end(), &neighbor);
        if (found == neighbors.end()) return false;
        const auto index = found - neighbors.begin();
        neighbors.erase(found);
        costs.erase(costs.begin() + index);
        return true;
    }
    // Removes every edge to the node, with their costs; how many there were.
    int RemoveEveryEdgeTo(const GraphNode& neighbor) {
        int removed = 0;
        while (RemoveNeighbor(neighbor)) ++removed;
        return removed;
    }
    // An index outside the edges is an ArgumentOutOfRangeException.
    void SetCost(int index, std::int32_t cost) {
        if (index < 0 || static_cast<std::size_t>(index) >= costs.size()) utility::ThrowIndexOutOfRange();
        costs[static_cast<std::size_t>(index)] = cost;
    }

private:
    friend class Graph<T>;

    T data{};
    std::vector<GraphNode*> neighbors;
    std::vector<std::int32_t> costs;
};

}  // namespace grids
