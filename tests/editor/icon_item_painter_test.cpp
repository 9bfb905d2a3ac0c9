// The icon picker's entries as drawn: the glyph in its box, the name 20
// pixels in, "(None)" without a glyph, the selected colours, the focus frame.
#include "EditorTestSupport.h"
#include "core/IconTable.h"
#include "editor/IconItemPainter.h"
#include "platform/gui/CDC.h"
#include "platform/gui/CWnd.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Paints single entries into an image and measures where pixels differ from the window colour.
// DrawEntry makes the picture, InkBetween gives the bounds of what was drawn in a range of
// columns, and the tests hold those bounds against the layout constants.
constexpr int kWidth = 160;

// Starts inside out, with left and top beyond any entry's pixels and right and bottom at -1, so
// the first pixel found sets all four. The bounds are inclusive, and a right still at -1 means
// nothing was found.
struct Ink {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;
    bool Empty() const { return right < 0; }
};

// Where pixels differ from the background, within the columns [from, to).
Ink InkBetween(const QImage& image, COLORREF background, int from, int to) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = from; x < to; ++x) {
            const QRgb p = image.pixel(x, y);
            // QRgb and COLORREF keep red and blue in opposite places, so the pixel is rebuilt with
            // RGB before the comparison.
            if (RGB(qRed(p), qGreen(p), qBlue(p)) == background)
                continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

QImage DrawEntry(int item, const CString& text, bool selected) {
    QImage image(kWidth, kIconItemHeight, QImage::Format_RGB32);
    // Black rather than the window colour, so that background the painter fails to fill counts as
    // ink, provided the window colour is not black itself.
    image.fill(Qt::black);
    CDC dc(image);
    DrawIconItem(dc, item, RECT{0, 0, kWidth, kIconItemHeight}, selected, text);
    return image;
}

// An entry's glyph as drawn, cut from its box.
QImage GlyphOf(int item) {
    // With an empty name, and cut off at the text indent, two entries can differ only by their
    // glyphs.
    return DrawEntry(item, u"", false).copy(0, 0, kIconTextIndent, kIconItemHeight);
}

TEST(IconItemPainter, DrawsTheGlyphInItsBoxAndTheNameTwentyPixelsIn) {
    // Entry 0 is "(None)", so the icon at table index i is entry i + 1. If "home" is missing, -1 +
    // 1 gives 0 and the assertion below stops the test.
    const int home = 1 + [] {
        const auto table = GetIconTable();
        for (size_t i = 0; i < table.size(); ++i)
            if (std::u16string_view(table[i].name) == u"home")
                return static_cast<int>(i);
        return -1;
    }();
    ASSERT_GT(home, 0);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const QImage entry = DrawEntry(home, u"home", false);
    SaveTestPicture(entry, "icon-entry-home");

    const Ink glyph = InkBetween(entry, window, 0, kIconTextIndent);
    ASSERT_FALSE(glyph.Empty());
    EXPECT_GE(glyph.left, kIconGlyphInset);
    // The right bound is the last inked column, so it must lie strictly below the box's end.
    EXPECT_LT(glyph.right, kIconGlyphInset + kIconGlyphBox);
    EXPECT_LT(glyph.bottom, kIconGlyphBox);
    const Ink name = InkBetween(entry, window, kIconTextIndent, kWidth);
    ASSERT_FALSE(name.Empty());
    EXPECT_LE(name.left, kIconTextIndent + 2) << "the name starts at the indent";
    EXPECT_GT(name.bottom, kIconGlyphBox - 4) << "the name is centred in the 18-pixel entry";

    // Each icon its own glyph: a font without the icon would draw one shape for all.
    EXPECT_NE(GlyphOf(home), GlyphOf(home + 1));
    // Entries run from 0 to GetIconCount(), so this is the last icon and not one past it.
    EXPECT_NE(GlyphOf(home), GlyphOf(GetIconCount()));
}

TEST(IconItemPainter, TheNoneEntryHasNoGlyph) {
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const QImage entry = DrawEntry(0, u"(None)", false);
    SaveTestPicture(entry, "icon-entry-none");
    EXPECT_TRUE(InkBetween(entry, window, 0, kIconTextIndent).Empty());
    const Ink name = InkBetween(entry, window, kIconTextIndent, kWidth);
    ASSERT_FALSE(name.Empty());
    EXPECT_LE(name.left, kIconTextIndent + 2);
}

TEST(IconItemPainter, ASelectedEntryIsDrawnInTheHighlightColours) {
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    // If the two colours were equal, the corner check below would pass for an unselected entry
    // too.
    ASSERT_NE(highlight, GetSysColor(COLOR_WINDOW));
    const QImage entry = DrawEntry(5, u"align-left", true);
    // The top right corner lies away from the glyph and the start of the name, so it shows the
    // fill.
    const QRgb corner = entry.pixel(kWidth - 1, 0);
    EXPECT_EQ(RGB(qRed(corner), qGreen(corner), qBlue(corner)), highlight);
    // One exact match is enough, since smoothed letter edges blend into the fill.
    bool textInHighlightColour = false;
    for (int y = 0; y < kIconItemHeight; ++y)
        for (int x = kIconTextIndent; x < kWidth; ++x) {
            const QRgb p = entry.pixel(x, y);
            textInHighlightColour |= RGB(qRed(p), qGreen(p), qBlue(p)) == highlightText;
        }
    EXPECT_TRUE(textInHighlightColour);
}

TEST(IconItemPainter, WithoutAnEntryOnlyTheFocusFrameIsDrawn) {
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const QImage entry = DrawEntry(-1, u"", false);
    const Ink ink = InkBetween(entry, window, 0, kWidth);
    ASSERT_FALSE(ink.Empty());
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.top, 0);
    EXPECT_EQ(ink.right, kWidth - 1);
    EXPECT_EQ(ink.bottom, kIconItemHeight - 1);
    // One pixel is cut from each side, so a frame thicker than that would leave ink here and fail.
    EXPECT_TRUE(InkBetween(entry.copy(1, 1, kWidth - 2, kIconItemHeight - 2), window, 0, kWidth - 2)
                    .Empty())
        << "nothing inside the frame";
}

} // namespace
