/*
 * Tests a graph whose nodes carry a value, a list of neighbour pointers and a parallel list of
 * costs, where entry i of both lists describes one edge. EdgesOf joins the two lists and fails
 * when their lengths differ, so the tests that compare edges also check that the lists stay in
 * step. The tests keep references to nodes while others are added, which works only because nodes
 * do not move as the graph grows. The last tests cover iterators, which must fail once a node has
 * been added or removed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "grids/Graph.h"
#include "grids/GridExceptions.h"
#include "utility/Exceptions.h"

namespace grids {
namespace {

using Node = GraphNode<std::string>;

// A node's edges as (target value, cost) pairs; fails the test when the lists are out of step.
std::vector<std::pair<std::string, int>> EdgesOf(const Node& node) {
    // A non-fatal check, since gtest's fatal assertions can be used only in functions that return
    // void.
    EXPECT_EQ(node.Neighbors().size(), node.Costs().size()) << "costs out of step at " << node.Value();
    std::vector<std::pair<std::string, int>> edges;
    // Stops at the shorter list, so that lists out of step are reported without an index past the
    // end.
    for (std::size_t i = 0; i < node.Neighbors().size() && i < node.Costs().size(); ++i)
        edges.emplace_back(node.Neighbors()[i]->Value(), node.Costs()[i]);
    return edges;
}

// Goes through the graph's own iterators, so the result also shows the order of the nodes.
std::vector<std::string> ValuesOf(const Graph<std::string>& graph) {
    return std::vector<std::string>(graph.begin(), graph.end());
}

using Edges = std::vector<std::pair<std::string, int>>;

TEST(GraphNode, ANodeMadeFromANeighborListKeepsItsOwnCopyWithCostsOfZero) {
    Node a("a");
    Node b("b");
    // The duplicate is deliberate: a node may have several edges to the same neighbour, and each
    // one counts.
    std::vector<Node*> list = {&a, &b, &a};
    Node node("n", list);
    // Changes to the caller's list after construction must not reach the node.
    list.clear();
    list.push_back(&b);
    EXPECT_EQ(EdgesOf(node), (Edges{{"a", 0}, {"b", 0}, {"a", 0}}));
    node.AddNeighbor(b, 7);
    EXPECT_EQ(EdgesOf(node), (Edges{{"a", 0}, {"b", 0}, {"a", 0}, {"b", 7}}));
    // Removing takes the first edge to the node and its own cost, never one past the list.
    EXPECT_TRUE(node.RemoveNeighbor(b));
    // The edge to b from the list, with its cost of 0, came before the one that costs 7, so the
    // later edge stays. Dropping the last cost instead would leave b with 0.
    EXPECT_EQ(EdgesOf(node), (Edges{{"a", 0}, {"a", 0}, {"b", 7}}));
    EXPECT_TRUE(node.RemoveNeighbor(b));
    // Both edges to b are gone by now, so the answer is false and the edges to a stay as they are.
    EXPECT_FALSE(node.RemoveNeighbor(b));
    EXPECT_EQ(EdgesOf(node), (Edges{{"a", 0}, {"a", 0}}));
    // Returns how many edges it removed, here the two left from the list.
    EXPECT_EQ(node.RemoveEveryEdgeTo(a), 2);
    EXPECT_EQ(node.NeighborCount(), 0);
    EXPECT_TRUE(node.Costs().empty());
}

TEST(GraphNode, ValuesAndCostsAreWritable) {
    Node node;
    EXPECT_EQ(node.Value(), "");
    node.SetValue("x");
    node.Value() += "y";
    EXPECT_EQ(node.Value(), "xy");
    Node target("t");
    node.AddNeighbor(target);
    node.SetCost(0, 12);
    EXPECT_EQ(EdgesOf(node), (Edges{{"t", 12}}));
    // With a single edge, 0 is the only valid index; 1 is just past the end and -1 just before the
    // start.
    EXPECT_THROW(node.SetCost(1, 3), utility::ArgumentOutOfRangeException);
    EXPECT_THROW(node.SetCost(-1, 3), utility::ArgumentOutOfRangeException);
}

TEST(GraphNode, ANullNeighborIsRefused) {
    Node a("a");
    // The null comes after a good pointer, so checking the first entry alone would not catch it.
    EXPECT_THROW(Node("n", std::vector<Node*>{&a, nullptr}), utility::ArgumentNullException);
}

TEST(Graph, AnUndirectedEdgeGoesBothWaysWithItsCost) {
    Graph<std::string> graph;
    Node& a = graph.AddNode(std::string("a"));
    Node& b = graph.AddNode(std::string("b"));
    graph.AddUndirectedEdge(a, b, 5);
    EXPECT_EQ(EdgesOf(a), (Edges{{"b", 5}}));
    EXPECT_EQ(EdgesOf(b), (Edges{{"a", 5}}));
    // A directed edge from a node to itself is stored once, and a negative cost is kept as given.
    graph.AddDirectedEdge(b, b, -2);
    EXPECT_EQ(EdgesOf(b), (Edges{{"a", 5}, {"b", -2}}));
    EXPECT_EQ(EdgesOf(a), (Edges{{"b", 5}}));
    // Removing b takes it out of the graph and its edge out of a.
    EXPECT_TRUE(graph.Remove("b"));
    EXPECT_EQ(ValuesOf(graph), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(EdgesOf(a).empty());
}

TEST(Graph, RemoveTakesTheLastEqualNode) {
    Graph<int> graph;
    GraphNode<int>& first = graph.AddNode(1);
    GraphNode<int>& two = graph.AddNode(2);
    GraphNode<int>& last = graph.AddNode(1);
    graph.AddDirectedEdge(two, first, 3);
    graph.AddDirectedEdge(two, last, 4);
    // Of the two nodes with value 1 the later one goes, and with it the edge that costs 4.
    EXPECT_TRUE(graph.Remove(1));
    EXPECT_TRUE(graph.Contains(1));
    EXPECT_EQ(graph.Count(), 2);
    // Compared by address, since the value 1 alone cannot tell which of the two nodes was left.
    EXPECT_EQ(&graph.Nodes()[0], &first);
    ASSERT_EQ(two.NeighborCount(), 1);
    EXPECT_EQ(two.Neighbors()[0], &first);
    EXPECT_EQ(two.Costs()[0], 3);
    EXPECT_FALSE(graph.Remove(7));
    EXPECT_EQ(graph.Count(), 2);
}

// A scripted life of a graph; after every change each node's costs stay in step with its
// neighbours and its edges are the ones the steps made.
TEST(Graph, CostsStayAlignedThroughEveryChange) {
    Graph<std::string> graph;
    Node& a = graph.AddNode(std::string("a"));
    Node& b = graph.AddNode(std::string("b"));
    // The list holds the address of the graph's own a, so the edge leads to that node and not to a
    // copy.
    Node& c = graph.AddNode(Node("c", {&a}));  // made from a list: its edge costs 0
    EXPECT_EQ(EdgesOf(c), (Edges{{"a", 0}}));

    graph.AddDirectedEdge(c, b, 4);
    graph.AddUndirectedEdge(a, b, 1);
    graph.AddUndirectedEdge(a, c, 2);
    graph.AddDirectedEdge(a, b, 9);  // a second edge to b
    EXPECT_EQ(EdgesOf(a), (Edges{{"b", 1}, {"c", 2}, {"b", 9}}));
    EXPECT_EQ(EdgesOf(b), (Edges{{"a", 1}}));
    // Edges stand in the order they were made: 0 from the list, 4 from the directed edge, 2 from
    // the return half of the undirected one.
    EXPECT_EQ(EdgesOf(c), (Edges{{"a", 0}, {"b", 4}, {"a", 2}}));

    // Every edge to a removed node goes, so none is left pointing at it.
    EXPECT_TRUE(graph.Remove("b"));
    // Both edges to b go, the ones costing 1 and 9, and the edge between them keeps its cost of 2.
    EXPECT_EQ(EdgesOf(a), (Edges{{"c", 2}}));
    // The removed edge stood in the middle, so costs of 0, 4, 2 must become 0, 2; losing the wrong
    // entry would show here.
    EXPECT_EQ(EdgesOf(c), (Edges{{"a", 0}, {"a", 2}}));

    Node& d = graph.AddNode(std::string("d"));
    graph.AddUndirectedEdge(d, c, 6);
    // This takes two parallel edges out of c at once and leaves the edge to d, which was added
    // after them.
    EXPECT_TRUE(graph.Remove("a"));
    EXPECT_EQ(EdgesOf(c), (Edges{{"d", 6}}));
    EXPECT_EQ(EdgesOf(d), (Edges{{"c", 6}}));
    EXPECT_EQ(ValuesOf(graph), (std::vector<std::string>{"c", "d"}));
}

// Callers keep references from AddNode and edges are raw pointers, so a node that moved would
// leave both dangling. 200 nodes are enough to make a growing array reallocate several times.
TEST(Graph, NodesKeepTheirAddressesAsTheGraphGrows) {
    Graph<int> graph;
    GraphNode<int>& first = graph.AddNode(0);
    // Each new node gets one edge to the first, with its own number as the cost, so node 199 must
    // show a cost of 199.
    for (int i = 1; i < 200; ++i) graph.AddDirectedEdge(graph.AddNode(i), first, i);
    EXPECT_EQ(&graph.Nodes()[0], &first);
    EXPECT_EQ(graph.Nodes()[199].Neighbors()[0], &first);
    EXPECT_EQ(graph.Nodes()[199].Costs()[0], 199);
    EXPECT_THROW(graph.Nodes()[200], utility::ArgumentOutOfRangeException);
    EXPECT_THROW(graph.Nodes()[-1], utility::ArgumentOutOfRangeException);
}

TEST(Graph, ContainsUsesTheValuesOwnEqualityAndMissingValuesEqualOnlyEachOther) {
    Graph<std::optional<int>> graph;
    graph.AddNode(std::optional<int>(0));
    // A present 0 and a missing value are different things, so a graph holding just 0 does not
    // contain nullopt.
    EXPECT_TRUE(graph.Contains(0));
    EXPECT_FALSE(graph.Contains(std::nullopt));
    graph.AddNode(std::optional<int>());
    EXPECT_TRUE(graph.Contains(std::nullopt));
    EXPECT_TRUE(graph.Remove(std::nullopt));
    EXPECT_FALSE(graph.Contains(std::nullopt));
    EXPECT_EQ(graph.Count(), 1);
}

TEST(Graph, AGraphMadeFromNodesTakesThemWithTheirEdges) {
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::make_unique<Node>("x"));
    nodes.push_back(std::make_unique<Node>("y"));
    nodes[0]->AddNeighbor(*nodes[1], 3);
    // Taken before the move empties the pointers, to show later that the graph holds this very
    // node and not a copy.
    Node* x = nodes[0].get();
    Graph<std::string> graph(std::move(nodes));
    EXPECT_EQ(graph.Count(), 2);
    EXPECT_EQ(&graph.Nodes()[0], x);
    EXPECT_EQ(EdgesOf(graph.Nodes()[0]), (Edges{{"y", 3}}));
    graph.AddNode(std::make_unique<Node>("z"));
    EXPECT_EQ(ValuesOf(graph), (std::vector<std::string>{"x", "y", "z"}));

    std::vector<std::unique_ptr<Node>> withNull;
    withNull.push_back(nullptr);
    EXPECT_THROW(Graph<std::string>{std::move(withNull)}, utility::ArgumentNullException);
    // A refused node must leave the graph as it was, which the count of 3 below confirms.
    EXPECT_THROW(graph.AddNode(std::unique_ptr<Node>()), utility::ArgumentNullException);
    EXPECT_EQ(graph.Count(), 3);
}

TEST(Graph, ACopyHasNodesOfItsOwnJoinedLikeTheOriginals) {
    // Belongs to no graph, and is declared first so that it outlives the graphs whose edges point
    // at it.
    Node outside("outside");
    Graph<std::string> original;
    Node& a = original.AddNode(std::string("a"));
    Node& b = original.AddNode(std::string("b"));
    original.AddUndirectedEdge(a, b, 2);
    original.AddDirectedEdge(b, outside, 8);

    Graph<std::string> copy = original;
    Node& copyA = copy.Nodes()[0];
    Node& copyB = copy.Nodes()[1];
    EXPECT_NE(&copyA, &a);
    // Edges between copied nodes must lead to the copies. One still pointing at an original would
    // tie the two graphs together.
    EXPECT_EQ(copyA.Neighbors()[0], &copyB);
    EXPECT_EQ(copyB.Neighbors()[0], &copyA);
    // A node outside the graph has no copy, so the copied edge keeps the original address.
    EXPECT_EQ(copyB.Neighbors()[1], &outside);
    EXPECT_EQ(EdgesOf(copyB), (Edges{{"a", 2}, {"outside", 8}}));

    // From here on the copy is changed in its value and its nodes, and neither change may show in
    // the original.
    copyA.SetValue("changed");
    EXPECT_TRUE(copy.Remove("b"));
    EXPECT_EQ(ValuesOf(original), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(EdgesOf(a), (Edges{{"b", 2}}));

    Graph<std::string> moved = std::move(copy);
    EXPECT_EQ(ValuesOf(moved), (std::vector<std::string>{"changed"}));
    EXPECT_EQ(copy.Count(), 0);  // the graph moved from is left empty
    // Assigning to a graph that already has nodes replaces them, so the value "changed" is gone.
    moved = original;
    EXPECT_EQ(ValuesOf(moved), (std::vector<std::string>{"a", "b"}));
}

TEST(GraphEnumeration, WalksTheValuesLiveInListOrder) {
    Graph<int> graph;
    for (const int value : {3, 1, 2}) graph.AddNode(value);
    std::vector<int> walked;
    // A reference to each value, so the multiplication below writes into the nodes themselves.
    for (int& value : graph) {
        walked.push_back(value);
        if (walked.size() == 1) graph.Nodes()[2].SetValue(7);  // a changed value is no change of the list
        value *= 10;
    }
    // The third value is 7 and not 2 because it was set during the first step and is read only
    // when the walk gets there.
    EXPECT_EQ(walked, (std::vector<int>{3, 1, 7}));
    EXPECT_EQ(std::vector<int>(graph.begin(), graph.end()), (std::vector<int>{30, 10, 70}));
    int nodes = 0;
    for (const GraphNode<int>& node : std::as_const(graph).Nodes()) nodes += node.Value();
    // 30 + 10 + 70, the values as the loop above left them.
    EXPECT_EQ(nodes, 110);
}

TEST(GraphEnumeration, AddingOrRemovingANodeDuringAWalkFailsAtTheNextStep) {
    Graph<int> graph;
    for (const int value : {1, 2, 3}) graph.AddNode(value);
    int steps = 0;
    EXPECT_THROW(
        {
            for (const int value : graph) {
                ++steps;
                // The body finishes its first step; the loop's next increment then finds a changed
                // version and throws, so steps stays at 1.
                if (value == 1) graph.AddNode(4);
            }
        },
        utility::InvalidOperationException);
    EXPECT_EQ(steps, 1);

    auto values = graph.begin();
    EXPECT_TRUE(graph.Remove(4));
    // Reading fails just as stepping does, even though the removed node was the last and the
    // iterator stands on the first.
    EXPECT_THROW(*values, utility::InvalidOperationException);

    auto nodes = graph.Nodes().begin();
    graph.AddNode(5);
    EXPECT_THROW(++nodes, utility::InvalidOperationException);

    auto enumerator = graph.GetEnumerator();
    // The first MoveNext only marks the pass as started, so Current then gives the first value.
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), 1);
    EXPECT_THROW(enumerator.Reset(), NotSupportedException);
    EXPECT_TRUE(graph.Remove(5));
    // This call does step the iterator inside, and there the removal is noticed.
    EXPECT_THROW(enumerator.MoveNext(), utility::InvalidOperationException);
}

}  // namespace
}  // namespace grids
