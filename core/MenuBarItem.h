// The clipboard form of a button: the menu node's texts and children, plus a
// reserved string, without the active flag.
#pragma once

#include "core/MenuItem.h"

class CMenuBarItem;

using CMenuBarItemArray = CMenuNodeArray<CMenuBarItem>;

class CMenuBarItem : public CMenuNode {
    DECLARE_SERIAL(CMenuBarItem)
public:
    void Serialize(CArchive& ar) override;

    // Conversions between the two forms; the active flag is not carried, so
    // every node made from the clipboard form is inactive.
    static CMenuBarItem FromMenuItem(const CMenuItem& item);
    CMenuItem ToMenuItem() const;

    // Five one-byte string lengths and an empty child count.
    static constexpr std::size_t kMinArchivedBytes = 5 * 1 + 2;

    friend bool operator==(const CMenuBarItem& a, const CMenuBarItem& b) {
        return a.HasSameTexts(b) && a.m_strReserved == b.m_strReserved && a.m_aItems == b.m_aItems;
    }

    CString m_strReserved;
    CMenuBarItemArray m_aItems;
};
