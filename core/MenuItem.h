// One node of the menu: a button of the bar or an entry of its drop-down list.
#pragma once

#include "core/MenuNode.h"

class CMenuItem;

// The owning, deep-copying array of menu nodes.
using CMenuItemArray = CMenuNodeArray<CMenuItem>;

class CMenuItem : public CMenuNode {
    DECLARE_SERIAL(CMenuItem)
public:
    // Defined apart from its declaration, so that making a node in place (as a
    // load does for each one read) writes its members once, without zeroing
    // the whole node first.
    CMenuItem();
    void Serialize(CArchive& ar) override;

    // The text that makes a drop-down entry a divider line.
    static constexpr const char16_t* kDividerText = u"---";
    bool IsDivider() const { return m_strText == kDividerText; }
    // A button with two or more items opens them as its drop-down list; with
    // one item it is a plain link to where that item links.
    bool HasDropDownList() const { return m_aItems.GetSize() >= 2; }

    static constexpr std::size_t kMinArchivedBytes = kMinMenuItemBytes;

    friend bool operator==(const CMenuItem& a, const CMenuItem& b) {
        return a.HasSameTexts(b) && a.m_bActive == b.m_bActive && a.m_aItems == b.m_aItems;
    }

    int m_bActive = 0;
    CMenuItemArray m_aItems;
};
