// The nodes a site scan has made whose parents it has not left yet, in
// document order, kept in chunks rather than one array: a text of stray
// brackets leaves millions of them open until its end, and then one array
// would be copied as it grows and held whole beside the list it is moved to.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

class CSiteNode;

class SiteNodeStack {
public:
    using Node = CSiteNode*;

    std::size_t size() const { return m_size; }
    void push_back(Node node) {
        if (m_size == m_chunks.size() * kChunk)
            m_chunks.push_back(std::make_unique_for_overwrite<Node[]>(kChunk));
        m_chunks[m_size / kChunk][m_size % kChunk] = node;
        ++m_size;
    }
    // Moves the last `count` nodes to `to`, in order. The chunks a long run
    // leaves empty are freed as soon as they are copied, so that the run is
    // not held twice.
    void MoveTopTo(std::size_t count, Node* to) {
        const std::size_t from = m_size - count;
        const bool freeing = count >= kFreedFrom;
        for (std::size_t at = from; at < m_size;) {
            const std::size_t chunk = at / kChunk;
            const std::size_t end = std::min(m_size, (chunk + 1) * kChunk);
            std::copy(m_chunks[chunk].get() + at % kChunk,
                      m_chunks[chunk].get() + (end - chunk * kChunk), to);
            to += end - at;
            if (freeing && chunk * kChunk >= from)
                m_chunks[chunk].reset();
            at = end;
        }
        m_size = from;
        if (freeing)
            m_chunks.resize((from + kChunk - 1) / kChunk);
    }
    // Empties the stack; its chunks stay for the next scan.
    void clear() { m_size = 0; }
    void Release() {
        m_chunks.clear();
        m_chunks.shrink_to_fit();
        m_size = 0;
    }

private:
    static constexpr std::size_t kChunk = 4096;
    // Runs of this many nodes give their chunks back as they are moved; a
    // shorter one keeps them for the nodes that follow.
    static constexpr std::size_t kFreedFrom = 16 * kChunk;

    std::vector<std::unique_ptr<Node[]>> m_chunks;
    std::size_t m_size = 0;
};
