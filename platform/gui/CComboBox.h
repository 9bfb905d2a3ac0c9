// A combo box of a dialog: a drop-down list (CBS_DROPDOWNLIST) or a drop-down
// with an edit field (CBS_DROPDOWN). With CBS_SORT, AddString inserts in
// alphabetical order, ignoring case. With CBS_OWNERDRAWFIXED the control asks
// its object to measure (MeasureItem) and draw (DrawItem) every entry and the
// selection field; the field is drawn with ODS_COMBOBOXEDIT.
#pragma once

#include "platform/gui/CWnd.h"

class CComboBox : public CWnd {
public:
    int GetCount() const;
    // The new entry's index, or CB_ERR.
    int AddString(const CString& text);
    int InsertString(int index, const CString& text);
    int DeleteString(int index);
    void ResetContent();

    int GetCurSel() const;
    // Selects the entry; an index out of range (-1 among them) leaves no
    // entry selected and returns CB_ERR.
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const;
    CString GetLBText(int index) const;

    // The first entry after `start` (from the top for -1), continued from the
    // top, that begins with `text`, ignoring case; CB_ERR when none does.
    int FindString(int start, const CString& text) const;
    // Likewise for an entry equal to `text`, ignoring case.
    int FindStringExact(int start, const CString& text) const;
    // FindString, then selects what it found; returns its index or CB_ERR.
    int SelectString(int start, const CString& text);

    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    // The height of the entries (index >= 0) or of the selection field (-1).
    int SetItemHeight(int index, UINT height);
    int GetItemHeight(int index) const;

    // Selects characters start to end (-1: to the end) of the edit field;
    // a start of -1 takes the selection away. 0 without an edit field.
    BOOL SetEditSel(int start, int end);

    // Typing into the opened list hides the entries whose text does not hold
    // the typed text, until Escape or Backspace clears it or the list closes;
    // indexes, texts and the choice are those of the whole list throughout.
    void FilterByTyping();
};
