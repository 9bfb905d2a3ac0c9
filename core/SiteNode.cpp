#include "core/SiteNode.h"

CString CSiteNode::GetAttribute(std::u16string_view name) const {
    const SiteAttribute* found = m_mapAttributes.Find(name);
    return found ? CString(found->Value()) : CString();
}
