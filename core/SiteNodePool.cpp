/*
 * Hands out nodes by a running count: node 600 is place 88 of block 2, all counted from 0.
 */
#include "core/SiteNodePool.h"

CSiteNode* CSiteNodePool::Take() {
    const std::size_t block = m_used / kBlockNodes;
    if (block == m_blocks.size()) {
        // Fresh nodes are empty already.
        m_blocks.push_back(std::make_unique<CSiteNode[]>(kBlockNodes));
        return &m_blocks.back()[m_used++ % kBlockNodes];
    }
    CSiteNode* node = &m_blocks[block][m_used++ % kBlockNodes];
    node->Clear();
    return node;
}

void CSiteNodePool::ReleaseUnused() {
    // Rounded up: 257 used nodes need 2 blocks.
    const std::size_t needed = (m_used + kBlockNodes - 1) / kBlockNodes;
    while (m_blocks.size() > needed)
        m_blocks.pop_back();
}

void CSiteNodePool::Release() {
    // A count kept here could send Take past the end of the emptied list.
    m_used = 0;
    m_blocks.clear();
}
