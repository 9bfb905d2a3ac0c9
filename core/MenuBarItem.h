// The clipboard form of a button: the menu node's texts and children, plus a
// reserved string, without the active flag.
#pragma once

#include "core/MenuItem.h"

class CMenuBarItem;

class CMenuBarItemArray : public CObject, public CArray<CMenuBarItem> {
public:
    // The special members are defined where the element class is complete.
    CMenuBarItemArray();
    CMenuBarItemArray(const CMenuBarItemArray& other);
    CMenuBarItemArray(CMenuBarItemArray&& other) noexcept;
    CMenuBarItemArray& operator=(const CMenuBarItemArray& other);
    CMenuBarItemArray& operator=(CMenuBarItemArray&& other) noexcept;
    ~CMenuBarItemArray() override;

    void Serialize(CArchive& ar) override;
};

class CMenuBarItem : public CObject {
    DECLARE_SERIAL(CMenuBarItem)
public:
    CMenuBarItem() = default;
    CMenuBarItem(const CMenuBarItem& other);
    CMenuBarItem& operator=(const CMenuBarItem& other);
    CMenuBarItem(CMenuBarItem&& other) noexcept;
    CMenuBarItem& operator=(CMenuBarItem&& other) noexcept;
    ~CMenuBarItem() override;

    void Serialize(CArchive& ar) override;

    // Conversions between the two forms; the active flag is not carried, so
    // every node made from the clipboard form is inactive.
    static CMenuBarItem FromMenuItem(const CMenuItem& item);
    CMenuItem ToMenuItem() const;

    friend bool operator==(const CMenuBarItem& a, const CMenuBarItem& b);

    CString m_strText;
    CString m_strURL;
    CString m_strTarget;
    CString m_strIcon;
    CString m_strReserved;
    CMenuBarItemArray m_aItems;
};

inline constexpr std::size_t kMinMenuBarItemBytes = 5 * 1 + 2;
