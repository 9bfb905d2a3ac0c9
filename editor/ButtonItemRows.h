// The item list of the button editor: one row per drop-down item, each row
// owning its own copy of the item, the selected row, and the list actions.
// The rows become the button's items only when the editor ends with OK.
#pragma once

#include "core/MenuItem.h"

#include <memory>
#include <vector>

class CButtonItemRows {
public:
    // One row per item, copying its text, link, target, icon and active flag;
    // an item's own children are not carried.
    void Load(const CMenuItemArray& items);
    // The button's items, rebuilt from the rows, top to bottom.
    CMenuItemArray BuildItems() const;

    int GetCount() const { return static_cast<int>(m_aRows.size()); }
    const CMenuItem& GetItem(int row) const { return *m_aRows[static_cast<std::size_t>(row)]; }
    int GetSelected() const { return m_nSelected; }
    void Select(int row) { m_nSelected = IsValid(row) ? row : -1; }

    // Appends a row for a new, inactive item; returns its index.
    int Append(const CString& text, const CString& url, const CString& target, const CString& icon);
    // Gives the selected row's item its new text, link, target and icon; its
    // active flag stays. False when no row is selected.
    bool EditSelected(const CString& text, const CString& url, const CString& target,
                      const CString& icon);
    // Deletes the selected row; the row that takes its place (or the last
    // row, when it was the last) is selected afterwards.
    bool RemoveSelected();
    // Whether the selected row can move up or down a place.
    bool CanMoveUp() const { return IsValid(m_nSelected) && m_nSelected > 0; }
    bool CanMoveDown() const { return IsValid(m_nSelected) && m_nSelected < GetCount() - 1; }
    void RemoveAll();
    // Move the selected row one place, which stays selected; false when it
    // cannot move (no row selected, or already first or last).
    bool MoveSelectedUp();
    bool MoveSelectedDown();

private:
    bool IsValid(int row) const { return row >= 0 && row < GetCount(); }

    std::vector<std::unique_ptr<CMenuItem>> m_aRows;
    int m_nSelected = -1;
};

// A column's width from its content's and its header's fitting widths: the
// larger of the two, and never less than 10 pixels.
int AutoSizedColumnWidth(int contentWidth, int headerWidth);
