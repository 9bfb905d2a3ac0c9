// The extra style rules of one of the host's breakpoints.
#pragma once

#include "core/BarSettings.h"

// The font sizes of the text and the icons at `breakpoint`: the size recorded
// for it, or the current one.
CString BreakpointStylesheet(const CBarSettings& bar, int breakpoint);
