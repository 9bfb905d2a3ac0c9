// Objects of one kind for one site tree, made in blocks rather than one by
// one. A new load hands out the objects of the previous one again instead of
// freeing them and allocating new ones, and the tree frees them all at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

template <class T, std::size_t kBlockSize> class SitePool {
    static_assert(std::is_trivially_destructible_v<T>, "objects are reused without destruction");
    static_assert(kBlockSize <= UINT32_MAX);

public:
    SitePool() = default;
    SitePool(const SitePool&) = delete;
    SitePool& operator=(const SitePool&) = delete;

    // A new object, owned by the pool; it stays valid until Rewind or Release.
    T* Take() {
        if (m_left == 0)
            OpenBlock();
        --m_left;
        return new (m_next++) T();
    }
    // Every object becomes free for Take again; none is freed.
    void Rewind() {
        m_opened = 0;
        m_left = 0;
    }
    // Frees the blocks that no Take has reached since the last Rewind.
    void ReleaseUnused() {
        while (m_blocks.size() > m_opened)
            m_blocks.pop_back();
    }
    void Release() {
        m_blocks.clear();
        Rewind();
    }

    std::size_t size() const { return std::size_t{m_opened} * kBlockSize - m_left; }

private:
    // Room for one object; Take makes the object in it, anew for every load.
    struct alignas(T) Room {
        std::byte bytes[sizeof(T)];
    };

    // Moves Take on to the next block, made when there is none.
    void OpenBlock() {
        if (m_opened == m_blocks.size())
            m_blocks.push_back(std::make_unique_for_overwrite<Room[]>(kBlockSize));
        m_next = m_blocks[m_opened].get();
        m_left = static_cast<std::uint32_t>(kBlockSize);
        ++m_opened;
    }

    // The blocks never move, nor the objects in them. Those of the first
    // m_opened blocks belong to the current tree, but for the last m_left
    // rooms of the last of them, of which m_next is the first. Counts, not a
    // pointer to the end of the block, so that the pool stays as small as it
    // was (the tree, which the extension object holds, keeps its size).
    std::vector<std::unique_ptr<Room[]>> m_blocks;
    Room* m_next = nullptr;
    std::uint32_t m_opened = 0;
    std::uint32_t m_left = 0;
};
