// The page structure the host hands over: a forgiving scanner for an XML-like
// text that builds elements with their attributes and text. It skips
// declarations and comments, decodes no entities and never reports an error.
#pragma once

#include "platform/CMapStringToString.h"
#include "platform/CObject.h"
#include "platform/CString.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class CSiteNode : public CObject {
public:
    CSiteNode() = default;
    CSiteNode(const CSiteNode&) = delete;
    CSiteNode& operator=(const CSiteNode&) = delete;
    ~CSiteNode() override { DeleteChildren(); }

    // Deletes the whole subtree without recursion, so any depth of nesting is safe.
    void DeleteChildren();

    // The attribute's value, or "" when the node has none of that (exact) name.
    CString GetAttribute(const CString& name) const;

    CString m_strName;
    CString m_strAttributes;
    std::vector<std::unique_ptr<CSiteNode>> m_listChildren;
    CMapStringToString m_mapAttributes;
    CSiteNode* m_pParent = nullptr;
    std::size_t m_posNext = 0; // index of the child GetNextChild returns
    CString m_strText;
};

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
    static void FillNode(CSiteNode& node, std::u16string_view inner);
    static void ParseAttributes(CSiteNode& node);
};
