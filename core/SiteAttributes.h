// The parsed attributes of a site node: names and values in the order of the
// names, each name once, as views of the characters the tree keeps. One
// pointer in the node, to the span of its attribute text, which the entries
// follow in the tree's store at their final size; each entry says where in
// that text its name and value lie, so that it takes half the room of two
// views.
#pragma once

#include "core/SiteText.h"
#include "platform/base/CString.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

// One attribute as a caller reads it.
struct SiteAttribute {
    std::u16string_view name;
    std::u16string_view value;

    std::u16string_view Name() const { return name; }
    std::u16string_view Value() const { return value; }
};

// One attribute as the tree stores it: where its name and value lie in the
// text of the span the entries follow.
struct SiteAttributeEntry {
    std::uint32_t nameAt;
    std::uint32_t nameLength;
    std::uint32_t valueAt;
    std::uint32_t valueLength;

    // The name and the value in `text`, the text the entry lies in.
    std::u16string_view Name(const char16_t* text) const { return {text + nameAt, nameLength}; }
    std::u16string_view Value(const char16_t* text) const { return {text + valueAt, valueLength}; }
};

class CSiteAttributes {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = SiteAttribute;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = SiteAttribute;

        // For it->Name(): the attribute lives as long as the expression.
        struct Arrow {
            SiteAttribute attribute;
            const SiteAttribute* operator->() const { return &attribute; }
        };

        const_iterator() = default;
        SiteAttribute operator*() const { return {m_entry->Name(m_text), m_entry->Value(m_text)}; }
        Arrow operator->() const { return {**this}; }
        const_iterator& operator++() {
            ++m_entry;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++m_entry;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.m_entry == b.m_entry;
        }

    private:
        friend class CSiteAttributes;
        const_iterator(const char16_t* text, const SiteAttributeEntry* entry)
            : m_text(text), m_entry(entry) {}
        const char16_t* m_text = nullptr;
        const SiteAttributeEntry* m_entry = nullptr;
    };

    int GetCount() const { return m_list ? static_cast<int>(m_list->attributes) : 0; }
    bool IsEmpty() const { return GetCount() == 0; }
    // The value of the attribute of exactly this name, or nothing when there is none.
    std::optional<std::u16string_view> Find(std::u16string_view name) const;
    bool Lookup(std::u16string_view name, CString& value) const;

    const_iterator begin() const { return {Text(), Entries()}; }
    const_iterator end() const { return {Text(), Entries() + GetCount()}; }

    friend bool operator==(const CSiteAttributes& a, const CSiteAttributes& b);

private:
    friend class CSiteTree;
    const char16_t* Text() const { return m_list ? m_list->data : nullptr; }
    const SiteAttributeEntry* Entries() const {
        // The entries are made in the store right after the span.
        return m_list ? reinterpret_cast<const SiteAttributeEntry*>(m_list + 1) // NOLINT
                      : nullptr;
    }

    const SiteSpan* m_list = nullptr; // null without attributes
};
