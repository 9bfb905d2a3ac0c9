// The page structure the host hands over: a forgiving scanner for an XML-like
// text that builds elements with their attributes and text. It skips
// declarations and comments, decodes no entities and never reports an error.
#pragma once

#include "core/SiteNode.h"
#include "core/SiteNodePool.h"
#include "platform/CString.h"

#include <string>
#include <string_view>

class CSiteTree {
public:
    CSiteTree();
    virtual ~CSiteTree() = default;
    CSiteTree(const CSiteTree&) = delete;
    CSiteTree& operator=(const CSiteTree&) = delete;

    // Replaces the tree by the parse of `text`; always returns 1.
    int Load(const CString& text);
    // Deletes every child of the root and empties the root (its attribute map stays).
    void Reset();
    // Returns -1 (skipped), 0 (start tag), 1 (end tag) or 2 (empty-element tag);
    // `inner` receives the tag's text without its brackets and slashes.
    int ParseTag(const CString& tag, CString& inner) const;

    // Child iteration; the cursor lives in the node, so one walk per node at a time.
    CSiteNode* GetFirstChild(CSiteNode* node) const;
    CSiteNode* GetNextChild(CSiteNode* node) const;

    // HTML entities for a text; quotes only when asked.
    static CString EncodeHtml(const CString& text, bool encodeQuotes);

    CString m_strSource;
    CSiteNode m_root;
    CSiteNode* m_pCurrent;

private:
    // Empties the root and hands every node back to the pool for reuse.
    void Rewind();
    // Copies the text into m_strSource.
    void StoreSource(std::u16string_view text);
    // Acts on a tag of the given kind: builds, closes or skips an element.
    void OnTag(int kind, std::u16string_view inner);
    static void FillNode(CSiteNode& node, std::u16string_view inner);
    static void ParseAttributes(CSiteNode& node);

    CSiteNodePool m_nodes; // every node below the root
};
