// Per-breakpoint font sizes: kept in the breakpoint map, made current by the
// host, and written as two short style rules for each breakpoint.
#include "output/BreakpointStyles.h"

#include "core/BreakpointData.h"
#include "output/HtmlEncode.h"
#include "output/StylesheetWriter.h"
#include "output/ValueFormat.h"

#include <utility>

CString BreakpointStylesheet(const CBarSettings& bar, int breakpoint) {
    int points = 0;
    if (!FindBreakpointFontSize(bar.m_mapBreakpointData, breakpoint, points) || points == 0)
        points = bar.m_nFontSize;
    const CString textPixels = FormatFontPixels(points);
    const CString iconPixels = FormatFontPixels(bar.m_nFontSize);

    CString text;
    CStylesheetWriter css(text);
    css.Begin({u".$ID$ .nav, .$ID$ .navbar-text, .$ID$ .dropdown-menu"});
    css.Declare(u"font-size: ", textPixels, u"px;");
    css.End();
    css.Begin({u"#$ID$ .menu-icon"});
    css.Declare(u"font-size: ", iconPixels, u"px;");
    css.Declare(u"width: ", iconPixels, u"px;");
    css.End();
    return WithoutNulCharacters(std::move(text));
}
