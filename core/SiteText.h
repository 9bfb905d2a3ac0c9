// The texts of a site node: views of characters the tree that made the node
// keeps (in its source text or in its own store), valid until the tree loads
// again. Each is one pointer, so that a node of a large site stays small.
#pragma once

#include "platform/base/CString.h"

#include <cstdint>
#include <string_view>

// Where a text's characters are and how many there are.
struct SiteSpan {
    const char16_t* data = nullptr;
    std::uint32_t length = 0;
};

class CSiteText {
public:
    std::u16string_view view() const {
        return m_span ? std::u16string_view(m_span->data, m_span->length) : std::u16string_view();
    }
    bool IsEmpty() const { return !m_span || m_span->length == 0; }
    int GetLength() const { return m_span ? static_cast<int>(m_span->length) : 0; }
    // Without regard to the case of the ASCII letters, as CString compares.
    int CompareNoCase(std::u16string_view other) const;

    friend bool operator==(const CSiteText& a, const CSiteText& b) { return a.view() == b.view(); }
    friend bool operator==(const CSiteText& a, std::u16string_view b) { return a.view() == b; }
    friend bool operator==(const CSiteText& a, const char16_t* b) {
        return a.view() == std::u16string_view(b);
    }
    friend bool operator==(const CSiteText& a, const CString& b) { return a.view() == b.view(); }

protected:
    friend class CSiteTree;
    SiteSpan* m_span = nullptr; // null for the empty text
};

// An element name: the tree copies names into its own store, so that the
// page selection can lower-case them in place as it always has.
class CSiteName : public CSiteText {
public:
    CSiteName& MakeLower();
};
