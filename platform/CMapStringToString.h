// A map from string to string that iterates in key order, so that the same
// contents always give the same sequence (and the same archive bytes).
#pragma once

#include "platform/CString.h"

#include <map>
#include <utility>

class CMapStringToString {
public:
    // The MFC block size only tunes allocation; it is accepted and ignored.
    explicit CMapStringToString(int blockSize = 10) { (void)blockSize; }

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_entries.empty(); }

    bool Lookup(const CString& key, CString& value) const {
        auto it = m_entries.find(key);
        if (it == m_entries.end())
            return false;
        value = it->second;
        return true;
    }
    // By value, so that temporaries move in rather than being copied again.
    void SetAt(CString key, CString value) {
        m_entries.insert_or_assign(std::move(key), std::move(value));
    }
    CString& operator[](const CString& key) { return m_entries[key]; }
    bool RemoveKey(const CString& key) { return m_entries.erase(key) > 0; }
    void RemoveAll() { m_entries.clear(); }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    friend bool operator==(const CMapStringToString& a, const CMapStringToString& b) {
        return a.m_entries == b.m_entries;
    }

private:
    std::map<CString, CString> m_entries;
};
