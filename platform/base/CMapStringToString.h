// A map from string to string that iterates in key order, so that the same
// contents always give the same sequence (and the same archive bytes).
//
// The maps of this system are mostly small (a few attributes of a page, a few
// breakpoints), so the entries live in one vector sorted by key: one block
// for the whole map instead of a node per entry, and a binary search to find.
// A new key that sorts after the others is appended; any other moves the
// entries after it, so a large map is best filled in key order (the site
// reader and the bar's JSON import do so), which takes linear time.
// Removed entries stay at the end of the vector, emptied, so that refilling
// the map (a site node that is reused) finds strings with room already.
#pragma once

#include "platform/base/CString.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

class CMapStringToString {
public:
    using Entry = std::pair<CString, CString>;

    // The MFC block size only tunes allocation; it is accepted and ignored.
    explicit CMapStringToString(int blockSize = 10) { (void)blockSize; }
    // Copies hold the entries only, not the room kept for reuse.
    CMapStringToString(const CMapStringToString& other) : m_entries(other.begin(), other.end()) {
        m_count = m_entries.size();
    }
    CMapStringToString& operator=(const CMapStringToString& other) {
        if (this != &other) {
            m_entries.assign(other.begin(), other.end());
            m_count = m_entries.size();
        }
        return *this;
    }
    CMapStringToString(CMapStringToString&& other) noexcept
        : m_entries(std::move(other.m_entries)), m_count(std::exchange(other.m_count, 0)) {
        other.m_entries.clear();
    }
    CMapStringToString& operator=(CMapStringToString&& other) noexcept {
        if (this != &other) {
            m_entries = std::move(other.m_entries);
            m_count = std::exchange(other.m_count, 0);
            other.m_entries.clear();
        }
        return *this;
    }

    int GetCount() const { return static_cast<int>(m_count); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_count == 0; }

    bool Lookup(const CString& key, CString& value) const {
        auto it = Find(key);
        if (it == end() || it->first != key)
            return false;
        value = it->second;
        return true;
    }
    // The value by value, so that a temporary moves in rather than being copied again.
    void SetAt(const CString& key, CString value) { (*this)[key] = std::move(value); }
    // The value of `key`, a new empty one if there was none. Filling it with
    // CString::SetString reuses the room of a removed entry.
    CString& operator[](const CString& key);
    bool RemoveKey(const CString& key);
    void RemoveAll();

    // Entries in key order; each is a pair of key (first) and value (second).
    std::vector<Entry>::const_iterator begin() const { return m_entries.cbegin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.cbegin() + Live(); }

    friend bool operator==(const CMapStringToString& a, const CMapStringToString& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::ptrdiff_t Live() const { return static_cast<std::ptrdiff_t>(m_count); }
    std::vector<Entry>::const_iterator Find(const CString& key) const {
        return std::lower_bound(begin(), end(), key, [](const Entry& entry, const CString& k) {
            return entry.first < k;
        });
    }

    std::vector<Entry> m_entries; // [0, m_count) sorted by key, then the removed ones
    std::size_t m_count = 0;
};

inline CString& CMapStringToString::operator[](const CString& key) {
    // A key after the last one, as when the map is filled in key order, needs no search.
    const bool afterLast = m_count == 0 || m_entries[m_count - 1].first < key;
    const std::ptrdiff_t at = afterLast ? Live() : Find(key) - m_entries.cbegin();
    if (at < Live() && m_entries[at].first == key)
        return m_entries[at].second;
    if (m_count == m_entries.size()) {
        m_entries.emplace(m_entries.begin() + at, key, CString());
    } else {
        // The first removed entry is taken: refilled in key order, the map
        // gives each key the entry that held it before, whose value has room
        // for one like its last.
        const auto spare = m_entries.begin() + Live();
        spare->first.SetString(key.view());
        std::rotate(m_entries.begin() + at, spare, spare + 1);
    }
    ++m_count;
    return m_entries[at].second;
}

inline bool CMapStringToString::RemoveKey(const CString& key) {
    const std::ptrdiff_t at = Find(key) - m_entries.cbegin();
    if (at == Live() || m_entries[at].first != key)
        return false;
    m_entries[at].second.Empty();
    std::rotate(m_entries.begin() + at, m_entries.begin() + at + 1, m_entries.begin() + Live());
    --m_count;
    return true;
}

// The keys stay, so that the same key finds its old entry again.
inline void CMapStringToString::RemoveAll() {
    for (std::size_t i = 0; i < m_count; ++i)
        m_entries[i].second.Empty();
    m_count = 0;
}
