// Drawing leaves the host's DC as it found it and draws only inside the
// object's rectangle.
#include "tests/preview/PreviewTestSupport.h"

namespace {
struct Look {
    int appearance;
    int width;
};
// Appearance 1 comes a second time at 300 pixels, because the width as well as the appearance
// decides how the bar is drawn.
const Look kLooks[] = {{0, 500}, {1, 500}, {2, 500}, {3, 500}, {4, 500}, {5, 500}, {1, 300}};

TEST(DrawState, TheDcKeepsItsFontColoursModePenAndBrushAndLosesItsClip) {
    for (const Look& look : kLooks) {
        SCOPED_TRACE(testing::Message() << "appearance " << look.appearance << ", " << look.width);
        CCorvidaExtension bar;
        bar.m_nAppearance = look.appearance;
        bar.m_aButtons[0].m_strIcon = u"home";
        Page page(look.width, 200);
        CDC& dc = page.dc;

        // The host's objects and colours all differ from one another, so a value that is mixed up
        // or left behind by the drawing shows in the checks below.
        LOGFONT description;
        SetFaceName(description, u"Liberation Serif");
        description.lfHeight = -20;
        CFont hostFont;
        hostFont.CreateFontIndirect(&description);
        CPen hostPen;
        hostPen.CreatePen(PS_SOLID, 3, RGB(1, 2, 3));
        CBrush hostBrush;
        hostBrush.CreateSolidBrush(RGB(4, 5, 6));
        dc.SelectObject(&hostFont);
        dc.SelectObject(&hostPen);
        dc.SelectObject(&hostBrush);
        dc.SetTextColor(RGB(7, 8, 9));
        dc.SetBkColor(RGB(10, 11, 12));
        dc.SetBkMode(OPAQUE);
        // The clip covers exactly the rectangle given to Draw, so it takes nothing away from the
        // drawing itself.
        CRgn hostClip;
        hostClip.CreateRectRgn(0, 0, look.width, 150);
        dc.SelectClipRgn(&hostClip);

        const RECT rect{0, 0, look.width, 150};
        bar.Draw(&dc, &rect);

        // The getters are compared by address: an equal font in another object would not do, the
        // host's own object must be selected again.
        EXPECT_EQ(dc.GetCurrentFont(), &hostFont);
        EXPECT_EQ(dc.GetCurrentPen(), &hostPen);
        EXPECT_EQ(dc.GetCurrentBrush(), &hostBrush);
        EXPECT_EQ(dc.GetTextColor(), RGB(7, 8, 9));
        EXPECT_EQ(dc.GetBkColor(), RGB(10, 11, 12));
        EXPECT_EQ(dc.GetBkMode(), OPAQUE);
        // The clip is the one thing not put back. A host that needs its region after Draw must
        // select it again.
        EXPECT_FALSE(dc.HasClipRegion());
    }
}

TEST(DrawState, NothingIsDrawnOutsideTheObjectsRectangle) {
    for (const Look& look : kLooks) {
        SCOPED_TRACE(testing::Message() << "appearance " << look.appearance << ", " << look.width);
        CCorvidaExtension bar;
        bar.m_nAppearance = look.appearance;
        // Stacked buttons run far below the rectangle; long texts past its right edge.
        bar.m_aButtons[4].m_strText = u"A BUTTON WITH A VERY LONG TEXT INDEED, LONGER THAN THE BAR";
        bar.m_strMobileTitle = u"A mobile title that is much longer than the bar is wide, surely";
        // For a 500-pixel page this is 40 to 440 across and 20 to 60 down, which leaves a margin
        // on all four sides where stray drawing can land.
        const RECT rect{40, 20, 40 + look.width - 100, 60};
        Page page(look.width, 120);
        bar.Draw(&page.dc, &rect);
        int inside = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < look.width; ++x) {
                // The right and bottom edges are exclusive, as usual for a RECT, so column 440 and
                // row 60 already count as outside.
                const bool within =
                    x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
                if (within)
                    inside += page.At(x, y) != kWhite ? 1 : 0;
                else
                    ASSERT_EQ(page.At(x, y), kWhite) << x << "," << y;
            }
        // A bar that drew nothing would pass the check of the margins, so a good number of changed
        // pixels is required inside as well.
        EXPECT_GT(inside, 1000);
        // The bar starts at the rectangle's corner, not the page's.
        EXPECT_NE(page.At(rect.left + 1, rect.top + 15), kWhite);
    }
}
} // namespace
