// The font size the bar keeps for each of the host's breakpoints: values of
// the breakpoint map under the breakpoint's decimal key, "14" or "14|...".
#pragma once

#include "core/BarSettings.h"

// The font size in points recorded for `breakpoint`; false when none is.
bool FindBreakpointFontSize(const CMapStringToString& map, int breakpoint, int& points);

// Makes `breakpoint` the current one and takes its recorded font size, if any.
void MakeBreakpointCurrent(CBarSettings& bar, int breakpoint);
