// One element of the page structure the host hands over: its name, its
// attribute text and parsed attributes, its text and its child elements.
// The node holds views of what the tree that made it keeps, one pointer
// each, so a large site costs a few words per element and the tree frees it
// all at once.
#pragma once

#include "core/SiteAttributes.h"
#include "core/SiteChildren.h"
#include "core/SiteText.h"
#include "platform/base/CString.h"

#include <string_view>

class CSiteNode {
public:
    // The attribute's value, or "" when the node has none of that (exact) name.
    CString GetAttribute(std::u16string_view name) const;
    CString GetAttribute(const char16_t* name) const {
        return GetAttribute(std::u16string_view(name));
    }
    CString GetAttribute(const CString& name) const { return GetAttribute(name.view()); }

    CSiteName m_strName;
    CSiteText m_strAttributes;
    // The children in document order, with the cursor of the child iteration.
    CSiteChildren m_listChildren;
    CSiteAttributes m_mapAttributes;
    CSiteNode* m_pParent = nullptr;
    CSiteText m_strText;
};

// Six words: a site of a million elements takes 48 MB for its nodes.
static_assert(sizeof(CSiteNode) == 6 * sizeof(void*));
