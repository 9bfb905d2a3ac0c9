// The parsed attributes of a site node: names and values in the order of the
// names, each name once, as views of the characters the tree keeps. One
// pointer in the node; the entries are stored once, at their final size.
#pragma once

#include "platform/base/CString.h"

#include <cstdint>
#include <string_view>

struct SiteAttribute {
    const char16_t* name;
    const char16_t* value;
    std::uint32_t nameLength;
    std::uint32_t valueLength;

    std::u16string_view Name() const { return {name, nameLength}; }
    std::u16string_view Value() const { return {value, valueLength}; }
};

// The entries of one node, stored by the tree.
struct SiteAttributeList {
    const SiteAttribute* first = nullptr;
    std::uint32_t count = 0;
};

class CSiteAttributes {
public:
    int GetCount() const { return m_list ? static_cast<int>(m_list->count) : 0; }
    bool IsEmpty() const { return GetCount() == 0; }
    // The value of the attribute of exactly this name, or null when there is none.
    const SiteAttribute* Find(std::u16string_view name) const;
    bool Lookup(std::u16string_view name, CString& value) const;

    const SiteAttribute* begin() const { return m_list ? m_list->first : nullptr; }
    const SiteAttribute* end() const { return m_list ? m_list->first + m_list->count : nullptr; }

    friend bool operator==(const CSiteAttributes& a, const CSiteAttributes& b);

private:
    friend class CSiteTree;
    const SiteAttributeList* m_list = nullptr; // null without attributes
};
