// The fields of a "|"-separated text, as the publish sub-folder table
// ("js|scripts") and the breakpoint map's values ("14|...") hold them.
#pragma once

#include "platform/base/CString.h"

// The text before the first "|", or the whole text.
CString FirstField(const CString& text);

// The text between the first and the second "|" (or the end); "" without any "|".
CString SecondField(const CString& text);
