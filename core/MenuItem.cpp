#include "core/MenuItem.h"

#include "platform/CArchiveArray.h"

IMPLEMENT_SERIAL(CMenuItem, 1)

// Defined here, where the element class is complete, so the array of children can be moved.
CMenuItem::CMenuItem(CMenuItem&& other) noexcept = default;
CMenuItem& CMenuItem::operator=(CMenuItem&& other) noexcept = default;
CMenuItem::~CMenuItem() = default;

CMenuItemArray::CMenuItemArray() = default;
CMenuItemArray::CMenuItemArray(const CMenuItemArray& other) = default;
CMenuItemArray::CMenuItemArray(CMenuItemArray&& other) noexcept = default;
CMenuItemArray& CMenuItemArray::operator=(const CMenuItemArray& other) = default;
CMenuItemArray& CMenuItemArray::operator=(CMenuItemArray&& other) noexcept = default;
CMenuItemArray::~CMenuItemArray() = default;

CMenuItem::CMenuItem(const CMenuItem& other) : CObject(other) {
    *this = other;
}

CMenuItem& CMenuItem::operator=(const CMenuItem& other) {
    if (this == &other)
        return *this;
    m_strText = other.m_strText;
    m_strURL = other.m_strURL;
    m_strTarget = other.m_strTarget;
    m_strIcon = other.m_strIcon;
    m_bActive = other.m_bActive;
    m_aItems.SetSize(other.m_aItems.GetSize());
    for (int i = 0; i < other.m_aItems.GetSize(); ++i)
        m_aItems[i] = other.m_aItems[i];
    return *this;
}

bool operator==(const CMenuItem& a, const CMenuItem& b) {
    return a.m_strText == b.m_strText && a.m_strURL == b.m_strURL &&
           a.m_strTarget == b.m_strTarget && a.m_strIcon == b.m_strIcon &&
           a.m_bActive == b.m_bActive &&
           static_cast<const CArray<CMenuItem>&>(a.m_aItems) ==
               static_cast<const CArray<CMenuItem>&>(b.m_aItems);
}

void CMenuItem::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strText << m_strURL << m_strTarget << m_strIcon
           << static_cast<std::int32_t>(m_bActive);
    } else {
        std::int32_t active = 0;
        ar >> m_strText >> m_strURL >> m_strTarget >> m_strIcon >> active;
        m_bActive = active;
    }
    m_aItems.Serialize(ar);
}

void CMenuItemArray::Serialize(CArchive& ar) {
    SerializeArray(ar, *this, kMinMenuItemBytes);
}
