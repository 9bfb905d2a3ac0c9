// Objects of one kind for one site tree, made in blocks rather than one by
// one. A new load hands out the objects of the previous one again instead of
// freeing them and allocating new ones, and the tree frees them all at once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

template <class T, std::size_t kBlockSize> class SitePool {
    static_assert(std::is_trivially_destructible_v<T>, "objects are reused without destruction");

public:
    SitePool() = default;
    SitePool(const SitePool&) = delete;
    SitePool& operator=(const SitePool&) = delete;

    // A new object, owned by the pool; it stays valid until Rewind or Release.
    T* Take() {
        const std::size_t block = m_used / kBlockSize;
        if (block == m_blocks.size())
            m_blocks.push_back(std::make_unique<T[]>(kBlockSize)); // new objects already
        T* item = &m_blocks[block][m_used % kBlockSize];
        if (block < m_fresh)
            new (item) T(); // one of an earlier load
        ++m_used;
        return item;
    }
    // Every object becomes free for Take again; none is freed.
    void Rewind() {
        m_used = 0;
        m_fresh = m_blocks.size();
    }
    // Frees the blocks that no Take has reached since the last Rewind.
    void ReleaseUnused() {
        const std::size_t needed = (m_used + kBlockSize - 1) / kBlockSize;
        while (m_blocks.size() > needed)
            m_blocks.pop_back();
    }
    void Release() {
        m_blocks.clear();
        m_used = 0;
        m_fresh = 0;
    }

    std::size_t size() const { return m_used; }
    // Calls `visit` with every object taken since the last Rewind, in the order taken.
    template <class Visit> void ForEach(const Visit& visit) {
        for (std::size_t block = 0; block * kBlockSize < m_used; ++block) {
            T* items = m_blocks[block].get();
            const std::size_t count = std::min(kBlockSize, m_used - block * kBlockSize);
            for (std::size_t i = 0; i < count; ++i)
                visit(items[i]);
        }
    }

private:
    std::vector<std::unique_ptr<T[]>> m_blocks; // blocks never move, nor their objects
    std::size_t m_used = 0;                     // objects [0, m_used) belong to the current tree
    std::size_t m_fresh = 0; // blocks before this one hold objects of an earlier load
};
