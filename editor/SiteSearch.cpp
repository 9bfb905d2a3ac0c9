#include "editor/SiteSearch.h"

#include "core/SiteNode.h"
#include "core/SiteTree.h"

namespace {

// Walks the nodes below `node` depth first (a node, then its children, then
// its next sibling) and returns the first that `match` accepts. Each level
// iterates through its own node's child cursor, so nested walks do not meet.
template <class Match>
CSiteNode* FindBelow(const CSiteTree& tree, CSiteNode* node, const Match& match) {
    for (CSiteNode* child = tree.GetFirstChild(node); child; child = tree.GetNextChild(node)) {
        if (match(*child))
            return child;
        if (CSiteNode* found = FindBelow(tree, child, match))
            return found;
    }
    return nullptr;
}

} // namespace

CSiteNode* FindCurrentPage(CSiteTree& tree) {
    return FindBelow(tree, &tree.m_root, [](const CSiteNode& node) {
        return node.GetAttribute(u"current_page").CompareNoCase(u"true") == 0;
    });
}

CSiteNode* FindNodeByName(CSiteTree& tree, const CString& name) {
    return FindBelow(tree, &tree.m_root, [&name](const CSiteNode& node) {
        return node.GetAttribute(u"name").CompareNoCase(name.view()) == 0;
    });
}

bool IsElement(const CSiteNode& node, const char16_t* element) {
    return node.m_strName.CompareNoCase(element) == 0;
}
