// One element of the page structure the host hands over: its name, its
// attribute text and parsed attributes, its text and its child elements.
#pragma once

#include "platform/CMapStringToString.h"
#include "platform/CObject.h"
#include "platform/CString.h"

#include <cstddef>
#include <vector>

class CSiteNode : public CObject {
public:
    CSiteNode() = default;
    CSiteNode(const CSiteNode&) = delete;
    CSiteNode& operator=(const CSiteNode&) = delete;
    ~CSiteNode() override = default;

    // The attribute's value, or "" when the node has none of that (exact) name.
    CString GetAttribute(const CString& name) const;

    // Empties the node for reuse; the strings, the map and the child list keep
    // their room, so filling the node again with similar content allocates nothing.
    void Clear();

    CString m_strName;
    CString m_strAttributes;
    // The children in document order. The tree that made them owns them (see
    // CSiteNodePool), so that a whole tree is freed or reused at once.
    std::vector<CSiteNode*> m_listChildren;
    CMapStringToString m_mapAttributes;
    CSiteNode* m_pParent = nullptr;
    std::size_t m_posNext = 0; // index of the child GetNextChild returns
    CString m_strText;
};
