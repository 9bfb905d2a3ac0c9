// The link slots the host reads and rewrites when it publishes: the link of
// every node of the menu tree, numbered in depth-first pre-order (a button,
// then its items and theirs, then the next button).
#include "core/CorvidaExtension.h"

#include <utility>

namespace {
// Counting reads the menu through const access, which keeps the table of slots.
int NodesBelow(const CMenuItem& node) {
    int count = node.m_aItems.GetSize();
    for (const CMenuItem& item : node.m_aItems)
        count += NodesBelow(item);
    return count;
}
} // namespace

int CCorvidaExtension::GetURLCount() {
    int count = m_aButtons.GetSize();
    for (const CMenuItem& button : std::as_const(m_aButtons))
        count += NodesBelow(button);
    return count;
}

int CCorvidaExtension::GetURLCountMenu(CMenuItem* node) {
    return node == nullptr ? 0 : NodesBelow(*node);
}

CMenuItem* CCorvidaExtension::GetMenuItem(int index, int& counter, CMenuItem* parent) {
    CMenuItemArray& list = parent == nullptr ? m_aButtons : parent->m_aItems;
    for (CMenuItem& element : list) {
        ++counter;
        if (counter == index)
            return &element;
        if (CMenuItem* found = GetMenuItem(index, counter, &element))
            return found;
    }
    return nullptr;
}

// The host reads and rewrites every slot in turn: each finds its node in the
// table of slots rather than walking the menu from the first button, which
// finds the same node.
CString CCorvidaExtension::GetURL(int index) {
    const CMenuItem* node = m_linkSlots.Find(m_aButtons, index);
    return node == nullptr ? CString() : node->m_strURL;
}

void CCorvidaExtension::SetURL(int index, const char16_t* url) {
    if (CMenuItem* node = m_linkSlots.Find(m_aButtons, index))
        node->m_strURL = CString(url);
}
