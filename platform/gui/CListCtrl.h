// A report list view of a dialog: rows of columns, one row selected at most.
// Deleting a row (DeleteItem, DeleteAllItems, or the dialog closing) sends
// the parent LVN_DELETEITEM with the row's item data first. A row the user
// selects (or the selection the user clears) sends LVN_ITEMCHANGED with the
// row now selected, -1 for none; the list's own operations send nothing.
#pragma once

#include "platform/gui/CWnd.h"

inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVNI_ALL = 0;
inline constexpr int LVNI_SELECTED = 2;
inline constexpr UINT LVIS_FOCUSED = 1;
inline constexpr UINT LVIS_SELECTED = 2;
inline constexpr int LVSCW_AUTOSIZE = -1;
inline constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;

class CListCtrl : public CWnd {
public:
    int InsertColumn(int column, const CString& heading, int format = LVCFMT_LEFT, int width = -1);
    int GetItemCount() const;
    // Inserts a row before `index` (at the end when beyond it); its index.
    int InsertItem(int index, const CString& text);
    BOOL SetItemText(int row, int column, const CString& text);
    CString GetItemText(int row, int column) const;
    BOOL SetItemData(int row, DWORD_PTR data);
    DWORD_PTR GetItemData(int row) const;
    BOOL DeleteItem(int row);
    BOOL DeleteAllItems();

    // The next row after `start` (-1: from the top) with the flags; -1 if none.
    int GetNextItem(int start, int flags) const;
    BOOL SetItemState(int row, UINT state, UINT mask);
    UINT GetItemState(int row, UINT mask) const;
    BOOL EnsureVisible(int row, BOOL partialOk);

    // A width in pixels, LVSCW_AUTOSIZE (fit the content) or
    // LVSCW_AUTOSIZE_USEHEADER (fit the heading).
    BOOL SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD style);

    // Sends LVN_DELETEITEM for every row: for the dialog closing.
    void NotifyDeleteAll();
    // A line can be dragged with the mouse to another place: the parent hears
    // NM_ROWDROPPED with where it was and where it would go, and moves it.
    void AllowDragToReorder();
};
