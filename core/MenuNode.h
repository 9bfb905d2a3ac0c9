// What the two forms of a menu node share: the bar's own form (CMenuItem) and
// the clipboard's (CMenuBarItem) carry the same four texts, archived first and
// in the same order, and keep their children in the same kind of array.
#pragma once

#include "core/ArchiveLayout.h"
#include "platform/CArchive.h"
#include "platform/CArchiveArray.h"
#include "platform/CArray.h"
#include "platform/CObject.h"
#include "platform/CString.h"

class CMenuNode : public CObject {
public:
    CString m_strText;
    CString m_strURL;
    CString m_strTarget;
    CString m_strIcon;

protected:
    CMenuNode() = default;

    bool HasSameTexts(const CMenuNode& other) const {
        return m_strText == other.m_strText && m_strURL == other.m_strURL &&
               m_strTarget == other.m_strTarget && m_strIcon == other.m_strIcon;
    }

    // Stores or loads the four texts, in archive order.
    void SerializeTexts(CArchive& ar) {
#define LVX_STORE_MENU_NODE_TEXT(member) ar << (member);
#define LVX_LOAD_MENU_NODE_TEXT(member) ar >> (member);
        if (ar.IsStoring()) {
            LVX_MENU_NODE_TEXTS(LVX_STORE_MENU_NODE_TEXT)
        } else {
            LVX_MENU_NODE_TEXTS(LVX_LOAD_MENU_NODE_TEXT)
        }
#undef LVX_STORE_MENU_NODE_TEXT
#undef LVX_LOAD_MENU_NODE_TEXT
    }
};

// The owning, deep-copying array of the nodes of one form. Each element reads
// and writes its own form; `Node::kMinArchivedBytes` is the fewest bytes that
// form can take, so a load can refuse counts the archive cannot hold.
template <class Node> class CMenuNodeArray : public CObject, public CArray<Node> {
public:
    // Defined after the class: the array is a member of its own element
    // class, so they can only be made once that class is complete.
    CMenuNodeArray();
    CMenuNodeArray(const CMenuNodeArray& other);
    CMenuNodeArray(CMenuNodeArray&& other) noexcept;
    CMenuNodeArray& operator=(const CMenuNodeArray& other);
    CMenuNodeArray& operator=(CMenuNodeArray&& other) noexcept;
    ~CMenuNodeArray() override;

    void Serialize(CArchive& ar) override { SerializeArray(ar, *this, Node::kMinArchivedBytes); }

    friend bool operator==(const CMenuNodeArray& a, const CMenuNodeArray& b) {
        return static_cast<const CArray<Node>&>(a) == static_cast<const CArray<Node>&>(b);
    }
};

template <class Node> CMenuNodeArray<Node>::CMenuNodeArray() = default;
template <class Node> CMenuNodeArray<Node>::CMenuNodeArray(const CMenuNodeArray&) = default;
template <class Node> CMenuNodeArray<Node>::CMenuNodeArray(CMenuNodeArray&&) noexcept = default;
template <class Node>
CMenuNodeArray<Node>& CMenuNodeArray<Node>::operator=(const CMenuNodeArray&) = default;
template <class Node>
CMenuNodeArray<Node>& CMenuNodeArray<Node>::operator=(CMenuNodeArray&&) noexcept = default;
template <class Node> CMenuNodeArray<Node>::~CMenuNodeArray() = default;
