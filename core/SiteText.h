// The texts of a site node: views of characters the tree that made the node
// keeps (in its source text or in its own store), valid until the tree loads
// again. Each is one pointer, so that a node of a large site stays small.
#pragma once

#include "platform/base/CString.h"

#include <cstdint>
#include <string_view>

// Without regard to the case of the ASCII letters, as CString compares.
int CompareSiteTextNoCase(std::u16string_view text, std::u16string_view other);

// What the two forms of a node's texts offer besides their view(): both read
// as CString texts do.
template <class Text> class SiteTextReading {
public:
    bool IsEmpty() const { return Self().view().empty(); }
    int GetLength() const { return static_cast<int>(Self().view().size()); }
    int CompareNoCase(std::u16string_view other) const {
        return CompareSiteTextNoCase(Self().view(), other);
    }

    friend bool operator==(const Text& a, const Text& b) { return a.view() == b.view(); }
    friend bool operator==(const Text& a, std::u16string_view b) { return a.view() == b; }
    friend bool operator==(const Text& a, const char16_t* b) {
        return a.view() == std::u16string_view(b);
    }
    friend bool operator==(const Text& a, const CString& b) { return a.view() == b.view(); }

private:
    const Text& Self() const { return static_cast<const Text&>(*this); }
};

// Where a text's characters are and how many there are.
struct SiteSpan {
    const char16_t* data = nullptr;
    std::uint32_t length = 0;
    // Of a node's attribute text: how many parsed attributes the tree stored
    // right after the span (see CSiteAttributes), which fill what would
    // otherwise be padding; 0 for any other text.
    std::uint32_t attributes = 0;
};

class CSiteText : public SiteTextReading<CSiteText> {
public:
    std::u16string_view view() const {
        return m_span ? std::u16string_view(m_span->data, m_span->length) : std::u16string_view();
    }

private:
    friend class CSiteTree;
    SiteSpan* m_span = nullptr; // null for the empty text
};

// An element name's length; its units follow it in the tree's store.
struct SiteNameLength {
    std::uint32_t units = 0;
};

// An element name. The tree copies names into its own store, so that the page
// selection can lower-case them in place as it always has; the copy follows
// its length, which makes a name a third of the size a span and its units
// would take.
class CSiteName : public SiteTextReading<CSiteName> {
public:
    std::u16string_view view() const {
        return m_name ? std::u16string_view(Units(), m_name->units) : std::u16string_view();
    }
    CSiteName& MakeLower();

private:
    friend class CSiteTree;
    char16_t* Units() const {
        return reinterpret_cast<char16_t*>(
            m_name + 1); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    }
    SiteNameLength* m_name = nullptr; // null for a node without a name
};
