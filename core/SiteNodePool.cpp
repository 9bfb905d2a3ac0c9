#include "core/SiteNodePool.h"

CSiteNode* CSiteNodePool::Take() {
    if (m_used == m_nodes.size()) {
        m_nodes.emplace_back();
        ++m_used;
        return &m_nodes.back();
    }
    CSiteNode* node = &m_nodes[m_used++];
    node->Clear();
    return node;
}

void CSiteNodePool::ReleaseUnused() {
    while (m_nodes.size() > m_used)
        m_nodes.pop_back();
}

void CSiteNodePool::Release() {
    m_used = 0;
    m_nodes.clear();
}
