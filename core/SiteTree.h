// The page structure the host hands over: a forgiving scanner for an XML-like
// text that builds elements with their attributes and text. It skips
// declarations and comments, decodes no entities and never reports an error.
#pragma once

#include "core/NamedValues.h"
#include "core/SiteNode.h"
#include "core/SiteNodeStack.h"
#include "core/SitePool.h"
#include "core/SiteStore.h"
#include "platform/base/CMapStringToString.h"
#include "platform/base/CString.h"

#include <cstddef>
#include <cstdint>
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

    // Replaces the tree by the parse of `text`; always returns 1. The nodes
    // show parts of m_strSource, so it is changed only by the next Load.
    int Load(const CString& text);
    int Load(CString&& text);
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
    // Where the scan reads the text and where the tree keeps it: the same
    // place, unless the text is copied into m_strSource as it is read (see
    // Load), and then a view is moved to the tree's copy as it is stored.
    struct SourceCopy {
        const char16_t* read = nullptr;
        char16_t* kept = nullptr;
        std::size_t copied = 0; // units of the text in the tree's copy so far

        // Copies the text of `length` units up to a little past `at`.
        void CopyAhead(std::size_t at, std::size_t length);
        // Copies the rest and orders the copy before the tree's later stores.
        void Finish(std::size_t length);

        // `text` is a part of the text read, and not empty.
        std::u16string_view Kept(std::u16string_view text) const {
            return {kept + (text.data() - read), text.size()};
        }
    };

    // Empties the root and hands every node and all stored room back for reuse.
    void Rewind();
    void Scan(std::u16string_view source, SourceCopy& copy);
    // Scans m_strSource where it is.
    void ScanInPlace();
    // Acts on a tag of the given kind: builds, closes or skips an element.
    // Names and values as views of the text being read.
    using AttributeViews = std::vector<std::pair<std::u16string_view, std::u16string_view>>;
    // `rootRead` gathers the attributes tags give the root during a scan, in
    // the text's order. They join m_rootAttributes, and the root's list of
    // them is made again, once the scan ends (MergeRootAttributes), not for
    // each such tag: a text of nameless tags (each filling the root) may hold
    // them by the million, in no order.
    // `inSource` is null when `inner` is not a part of the source.
    void OnTag(SiteTagKind kind, std::u16string_view inner, const SourceCopy* inSource,
               AttributeViews& rootRead);
    void FillNode(CSiteNode& node, std::u16string_view inner, const SourceCopy* inSource,
                  AttributeViews& rootRead);
    void MergeRootAttributes(AttributeViews& rootRead);
    void ParseAttributes(std::u16string_view text);
    // `kept` is the attribute text as the tree keeps it.
    void StoreNode(CSiteNode& node, std::u16string_view name, std::u16string_view attributes,
                   std::u16string_view kept);
    void StoreRootAttributes();
    void SetText(CSiteNode& node, std::u16string_view text, const SourceCopy* inSource);
    SiteSpan* NewSpan(std::u16string_view text);
    SiteNameLength* NewName(std::u16string_view name);
    // Moves the children of a node the scan leaves from m_open to the store.
    void CloseChildren(CSiteNode& node);
    // Leaves the nodes still open, the root last.
    void CloseOpenNodes();

    static constexpr std::size_t kNodesPerBlock = 1024;
    SitePool<CSiteNode, kNodesPerBlock> m_nodes;     // every node below the root
    SitePool<SiteChildList, kNodesPerBlock> m_lists; // the child lists of the nodes
    // The nodes made since the scan began whose parents it has not left yet,
    // in document order: the last of them are the children of m_pCurrent.
    SiteNodeStack m_open;
    SiteStore m_store; // texts, names and attribute lists
    // Counts of 32 bits, which a text of at most CString::kMaxLength units
    // cannot overflow: the tree keeps its size.
    std::uint32_t m_depth = 1; // the level of m_pCurrent
    // Start tags met at the deepest level whose end tags are still to come:
    // those end tags close nothing.
    std::uint32_t m_beyondCap = 0;
    // The attributes of the tag being read, as places in its attribute text.
    std::vector<SiteAttributeEntry> m_tagAttributes;
    std::u16string m_scratch;   // the inner text of a tag that is not plain
    std::u16string m_splitData; // data pieces before a stray ">"
    // The root's attributes are kept across loads, so they are the tree's own.
    CMapStringToString m_rootAttributes;
};
