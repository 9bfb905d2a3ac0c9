// The page structure the host hands over: a forgiving scanner for an XML-like
// text that builds elements with their attributes and text. It skips
// declarations and comments, decodes no entities and never reports an error.
#pragma once

#include "core/NamedValues.h"
#include "core/SiteNode.h"
#include "core/SiteNodePool.h"
#include "platform/CString.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CSiteTree {
public:
    // Elements nest at most this deep, the root element being the first level.
    // An element that would lie deeper is attached at this level, beside the
    // element there (see OnTag): stray brackets would otherwise nest without
    // end, and whoever walks the tree would need a stack as deep as the text
    // is long.
    static constexpr std::size_t kMaxDepth = 1000;

    CSiteTree();
    CSiteTree(const CSiteTree&) = delete;
    CSiteTree& operator=(const CSiteTree&) = delete;

    // Replaces the tree by the parse of `text`; always returns 1.
    int Load(const CString& text);
    // Deletes every child of the root and empties the root; its attribute map
    // stays, as it does across loads (see Rewind).
    void Reset();
    // Returns -1 (skipped), 0 (start tag), 1 (end tag) or 2 (empty-element tag);
    // `inner` receives the tag's text without its brackets and slashes.
    int ParseTag(const CString& tag, CString& inner) const;

    // Child iteration; the cursor lives in the node, so one walk per node at a time.
    CSiteNode* GetFirstChild(CSiteNode* node) const;
    CSiteNode* GetNextChild(CSiteNode* node) const;

    CString m_strSource;
    CSiteNode m_root;
    CSiteNode* m_pCurrent;

private:
    // Empties the root and hands every node back to the pool for reuse.
    void Rewind();
    // Acts on a tag of the given kind: builds, closes or skips an element.
    void OnTag(SiteTagKind kind, std::u16string_view inner);
    void FillNode(CSiteNode& node, std::u16string_view inner);
    void ParseAttributes(CSiteNode& node);

    CSiteNodePool m_nodes;   // every node below the root
    std::size_t m_depth = 1; // the level of m_pCurrent
    // Start tags met at the deepest level whose end tags are still to come:
    // those end tags close nothing.
    std::size_t m_beyondCap = 0;
    // The attributes of the tag being read, as names and values in its text.
    std::vector<std::pair<std::u16string_view, std::u16string_view>> m_tagAttributes;
};
