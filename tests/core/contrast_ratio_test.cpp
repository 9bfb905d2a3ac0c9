// The contrast ratio against the published reference pairs, and how a ratio
// reads.
#include "core/ContrastRatio.h"
#include "core/NamedValues.h"

#include <gtest/gtest.h>

namespace {
// 0x00BBGGRR from web notation, so the cases read as the references do.
constexpr COLORREF Web(std::uint32_t rgb) {
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

TEST(ContrastRatio, MatchesThePublishedReferencePairs) {
    const struct {
        std::uint32_t text;
        std::uint32_t background;
        double ratio;
    } cases[] = {
        {0x000000, 0xFFFFFF, 21.0}, // the greatest contrast there is
        {0xFFFFFF, 0xFFFFFF, 1.0},  // none at all
        {0x777777, 0xFFFFFF, 4.48}, // the grey just below the minimum
        {0x767676, 0xFFFFFF, 4.54}, // and the one just above it
        {0x595959, 0xFFFFFF, 7.0},  // the enhanced minimum
        {0xFFFFFF, 0x428BCA, 3.63}, // white on a mid blue
        {0xFF0000, 0xFFFFFF, 4.0},  // pure red
        {0x0000FF, 0xFFFFFF, 8.59}, // pure blue: its low weight in luminance
        {0x00FF00, 0x000000, 15.3}, // pure green on black
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ContrastRatio(Web(c.text), Web(c.background)), c.ratio, 0.01)
            << std::hex << c.text << " on " << c.background;
        // The ratio does not depend on which of the two is the text.
        EXPECT_DOUBLE_EQ(ContrastRatio(Web(c.text), Web(c.background)),
                         ContrastRatio(Web(c.background), Web(c.text)));
    }
}

TEST(ContrastRatio, ATransparentBackgroundIsThePagesWhite) {
    EXPECT_NEAR(ContrastRatio(Web(0x777777), kTransparentColor), 4.48, 0.01);
    EXPECT_DOUBLE_EQ(ContrastRatio(Web(0xFFFFFF), kTransparentColor), 1.0);
    // The stylesheet writes a text colour without its top byte: black.
    EXPECT_DOUBLE_EQ(ContrastRatio(kTransparentColor, Web(0xFFFFFF)), 21.0);
}

TEST(ContrastRatio, ReadsWithOneDecimalCutSoAFailNeverReadsAsThePass) {
    const struct {
        double ratio;
        const char* text;
    } cases[] = {
        {4.48, "4.4"}, {4.5, "4.5"}, {4.4999, "4.4"}, {3.63, "3.6"}, {21.0, "21.0"}, {1.0, "1.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatContrastRatio(c.ratio), c.text) << c.ratio;
    EXPECT_EQ(FormatContrastRatio(ContrastRatio(Web(0x000000), Web(0xFFFFFF))), "21.0");
    EXPECT_EQ(FormatContrastRatio(ContrastRatio(Web(0x777777), Web(0xFFFFFF))), "4.4");
}
} // namespace
