// The drop-down caret: a downward triangle of 7, 5, 3 and 1 pixels.
#include "preview/BarCanvas.h"
#include "tests/preview/PreviewTestSupport.h"

#include <set>
#include <utility>

namespace {
TEST(Caret, SetsSixteenPixelsInItsColourAndNothingElse) {
    const COLORREF colour = RGB(0x12, 0x34, 0x56);
    // With the shift of 6 and 4 the caret starts at (6, 4), (11, 7) and (4, 3), so its farthest
    // pixel, column 18 and row 12, still lies on the 20 by 14 page.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{5, 3}, std::pair{-2, -1}}) {
        SCOPED_TRACE(testing::Message() << "caret at " << x << "," << y);
        Page page(20, 14);
        DrawCaret(&page.dc, x + 6, y + 4, colour);

        // Rows y + 2 to y + 5 from the caret's origin.
        std::set<std::pair<int, int>> expected;
        // First and last columns of each row, both inclusive, counted from the origin: 1 to 7, 2
        // to 6, 3 to 5, then 4 alone.
        const int firsts[] = {1, 2, 3, 4};
        const int lasts[] = {7, 6, 5, 4};
        for (int row = 0; row < 4; ++row)
            for (int column = firsts[row]; column <= lasts[row]; ++column)
                expected.insert({x + 6 + column, y + 4 + 2 + row});
        ASSERT_EQ(expected.size(), 16U);

        // The whole page is compared, so a stray pixel fails as surely as a missing one.
        for (int py = 0; py < 14; ++py)
            for (int px = 0; px < 20; ++px)
                EXPECT_EQ(page.At(px, py), expected.count({px, py}) ? colour : kWhite)
                    << px << "," << py;
    }
}

TEST(Caret, TakesTheTextColourOfItsButton) {
    CCorvidaExtension bar;
    UseTestColours(bar, 1);
    AddButton(bar, u"", 2, true);
    AddButton(bar, u"", 2, false);
    Page page(600, 40);
    DrawBar(bar, page);
    // The caret has an 8-pixel box centred in the row, and its widest row lies 2 below the top of
    // that box.
    const int caretY = (bar.m_nBarHeight - 8) / 2 + 2;
    // Two 44-pixel buttons, 2 apart; each caret 21 pixels before its right edge.
    EXPECT_EQ(page.At(44 - 21 + 1, caretY), kActiveInk);
    // The second button starts at 46, so its caret starts at 46 + 44 - 21 = 69 and column 70 is
    // its first inked pixel.
    EXPECT_EQ(page.At(46 + 44 - 21 + 1, caretY), kInk);
}

TEST(Caret, StandsBesideTheTextOfButtonsWithADropDownOnly) {
    struct Case {
        int items;
        bool caret;
    };
    // The change comes between one item and two: a count of 1 still draws no caret and adds no
    // room for one.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{9, true}}) {
        SCOPED_TRACE(testing::Message() << c.items << " items");
        CCorvidaExtension bar;
        UseTestColours(bar, 1);
        AddButton(bar, u"", c.items);
        Page page(600, 40);
        DrawBar(bar, page);
        const int rowHeight = bar.m_nBarHeight;
        // Paddings and the 2 pixels every text gets; a drop-down adds the
        // arrow offset and 8 pixels of room.
        const int expectedWidth = 15 + 15 + 2 + (c.caret ? 4 + 8 : 0);
        // An edge pixel followed by a white one fixes the width exactly: 32 without a caret, 44
        // with one.
        EXPECT_EQ(page.At(expectedWidth - 1, rowHeight / 2), kEdge);
        EXPECT_EQ(page.At(expectedWidth, rowHeight / 2), kWhite);

        const int caretX = expectedWidth - 15 - 6;
        const int caretY = (rowHeight - 8) / 2;
        // The two ends of the triangle are probed, the left of its top row and its tip, and then
        // the pixel under the tip. Without a caret the same places must show plain fill.
        EXPECT_EQ(page.At(caretX + 1, caretY + 2), c.caret ? kInk : kFill);
        EXPECT_EQ(page.At(caretX + 4, caretY + 5), c.caret ? kInk : kFill);
        EXPECT_EQ(page.At(caretX + 4, caretY + 6), kFill);
    }
}
} // namespace
