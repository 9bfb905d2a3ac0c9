// The lists of names the bar hands the host, each name at most once.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/CStringArray.h"

// Appends the text unless an element equals it exactly (case included).
void AddUniqueString(CStringArray& array, const CString& text);
