// Paddings, sizes and breakpoints near the integer limits are accepted, so
// drawing and measuring must stay defined for every stored value: the sums
// saturate instead of wrapping round, and the sanitizer build finds any
// overflow left.
#include "tests/preview/PreviewTestSupport.h"

#include <climits>

namespace {
using Member = int CCorvidaExtension::*;

// The name is kept beside the pointer because a member pointer cannot be printed, and a failure
// has to say which value caused it.
struct NamedMember {
    const char* name;
    Member member;
};

// One member at a time is set to a limit while the rest keep their defaults, so a failure points
// to a single value. A new size that takes part in the drawing or the CSS belongs in this table
// too.
const NamedMember kMembers[] = {
    {"m_nPaddingTop", &CCorvidaExtension::m_nPaddingTop},
    {"m_nPaddingBottom", &CCorvidaExtension::m_nPaddingBottom},
    {"m_nPaddingLeft", &CCorvidaExtension::m_nPaddingLeft},
    {"m_nPaddingRight", &CCorvidaExtension::m_nPaddingRight},
    {"m_nBorderWidth", &CCorvidaExtension::m_nBorderWidth},
    {"m_nSpacing", &CCorvidaExtension::m_nSpacing},
    {"m_nArrowOffset", &CCorvidaExtension::m_nArrowOffset},
    {"m_nIconOffset", &CCorvidaExtension::m_nIconOffset},
    {"m_nBorderRadius", &CCorvidaExtension::m_nBorderRadius},
    {"m_nBreakpoint", &CCorvidaExtension::m_nBreakpoint},
    {"m_nFontSize", &CCorvidaExtension::m_nFontSize},
    {"m_nBarHeight", &CCorvidaExtension::m_nBarHeight},
    {"m_nMaxHeight", &CCorvidaExtension::m_nMaxHeight},
    {"m_nSubPaddingTop", &CCorvidaExtension::m_nSubPaddingTop},
    {"m_nSubPaddingBottom", &CCorvidaExtension::m_nSubPaddingBottom},
    {"m_nSubPaddingLeft", &CCorvidaExtension::m_nSubPaddingLeft},
    {"m_nSubPaddingRight", &CCorvidaExtension::m_nSubPaddingRight},
    {"m_nSubBorderRadius", &CCorvidaExtension::m_nSubBorderRadius},
    // Unknown stored modes take the ordinary paths.
    {"m_nTextAlign", &CCorvidaExtension::m_nTextAlign},
    {"m_nMobileIconPosition", &CCorvidaExtension::m_nMobileIconPosition},
    {"m_nFontStyle", &CCorvidaExtension::m_nFontStyle},
};

// No pixels are compared. The test passes when all calls return and the texts are not empty, so
// the page can be shared by all cases.
TEST(ExtremeValues, EveryAppearanceDrawsAndMeasuresWithAnySizeNearTheLimits) {
    Page page(600, 40);
    for (const NamedMember& member : kMembers) {
        // INT_MIN cannot be negated within an int and INT_MIN + 1 can; INT_MAX - 1 leaves room to
        // add exactly one. The neighbours thus reach sums that the limits themselves do not.
        for (const int value : {INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1}) {
            for (int appearance = 0; appearance <= 5; ++appearance) {
                SCOPED_TRACE(std::string(member.name) + " " + std::to_string(value) +
                             ", appearance " + std::to_string(appearance));
                CCorvidaExtension bar;
                bar.m_nAppearance = appearance;
                bar.m_aButtons[1].m_strIcon = u"home";
                bar.*member.member = value;
                // Two widths try both layouts where the breakpoint lies between them. A breakpoint
                // of INT_MAX makes both narrow, INT_MIN neither.
                for (const int width : {600, 300}) {
                    const RECT rect{0, 0, width, 40};
                    bar.Draw(&page.dc, &rect);
                }
                int minimumWidth = 0;
                int minimumHeight = 0;
                bar.GetMinimumSize(minimumWidth, minimumHeight);
                EXPECT_FALSE(bar.GetCSS().IsEmpty());
                EXPECT_FALSE(bar.GetHtml(u"").IsEmpty());
                // The breakpoint is loaded before its CSS is asked for, with the same 768 in both
                // calls.
                bar.LoadBreakpointData(768, 0);
                EXPECT_FALSE(bar.GetBreakPointCSS(0, 0, 768, 0).IsEmpty());
            }
        }
    }
}

TEST(ExtremeValues, TheMeasuredHeightSaturatesInsteadOfWrappingRound) {
    Page page(600, 40);
    const RECT rect{0, 0, 600, 40};
    struct Case {
        Member member;
        int value;
        bool tallest; // the sum passes the largest height, else the smallest
    };
    const Case cases[] = {
        {&CCorvidaExtension::m_nPaddingTop, INT_MAX, true},
        {&CCorvidaExtension::m_nPaddingBottom, INT_MAX, true},
        {&CCorvidaExtension::m_nBorderWidth, INT_MAX, true},
        {&CCorvidaExtension::m_nPaddingTop, INT_MIN, false},
    };
    for (const Case& c : cases) {
        CCorvidaExtension bar;
        bar.*c.member = c.value;
        // One padding of INT_MIN would be lifted just above the limit by the border and the text
        // height, so nothing would saturate.
        if (!c.tallest)
            bar.m_nPaddingBottom = INT_MIN; // two of them pass the smallest height
        bar.Draw(&page.dc, &rect);
        int minimumWidth = 0;
        int minimumHeight = 0;
        bar.GetMinimumSize(minimumWidth, minimumHeight);
        // Clamping the two paddings first and adding the text height afterwards would end above
        // INT_MIN and fail, so the order of adding and clamping matters.
        EXPECT_EQ(bar.m_nBarHeight, c.tallest ? INT_MAX : INT_MIN) << c.value;
        // The minimum counts a second border yet must stop at the same limits. Adding a positive
        // border to an already clamped m_nBarHeight would miss INT_MIN.
        EXPECT_EQ(minimumHeight, c.tallest ? INT_MAX : INT_MIN) << c.value;
    }
}
} // namespace
