// Searches of the site structure that the link dialogs share. Element names
// and attribute values are compared without regard to case.
#pragma once

#include "platform/base/CString.h"

class CSiteNode;
class CSiteTree;

// The first node below the root element, depth first in document order, whose
// "current_page" attribute is "true", whatever its element name; null if none.
CSiteNode* FindCurrentPage(CSiteTree& tree);

// The first node in the same order whose "name" attribute equals `name`,
// whatever its element name (a folder or bookmark of that name is found too).
CSiteNode* FindNodeByName(CSiteTree& tree, const CString& name);

// True when the node's element name is `element`, ignoring case.
bool IsElement(const CSiteNode& node, const char16_t* element);
