/*
 * Flattens the site's folders and pages into one vector in which a parent comes before its
 * children and each item keeps its parent's index. Build fills the vector, and the other methods
 * answer by index into it. The items point at the tree's own nodes, so the tree must outlive them,
 * and a new Build makes earlier indexes stale.
 */
#include "editor/PageTreeModel.h"

#include "core/SiteNode.h"
#include "core/SiteTree.h"
#include "editor/SiteSearch.h"

#include <vector>

void CPageTreeModel::Build(CSiteTree* tree) {
    m_aItems.clear();
    // Added even without a tree, so that index 0 is the root item that kRoot names.
    m_aItems.push_back({kWebSiteItemText, PageImage::House, nullptr, -1});
    if (tree)
        AddChildren(*tree, &tree->m_root, kRoot);
}

// Depth first in document order, with the nodes whose children are being
// walked kept in a list rather than on the call stack, so that a site nested
// as deep as the reader allows is shown.
void CPageTreeModel::AddChildren(CSiteTree& tree, CSiteNode* top, int topItem) {
    struct Open {
        CSiteNode* node;
        int item; // the node's item, the parent of the items of its children
    };
    std::vector<Open> open = {{top, topItem}};
    CSiteNode* child = tree.GetFirstChild(top);
    for (;;) {
        if (!child) {
            open.pop_back();
            if (open.empty())
                return;
            // Continues the parent's own child iteration; starting it again with GetFirstChild
            // would repeat the same children forever.
            child = tree.GetNextChild(open.back().node);
            continue;
        }
        // Must come before the comparisons below, which are exact.
        child->m_strName.MakeLower();
        PageImage image;
        if (child->m_strName == u"folder") {
            image = PageImage::Folder;
        } else if (child->m_strName == u"page") {
            image = PageImage::Page;
        } else {
            child = tree.GetNextChild(open.back().node); // left out with all below it
            continue;
        }
        m_aItems.push_back({child->GetAttribute(u"name"), image, child, open.back().item});
        // The item was just appended, so its index is the size less one: the first one under the
        // root gets 1.
        open.push_back({child, static_cast<int>(m_aItems.size()) - 1});
        child = tree.GetFirstChild(child);
    }
}

int CPageTreeModel::FindItemByText(const CString& name) const {
    // An empty name would otherwise match an item whose node has no name.
    if (name.IsEmpty())
        return -1;
    for (std::size_t i = 0; i < m_aItems.size(); ++i) {
        if (m_aItems[i].m_strText.CompareNoCase(name.view()) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

CPageTreeOpening CPageTreeModel::Open(const CString& selectName,
                                      const CString& lastExpanded) const {
    CPageTreeOpening opening;
    // The page field's placeholder text counts as no name.
    if (!selectName.IsEmpty() && selectName != kNoPageChosen)
        opening.m_nSelect = FindItemByText(selectName);
    else
        opening.m_nExpand = FindItemByText(lastExpanded);
    return opening;
}

OkButtonChange CPageTreeModel::OkButtonFor(int item) const {
    // The root item has no node, so it leaves the button as it was.
    if (!IsValid(item) || !m_aItems[static_cast<std::size_t>(item)].m_pNode)
        return OkButtonChange::Keep;
    return IsElement(*m_aItems[static_cast<std::size_t>(item)].m_pNode, u"folder")
               ? OkButtonChange::Disable
               : OkButtonChange::Enable;
}

CSiteNode* CPageTreeModel::NodeForOk(int item) const {
    return IsValid(item) ? m_aItems[static_cast<std::size_t>(item)].m_pNode : nullptr;
}

bool CPageTreeModel::EndsWith(int item) const {
    const CSiteNode* node = NodeForOk(item);
    return node && !IsElement(*node, u"folder");
}

bool CPageTreeModel::RemembersExpansion(int item) const {
    return IsValid(item) && item != kRoot;
}
