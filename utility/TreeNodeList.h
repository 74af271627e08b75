#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "utility/Exceptions.h"

namespace utility {

template <class T>
class TreeNode;

// The flat form of a tree (TreeNode::ConvertToListWithReturnNodes): entries in pre-order, some of
// them marked as returns. Reading it back (ConvertToTree) starts at a root holding entry 0's item;
// every later entry either climbs one level (a return) or adds a child holding its item to the
// current node and descends into it. The writer closes each node's subtree with one return, a
// missing (null) entry, so a tree read back is the tree written.
//
// The entries observe the nodes of the tree the list was made from: the list must not be used once
// that tree is gone. Return indexes are not checked against the entries: one past them does
// nothing.
template <class T>
class TreeNodeList {
public:
    TreeNodeList() = default;

    int Count() const { return static_cast<int>(nodeList.size()); }
    std::span<TreeNode<T>* const> NodeList() const { return nodeList; }

    // Appends an entry (which may be missing) with its return flag unset, or set as given.
    void Add(TreeNode<T>* item) { nodeList.push_back(item); }
    void Add(TreeNode<T>* item, bool isReturnNode) {
        nodeList.push_back(item);
        SetReturnNode(Count() - 1, isReturnNode);
    }

    bool IsReturnNode(int index) const {
        return std::find(returnNodeList.begin(), returnNodeList.end(), index) != returnNodeList.end();
    }
    // Marks or unmarks an index; each index is held once.
    void SetReturnNode(int index, bool isReturnNode) {
        const auto found = std::find(returnNodeList.begin(), returnNodeList.end(), index);
        if (isReturnNode && found == returnNodeList.end()) returnNodeList.push_back(index);
        if (!isReturnNode && found != returnNodeList.end()) returnNodeList.erase(found);
    }

    // A tree of new nodes holding copies of the entries' items; none for an empty list. A return
    // that would climb above the root is ignored, so later entries become children of the root. An
    // entry that is missing but not a return has no item to hold: InvalidOperationException.
    std::unique_ptr<TreeNode<T>> ConvertToTree() const {
        if (nodeList.empty()) return nullptr;
        auto root = std::make_unique<TreeNode<T>>(ItemAt(0));
        TreeNode<T>* current = root.get();
        for (int index = 1; index < Count(); ++index) {
            if (IsReturnNode(index)) {
                if (current->ParentNode()) current = current->ParentNode();
            } else {
                current = &current->AddChild(ItemAt(index));
            }
        }
        return root;
    }

private:
    const T& ItemAt(int index) const {
        const TreeNode<T>* node = nodeList[static_cast<std::size_t>(index)];
        if (!node)
            throw InvalidOperationException("The tree's flat form has a missing entry at " +
                                            std::to_string(index) + " that is not a return.");
        return node->Item();
    }

    std::vector<TreeNode<T>*> nodeList;
    std::vector<int> returnNodeList;
};

}  // namespace utility
