// A growable array that owns its elements by value, like the MFC array template.
#pragma once

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

template <class T> class CArray {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_items.empty(); }

    // Grows with default-constructed elements or destroys the surplus.
    void SetSize(int size) { m_items.resize(size > 0 ? static_cast<size_t>(size) : 0); }

    const T& GetAt(int index) const {
        assert(index >= 0 && index < GetSize() && "CArray index out of range");
        return m_items[static_cast<size_t>(index)];
    }
    T& ElementAt(int index) {
        assert(index >= 0 && index < GetSize() && "CArray index out of range");
        return m_items[static_cast<size_t>(index)];
    }
    T& operator[](int index) { return ElementAt(index); }
    const T& operator[](int index) const { return GetAt(index); }
    void SetAt(int index, const T& value) { ElementAt(index) = value; }

    // Setting at the index equal to the count appends; beyond it the gap is filled.
    void SetAtGrow(int index, const T& value) {
        if (index >= GetSize())
            SetSize(index + 1);
        ElementAt(index) = value;
    }
    int Add(const T& value) {
        m_items.push_back(value);
        return GetSize() - 1;
    }
    int Add(T&& value) {
        m_items.push_back(std::move(value));
        return GetSize() - 1;
    }
    // Appends a default-constructed element in place and returns it.
    T& AddDefault() { return m_items.emplace_back(); }
    void InsertAt(int index, const T& value) {
        assert(index >= 0 && index <= GetSize() && "CArray insertion point out of range");
        m_items.insert(m_items.begin() + index, value);
    }
    void RemoveAt(int index, int count = 1) {
        assert(index >= 0 && count >= 0 && index + count <= GetSize() &&
               "CArray range out of range");
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }
    void RemoveAll() { m_items.clear(); }
    void Reserve(int size) { m_items.reserve(size > 0 ? static_cast<size_t>(size) : 0); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    friend bool operator==(const CArray& a, const CArray& b) { return a.m_items == b.m_items; }

private:
    std::vector<T> m_items;
};
