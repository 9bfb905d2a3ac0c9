// The store of one site tree for what its nodes hold besides the source text:
// the spans of their texts, their names, their attribute lists and texts that
// are not one piece of the source. Room is handed out in order from large
// blocks, never moved, and all of it is taken back at once when the tree loads
// again, so a tree makes few allocations and frees them together.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

class SiteStore {
public:
    SiteStore() = default;
    SiteStore(const SiteStore&) = delete;
    SiteStore& operator=(const SiteStore&) = delete;

    // Room for `count` objects of type T, made with their default values.
    template <class T> T* Make(std::size_t count = 1) {
        static_assert(std::is_trivially_destructible_v<T>);
        void* room = Room(sizeof(T) * count, alignof(T));
        return new (room) T[count]();
    }
    // A copy of `text`.
    std::u16string_view Copy(std::u16string_view text);
    // `size` bytes of room, aligned to `alignment` (a power of two), for the
    // caller to make objects in.
    void* Allocate(std::size_t size, std::size_t alignment) { return Room(size, alignment); }
    // The last `size` bytes of the room handed out last become free again: a
    // caller that knows only a bound of what it needs asks for the bound and
    // gives back the rest.
    void GiveBack(std::size_t size) { m_used -= size; }

    // Everything handed out becomes free again; the blocks stay for reuse.
    void Rewind();
    // Frees the blocks the current tree does not use.
    void ReleaseUnused();
    void Release();

private:
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size = 0;
    };
    // The first block is small, for the usual small site; each new one is
    // larger, up to a limit, unless a single request needs more.
    static constexpr std::size_t kFirstBlock = std::size_t{4} * 1024;
    static constexpr std::size_t kLargestBlock = std::size_t{1024} * 1024;

    void* Room(std::size_t size, std::size_t alignment);
    void* RoomInNextBlock(std::size_t size, std::size_t alignment);

    std::vector<Block> m_blocks;
    std::size_t m_block = 0; // the block room is handed out from
    std::size_t m_used = 0;  // bytes of it handed out
};

inline void* SiteStore::Room(std::size_t size, std::size_t alignment) {
    if (m_block < m_blocks.size()) {
        const std::size_t at = (m_used + alignment - 1) & ~(alignment - 1);
        if (at + size <= m_blocks[m_block].size) {
            m_used = at + size;
            return m_blocks[m_block].bytes.get() + at;
        }
    }
    return RoomInNextBlock(size, alignment);
}
