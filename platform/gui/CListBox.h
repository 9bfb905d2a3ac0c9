// A single-selection list box of a dialog.
#pragma once

#include "platform/gui/CWnd.h"

class CListBox : public CWnd {
public:
    int GetCount() const;
    int AddString(const CString& text);
    // Inserts before `index` (-1: at the end); returns the new index or LB_ERR.
    int InsertString(int index, const CString& text);
    // The number of lines left, or LB_ERR for an index out of range.
    int DeleteString(int index);
    void ResetContent();

    int GetCurSel() const;
    // -1 (or an index out of range) leaves no line selected.
    int SetCurSel(int index);
    void GetText(int index, CString& text) const;

    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    // A line can be dragged with the mouse to another place: the parent hears
    // NM_ROWDROPPED with where it was and where it would go, and moves it.
    void AllowDragToReorder();
};
