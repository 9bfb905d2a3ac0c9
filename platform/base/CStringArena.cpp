#include "platform/base/CStringArena.h"

#include <cstdlib>
#include <mutex>
#include <new>

namespace {
std::atomic<std::size_t> chunksInUse{0};

// Chunks whose blocks all came back, kept for the next load instead of being
// freed. Freed, they leave the top of the C library's heap empty, which it
// hands back to the system; the next load of the same bar then takes a fresh
// page fault for every 4 KB it writes, and on a virtual machine that made a
// reload four to five times slower, at random. A chunk given back when the
// pool is full is freed.
class KeptChunks {
public:
    // About 32 MB, the most the C library itself keeps at the top of its heap
    // once it has seen large blocks come and go.
    static constexpr std::size_t kMost = 512;

    void* Take() noexcept {
        const std::lock_guard<std::mutex> hold(m_mutex);
        Link* first = m_first;
        if (first != nullptr) {
            m_first = first->next;
            --m_count;
        }
        return first;
    }

    bool Keep(void* chunk) noexcept {
        const std::lock_guard<std::mutex> hold(m_mutex);
        if (m_count == kMost)
            return false;
        m_first = new (chunk) Link{m_first};
        ++m_count;
        return true;
    }

    std::size_t Count() noexcept {
        const std::lock_guard<std::mutex> hold(m_mutex);
        return m_count;
    }

private:
    struct Link {
        Link* next;
    };
    std::mutex m_mutex;
    Link* m_first = nullptr;
    std::size_t m_count = 0;
};

// Never destroyed: a string in an object of static storage may give its
// block back after every destructor of this file has run.
KeptChunks& Kept() {
    static auto* kept = new KeptChunks;
    return *kept;
}
} // namespace

std::size_t CStringArena::ChunksInUse() noexcept {
    return chunksInUse.load(std::memory_order_relaxed);
}

std::size_t CStringArena::ChunksKept() noexcept {
    return Kept().Count();
}

std::size_t CStringArena::MostChunksKept() noexcept {
    return KeptChunks::kMost;
}

void CStringArena::StartChunk() {
    Retire();
    void* bytes = Kept().Take();
    if (bytes == nullptr)
        bytes = std::malloc(kChunkBytes);
    if (bytes == nullptr)
        throw std::bad_alloc();
    Unpoison(bytes, sizeof(Chunk));
    m_chunk = new (bytes) Chunk{kOpenHolds};
    chunksInUse.fetch_add(1, std::memory_order_relaxed);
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
    chunk->~Chunk();
    chunksInUse.fetch_sub(1, std::memory_order_relaxed);
    // A kept chunk stays poisoned but for the link that holds it in the pool,
    // which takes the place of the chunk's count, never poisoned.
    if (Kept().Keep(chunk)) {
        Poison(reinterpret_cast<std::uint8_t*>(chunk) + sizeof(void*), kChunkBytes - sizeof(void*));
        return;
    }
    Unpoison(chunk, kChunkBytes);
    std::free(chunk);
}
