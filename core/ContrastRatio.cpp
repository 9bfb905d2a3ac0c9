/*
 * Measures contrast by turning each colour into a luminance and dividing the lighter by the
 * darker. The 0.05 added to both also keeps the divisor above zero for black. The pair table holds
 * member names as text, so a caller has to match them to colours itself.
 */
#include "core/ContrastRatio.h"

#include "core/NamedValues.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// One sRGB channel of 0 to 255 as linear light.
double LinearChannel(unsigned value) {
    const double channel = value / 255.0;
    // Very dark channels take the straight-line branch: 10 gives about 0.0392, just under the
    // limit, while 11 gives about 0.0431 and takes the power curve.
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

constexpr COLORREF kPageWhite = 0x00FFFFFF;

constexpr ContrastPair kPairs[] = {
    {"button text", "m_crText", "m_crBackground"},
    {"button hover text", "m_crTextHover", "m_crBackgroundHover"},
    {"active button text", "m_crTextActive", "m_crBackgroundActive"},
    {"drop-down text", "m_crSubText", "m_crSubBackground"},
    {"drop-down hover text", "m_crSubTextHover", "m_crSubBackgroundHover"},
    {"phone header title", "m_crText", "m_crBackground"},
};
} // namespace

double RelativeLuminance(COLORREF colour) {
    const double red = LinearChannel(colour & 0xFFu);
    const double green = LinearChannel((colour >> 8) & 0xFFu);
    const double blue = LinearChannel((colour >> 16) & 0xFFu);
    // The weights add up to 1, which keeps the result between 0 and 1.
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
}

double ContrastRatio(COLORREF text, COLORREF background) {
    const double a = RelativeLuminance(text);
    const double b = RelativeLuminance(background == kTransparentColor ? kPageWhite : background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::string FormatContrastRatio(double ratio) {
    // The small allowance keeps 21 from reading 20.9 through rounding in the
    // division above.
    const double cut = std::floor(ratio * 10.0 + 1e-9) / 10.0;
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", cut);
    return text;
}

std::span<const ContrastPair> BarContrastPairs() {
    return kPairs;
}
