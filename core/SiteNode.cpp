#include "core/SiteNode.h"

CString CSiteNode::GetAttribute(const CString& name) const {
    CString value;
    m_mapAttributes.Lookup(name, value);
    return value;
}

void CSiteNode::Clear() {
    m_strName.Empty();
    m_strAttributes.Empty();
    m_listChildren.clear();
    m_mapAttributes.RemoveAll();
    m_pParent = nullptr;
    m_posNext = 0;
    m_strText.Empty();
}
