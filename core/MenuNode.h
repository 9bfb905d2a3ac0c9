// What the two forms of a menu node share: the bar's own form (CMenuItem) and
// the clipboard's (CMenuBarItem) carry the same four texts, archived first and
// in the same order, and keep their children in the same kind of array.
#pragma once

#include "core/ArchiveLayout.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveArray.h"
#include "platform/base/CArray.h"
#include "platform/base/CObject.h"
#include "platform/base/CString.h"

#include <cstdint>
#include <utility>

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

    // Asks for the characters of the children's texts while this node stores
    // its own, before the children store theirs. A text too long for the
    // string's inline room lives apart from its node, and in a large menu
    // each would otherwise be a wait on memory when its turn came: storing a
    // bar of hundreds of thousands of nodes takes half the time this way.
    template <class Children> static void PrefetchChildTexts(const Children& children) {
        for (const CMenuNode& child : children) {
            __builtin_prefetch(child.m_strText.view().data());
            __builtin_prefetch(child.m_strURL.view().data());
        }
    }
};

// A count of the changes made to the shape of any menu: every operation of a
// node array that may add, remove, move or replace nodes (and every access
// that could be used to do so) advances it. A reader that keeps pointers to
// nodes across calls, as the table of link slots does, compares it with the
// value it saw to know whether they may have gone stale.
std::uint64_t MenuShapeGeneration();
void NoteMenuShapeChange();

// The owning, deep-copying array of the nodes of one form. Each element reads
// and writes its own form; `Node::kMinArchivedBytes` is the fewest bytes that
// form can take, so a load can refuse counts the archive cannot hold.
//
// The array's own storage is private, so that nothing changes the shape of a
// menu without advancing MenuShapeGeneration(); read-only access does not.
template <class Node> class CMenuNodeArray : public CObject, private CArray<Node> {
    using Base = CArray<Node>;

public:
    using Base::GetAt;
    using Base::GetCount;
    using Base::GetSize;
    using Base::IsEmpty;

    const Node& operator[](int index) const { return Base::GetAt(index); }
    Node& operator[](int index) { return ElementAt(index); }
    Node& ElementAt(int index) {
        NoteMenuShapeChange();
        return Base::ElementAt(index);
    }
    auto begin() const { return Base::begin(); }
    auto end() const { return Base::end(); }
    auto begin() {
        NoteMenuShapeChange();
        return Base::begin();
    }
    auto end() { return Base::end(); }

    void SetSize(int size) {
        NoteMenuShapeChange();
        Base::SetSize(size);
    }
    void SetAt(int index, const Node& value) {
        NoteMenuShapeChange();
        Base::SetAt(index, value);
    }
    void SetAtGrow(int index, const Node& value) {
        NoteMenuShapeChange();
        Base::SetAtGrow(index, value);
    }
    int Add(const Node& value) {
        NoteMenuShapeChange();
        return Base::Add(value);
    }
    int Add(Node&& value) {
        NoteMenuShapeChange();
        return Base::Add(std::move(value));
    }
    void InsertAt(int index, const Node& value) {
        NoteMenuShapeChange();
        Base::InsertAt(index, value);
    }
    void RemoveAt(int index, int count = 1) {
        NoteMenuShapeChange();
        Base::RemoveAt(index, count);
    }
    void RemoveAll() {
        NoteMenuShapeChange();
        Base::RemoveAll();
    }
    void Reserve(int size) {
        NoteMenuShapeChange();
        Base::Reserve(size);
    }

    // Defined after the class: the array is a member of its own element
    // class, so they can only be made once that class is complete.
    CMenuNodeArray();
    CMenuNodeArray(const CMenuNodeArray& other);
    CMenuNodeArray(CMenuNodeArray&& other) noexcept;
    CMenuNodeArray& operator=(const CMenuNodeArray& other);
    CMenuNodeArray& operator=(CMenuNodeArray&& other) noexcept;
    ~CMenuNodeArray() override;

    // A load changes the shape once for the whole array, not once per
    // element, and a nested array only as part of the outermost one loaded:
    // nothing reads the menu while a load is under way.
    void Serialize(CArchive& ar) override {
        if (ar.IsLoading()) {
            if (ar.GetNesting() == 0)
                NoteMenuShapeChange();
            if (Base::IsEmpty() && ar.ReadEmptyNestedCount())
                return; // an empty list loaded into an empty one
        }
        SerializeArray(ar, static_cast<Base&>(*this), Node::kMinArchivedBytes);
    }

    friend bool operator==(const CMenuNodeArray& a, const CMenuNodeArray& b) {
        return static_cast<const Base&>(a) == static_cast<const Base&>(b);
    }
};

template <class Node> CMenuNodeArray<Node>::CMenuNodeArray() = default;
template <class Node> CMenuNodeArray<Node>::CMenuNodeArray(const CMenuNodeArray&) = default;
// Moving empties the source, which may be part of a menu.
template <class Node>
CMenuNodeArray<Node>::CMenuNodeArray(CMenuNodeArray&& other) noexcept
    : CObject(other), Base(std::move(other)) {
    NoteMenuShapeChange();
}
template <class Node>
CMenuNodeArray<Node>& CMenuNodeArray<Node>::operator=(const CMenuNodeArray& other) {
    if (this != &other) {
        NoteMenuShapeChange();
        Base::operator=(other);
    }
    return *this;
}
template <class Node>
CMenuNodeArray<Node>& CMenuNodeArray<Node>::operator=(CMenuNodeArray&& other) noexcept {
    if (this != &other) {
        NoteMenuShapeChange();
        Base::operator=(std::move(other));
    }
    return *this;
}
template <class Node> CMenuNodeArray<Node>::~CMenuNodeArray() = default;
