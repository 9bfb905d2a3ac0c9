/*
 * Finds a breakpoint's font size under its decimal text key and applies it to the bar.
 */
#include "core/BreakpointData.h"

#include "core/DecimalText.h"
#include "core/SeparatedFields.h"

bool FindBreakpointFontSize(const CMapStringToString& map, int breakpoint, int& points) {
    CString value;
    // A miss returns before points is written, so the caller's value stays.
    if (!map.Lookup(FormatInt(breakpoint), value))
        return false;
    points = ParseLeadingInt(FirstField(value));
    return true;
}

void MakeBreakpointCurrent(CBarSettings& bar, int breakpoint) {
    bar.m_nCurrentBreakpoint = breakpoint;
    int points = 0;
    if (FindBreakpointFontSize(bar.m_mapBreakpointData, breakpoint, points))
        bar.m_nFontSize = points;
}
