#include "core/MenuBarItem.h"

#include "platform/CArchiveArray.h"

IMPLEMENT_SERIAL(CMenuBarItem, 1)

// Defined here, where the element class is complete, so the array of children can be moved.
CMenuBarItem::CMenuBarItem(CMenuBarItem&& other) noexcept = default;
CMenuBarItem& CMenuBarItem::operator=(CMenuBarItem&& other) noexcept = default;
CMenuBarItem::~CMenuBarItem() = default;

CMenuBarItemArray::CMenuBarItemArray() = default;
CMenuBarItemArray::CMenuBarItemArray(const CMenuBarItemArray& other) = default;
CMenuBarItemArray::CMenuBarItemArray(CMenuBarItemArray&& other) noexcept = default;
CMenuBarItemArray& CMenuBarItemArray::operator=(const CMenuBarItemArray& other) = default;
CMenuBarItemArray& CMenuBarItemArray::operator=(CMenuBarItemArray&& other) noexcept = default;
CMenuBarItemArray::~CMenuBarItemArray() = default;

CMenuBarItem::CMenuBarItem(const CMenuBarItem& other) : CObject(other) {
    *this = other;
}

CMenuBarItem& CMenuBarItem::operator=(const CMenuBarItem& other) {
    if (this == &other)
        return *this;
    m_strText = other.m_strText;
    m_strURL = other.m_strURL;
    m_strTarget = other.m_strTarget;
    m_strIcon = other.m_strIcon;
    m_strReserved = other.m_strReserved;
    m_aItems.SetSize(other.m_aItems.GetSize());
    for (int i = 0; i < other.m_aItems.GetSize(); ++i)
        m_aItems[i] = other.m_aItems[i];
    return *this;
}

bool operator==(const CMenuBarItem& a, const CMenuBarItem& b) {
    return a.m_strText == b.m_strText && a.m_strURL == b.m_strURL &&
           a.m_strTarget == b.m_strTarget && a.m_strIcon == b.m_strIcon &&
           a.m_strReserved == b.m_strReserved &&
           static_cast<const CArray<CMenuBarItem>&>(a.m_aItems) ==
               static_cast<const CArray<CMenuBarItem>&>(b.m_aItems);
}

CMenuBarItem CMenuBarItem::FromMenuItem(const CMenuItem& item) {
    CMenuBarItem result;
    result.m_strText = item.m_strText;
    result.m_strURL = item.m_strURL;
    result.m_strTarget = item.m_strTarget;
    result.m_strIcon = item.m_strIcon;
    result.m_aItems.Reserve(item.m_aItems.GetSize());
    for (const CMenuItem& child : item.m_aItems)
        result.m_aItems.Add(FromMenuItem(child));
    return result;
}

CMenuItem CMenuBarItem::ToMenuItem() const {
    CMenuItem result;
    result.m_strText = m_strText;
    result.m_strURL = m_strURL;
    result.m_strTarget = m_strTarget;
    result.m_strIcon = m_strIcon;
    result.m_aItems.Reserve(m_aItems.GetSize());
    for (const CMenuBarItem& child : m_aItems)
        result.m_aItems.Add(child.ToMenuItem());
    return result;
}

void CMenuBarItem::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strText << m_strURL << m_strTarget << m_strIcon << m_strReserved;
    } else {
        ar >> m_strText >> m_strURL >> m_strTarget >> m_strIcon >> m_strReserved;
    }
    m_aItems.Serialize(ar);
}

void CMenuBarItemArray::Serialize(CArchive& ar) {
    SerializeArray(ar, *this, kMinMenuBarItemBytes);
}
