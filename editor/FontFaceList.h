// The entries of the font picker, from the faces the platform reports.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/GdiTypes.h"

#include <vector>

// Each reported face but the vertical variants of East Asian fonts (names
// beginning with "@"), in the order of a sorted combo box: case-insensitive,
// whatever the order of the report.
std::vector<LOGFONT> ListedFontFaces(std::vector<LOGFONT> reported);

// Case-insensitive order of face names, as a sorted combo box compares its entries.
bool FaceNameLess(const CString& a, const CString& b);
