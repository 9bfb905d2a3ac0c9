/*
 * Turns an attribute's view into a string; missing and empty read alike.
 */
#include "core/SiteNode.h"

CString CSiteNode::GetAttribute(std::u16string_view name) const {
    const std::optional<std::u16string_view> value = m_mapAttributes.Find(name);
    return value ? CString(*value) : CString();
}
