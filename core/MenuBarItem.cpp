/*
 * Converts a menu subtree between the bar's form and the clipboard's, and archives the clipboard
 * form.
 */
#include "core/MenuBarItem.h"

IMPLEMENT_SERIAL(CMenuBarItem, 1)

CMenuBarItem CMenuBarItem::FromMenuItem(const CMenuItem& item) {
    CMenuBarItem result;
    // Assigning through the base reference copies the shared texts alone; the children differ in
    // type, so each is converted recursively below.
    static_cast<CMenuNode&>(result) = item;
    result.m_aItems.Reserve(item.m_aItems.GetSize());
    for (const CMenuItem& child : item.m_aItems)
        result.m_aItems.Add(FromMenuItem(child));
    return result;
}

CMenuItem CMenuBarItem::ToMenuItem() const {
    CMenuItem result;
    static_cast<CMenuNode&>(result) = *this;
    result.m_aItems.Reserve(m_aItems.GetSize());
    for (const CMenuBarItem& child : m_aItems)
        result.m_aItems.Add(child.ToMenuItem());
    return result;
}

void CMenuBarItem::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        PrefetchChildTexts(m_aItems);
    SerializeTexts(ar);
    if (ar.IsStoring())
        ar << m_strReserved;
    else
        ar >> m_strReserved;
    // The children come last in both directions, so loading meets the fields in stored order.
    m_aItems.Serialize(ar);
}
