#include "platform/base/CStringArena.h"

#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> chunksInMemory{0};
} // namespace

std::size_t CStringArena::ChunksInMemory() noexcept {
    return chunksInMemory.load(std::memory_order_relaxed);
}

void CStringArena::StartChunk() {
    Retire();
    void* bytes = std::malloc(kChunkBytes);
    if (bytes == nullptr)
        throw std::bad_alloc();
    m_chunk = new (bytes) Chunk{kOpenHolds};
    chunksInMemory.fetch_add(1, std::memory_order_relaxed);
    m_next = static_cast<std::uint8_t*>(bytes) + sizeof(Chunk);
    m_end = static_cast<std::uint8_t*>(bytes) + kChunkBytes;
    m_handedOut = 0;
    Poison(m_next, static_cast<std::size_t>(m_end - m_next));
}

void CStringArena::Retire() noexcept {
    if (m_chunk == nullptr)
        return;
    // Every hold the arena has not handed out goes at once; if all those it
    // did hand out are back already, the chunk goes with them.
    const std::uint64_t unused = kOpenHolds - m_handedOut;
    if (m_chunk->holds.fetch_sub(unused, std::memory_order_acq_rel) == unused)
        FreeChunk(m_chunk);
    m_chunk = nullptr;
    m_next = m_end = nullptr;
    m_handedOut = 0;
}

void CStringArena::FreeChunk(Chunk* chunk) noexcept {
    Unpoison(chunk, kChunkBytes);
    chunk->~Chunk();
    std::free(chunk);
    chunksInMemory.fetch_sub(1, std::memory_order_relaxed);
}
