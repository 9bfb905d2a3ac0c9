/*
 * Keeps a button's drop-down items as separate heap copies next to one selected index. Load fills
 * the rows, the edit, remove and move actions work on the selected index, and BuildItems turns the
 * rows back into an item array. The rows are held by pointer, so appending, erasing or swapping
 * moves pointers and not items. An item's address therefore lasts as long as its row, and the
 * dialog relies on this when it stores the addresses in its list.
 */
#include "editor/ButtonItemRows.h"

#include <algorithm>
#include <utility>

namespace {

std::unique_ptr<CMenuItem> RowItem(const CString& text, const CString& url, const CString& target,
                                   const CString& icon, int active) {
    auto item = std::make_unique<CMenuItem>();
    item->m_strText = text;
    item->m_strURL = url;
    item->m_strTarget = target;
    item->m_strIcon = icon;
    item->m_bActive = active;
    return item;
}

} // namespace

void CButtonItemRows::Load(const CMenuItemArray& items) {
    m_aRows.clear();
    m_nSelected = -1;
    for (const CMenuItem& item : items) {
        m_aRows.push_back(RowItem(item.m_strText, item.m_strURL, item.m_strTarget, item.m_strIcon,
                                  item.m_bActive));
    }
}

CMenuItemArray CButtonItemRows::BuildItems() const {
    CMenuItemArray items;
    for (const auto& row : m_aRows)
        items.Add(*row);
    return items;
}

int CButtonItemRows::Append(const CString& text, const CString& url, const CString& target,
                            const CString& icon) {
    m_aRows.push_back(RowItem(text, url, target, icon, 0));
    return GetCount() - 1;
}

bool CButtonItemRows::EditSelected(const CString& text, const CString& url, const CString& target,
                                   const CString& icon) {
    if (!IsValid(m_nSelected))
        return false;
    CMenuItem& item = *m_aRows[static_cast<std::size_t>(m_nSelected)];
    item.m_strText = text;
    item.m_strURL = url;
    item.m_strTarget = target;
    item.m_strIcon = icon;
    return true;
}

// Erasing shifts the later rows down, so the index is only capped: with three rows, removing row 1
// keeps 1, removing row 2 gives min(2, 1) = 1. Removing the only row gives min(0, -1) = -1, which
// means no selection.
bool CButtonItemRows::RemoveSelected() {
    if (!IsValid(m_nSelected))
        return false;
    m_aRows.erase(m_aRows.begin() + m_nSelected);
    // The row that took its place, or the new last row, so that Remove
    // pressed again removes the next.
    m_nSelected = std::min(m_nSelected, GetCount() - 1);
    return true;
}

void CButtonItemRows::RemoveAll() {
    m_aRows.clear();
    m_nSelected = -1;
}

bool CButtonItemRows::MoveSelectedUp() {
    if (!CanMoveUp())
        return false;
    // CanMoveUp has ensured an index of at least 1, so row - 1 cannot wrap around in the unsigned
    // type.
    const auto row = static_cast<std::size_t>(m_nSelected);
    std::swap(m_aRows[row], m_aRows[row - 1]);
    --m_nSelected;
    return true;
}

bool CButtonItemRows::MoveSelectedDown() {
    if (!CanMoveDown())
        return false;
    const auto row = static_cast<std::size_t>(m_nSelected);
    std::swap(m_aRows[row], m_aRows[row + 1]);
    ++m_nSelected;
    return true;
}

int AutoSizedColumnWidth(int contentWidth, int headerWidth) {
    const int width = std::max(contentWidth, headerWidth);
    // Widths of 9 and below become 10; 10 and above stay as they are.
    return width <= 9 ? 10 : width;
}
