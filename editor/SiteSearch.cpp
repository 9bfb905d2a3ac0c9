#include "editor/SiteSearch.h"

#include "core/SiteNode.h"
#include "core/SiteTree.h"

#include <vector>

namespace {

// Walks the nodes below `top` depth first (a node, then its children, then
// its next sibling) and returns the first that `match` accepts. Each level
// iterates through its own node's child cursor, so nested walks do not meet.
// The nodes whose children are being walked are kept in a list rather than on
// the call stack: a site may nest as deep as the reader allows.
template <class Match>
CSiteNode* FindBelow(const CSiteTree& tree, CSiteNode* top, const Match& match) {
    std::vector<CSiteNode*> open = {top};
    CSiteNode* child = tree.GetFirstChild(top);
    for (;;) {
        if (!child) {
            open.pop_back();
            if (open.empty())
                return nullptr;
            child = tree.GetNextChild(open.back());
            continue;
        }
        if (match(*child))
            return child;
        open.push_back(child);
        child = tree.GetFirstChild(child);
    }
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
