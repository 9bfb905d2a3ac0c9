// The URL field of the link dialog: a drop-down combo box with an edit field
// whose list is the remembered addresses, oldest first.
#pragma once

#include "editor/UrlHistory.h"
#include "platform/gui/CComboBox.h"

class CHistoryComboBox : public CComboBox {
public:
    // Loads the history of this name into the list; the edit text stays.
    void LoadHistory(const CString& section);
    // Offers the edit text to the history, which stores it when it qualifies;
    // the entry's index or -1. The list shows the history afterwards and the
    // edit text stays.
    int AddToHistory();
    void SaveHistory() { m_history.SaveHistory(); }

    const CUrlHistory& History() const { return m_history; }

private:
    void ShowEntries();

    CUrlHistory m_history;
};
