#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "grids/GraphNode.h"
#include "grids/detail/Enumeration.h"
#include "utility/CollectionErrors.h"
#include "utility/EqualityComparer.h"
#include "utility/Exceptions.h"

namespace grids {

// A list of nodes joined by weighted directed or undirected edges. The graph owns its nodes, in
// the order they were added (equal values may repeat); a node keeps its address for as long as
// it is in the graph, so edges and callers may hold on to it. Neither the node list nor the
// edges are checked for duplicates, and an edge may lead to a node of another graph, which is
// then the caller's to keep alive.
//
// Enumeration walks the nodes' values, live. Adding or removing a node during a walk (of the
// values or of Nodes()) makes the walk's next step an InvalidOperationException.
template <class T>
class Graph {
    friend struct detail::ElementAccess;
    struct NodeAccess;

public:
    using value_type = T;
    using iterator = detail::IndexIterator<Graph, T&>;
    using const_iterator = detail::IndexIterator<const Graph, const T&>;
    using Enumerator = detail::Enumerator<iterator>;
    using ConstEnumerator = detail::Enumerator<const_iterator>;

    // The nodes in list order, as GraphNode references, indexed like the list.
    template <class Owner, class Node>
    class NodeList {
    public:
        using iterator = detail::IndexIterator<Owner, Node&, NodeAccess>;

        iterator begin() const { return iterator(graph, 0); }
        iterator end() const { return iterator(graph, graph->nodeSet.size()); }
        int size() const { return graph->Count(); }
        bool empty() const { return graph->nodeSet.empty(); }
        // An index outside the list is an ArgumentOutOfRangeException.
        Node& operator[](int index) const {
            if (index < 0 || index >= graph->Count()) utility::ThrowIndexOutOfRange();
            return *graph->nodeSet[static_cast<std::size_t>(index)];
        }

    private:
        friend class Graph;
        explicit NodeList(Owner* owner) : graph(owner) {}
        Owner* graph;
    };

    Graph() = default;
    // Takes the nodes, in their order, with the edges they already have. A null entry is an
    // ArgumentNullException, and then the graph is not made.
    explicit Graph(std::vector<std::unique_ptr<GraphNode<T>>> nodeList) : nodeSet(std::move(nodeList)) {
        for (const auto& node : nodeSet)
            if (!node) throw utility::ArgumentNullException("nodeSet");
    }
    // A copy has nodes of its own: edges between the copied nodes lead between their copies,
    // edges to nodes outside the graph lead where they led.
    Graph(const Graph& other) {
        std::unordered_map<const GraphNode<T>*, GraphNode<T>*> copies;
        nodeSet.reserve(other.nodeSet.size());
        for (const auto& node : other.nodeSet) {
            nodeSet.push_back(std::make_unique<GraphNode<T>>(*node));
            copies.emplace(node.get(), nodeSet.back().get());
        }
        for (const auto& node : nodeSet)
            for (GraphNode<T>*& target : node->neighbors) {
                const auto copy = copies.find(target);
                if (copy != copies.end()) target = copy->second;
            }
    }
    Graph(Graph&& other) noexcept : nodeSet(std::move(other.nodeSet)) {
        other.nodeSet.clear();
        ++other.version;
    }
    Graph& operator=(const Graph& other) {
        if (this != &other) *this = Graph(other);
        return *this;
    }
    Graph& operator=(Graph&& other) noexcept {
        if (this != &other) {
            nodeSet = std::move(other.nodeSet);
            other.nodeSet.clear();
            ++version;
            ++other.version;
        }
        return *this;
    }
    ~Graph() = default;

    NodeList<Graph, GraphNode<T>> Nodes() { return NodeList<Graph, GraphNode<T>>(this); }
    NodeList<const Graph, const GraphNode<T>> Nodes() const {
        return NodeList<const Graph, const GraphNode<T>>(this);
    }
    int Count() const { return static_cast<int>(nodeSet.size()); }

    // Appends a node, which the graph then owns; the reference stays good while it is in the graph.
    GraphNode<T>& AddNode(T value) { return AddNode(std::make_unique<GraphNode<T>>(std::move(value))); }
    GraphNode<T>& AddNode(GraphNode<T> node) {
        return AddNode(std::make_unique<GraphNode<T>>(std::move(node)));
    }
    // A null node is an ArgumentNullException.
    GraphNode<T>& AddNode(std::unique_ptr<GraphNode<T>> node) {
        if (!node) throw utility::ArgumentNullException("node");
        nodeSet.push_back(std::move(node));
        ++version;
        return *nodeSet.back();
    }

    void AddDirectedEdge(GraphNode<T>& from, GraphNode<T>& to, std::int32_t cost) {
        from.AddNeighbor(to, cost);
    }
    // An edge each way, from's first.
    void AddUndirectedEdge(GraphNode<T>& from, GraphNode<T>& to, std::int32_t cost) {
        from.AddNeighbor(to, cost);
        to.AddNeighbor(from, cost);
    }

    // Whether a node holds the value (T's own equality; two missing values are equal).
    bool Contains(const T& value) const {
        for (const auto& node : nodeSet)
            if (utility::EqualityComparer<T>::Equals(node->Value(), value)) return true;
        return false;
    }

    // Removes the last node that holds the value, and every edge of the remaining nodes that
    // led to it, with its cost; false when no node holds it.
    bool Remove(const T& value) {
        for (std::size_t i = nodeSet.size(); i-- > 0;) {
            if (!utility::EqualityComparer<T>::Equals(nodeSet[i]->Value(), value)) continue;
            std::unique_ptr<GraphNode<T>> removed = std::move(nodeSet[i]);
            nodeSet.erase(nodeSet.begin() + static_cast<std::ptrdiff_t>(i));
            ++version;
            for (const auto& node : nodeSet) node->RemoveEveryEdgeTo(*removed);
            return true;
        }
        return false;
    }

    // The nodes' values in list order.
    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, nodeSet.size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, nodeSet.size()); }
    Enumerator GetEnumerator() { return Enumerator(begin(), end()); }
    ConstEnumerator GetEnumerator() const { return ConstEnumerator(begin(), end()); }

private:
    struct NodeAccess {
        template <class Owner>
        static std::uint64_t Version(const Owner& owner) {
            return owner.version;
        }
        template <class Owner>
        static auto& Get(Owner& owner, std::size_t index) {
            return *owner.nodeSet[index];
        }
    };

    std::uint64_t Version() const { return version; }
    T& ElementAt(std::size_t index) { return nodeSet[index]->Value(); }
    const T& ElementAt(std::size_t index) const { return nodeSet[index]->Value(); }

    std::vector<std::unique_ptr<GraphNode<T>>> nodeSet;
    std::uint64_t version = 0;
};

}  // namespace grids
