#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/Random.h"
#include "utility/TreeNode.h"

namespace utility {
namespace {

using Node = TreeNode<std::string>;

// The tree as text: item(child,child...), so two trees compare by shape and items at once.
std::string Shape(const Node& node) {
    std::string text = node.Item();
    if (node.IsLeaf()) return text;
    text += '(';
    for (const auto& child : node.ChildrenNodes()) {
        if (text.back() != '(') text += ',';
        text += Shape(*child);
    }
    return text + ')';
}

std::vector<std::string> Items(const std::vector<Node*>& nodes) {
    std::vector<std::string> items;
    for (const Node* node : nodes) items.push_back(node->Item());
    return items;
}

// A with children B and C, B with child D.
class SmallTree : public ::testing::Test {
protected:
    Node a{"A"};
    Node& b = a.AddChild("B");
    Node& c = a.AddChild("C");
    Node& d = b.AddChild("D");
};

TEST(TreeNode, ASingleNodeIsALeafAndARoot) {
    Node node("only");
    EXPECT_TRUE(node.IsLeaf());
    EXPECT_TRUE(node.IsRoot());
    EXPECT_EQ(node.Level(), 0);
    EXPECT_EQ(node.Parent(), "");
    EXPECT_EQ(node.ConvertToList(), (std::vector<Node*>{&node}));
}

TEST_F(SmallTree, ListsAndWalksInPreOrder) {
    EXPECT_EQ(Items(a.ConvertToList()), (std::vector<std::string>{"A", "B", "D", "C"}));
    std::vector<std::string> walked;
    for (Node& node : a) walked.push_back(node.Item());
    EXPECT_EQ(walked, (std::vector<std::string>{"A", "B", "D", "C"}));
    EXPECT_EQ(Items(b.ConvertToList()), (std::vector<std::string>{"B", "D"}));
}

TEST_F(SmallTree, LinksRunBothWays) {
    EXPECT_EQ(d.Level(), 2);
    EXPECT_EQ(d.Parent(), "B");
    EXPECT_EQ(d.ParentNode(), &b);
    EXPECT_EQ(a.Children(), (std::vector<std::string>{"B", "C"}));
    EXPECT_FALSE(b.IsLeaf());
    EXPECT_FALSE(c.IsRoot());
}

TEST_F(SmallTree, TheFlatFormClosesEachSubtreeWithOneReturn) {
    const TreeNodeList<std::string> flat = a.ConvertToListWithReturnNodes();
    const std::vector<Node*> expected{&a, &b, &d, nullptr, nullptr, &c, nullptr, nullptr};
    ASSERT_EQ(flat.Count(), 8);
    for (int i = 0; i < flat.Count(); ++i) {
        EXPECT_EQ(flat.NodeList()[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(flat.IsReturnNode(i), expected[static_cast<std::size_t>(i)] == nullptr) << i;
    }
    EXPECT_EQ(Shape(*flat.ConvertToTree()), "A(B(D),C)");
}

TEST_F(SmallTree, ASubtreeWritesOnlyItself) {
    EXPECT_EQ(Shape(*b.ConvertToListWithReturnNodes().ConvertToTree()), "B(D)");
}

TEST_F(SmallTree, TheRebuiltTreeIsMadeOfNewNodes) {
    const std::unique_ptr<Node> copy = a.ConvertToListWithReturnNodes().ConvertToTree();
    EXPECT_NE(copy.get(), &a);
    copy->SetItem("Z");
    copy->AddChild("E");
    EXPECT_EQ(Shape(a), "A(B(D),C)");
}

TEST(TreeNodeList, AHandMadeListRebuildsItsTree) {
    Node a("A"), b("B"), c("C");
    TreeNodeList<std::string> flat;
    flat.Add(&a);
    flat.Add(&b);
    flat.Add(nullptr, true);
    flat.Add(&c);
    EXPECT_EQ(Shape(*flat.ConvertToTree()), "A(B,C)");
}

TEST(TreeNodeList, ReturnsAboveTheRootAreIgnored) {
    Node a("A"), b("B"), c("C");
    TreeNodeList<std::string> flat;
    flat.Add(&a);
    flat.Add(nullptr, true);
    flat.Add(nullptr, true);
    flat.Add(&b);
    flat.Add(nullptr, true);
    flat.Add(nullptr, true);
    flat.Add(nullptr, true);
    flat.Add(&c);
    EXPECT_EQ(Shape(*flat.ConvertToTree()), "A(B,C)");
}

TEST(TreeNodeList, AnEmptyListGivesNoTree) {
    EXPECT_EQ(TreeNodeList<std::string>().ConvertToTree(), nullptr);
}

TEST(TreeNodeList, AMissingEntryThatIsNoReturnIsRefused) {
    Node a("A");
    TreeNodeList<std::string> flat;
    flat.Add(&a);
    flat.Add(nullptr);
    EXPECT_THROW(flat.ConvertToTree(), InvalidOperationException);
}

TEST(TreeNodeList, EachReturnIndexIsHeldOnce) {
    TreeNodeList<std::string> flat;
    flat.SetReturnNode(3, true);
    flat.SetReturnNode(3, true);
    flat.SetReturnNode(7, false);
    EXPECT_TRUE(flat.IsReturnNode(3));
    flat.SetReturnNode(3, false);
    EXPECT_FALSE(flat.IsReturnNode(3));  // a second copy would still be there
    EXPECT_FALSE(flat.IsReturnNode(7));
}

// Random shapes: each new node goes under a random earlier one, so deep chains, wide fans and
// leaves at every depth all occur.
TEST(TreeNodeList, RandomTreesSurviveTheRoundTrip) {
    Random random(24);
    for (int round = 0; round < 200; ++round) {
        Node root("n0");
        std::vector<Node*> nodes{&root};
        const int size = random.Range(1, 60);
        for (int i = 1; i < size; ++i) {
            Node* parent = nodes[static_cast<std::size_t>(random.Next(static_cast<int>(nodes.size())))];
            nodes.push_back(&parent->AddChild("n" + std::to_string(i)));
        }
        const TreeNodeList<std::string> flat = root.ConvertToListWithReturnNodes();
        EXPECT_EQ(flat.Count(), 2 * size) << "round " << round;
        const std::unique_ptr<Node> copy = flat.ConvertToTree();
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(Shape(*copy), Shape(root)) << "round " << round;
    }
}

TEST_F(SmallTree, RemovedChildrenStillNameTheirParent) {
    const std::vector<std::unique_ptr<Node>> removed = a.RemoveChildren();
    EXPECT_TRUE(a.IsLeaf());
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0]->ParentNode(), &a);
    EXPECT_EQ(removed[1]->Parent(), "A");
}

TEST(TreeNode, ToStringNamesTheElementTypeAndTheItem) {
    EXPECT_EQ(TreeNode<int>(5).ToString(), "TreeNode<int>: 5");
    EXPECT_EQ(Node("leaf").ToString(), "TreeNode<string>: leaf");
    const std::string missing = TreeNode<std::optional<int>>().ToString();
    EXPECT_EQ(missing.substr(missing.size() - 2), ": ");
}

}  // namespace
}  // namespace utility
