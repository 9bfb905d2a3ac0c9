#include "output/ValueFormat.h"

#include <cstdio>

namespace {
CString FromAscii(const char* text) {
    CString result;
    for (; *text; ++text)
        result += static_cast<char16_t>(*text);
    return result;
}

struct FontPixelRow {
    int maxPoints;
    const char16_t* pixels;
};

// Each row's upper bound in points converted to pixels (times 4/3, rounded).
constexpr FontPixelRow kFontPixelRows[] = {
    {6, u"8"},   {7, u"9.3"}, {8, u"11"},  {9, u"12"},  {10, u"13"}, {11, u"15"},
    {12, u"16"}, {14, u"19"}, {16, u"21"}, {18, u"24"}, {20, u"27"}, {22, u"29"},
    {24, u"32"}, {26, u"35"}, {28, u"37"}, {36, u"48"}, {48, u"64"}, {72, u"96"},
};
} // namespace

CString FormatInt(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return FromAscii(buffer);
}

CString FormatFontPixels(int points) {
    for (const FontPixelRow& row : kFontPixelRows) {
        if (points <= row.maxPoints)
            return row.pixels;
    }
    // Beyond the table (the Style page offers 80 and 96 points) the same
    // conversion continues: points times 4/3, rounded.
    return FormatInt(static_cast<int>((static_cast<long long>(points) * 4 + 1) / 3));
}

CString FormatColor(COLORREF colour) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return FromAscii(buffer);
}

CString FormatBackground(COLORREF colour) {
    return colour == kTransparentColor ? CString(u"transparent") : FormatColor(colour);
}

CString FormatRgba(COLORREF colour, int percent) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "rgba(%d,%d,%d,%0.2f)", GetRValue(colour),
                  GetGValue(colour), GetBValue(colour), percent * 0.01);
    return FromAscii(buffer);
}
