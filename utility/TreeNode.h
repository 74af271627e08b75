#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "utility/Format.h"
#include "utility/TreeNodeList.h"
#include "utility/TypeName.h"

namespace utility {

// A general tree of items. A node owns its children (in insertion order) and knows its parent;
// nodes are neither copied nor moved, so those links stay valid for the node's whole life.
//
// Walking a node (range-for, ConvertToList) visits its subtree in pre-order: the node, then each
// child's subtree from left to right. The walk works on a list taken when it starts, so changing
// the tree during a walk does not disturb it (nodes removed meanwhile must not be used).
template <class T>
class TreeNode {
public:
    TreeNode() = default;
    explicit TreeNode(T value) : item(std::move(value)) {}
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;
    virtual ~TreeNode() = default;

    const T& Item() const { return item; }
    T& Item() { return item; }
    void SetItem(T value) { item = std::move(value); }

    // A new list of the children's items, in order.
    std::vector<T> Children() const {
        std::vector<T> items;
        items.reserve(children.size());
        for (const auto& child : children) items.push_back(child->item);
        return items;
    }
    const std::vector<std::unique_ptr<TreeNode>>& ChildrenNodes() const { return children; }

    bool IsLeaf() const { return children.empty(); }
    bool IsRoot() const { return parent == nullptr; }
    // 0 for a root, else one more than the parent's; walks up to the root on every call.
    int Level() const {
        int level = 0;
        for (const TreeNode* up = parent; up; up = up->parent) ++level;
        return level;
    }
    // The parent's item, or the item type's default value for a root.
    T Parent() const { return parent ? parent->item : T{}; }
    TreeNode* ParentNode() const { return parent; }

    // A new child holding the item, appended after the other children.
    TreeNode& AddChild(T childItem) {
        auto child = std::make_unique<TreeNode>(std::move(childItem));
        child->parent = this;
        children.push_back(std::move(child));
        return *children.back();
    }
    // Empties the children and hands them to the caller, who may keep them: each still names this
    // node as its ParentNode (so it must not outlive this node if that link is followed).
    std::vector<std::unique_ptr<TreeNode>> RemoveChildren() { return std::exchange(children, {}); }

    // "TreeNode<{0}>: {1}" with the element type's name without namespaces and the item's text;
    // a missing item (an empty optional) gives an empty text.
    std::string ToString() const { return Format("TreeNode<{0}>: {1}", ElementTypeName(), item); }

    // The subtree's nodes in pre-order, as a new list.
    std::vector<TreeNode*> ConvertToList() {
        std::vector<TreeNode*> result;
        std::vector<TreeNode*> stack{this};
        while (!stack.empty()) {
            TreeNode* node = stack.back();
            stack.pop_back();
            result.push_back(node);
            for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
                stack.push_back(child->get());
        }
        return result;
    }

    // The flat form of the subtree (see TreeNodeList): its nodes in pre-order, each node's subtree
    // closed by one return entry, so that ConvertToTree rebuilds the same tree.
    TreeNodeList<T> ConvertToListWithReturnNodes();

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TreeNode*;
        using difference_type = std::ptrdiff_t;
        using reference = TreeNode&;
        using pointer = TreeNode*;

        Iterator() = default;
        TreeNode& operator*() const { return *(*nodes)[index]; }
        TreeNode* operator->() const { return (*nodes)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index;
            return before;
        }
        // Every finished walk equals end().
        bool operator==(const Iterator& other) const {
            if (AtEnd() || other.AtEnd()) return AtEnd() && other.AtEnd();
            return nodes == other.nodes && index == other.index;
        }

    private:
        friend class TreeNode;
        Iterator(std::shared_ptr<const std::vector<TreeNode*>> walked, std::size_t at)
            : nodes(std::move(walked)), index(at) {}

        bool AtEnd() const { return !nodes || index >= nodes->size(); }

        std::shared_ptr<const std::vector<TreeNode*>> nodes;
        std::size_t index = 0;
    };

    // The pre-order walk of ConvertToList, taken now.
    Iterator begin() { return Iterator(std::make_shared<const std::vector<TreeNode*>>(ConvertToList()), 0); }
    Iterator end() { return Iterator(); }

protected:
    T item{};
    TreeNode* parent = nullptr;
    std::vector<std::unique_ptr<TreeNode>> children;

private:
    static std::string ElementTypeName() {
        if constexpr (std::is_same_v<T, std::string>)
            return "string";
        else
            return ShortTypeName(typeid(T));
    }
};

template <class T>
TreeNodeList<T> TreeNode<T>::ConvertToListWithReturnNodes() {
    // The pre-order walk, each node with its depth below this one. After a leaf the walk climbs
    // back to the parent of the next node (above this node at the end): one return per level, the
    // first of them the leaf's own closing entry.
    TreeNodeList<T> list;
    std::vector<std::pair<TreeNode*, int>> stack{{this, 0}};
    while (!stack.empty()) {
        const auto [node, depth] = stack.back();
        stack.pop_back();
        list.Add(node);
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            stack.emplace_back(child->get(), depth + 1);
        if (!node->IsLeaf()) continue;
        const int nextDepth = stack.empty() ? 0 : stack.back().second;
        for (int climb = depth - nextDepth + 1; climb > 0; --climb) list.Add(nullptr, true);
    }
    return list;
}

}  // namespace utility
