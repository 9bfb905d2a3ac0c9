// The colours the colour picker's popup offers: 140 named colours in the
// order of its grid, fourteen to a row, from "Black" to "Sea Shell".
//
// The values are those of the CSS colour keywords, except that "Fuchsia" and
// "Aqua" are one step off pure magenta and cyan: "Magenta" and "Cyan" later in
// the grid keep the pure values, and a colour then matches exactly one cell.
#pragma once

#include "platform/base/WinTypes.h"

#include <array>

struct NamedColor {
    COLORREF color;       // 0x00BBGGRR
    const char16_t* name; // shown in the cell's tooltip and read out as its value
};

inline constexpr int kNamedColorCount = 140;

extern const std::array<NamedColor, kNamedColorCount> kNamedColors;

// The grid position of the first colour equal to `color`, or -1.
int FindNamedColor(COLORREF color);
