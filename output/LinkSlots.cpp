// The link slots the host reads and rewrites when it publishes: the link of
// every node of the menu tree, numbered in depth-first pre-order (a button,
// then its items and theirs, then the next button).
#include "core/CorvidaExtension.h"

int CCorvidaExtension::GetURLCount() {
    int count = m_aButtons.GetSize();
    for (CMenuItem& button : m_aButtons)
        count += GetURLCountMenu(&button);
    return count;
}

int CCorvidaExtension::GetURLCountMenu(CMenuItem* node) {
    if (node == nullptr)
        return 0;
    int count = node->m_aItems.GetSize();
    for (CMenuItem& item : node->m_aItems)
        count += GetURLCountMenu(&item);
    return count;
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

CString CCorvidaExtension::GetURL(int index) {
    if (index < 0)
        return {};
    int counter = -1;
    const CMenuItem* node = GetMenuItem(index, counter, nullptr);
    return node == nullptr ? CString() : node->m_strURL;
}

void CCorvidaExtension::SetURL(int index, const char16_t* url) {
    if (index < 0)
        return;
    int counter = -1;
    if (CMenuItem* node = GetMenuItem(index, counter, nullptr))
        node->m_strURL = CString(url);
}
