// The nodes of one site tree. They are made in blocks rather than one by one,
// and a new load hands out the nodes of the previous one again instead of
// freeing them and allocating new ones: a site text read again is usually much
// the same, so the nodes' strings already have the room they need.
#pragma once

#include "core/SiteNode.h"

#include <cstddef>
#include <memory>
#include <vector>

class CSiteNodePool {
public:
    CSiteNodePool() = default;
    CSiteNodePool(const CSiteNodePool&) = delete;
    CSiteNodePool& operator=(const CSiteNodePool&) = delete;

    // An empty node, owned by the pool; it stays valid until Release.
    CSiteNode* Take();
    // Every node becomes free for Take again; none is freed.
    void Rewind() { m_used = 0; }
    // Frees the blocks that no Take has reached since the last Rewind, so the
    // pool holds no more than the current tree needs (up to one block).
    void ReleaseUnused();
    // Frees every node.
    void Release();

    std::size_t GetUsedCount() const { return m_used; }

private:
    // Nodes per block: a few hundred, so that a large site costs few
    // allocations while a small one wastes little.
    static constexpr std::size_t kBlockNodes = 256;

    // Blocks never move, so the nodes' addresses stay valid.
    std::vector<std::unique_ptr<CSiteNode[]>> m_blocks;
    std::size_t m_used = 0; // nodes [0, m_used) belong to the current tree
};
