// The collapsed bar of narrow pages: its background and frame, the title and
// the three-bar toggle.
#include "tests/preview/PreviewTestSupport.h"

namespace {
TEST(MobileLook, StartsAtTheBreakpointWidthAndEndsOnePixelWider) {
    struct Case {
        int breakpoint;
        int width;
        bool mobile;
    };
    // The breakpoint itself still belongs to the narrow layout, so 480 collapses and 481 does not.
    // With a breakpoint of 0 even a page one pixel wide keeps its buttons.
    const Case kCases[] = {{480, 480, true}, {480, 481, false}, {480, 300, true},
                           {600, 600, true}, {600, 601, false}, {0, 1, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.width << " wide, breakpoint " << c.breakpoint);
        CCorvidaExtension bar;
        UseTestColours(bar, 1);
        bar.m_nBreakpoint = c.breakpoint;
        AddButton(bar, u"");
        Page page(c.width, 40);
        DrawBar(bar, page);
        const int middle = bar.m_nBarHeight / 2;
        // The mobile bar is framed in the active background; the first pill in
        // the border colour.
        EXPECT_EQ(page.At(0, middle), c.mobile ? kActiveFill : kEdge);
        // The page that is one pixel wide has no column 21 to look at. On the others that column
        // lies in the top toggle bar, which starts at 1 + 15 = 16, or in the plain fill of the
        // first button.
        if (c.width > 40) {
            EXPECT_EQ(page.At(16 + 5, (bar.m_nBarHeight - 14) / 2), c.mobile ? kInk : kFill);
        }
    }
}

TEST(MobileLook, ThreeToggleBarsStandWhereTheIconPositionPutsThem) {
    struct Case {
        int position;
        RECT rect;
        int border;
        int paddingLeft;
        int paddingRight;
    };
    // The second pair moves the rectangle and gives the two paddings different values, so a left
    // and right mix-up shows: the toggle starts at 30 + 3 + 7 = 40 or at 330 - 11 - 3 - 24 = 292.
    const Case kCases[] = {
        {0, {0, 0, 400, 60}, 1, 15, 15},
        {1, {0, 0, 400, 60}, 1, 15, 15},
        {0, {30, 12, 330, 60}, 3, 7, 11},
        {1, {30, 12, 330, 60}, 3, 7, 11},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", left " << c.rect.left);
        CCorvidaExtension bar;
        UseTestColours(bar, 1);
        bar.m_nBreakpoint = 480;
        bar.m_nMobileIconPosition = c.position;
        bar.m_nBorderWidth = c.border;
        bar.m_nPaddingLeft = c.paddingLeft;
        bar.m_nPaddingRight = c.paddingRight;
        // An empty title keeps letters out of the pixels compared round the toggle.
        bar.m_strMobileTitle = u"";
        Page page(400, 80);
        bar.Draw(&page.dc, &c.rect);
        const int rowHeight = bar.m_nBarHeight;
        const int left = c.position == 0 ? c.rect.left + c.border + c.paddingLeft
                                         : c.rect.right - c.paddingRight - c.border - 24;
        // The toggle is 14 high, three bars of 2 with gaps of 4 between them, and is centred in
        // the row.
        const int top = c.rect.top + (rowHeight - 14) / 2;
        // The scan takes in one pixel more on each side, so a toggle drawn too large fails too.
        for (int y = top - 1; y <= top + 14; ++y)
            for (int x = left - 1; x <= left + 24; ++x) {
                const int offset = y - top;
                // Offsets 0, 1, 6, 7, 12 and 13 are on a bar. The test for offset >= 0 is needed
                // because -1 % 6 is -1 in C++, which would pass as less than 2.
                const bool onBar =
                    x >= left && x < left + 24 && offset >= 0 && offset < 14 && offset % 6 < 2;
                ASSERT_EQ(page.At(x, y), onBar ? kInk : kFill) << x << "," << y;
            }
        // The frame in the active background colour, round the row.
        EXPECT_EQ(page.At(c.rect.left, c.rect.top), kActiveFill);
        EXPECT_EQ(page.At(c.rect.right - 1, c.rect.top + rowHeight - 1), kActiveFill);
        // The frame is one pixel thick whatever the border width: with a border of 3 the next
        // pixel inwards is already fill. The border width only moves the contents.
        EXPECT_EQ(page.At(c.rect.left + 1, c.rect.top + 1), kFill);
        EXPECT_EQ(page.At(c.rect.left, c.rect.top + rowHeight), kWhite);
    }
}

// The first column at or after `from` with ink between the rows top and bottom.
int FirstInkedColumn(const Page& page, int from, int top, int bottom) {
    // Columns form the outer loop, so the leftmost ink is found whichever row it is in. The
    // frame's colour is passed over along with the fill.
    for (int x = from; x < page.image.width(); ++x)
        for (int y = top; y < bottom; ++y)
            if (page.At(x, y) != kFill && page.At(x, y) != kActiveFill)
                return x;
    // With no ink at all the result is -1, which fails the caller's lower bound instead of passing
    // for a position.
    return -1;
}

TEST(MobileLook, TheTitleStandsBesideTheToggle) {
    CCorvidaExtension bar;
    UseTestColours(bar, 1);
    bar.m_nBreakpoint = 480;
    bar.m_strMobileTitle = u"Menu";
    // A border of 2 differs from the one-pixel frame, so the expected places show that the title
    // moves with the border width: 2 + 15 = 17 with the toggle on the right.
    bar.m_nBorderWidth = 2;
    for (const int position : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "position " << position);
        bar.m_nMobileIconPosition = position;
        Page page(300, 40);
        DrawBar(bar, page);
        // On the left the toggle ends at 2 + 15 + 24; on the right it starts at 300 - 41.
        const int from = position == 0 ? 2 + 15 + 24 : 0;
        // With the toggle on the left a second padding separates it from the title, which puts the
        // title at 56. The search starts at 41, since from 0 it would find the toggle first.
        const int expected = position == 0 ? 2 + 2 * 15 + 24 : 2 + 15;
        const int first = FirstInkedColumn(page, from, 1, bar.m_nBarHeight - 1);
        EXPECT_GE(first, expected);
        EXPECT_LE(first, expected + 2); // the side bearing of "M"
    }
}

TEST(MobileLook, TransparentColoursLeaveThePageAndDropTheFrame) {
    CCorvidaExtension bar;
    UseTestColours(bar, 1);
    bar.m_crBackground = kTransparent;
    bar.m_crBackgroundActive = kTransparent;
    bar.m_nBreakpoint = 480;
    bar.m_strMobileTitle = u"";
    Page page(300, 40);
    DrawBar(bar, page);
    // The frame uses the active background colour, so it goes when that is transparent, unlike the
    // outline of a pill, which has a colour of its own.
    EXPECT_EQ(page.At(0, 0), kWhite);
    EXPECT_EQ(page.At(150, bar.m_nBarHeight / 2), kWhite);
    // The toggle is drawn in the text colour and so stays visible without any background.
    EXPECT_EQ(page.At(16, (bar.m_nBarHeight - 14) / 2), kInk);
}
} // namespace
