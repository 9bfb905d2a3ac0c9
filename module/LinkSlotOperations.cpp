// The link slots the host reads and rewrites when it publishes: the link of
// every node of the menu tree, numbered in depth-first pre-order (a button,
// then its items and theirs, then the next button).
#include "module/CorvidaExtension.h"

#include <utility>

int CCorvidaExtension::GetURLCount() {
    return CountLinkSlots(std::as_const(m_aButtons));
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
