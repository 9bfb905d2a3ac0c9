#include "output/ValueFormat.h"

#include <string_view>

namespace {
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

CString FormatFontPixels(int points) {
    for (const FontPixelRow& row : kFontPixelRows) {
        if (points <= row.maxPoints)
            return row.pixels;
    }
    // Beyond the table (the Style page offers 80 and 96 points) the same
    // conversion continues: points times 4/3, rounded.
    return FormatLong((static_cast<long long>(points) * 4 + 1) / 3);
}

CString FormatColor(COLORREF colour) {
    static constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";
    const int bytes[] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    char16_t text[7] = {u'#'};
    for (int i = 0; i < 3; ++i) {
        text[1 + 2 * i] = kHexDigits[bytes[i] >> 4];
        text[2 + 2 * i] = kHexDigits[bytes[i] & 0xF];
    }
    return CString(std::u16string_view(text, 7));
}

CString FormatBackground(COLORREF colour) {
    return colour == kTransparentColor ? CString(u"transparent") : FormatColor(colour);
}

CString FormatRgba(COLORREF colour, int percent) {
    // The alpha is percent / 100 in two decimals ("%0.2f" of percent * 0.01),
    // written by hand because "%f" takes its decimal point from the locale
    // the host process runs in.
    const long long wide = percent;
    const unsigned long long magnitude = wide < 0 ? 0ULL - wide : wide;
    const unsigned hundredths = static_cast<unsigned>(magnitude % 100);
    CString text(u"rgba(");
    text += FormatInt(GetRValue(colour));
    text += u',';
    text += FormatInt(GetGValue(colour));
    text += u',';
    text += FormatInt(GetBValue(colour));
    text += u',';
    if (wide < 0)
        text += u'-';
    text += FormatLong(static_cast<long long>(magnitude / 100));
    text += u'.';
    text += static_cast<char16_t>(u'0' + hundredths / 10);
    text += static_cast<char16_t>(u'0' + hundredths % 10);
    text += u')';
    return text;
}
