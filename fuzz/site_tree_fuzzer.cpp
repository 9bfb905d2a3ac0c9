// Reads arbitrary text as a site structure: the first byte chooses how the
// rest is taken (even: UTF-8, odd: UTF-16 little-endian code units). The reader
// never fails; afterwards every node's parent must own it, no node may lie
// deeper than the reader's cap, and the cursor walk must visit exactly the
// node's children. The link dialogs' searches and the page selection's tree
// then walk what the reader made, as the editor does.
#include "core/SiteTagScanner.h"
#include "core/SiteTree.h"
#include "editor/PageTreeModel.h"
#include "editor/SiteSearch.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace {
CString Decode(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return {};
    if ((data[0] & 1) == 0)
        return FromUtf8(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    std::u16string text;
    for (std::size_t i = 1; i + 1 < size; i += 2)
        text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    return CString(std::move(text));
}

void Check(const CSiteTree& tree, CSiteNode& root) {
    std::vector<std::pair<CSiteNode*, std::size_t>> pending = {{&root, 1}};
    while (!pending.empty()) {
        const auto [node, level] = pending.back();
        pending.pop_back();
        if (level > CSiteTree::kMaxDepth)
            __builtin_trap();
        std::size_t walked = 0;
        for (CSiteNode* child = tree.GetFirstChild(node); child; child = tree.GetNextChild(node)) {
            if (child->m_pParent != node || walked >= node->m_listChildren.size() ||
                node->m_listChildren[walked] != child)
                __builtin_trap();
            ++walked;
            pending.emplace_back(child, level + 1);
        }
        if (walked != node->m_listChildren.size())
            __builtin_trap();
    }
}

// The nodes of the tree below the root in document order, and those of them
// the page selection shows: folders and pages whose parents are shown.
struct Walked {
    std::vector<CSiteNode*> nodes;
    std::vector<CSiteNode*> shown;
};

Walked WalkInOrder(CSiteNode& root) {
    Walked walked;
    std::vector<std::pair<CSiteNode*, bool>> pending; // a node, and whether its parent is shown
    for (auto child = root.m_listChildren.rbegin(); child != root.m_listChildren.rend(); ++child)
        pending.emplace_back(*child, true);
    while (!pending.empty()) {
        const auto [node, parentShown] = pending.back();
        pending.pop_back();
        walked.nodes.push_back(node);
        const bool shown =
            parentShown && (IsElement(*node, u"folder") || IsElement(*node, u"page"));
        if (shown)
            walked.shown.push_back(node);
        for (auto child = node->m_listChildren.rbegin(); child != node->m_listChildren.rend();
             ++child)
            pending.emplace_back(*child, shown);
    }
    return walked;
}

// The searches find the first node in document order that matches, and the
// page tree holds the shown nodes in that order, each under its parent's item.
void CheckEditorWalks(CSiteTree& tree) {
    const Walked walked = WalkInOrder(tree.m_root);
    CSiteNode* current = nullptr;
    for (CSiteNode* node : walked.nodes) {
        if (node->GetAttribute(u"current_page").CompareNoCase(u"true") == 0) {
            current = node;
            break;
        }
    }
    if (FindCurrentPage(tree) != current)
        __builtin_trap();
    if (!walked.nodes.empty()) {
        const CString name = walked.nodes.back()->GetAttribute(u"name");
        CSiteNode* found = FindNodeByName(tree, name);
        if (!found || found->GetAttribute(u"name").CompareNoCase(name.view()) != 0)
            __builtin_trap();
        for (CSiteNode* node : walked.nodes) {
            if (node == found)
                break;
            if (node->GetAttribute(u"name").CompareNoCase(name.view()) == 0)
                __builtin_trap();
        }
    }
    CPageTreeModel model;
    model.Build(&tree);
    const std::vector<CPageTreeItem>& items = model.Items();
    if (items.size() != walked.shown.size() + 1)
        __builtin_trap();
    for (std::size_t i = 1; i < items.size(); ++i) {
        const CPageTreeItem& item = items[i];
        if (item.m_pNode != walked.shown[i - 1] || item.m_nParent < 0 ||
            static_cast<std::size_t>(item.m_nParent) >= i)
            __builtin_trap();
        const CSiteNode* parentNode = items[static_cast<std::size_t>(item.m_nParent)].m_pNode;
        if (item.m_pNode->m_pParent != (parentNode ? parentNode : &tree.m_root))
            __builtin_trap();
    }
}
// The two trees hold the same elements; the roots' attribute maps may differ,
// since a root keeps the attributes of earlier loads.
bool SameTree(const CSiteNode& a, const CSiteNode& b) {
    std::vector<std::pair<const CSiteNode*, const CSiteNode*>> pending = {{&a, &b}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        if (x->m_strName != y->m_strName || x->m_strAttributes != y->m_strAttributes ||
            x->m_strText != y->m_strText || x->m_listChildren.size() != y->m_listChildren.size())
            return false;
        if (x != &a && !(x->m_mapAttributes == y->m_mapAttributes))
            return false;
        for (std::size_t i = 0; i < x->m_listChildren.size(); ++i)
            pending.emplace_back(x->m_listChildren[i], y->m_listChildren[i]);
    }
    return true;
}

// The text of the input before, which each input's second tree reads first,
// so that its nodes are reused by texts of all shapes and sizes. Only the
// text is kept from one input to the next, not a tree: a tree kept for good
// would gather the root attributes of every input ever read, making each
// load slower than the last, and its growth would set off the leak check
// after every input.
CString& PreviousText() {
    static CString text;
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CSiteTree tree;
    const CString text = Decode(data, size);
    if (tree.Load(text) != 1)
        __builtin_trap();
    Check(tree, tree.m_root);
    CSiteTree reused;
    reused.Load(PreviousText());
    reused.Load(text);
    PreviousText() = text;
    Check(reused, reused.m_root);
    if (!SameTree(reused.m_root, tree.m_root))
        __builtin_trap();
    CString inner;
    (void)tree.ParseTag(text, inner);
    // The reader takes plain tags through their own rules: the general
    // scanner must give the same for them.
    const std::u16string_view tag = text.view();
    if (tag.size() >= 2 && tag.front() == u'<' && tag.back() == u'>' &&
        SiteTags::FindBracket(tag, 1) == tag.size() - 1) {
        std::u16string scratch;
        std::u16string_view general;
        std::u16string_view plain;
        if (SiteTags::ScanTag(tag, scratch, general) != SiteTags::ScanPlainTag(tag, plain) ||
            general != plain)
            __builtin_trap();
    }
    CheckEditorWalks(tree); // after the comparison: the page tree lower-cases names
    tree.Load(text.Left(text.GetLength() / 2)); // a second load replaces the first
    Check(tree, tree.m_root);
    return 0;
}
