// What one drawing call of the bar knows once it is set up: the DC with the
// text font selected, the object's rectangle and the measured row.
#pragma once

#include "core/NamedValues.h"
#include "platform/gui/CDC.h"

#include <algorithm>
#include <limits>

class CBarSettings;

// The drawing's geometry is summed in 64 bits, so that no stored padding,
// size or spacing, however near the integer limits, can overflow it; the DC
// gets it within the range a drawing surface can use.
using Coord = long long;
inline constexpr Coord kDeviceLimit = Coord{1} << 24;

inline int ToDevice(Coord value) {
    return static_cast<int>(std::clamp(value, -kDeviceLimit, kDeviceLimit));
}

inline RECT DeviceRect(Coord left, Coord top, Coord right, Coord bottom) {
    return {ToDevice(left), ToDevice(top), ToDevice(right), ToDevice(bottom)};
}

// A value the bar keeps in a 32-bit member, saturated instead of wrapped.
inline int SaturatedMember(Coord value) {
    return static_cast<int>(
        std::clamp<Coord>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

struct BarCanvas {
    CDC* dc = nullptr;
    CFont* textFont = nullptr;
    CFont* iconFont = nullptr;
    Coord left = 0;
    Coord top = 0;
    Coord right = 0;
    Coord bottom = 0;
    Coord width = 0;
    Coord textHeight = 0;     // of "XYxy" in the text font
    Coord rowHeight = 0;      // paddings, one border and the text height
    Coord justifiedWidth = 0; // of a button in the justified appearances
};

inline void FillRect(CDC* dc, Coord x, Coord y, Coord cx, Coord cy, COLORREF colour) {
    dc->FillSolidRect(ToDevice(x), ToDevice(y), ToDevice(cx), ToDevice(cy), colour);
}

// Fills (x, y, cx, cy) unless the colour is the transparent one.
inline void FillUnlessTransparent(CDC* dc, Coord x, Coord y, Coord cx, Coord cy, COLORREF colour) {
    if (colour != kTransparentColor)
        FillRect(dc, x, y, cx, cy, colour);
}

// The row of buttons in the bar's appearance.
void DrawDesktopLook(const CBarSettings& bar, const BarCanvas& canvas);

// Sets the pixels of the small downward triangle beside a drop-down button's
// text, in rows of 7, 5, 3 and 1 from (x + 1, y + 2).
void DrawCaret(CDC* dc, int x, int y, COLORREF colour);

// The collapsed bar of narrow pages: title and three-bar toggle, no buttons.
void DrawMobileLook(const CBarSettings& bar, const BarCanvas& canvas);
