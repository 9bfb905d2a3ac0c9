// The row of buttons: widths, backgrounds, outlines and tabs as the
// appearances place them.
#include "tests/preview/PreviewTestSupport.h"

#include <cstdlib>
#include <vector>

namespace {
// The runs of non-white pixels along one row of the page, as [start, end).
std::vector<std::pair<int, int>> InkedRuns(const Page& page, int y) {
    std::vector<std::pair<int, int>> runs;
    const int width = page.image.width();
    // The loop has no step of its own: each pass either skips one white pixel or moves x past a
    // whole run.
    for (int x = 0; x < width;) {
        if (page.At(x, y) == kWhite) {
            ++x;
            continue;
        }
        const int start = x;
        // The width is tested before the pixel is read, so a run that touches the right edge ends
        // at the page width, as in {300, 400}.
        while (x < width && page.At(x, y) != kWhite)
            ++x;
        runs.push_back({start, x});
    }
    return runs;
}

TEST(DesktopLook, JustifiedButtonsShareTheWidthAndTheLastEndsAtTheRightEdge) {
    struct Case {
        int appearance;
        int buttons;
        int width;
        std::vector<std::pair<int, int>> runs;
    };
    // With four buttons each share is 400 / 4 = 100, of which 2 pixels are spacing, so a button is
    // 98 wide. The last one keeps its spacing and reaches 400. A single button is also the last
    // and fills the bar.
    const Case kCases[] = {
        {2, 4, 400, {{0, 98}, {100, 198}, {200, 298}, {300, 400}}},
        {5, 4, 400, {{0, 98}, {100, 198}, {200, 298}, {300, 400}}},
        // 400 / 3 - 2 = 131; the last takes what is left.
        {2, 3, 400, {{0, 131}, {133, 264}, {266, 400}}},
        {2, 1, 500, {{0, 500}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "appearance " << c.appearance << ", " << c.buttons
                                        << " buttons in " << c.width);
        CCorvidaExtension bar;
        UseTestColours(bar, c.appearance);
        for (int i = 0; i < c.buttons; ++i)
            AddButton(bar, u"Go", 2);
        Page page(c.width, 40);
        DrawBar(bar, page);
        // The middle row keeps clear of the rounded corners and of the line under the tabs, which
        // would join the separate runs into one.
        const int middle = bar.m_nBarHeight / 2;
        EXPECT_EQ(InkedRuns(page, middle), c.runs);
        for (const auto& [start, end] : c.runs) {
            EXPECT_EQ(page.At(start, middle), kEdge);
            EXPECT_EQ(page.At(end - 1, middle), kEdge);
            // Three pixels in is past the one-pixel outline and still within the left padding, so
            // neither edge nor text can be hit.
            EXPECT_EQ(page.At(start + 3, middle), kFill);
        }
    }
}

TEST(DesktopLook, DefaultAppearanceRunsTheBarBackgroundToTheRightEnd) {
    // A transparent bar background must leave the page showing, while the active button keeps its
    // own fill and the frame stays.
    for (const COLORREF background : {kFill, kTransparent}) {
        SCOPED_TRACE(background == kFill ? "filled" : "transparent");
        CCorvidaExtension bar;
        UseTestColours(bar, 0);
        bar.m_crBackground = background;
        for (int i = 0; i < 3; ++i)
            AddButton(bar, u"", 0, i == 2);
        Page page(600, 40);
        DrawBar(bar, page);
        const int rowHeight = bar.m_nBarHeight;
        const int middle = rowHeight / 2;
        // Three 32-pixel buttons side by side without gaps; the last is active.
        const COLORREF rest = background == kFill ? kFill : kWhite;
        // Column 40 lies in the second button, which is not active. The active one covers 64 to 95
        // and shows its fill in both end columns, so it has no outline of its own here.
        EXPECT_EQ(page.At(40, middle), rest);
        EXPECT_EQ(page.At(64, middle), kActiveFill);
        EXPECT_EQ(page.At(95, middle), kActiveFill);
        EXPECT_EQ(page.At(96, middle), rest);
        // Column 598 is the last one inside the frame, far past the buttons, and shows that the
        // background runs on to the end.
        EXPECT_EQ(page.At(598, middle), rest);
        // One frame round the whole row in the border colour.
        for (const auto& [x, y] : {std::pair{0, middle}, std::pair{599, middle}, std::pair{300, 0},
                                   std::pair{300, rowHeight - 1}, std::pair{80, 0}})
            EXPECT_EQ(page.At(x, y), kEdge) << x << "," << y;
        // The row just under the frame stays white, so the frame closes at the measured height and
        // not at the bottom of the rectangle.
        EXPECT_EQ(page.At(300, rowHeight), kWhite);
    }
}

TEST(DesktopLook, TransparentPillsAreOnlyOutlines) {
    CCorvidaExtension bar;
    UseTestColours(bar, 1);
    // Both fills are made transparent, since one button is active and the other is not.
    bar.m_crBackground = kTransparent;
    bar.m_crBackgroundActive = kTransparent;
    AddButton(bar, u"", 0, true);
    AddButton(bar, u"", 2);
    Page page(300, 40);
    DrawBar(bar, page);
    const int rowHeight = bar.m_nBarHeight;
    // The buttons: 0 to 32 and, after 2 pixels of spacing, 34 to 78 with its caret.
    struct Pill {
        int left;
        int right;
        COLORREF edge;
    };
    // The second pill is 44 wide: 32 for paddings and text room, plus 12 for the arrow offset and
    // the caret.
    for (const Pill pill : {Pill{0, 32, kActiveEdge}, Pill{34, 78, kEdge}}) {
        EXPECT_EQ(page.At(pill.left, rowHeight / 2), pill.edge);
        EXPECT_EQ(page.At(pill.right - 1, rowHeight / 2), pill.edge);
        EXPECT_EQ(page.At((pill.left + pill.right) / 2, 0), pill.edge);
        EXPECT_EQ(page.At((pill.left + pill.right) / 2, rowHeight - 1), pill.edge);
        // For the pill that ends at 78 the caret starts at 57, and the columns 57 to 65 are left
        // out of the check below.
        const int caretLeft = pill.right - 15 - 6;
        for (int y = 1; y < rowHeight - 1; ++y)
            for (int x = pill.left + 1; x < pill.right - 1; ++x) {
                // The edge colour serves to tell the pills apart: only the one with the plain edge
                // has a drop-down, so the active pill is checked without a gap.
                const bool caret = pill.edge == kEdge && x >= caretLeft && x <= caretLeft + 8;
                // The rounded corners (radius 4) bend the outline inwards.
                const bool corner =
                    (x < pill.left + 4 || x >= pill.right - 4) && (y < 4 || y >= rowHeight - 4);
                if (!caret && !corner) {
                    ASSERT_EQ(page.At(x, y), kWhite) << x << "," << y;
                }
            }
    }
}

TEST(DesktopLook, TabsHaveSquareBottomCornersOnAFullWidthLine) {
    struct Case {
        int appearance;
        bool tabs;
    };
    for (const Case c : {Case{4, true}, Case{5, true}, Case{1, false}}) {
        SCOPED_TRACE(testing::Message() << "appearance " << c.appearance);
        CCorvidaExtension bar;
        UseTestColours(bar, c.appearance);
        AddButton(bar, u"");
        AddButton(bar, u"");
        // On a 200-pixel page the justified tabs get shares of 100, so the second starts at 100.
        // The other appearances place it after 32 pixels and a spacing of 2, at 34.
        Page page(c.appearance == 5 ? 200 : 300, 40);
        DrawBar(bar, page);
        const int bottom = bar.m_nBarHeight - 1;
        const int secondLeft = c.appearance == 5 ? 100 : 34;
        for (const int left : {0, secondLeft}) {
            SCOPED_TRACE(testing::Message() << "button at " << left);
            // The top corners stay round in every appearance.
            EXPECT_EQ(page.At(left, 0), kWhite);
            // One row above the bottom a tab's side still runs straight down, while a pill's
            // rounded corner has already bent away and leaves the page white.
            EXPECT_EQ(page.At(left, bottom - 1), c.tabs ? kEdge : kWhite);
            EXPECT_EQ(page.At(left + 1, bottom - 2), kFill);
            // The line takes the place of the tab's lowest row, so the active edge colour shows
            // there even under tabs that are not active.
            EXPECT_EQ(page.At(left, bottom), c.tabs ? kActiveEdge : kWhite);
        }
        // The line under the tabs crosses the whole width, past the last tab too.
        if (c.appearance == 4) {
            // The two tabs end at 66, so most of this row is covered by the line alone.
            for (int x = 0; x < 300; ++x)
                ASSERT_EQ(page.At(x, bottom), kActiveEdge) << x;
        }
        if (!c.tabs) {
            EXPECT_EQ(page.At(250, bottom), kWhite);
        }
    }
}

TEST(DesktopLook, StackedPillsTakeTheFullWidthOneBelowTheOther) {
    CCorvidaExtension bar;
    UseTestColours(bar, 3);
    AddButton(bar, u"");
    AddButton(bar, u"", 0, true);
    // The page is 100 high because the two rows and the spacing between them must both fit for the
    // probes below.
    Page page(300, 100);
    DrawBar(bar, page);
    const int rowHeight = bar.m_nBarHeight;
    // Stacked pills use the spacing of 2 downwards, so the second starts two rows under the end of
    // the first.
    const int secondTop = rowHeight + 2;
    EXPECT_EQ(page.At(0, rowHeight / 2), kEdge);
    EXPECT_EQ(page.At(299, rowHeight / 2), kEdge);
    EXPECT_EQ(page.At(150, rowHeight), kWhite);
    EXPECT_EQ(page.At(150, secondTop), kActiveEdge);
    EXPECT_EQ(page.At(150, secondTop + rowHeight / 2), kActiveFill);
    // The first row past the second pill is white, which fixes its height at one row, the same as
    // the first.
    EXPECT_EQ(page.At(150, secondTop + rowHeight), kWhite);
}

// The room depends on the name being set, the glyph on its being known. An unknown name therefore
// widens the button but leaves the box empty.
TEST(DesktopLook, AnIconTakesItsRoomEvenWhenItsNameIsUnknown) {
    struct Case {
        const char16_t* icon;
        bool room;
        bool glyph;
    };
    const Case kCases[] = {
        {u"", false, false}, {u"home", true, true}, {u"no-such-icon", true, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(ToUtf8(c.icon));
        CCorvidaExtension bar;
        UseTestColours(bar, 1);
        AddButton(bar, u"", 0, false, c.icon);
        Page page(300, 40);
        // The icon box is a square with the text height as its side, so this one measure gives the
        // expected width and the place of the box.
        const int h = MeasuredTextHeight(page, u"Arial", -11);
        DrawBar(bar, page);
        const int rowHeight = bar.m_nBarHeight;
        // An icon adds the icon offset and one text height.
        const int width = 32 + (c.room ? 4 + h : 0);
        EXPECT_EQ(page.At(width - 1, rowHeight / 2), kEdge);
        EXPECT_EQ(page.At(width, rowHeight / 2), kWhite);
        // The icon box: h by h after the left padding, centred in the row.
        int inked = 0;
        const int top = (rowHeight - h) / 2;
        for (int y = 0; y < rowHeight; ++y)
            for (int x = 1; x < width - 1; ++x) {
                // Without an icon the box covers only padding and empty text room, so the count of
                // inked pixels must still come out as 0.
                const bool inBox = y >= top && y < top + h && x >= 15 && x < 15 + h;
                const bool ink = page.At(x, y) != kFill;
                if (inBox) {
                    // Ink in the box is only counted; elsewhere it fails at once. The outer rows
                    // and the five columns at each end are left out, since the outline and its
                    // round corners lie there.
                    inked += ink ? 1 : 0;
                } else if (y > 0 && y < rowHeight - 1 && x > 4 && x < width - 5) {
                    EXPECT_FALSE(ink) << "outside the icon box at " << x << "," << y;
                }
            }
        // Any pixel that differs from the fill counts, softened edges included, so 20 is a low bar
        // that a drawn glyph passes whatever its exact shape.
        if (c.glyph)
            EXPECT_GT(inked, 20);
        else
            EXPECT_EQ(inked, 0);
        if (!c.glyph)
            continue;
        // The glyph sits in the middle of its box, not cut at its top or bottom.
        int firstRow = -1;
        int lastRow = -1;
        for (int y = top; y < top + h; ++y)
            for (int x = 15; x < 15 + h; ++x)
                if (page.At(x, y) != kFill) {
                    // Rows are scanned from the top, so the first hit stays in firstRow while
                    // lastRow moves on with every later one.
                    firstRow = firstRow < 0 ? y : firstRow;
                    lastRow = y;
                }
        // The blank rows above and below the ink are compared: 2 above and 4 below would pass, 1
        // above and 4 below would not.
        EXPECT_LE(std::abs((firstRow - top) - (top + h - 1 - lastRow)), 2)
            << "ink rows " << firstRow << " to " << lastRow << " in a box from " << top;
    }
}
// Pixels that are neither the page nor the button background, in a box.
int InkIn(const Page& page, int left, int top, int right, int bottom) {
    // Outline colours count as ink too, so callers choose boxes that leave out the edges they do
    // not want counted. The right and bottom limits are exclusive.
    int ink = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            ink += page.At(x, y) != kFill && page.At(x, y) != kWhite ? 1 : 0;
    return ink;
}

TEST(DesktopLook, InJustifiedButtonsTheIconStandsDirectlyBeforeTheCentredText) {
    for (const int appearance : {2, 5}) {
        SCOPED_TRACE(testing::Message() << "appearance " << appearance);
        CCorvidaExtension bar;
        UseTestColours(bar, appearance);
        // Square corners keep the outline in the outermost pixels, so the scans from column 1 meet
        // nothing but fill, icon and text.
        bar.m_nBorderRadius = 0;
        AddButton(bar, u"HH", 0, false, u"home");
        Page page(400, 40);
        const int h = MeasuredTextHeight(page, u"Arial", -11);
        DrawBar(bar, page);
        const int rowHeight = bar.m_nBarHeight;
        LOGFONT description;
        SetFaceName(description, u"Arial");
        description.lfHeight = -11;
        CFont arial;
        arial.CreateFontIndirect(&description);
        // The text is measured with the same face and height as the bar's font. The former font is
        // selected again before arial goes out of scope, so the DC does not keep a font that is
        // gone.
        CFont* stock = page.dc.SelectObject(&arial);
        const int tw = page.dc.GetTextExtent(u"HH").cx;
        page.dc.SelectObject(stock);
        ASSERT_GT(tw, 0);
        // Only the text is centred in the 400 pixels and the icon does not shift it: a text 16
        // wide would start at 192, with the icon ending there.
        const int textLeft = (400 - tw) / 2;
        // The glyph fills its h by h box just left of the text, and nothing
        // else is drawn between the button's left edge and the box.
        EXPECT_GT(InkIn(page, textLeft - h, 1, textLeft, rowHeight - 2), 20);
        // An icon placed after the left padding, as in the other appearances, would leave ink in
        // this stretch and fail.
        EXPECT_EQ(InkIn(page, 1, 1, textLeft - h, rowHeight - 2), 0);
        // The scans stop at rowHeight - 2 to stay above the bottom outline and, for appearance 5,
        // the line under the tabs.
        EXPECT_GT(InkIn(page, textLeft, 1, textLeft + tw, rowHeight - 2), 20);
        EXPECT_EQ(InkIn(page, textLeft + tw + 1, 1, 399, rowHeight - 2), 0);
    }
}

TEST(DesktopLook, ABoldStyleDrawsHeavierText) {
    int ink[2] = {0, 0};
    for (const int style : {0, 2}) {
        CCorvidaExtension bar;
        UseTestColours(bar, 1);
        bar.m_nFontStyle = style;
        AddButton(bar, u"HEAVY TEXT");
        Page page(300, 40);
        DrawBar(bar, page);
        // Dividing by 2 turns the styles 0 and 2 into the indexes 0 and 1. The right edge of the
        // pill is counted in both pictures, so it does not favour either.
        ink[style / 2] = InkIn(page, 1, 1, 299, bar.m_nBarHeight - 2);
    }
    // The bold text needs over a fifth more ink: against 100 pixels it must have at least 121.
    EXPECT_GT(ink[1], ink[0] + ink[0] / 5);
}
} // namespace
