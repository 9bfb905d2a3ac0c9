// The addresses the link dialog remembers, from one dialog to the next and
// from one run of the host to the next, kept in the host's settings: one
// value per entry, "<section><index>" holding "address|name", oldest first.
#pragma once

#include "editor/CRegistryKey.h"
#include "platform/base/CString.h"

#include <vector>

struct CHistoryEntry {
    CString m_strText; // the address
    CString m_strName; // a name stored with it; this system adds entries without one
};

class CUrlHistory {
public:
    // Opens (creating it when missing) the history of this name and loads
    // its entries, of any length, up to the first missing, unreadable or
    // empty value. When the key cannot be opened the history stays empty.
    void LoadHistory(const CString& section);

    // Offers a typed address; returns its entry's index, or -1 when it does
    // not qualify (blank, a page of the project, or the untouched "http://").
    // A new address drops the oldest entry when the history is full; one
    // already there, in any letter case, keeps its place and text. Either
    // way every entry is written again.
    int AddToHistory(const CString& editText);

    // Writes every entry; values numbered beyond the list are left alone and
    // write errors are ignored.
    void SaveHistory();

    const std::vector<CHistoryEntry>& Entries() const { return m_aEntries; }

    CString m_strSection;
    CRegistryKey m_regKey;
    int m_nMaxEntries = 16;

private:
    std::vector<CHistoryEntry> m_aEntries;
};
