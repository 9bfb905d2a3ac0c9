/*
 * Mirrors a URL history in a combo box, rebuilding the list from the history after a load or an
 * accepted addition.
 */
#include "editor/CHistoryComboBox.h"

void CHistoryComboBox::LoadHistory(const CString& section) {
    m_history.LoadHistory(section);
    ShowEntries();
}

int CHistoryComboBox::AddToHistory() {
    const int index = m_history.AddToHistory(GetWindowText());
    // A negative index means nothing was stored, so the list stays.
    if (index >= 0)
        ShowEntries();
    return index;
}

void CHistoryComboBox::ShowEntries() {
    // Emptying the list would empty the edit field too.
    const CString text = GetWindowText();
    ResetContent();
    for (const CHistoryEntry& entry : m_history.Entries())
        AddString(entry.m_strText);
    SetWindowText(text);
}
