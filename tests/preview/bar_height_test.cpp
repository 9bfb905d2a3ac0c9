// The measured row height and the minimum size the host may give the bar.
#include "preview/PreviewFonts.h"
#include "tests/preview/PreviewTestSupport.h"

namespace {
// The expected heights follow from rounding points to pixels at the given dpi first and then
// rounding that down to 96 dpi. Ten points at 120 dpi are 16.67 pixels, so 17, then 13.6, so 14; a
// single rounding would give 13.
TEST(PreviewFontHeight, BringsPointsToA96DpiScreenRoundingTwice) {
    struct Case {
        int points;
        int dpi;
        int height;
    };
    const Case kCases[] = {
        {8, 96, -11}, {8, 120, -10}, {8, 144, -11}, {10, 96, -13}, {10, 120, -14}, {0, 96, 0},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(PreviewFontHeight(c.points, c.dpi), c.height) << c.points << " pt at " << c.dpi;
}

TEST(BarHeight, IsThePaddingsOneBorderAndTheMeasuredTextHeight) {
    struct Case {
        int top;
        int bottom;
        int border;
        int points;
        int dpi;
        int characterHeight;
    };
    const Case kCases[] = {
        {10, 10, 1, 8, 96, -11}, {3, 7, 4, 8, 120, -10},   {0, 0, 0, 10, 96, -13},
        {5, 2, 3, 10, 120, -14}, {10, 10, 1, 8, 144, -11},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.points << " pt at " << c.dpi << " dpi");
        CCorvidaExtension bar;
        bar.m_nPaddingTop = c.top;
        bar.m_nPaddingBottom = c.bottom;
        bar.m_nBorderWidth = c.border;
        bar.m_nFontSize = c.points;
        Page page(900, 60, c.dpi);
        // The text is measured apart from the bar, in Arial at the height the case names, so the
        // test does not take the bar's own figure as proof.
        const int textHeight = MeasuredTextHeight(page, u"Arial", c.characterHeight);
        ASSERT_GT(textHeight, 8);
        DrawBar(bar, page);
        // The border counts once here: paddings 3 and 7 with border 4 make 14 plus the text
        // height.
        EXPECT_EQ(bar.m_nBarHeight, c.top + c.bottom + c.border + textHeight);
    }
}

TEST(BarHeight, IsMeasuredAgainOnEveryDraw) {
    CCorvidaExtension bar;
    Page page(900, 60);
    DrawBar(bar, page);
    const int first = bar.m_nBarHeight;
    bar.m_nPaddingTop += 5;
    DrawBar(bar, page);
    // The same bar is drawn twice, so a height that added up from draw to draw would miss this
    // exact difference of 5.
    EXPECT_EQ(bar.m_nBarHeight, first + 5);
    bar.m_nFontSize = 20;
    DrawBar(bar, page);
    EXPECT_GT(bar.m_nBarHeight, first + 5 + 8);
}

// The expected height is measured with the plain font for each style, so a height taken from a
// bold or italic font would show if it differed.
TEST(MinimumSize, CountsTwoBordersAndIgnoresTheFontStyle) {
    struct Case {
        int top;
        int bottom;
        int border;
        int style;
    };
    const Case kCases[] = {{10, 10, 1, 0}, {10, 10, 1, 2}, {10, 10, 1, 3}, {2, 6, 5, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", border " << c.border);
        CCorvidaExtension bar;
        bar.m_nPaddingTop = c.top;
        bar.m_nPaddingBottom = c.bottom;
        bar.m_nBorderWidth = c.border;
        bar.m_nFontStyle = c.style;
        Page page(900, 60);
        DrawBar(bar, page);
        // Starting at -1 makes an output that the call leaves unset fail the checks.
        int width = -1;
        int height = -1;
        bar.GetMinimumSize(width, height);
        EXPECT_EQ(width, 10);
        // The off-screen screen has 96 dpi: 8 points are 11 pixels.
        EXPECT_EQ(height,
                  MeasuredTextHeight(page, u"Arial", -11) + c.top + c.bottom + 2 * c.border);
        // The minimum is one border more than the drawn row: with paddings 2 and 6 and border 5 it
        // is 18 plus text against 13 plus text.
        EXPECT_EQ(height, bar.m_nBarHeight + c.border);
    }
}
} // namespace
