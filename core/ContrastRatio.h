// How readable the bar's text is on its background: WCAG 2.1's contrast
// ratio of two colours, and the colour pairs of the bar a reader has to read.
//
// The property editor shows the ratios beside the colours and the host's
// checker reports the pairs below the minimum, so both measure here.
#pragma once

#include "platform/base/WinTypes.h"

#include <span>
#include <string>

// WCAG's minimum for body text.
inline constexpr double kMinimumContrast = 4.5;

// The relative luminance of a 0x00BBGGRR colour, from 0 (black) to 1 (white).
// The top byte is not read, as the stylesheet writes a colour without it.
double RelativeLuminance(COLORREF colour);

// (lighter + 0.05) / (darker + 0.05): from 1 (the same colour) to 21 (black on
// white), whichever of the two is the lighter. A transparent background shows
// the page, which is white.
double ContrastRatio(COLORREF text, COLORREF background);

// The ratio with one decimal, cut rather than rounded ("4.4" for 4.48), so a
// ratio below the minimum never reads as the minimum itself.
std::string FormatContrastRatio(double ratio);

// One pair of colours the bar shows text in, by the names of its members.
struct ContrastPair {
    const char* name;       // "button text": how a finding names the pair
    const char* text;       // "m_crText"
    const char* background; // "m_crBackground"
};

// The pairs a reader meets: the main menu's text, hover and active buttons,
// the drop-down's text and hover, and the phone header's title (which the
// header shows in the main text colour on the main background).
std::span<const ContrastPair> BarContrastPairs();
