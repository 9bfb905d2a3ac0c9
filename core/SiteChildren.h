// The child elements of a site node in document order. The tree stores a
// node's children as the scan leaves the node, at their final size; the list
// also holds the cursor of the child iteration (CSiteTree::GetFirstChild,
// GetNextChild).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

class CSiteNode;

struct SiteChildList {
    CSiteNode** first = nullptr;
    std::uint32_t count = 0;
    std::uint32_t cursor = 0; // index of the child GetNextChild returns, 0 before the first
};

class CSiteChildren {
public:
    using const_iterator = CSiteNode* const*;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    std::size_t size() const { return m_list ? m_list->count : 0; }
    bool empty() const { return size() == 0; }
    CSiteNode* operator[](std::size_t index) const { return m_list->first[index]; }
    CSiteNode* front() const { return m_list->first[0]; }
    CSiteNode* back() const { return m_list->first[m_list->count - 1]; }
    const_iterator begin() const { return m_list ? m_list->first : nullptr; }
    const_iterator end() const { return m_list ? m_list->first + m_list->count : nullptr; }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

private:
    friend class CSiteTree;
    // Null for a node without children. While the tree reads the node's
    // elements, the list only counts them; it is filled as the node is left.
    SiteChildList* m_list = nullptr;
};
