// Room for the texts of one load, handed out in large chunks instead of one
// allocation per text.
//
// A load of a large bar reads hundreds of thousands of texts too long for a
// string's inline room; allocating and later freeing a block for each was a
// third of the load's time. The loading archive hands such strings blocks cut
// from a chunk of its arena. Each block still belongs to its string alone: the
// string may edit it in place, and when it needs more room it moves its text
// into a block of its own and gives the arena's back. A chunk counts the blocks
// it has given out that are still held, and goes when the arena has moved on
// from it and its last block is given back, whichever comes last: strings may
// outlive the archive and the objects they were loaded into, and may be
// destroyed in any order, on any thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <sanitizer/asan_interface.h>

class CStringArena {
public:
    // Longer texts get blocks of their own: a chunk kept alive by one string
    // should not hold much more than that string.
    static constexpr std::size_t kMaxUnits = 1024;

    CStringArena() = default;
    // Gives up the chunk being cut; it stays while any of its blocks is held.
    ~CStringArena() { Retire(); }
    CStringArena(const CStringArena&) = delete;
    CStringArena& operator=(const CStringArena&) = delete;

    // A block of `capacity` units plus a terminator's, at most kMaxUnits, for a
    // string to hold until it calls Release.
    char16_t* Allocate(std::size_t capacity) {
        const std::size_t bytes = BlockBytes(capacity);
        if (bytes > static_cast<std::size_t>(m_end - m_next))
            StartChunk();
        auto* header = reinterpret_cast<Header*>(m_next);
        Unpoison(header, bytes);
        header->chunk = m_chunk;
        m_next += bytes;
        ++m_handedOut;
        return reinterpret_cast<char16_t*>(header + 1);
    }

    // Gives back a block of `capacity` units that Allocate handed out.
    static void Release(char16_t* block, std::size_t capacity) noexcept {
        Header* header = reinterpret_cast<Header*>(block) - 1;
        Chunk* chunk = header->chunk;
        Poison(header, BlockBytes(capacity));
        if (chunk->holds.fetch_sub(1, std::memory_order_acq_rel) == 1)
            FreeChunk(chunk);
    }

    // The chunks in use (being cut or still holding blocks) in this program:
    // for tests of when they go.
    static std::size_t ChunksInUse() noexcept;
    // The chunks whose blocks all came back, kept for later loads, and the
    // most that are kept: for tests of the pool.
    static std::size_t ChunksKept() noexcept;
    static std::size_t MostChunksKept() noexcept;

private:
    // A chunk's count of holds starts at kOpenHolds while the arena cuts it, so
    // that handing out a block needs no atomic step: the arena settles the
    // count once, when it moves on (Retire). Blocks given back before that
    // cannot bring the count to zero, since fewer are given back than the
    // arena has handed out.
    static constexpr std::uint64_t kOpenHolds = std::uint64_t{1} << 62;
    // About 64 KB, below the size the C library maps straight from the
    // system, so that chunks come from its heap.
    static constexpr std::size_t kChunkBytes = 64 * 1024 - 64;

    struct Chunk {
        std::atomic<std::uint64_t> holds;
    };
    // Before each block's units: the chunk it was cut from.
    struct Header {
        Chunk* chunk;
    };
    static_assert(alignof(Header) >= alignof(char16_t));

    static constexpr std::size_t BlockBytes(std::size_t capacity) {
        const std::size_t bytes = sizeof(Header) + (capacity + 1) * sizeof(char16_t);
        return (bytes + alignof(Header) - 1) & ~(alignof(Header) - 1);
    }
    void StartChunk();
    void Retire() noexcept;
    static void FreeChunk(Chunk* chunk) noexcept;
    // Marks a block's bytes for the address sanitizer, so that a text read or
    // written after its block went back, or past its end, is reported as it
    // would be for a block of its own.
    // The compiler's macros do nothing in a build without the sanitizer.
    static void Poison(void* at, std::size_t bytes) noexcept {
        ASAN_POISON_MEMORY_REGION(at, bytes);
    }
    static void Unpoison(void* at, std::size_t bytes) noexcept {
        ASAN_UNPOISON_MEMORY_REGION(at, bytes);
    }

    Chunk* m_chunk = nullptr;
    std::uint8_t* m_next = nullptr;
    std::uint8_t* m_end = nullptr;
    std::uint64_t m_handedOut = 0; // blocks cut from m_chunk
};
