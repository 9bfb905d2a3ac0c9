// A map from string to string that iterates in key order, so that the same
// contents always give the same sequence (and the same archive bytes).
//
// The maps of this system are small (a few attributes of a page, a few
// breakpoints), so the entries live in one vector sorted by key: one block
// for the whole map instead of a node per entry, and a binary search to find.
#pragma once

#include "platform/CString.h"

#include <algorithm>
#include <utility>
#include <vector>

class CMapStringToString {
public:
    using Entry = std::pair<CString, CString>;

    // The MFC block size only tunes allocation; it is accepted and ignored.
    explicit CMapStringToString(int blockSize = 10) { (void)blockSize; }
    // Copies hold the entries only, not the room kept for reuse.
    CMapStringToString(const CMapStringToString& other) : m_entries(other.m_entries) {}
    CMapStringToString& operator=(const CMapStringToString& other) {
        m_entries = other.m_entries;
        return *this;
    }
    CMapStringToString(CMapStringToString&&) = default;
    CMapStringToString& operator=(CMapStringToString&&) = default;

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_entries.empty(); }

    bool Lookup(const CString& key, CString& value) const {
        auto it = Find(key);
        if (it == m_entries.end() || it->first != key)
            return false;
        value = it->second;
        return true;
    }
    // By value, so that temporaries move in rather than being copied again.
    void SetAt(CString key, CString value) {
        auto it = Find(key);
        if (it != m_entries.end() && it->first == key)
            it->second = std::move(value);
        else
            m_entries.emplace(it, std::move(key), std::move(value));
    }
    // The value of `key`, a new empty one if there was none. A new entry
    // reuses the strings of a removed one, so refilling an emptied map with
    // SetString on the values allocates nothing once it has held as much.
    CString& operator[](const CString& key);
    bool RemoveKey(const CString& key);
    void RemoveAll();

    // Entries in key order; each is a pair of key (first) and value (second).
    auto begin() const { return m_entries.cbegin(); }
    auto end() const { return m_entries.cend(); }

    friend bool operator==(const CMapStringToString& a, const CMapStringToString& b) {
        return a.m_entries == b.m_entries;
    }

private:
    std::vector<Entry>::iterator Find(const CString& key) {
        return std::lower_bound(m_entries.begin(), m_entries.end(), key, KeyLess);
    }
    std::vector<Entry>::const_iterator Find(const CString& key) const {
        return std::lower_bound(m_entries.begin(), m_entries.end(), key, KeyLess);
    }
    static bool KeyLess(const Entry& entry, const CString& key) { return entry.first < key; }
    void Retire(Entry& entry);

    std::vector<Entry> m_entries; // sorted by key
    std::vector<Entry> m_spare;   // emptied entries, kept for their strings' room
};

inline CString& CMapStringToString::operator[](const CString& key) {
    auto it = Find(key);
    if (it != m_entries.end() && it->first == key)
        return it->second;
    Entry entry;
    if (!m_spare.empty()) {
        entry = std::move(m_spare.back());
        m_spare.pop_back();
    }
    entry.first.SetString(key.view());
    return m_entries.insert(it, std::move(entry))->second;
}

inline bool CMapStringToString::RemoveKey(const CString& key) {
    auto it = Find(key);
    if (it == m_entries.end() || it->first != key)
        return false;
    Retire(*it);
    m_entries.erase(it);
    return true;
}

inline void CMapStringToString::RemoveAll() {
    for (Entry& entry : m_entries)
        Retire(entry);
    m_entries.clear();
}

inline void CMapStringToString::Retire(Entry& entry) {
    entry.first.Empty();
    entry.second.Empty();
    m_spare.push_back(std::move(entry));
}
