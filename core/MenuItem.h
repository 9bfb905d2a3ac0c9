// One node of the menu: a button of the bar or an entry of its drop-down list.
#pragma once

#include "platform/CArray.h"
#include "platform/CObject.h"
#include "platform/CString.h"

class CArchive;
class CMenuItem;

// The owning, deep-copying array of menu nodes.
class CMenuItemArray : public CObject, public CArray<CMenuItem> {
public:
    // The special members are defined where the element class is complete.
    CMenuItemArray();
    CMenuItemArray(const CMenuItemArray& other);
    CMenuItemArray(CMenuItemArray&& other) noexcept;
    CMenuItemArray& operator=(const CMenuItemArray& other);
    CMenuItemArray& operator=(CMenuItemArray&& other) noexcept;
    ~CMenuItemArray() override;

    void Serialize(CArchive& ar) override;
};

class CMenuItem : public CObject {
    DECLARE_SERIAL(CMenuItem)
public:
    CMenuItem() = default;
    CMenuItem(const CMenuItem& other);
    CMenuItem& operator=(const CMenuItem& other);
    CMenuItem(CMenuItem&& other) noexcept;
    CMenuItem& operator=(CMenuItem&& other) noexcept;
    ~CMenuItem() override;

    void Serialize(CArchive& ar) override;

    // The text that makes a drop-down entry a divider line.
    static constexpr const char16_t* kDividerText = u"---";
    bool IsDivider() const { return m_strText == kDividerText; }

    friend bool operator==(const CMenuItem& a, const CMenuItem& b);

    CString m_strText;
    CString m_strURL;
    CString m_strTarget;
    CString m_strIcon;
    int m_bActive = 0;
    CMenuItemArray m_aItems;
};

// The fewest bytes one node can take in an archive: four one-byte string
// lengths, the flag and an empty child count.
inline constexpr std::size_t kMinMenuItemBytes = 4 * 1 + 4 + 2;
