#include "core/SiteStore.h"

#include <algorithm>
#include <cstring>

std::u16string_view SiteStore::Copy(std::u16string_view text) {
    if (text.empty())
        return {};
    char16_t* copy = Make<char16_t>(text.size());
    std::memcpy(copy, text.data(), text.size() * sizeof(char16_t));
    return {copy, text.size()};
}

// Blocks of an earlier load too small for the request are passed over: they
// are used again by the next load, which starts from the first block.
void* SiteStore::RoomInNextBlock(std::size_t size, std::size_t alignment) {
    const std::size_t needed = size + alignment;
    if (m_block < m_blocks.size())
        ++m_block;
    while (m_block < m_blocks.size() && m_blocks[m_block].size < needed)
        ++m_block;
    if (m_block == m_blocks.size()) {
        const std::size_t grown =
            m_blocks.empty() ? kFirstBlock : std::min(m_blocks.back().size * 2, kLargestBlock);
        Block block;
        block.size = std::max(grown, needed);
        block.bytes = std::make_unique_for_overwrite<std::byte[]>(block.size);
        m_blocks.push_back(std::move(block));
    }
    m_used = 0;
    return Room(size, alignment);
}

void SiteStore::Rewind() {
    m_block = 0;
    m_used = 0;
}

void SiteStore::ReleaseUnused() {
    if (m_blocks.size() > m_block + 1)
        m_blocks.resize(m_block + 1);
}

void SiteStore::Release() {
    m_blocks.clear();
    Rewind();
}
