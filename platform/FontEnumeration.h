// The font faces installed for the application, one description per face,
// as the system's font enumeration reports them to a window's DC. The common
// faces of pages ("Arial", "Times New Roman", ...) are reported as well where
// a metric-compatible face draws them.
#pragma once

#include "platform/GdiTypes.h"

#include <vector>

std::vector<LOGFONT> EnumFontFaces();
