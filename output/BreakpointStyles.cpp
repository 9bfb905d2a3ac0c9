// Per-breakpoint font sizes: kept in the breakpoint map, made current by the
// host, and written as two short style rules for each breakpoint.
#include "core/CorvidaExtension.h"
#include "output/HtmlEncode.h"
#include "output/SeparatedFields.h"
#include "output/StylesheetWriter.h"
#include "output/ValueFormat.h"

#include <climits>
#include <utility>

namespace {
// The C library's decimal conversion: leading blanks, an optional sign, then
// digits up to the first other character; no digits give 0. Out-of-range
// values saturate instead of wrapping.
int ParseLeadingInt(const CString& text) {
    int at = 0;
    const int length = text.GetLength();
    while (at < length && IsCSpace(text[at]))
        ++at;
    bool negative = false;
    if (at < length && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }
    long long value = 0;
    for (; at < length && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        value = value * 10 + (text[at] - u'0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    value = negative ? -value : value;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value < INT_MIN ? INT_MIN : value);
}

bool LookupFontSize(const CMapStringToString& map, int breakpoint, int& points) {
    CString value;
    if (!map.Lookup(FormatInt(breakpoint), value))
        return false;
    points = ParseLeadingInt(FirstField(value));
    return true;
}
} // namespace

void CCorvidaExtension::StoreBreakpointData() {
    m_mapBreakpointData.SetAt(FormatInt(m_nCurrentBreakpoint), FormatInt(m_nFontSize));
}

void CCorvidaExtension::LoadBreakpointData(int breakpoint, int /*unused*/) {
    m_nCurrentBreakpoint = breakpoint;
    int points = 0;
    if (LookupFontSize(m_mapBreakpointData, breakpoint, points))
        m_nFontSize = points;
}

CString CCorvidaExtension::GetBreakPointCSS(int /*unused1*/, int /*unused2*/, int breakpoint,
                                            int /*unused4*/) {
    int points = 0;
    if (!LookupFontSize(m_mapBreakpointData, breakpoint, points) || points == 0)
        points = m_nFontSize;
    const CString textPixels = FormatFontPixels(points);
    const CString iconPixels = FormatFontPixels(m_nFontSize);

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
