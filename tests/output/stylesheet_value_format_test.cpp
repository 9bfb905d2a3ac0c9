// How setting values are written into style text: the point-to-pixel table,
// colours, backgrounds and translucent colours (decimals: tests/core).
#include "output/ValueFormat.h"
#include "tests/output/stylesheet_text.h"

#include <climits>
#include <gtest/gtest.h>

using stylesheet_test::Utf8;

TEST(ValueFormatTest, FontSizesFollowTheConversionTable) {
    // Each row: the points of the row's lower and upper end (and a value
    // between the rows where there is one) and the row's pixel text.
    const struct {
        int points;
        const char* pixels;
    } cases[] = {
        {INT_MIN, "8"}, {-4, "8"},  {0, "8"},   {6, "8"},   {7, "9.3"}, {8, "11"},  {9, "12"},
        {10, "13"},     {11, "15"}, {12, "16"}, {13, "19"}, {14, "19"}, {15, "21"}, {16, "21"},
        {17, "24"},     {18, "24"}, {19, "27"}, {20, "27"}, {21, "29"}, {22, "29"}, {23, "32"},
        {24, "32"},     {25, "35"}, {26, "35"}, {27, "37"}, {28, "37"}, {29, "48"}, {36, "48"},
        {37, "64"},     {40, "64"}, {48, "64"}, {49, "96"}, {56, "96"}, {72, "96"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(FormatFontPixels(c.points)), c.pixels) << c.points << " points";
}

TEST(ValueFormatTest, FontSizesAboveTheTableKeepConvertingByFourThirds) {
    // 73 * 4 / 3 = 97.33, 74 -> 98.67, 80 -> 106.67, 96 -> 128 exactly, and
    // the largest setting gives 2863311529.33 without overflowing.
    const struct {
        int points;
        const char* pixels;
    } cases[] = {
        {73, "97"}, {74, "99"}, {80, "107"}, {96, "128"}, {INT_MAX, "2863311529"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(FormatFontPixels(c.points)), c.pixels) << c.points << " points";
}

TEST(ValueFormatTest, ColoursAreWrittenRedGreenBlueInUpperCaseHex) {
    const struct {
        COLORREF colour;
        const char* text;
    } cases[] = {
        {0x00BD7D3E, "#3E7DBD"}, // red is the lowest byte
        {0x00AA7038, "#3870AA"}, {0x00000000, "#000000"},
        {0x00FFFFFF, "#FFFFFF"}, {0x000A0B0C, "#0C0B0A"},
        {0x00FEFEFE, "#FEFEFE"}, {kTransparentColor, "#000000"}, // the top byte is ignored
        {0x12ABCDEF, "#EFCDAB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(FormatColor(c.colour)), c.text) << std::hex << c.colour;
}

TEST(ValueFormatTest, OnlyTheExactTransparentValueIsATransparentBackground) {
    const struct {
        COLORREF colour;
        const char* text;
    } cases[] = {
        {kTransparentColor, "transparent"},
        {0xFF000001, "#010000"},
        {0x01000000, "#000000"},
        {0x00000000, "#000000"},
        {0x00F5F5F5, "#F5F5F5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(FormatBackground(c.colour)), c.text) << std::hex << c.colour;
}

TEST(ValueFormatTest, TranslucentColoursCarryTheAlphaInTwoDecimals) {
    const struct {
        COLORREF colour;
        int percent;
        const char* text;
    } cases[] = {
        {0x00E5E5E5, 20, "rgba(229,229,229,0.20)"}, {0x00000000, 18, "rgba(0,0,0,0.18)"},
        {0x00BD7D3E, 18, "rgba(62,125,189,0.18)"},  {kTransparentColor, 18, "rgba(0,0,0,0.18)"},
        {0x00FFFFFF, 0, "rgba(255,255,255,0.00)"},  {0x00010203, 5, "rgba(3,2,1,0.05)"},
        {0x00010203, 100, "rgba(3,2,1,1.00)"},      {0x00010203, 250, "rgba(3,2,1,2.50)"},
        {0x00010203, -5, "rgba(3,2,1,-0.05)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(FormatRgba(c.colour, c.percent)), c.text) << c.percent;
}
