// What one drawing call of the bar knows once it is set up: the DC with the
// text font selected, the object's rectangle and the measured row.
#pragma once

#include "platform/CDC.h"

class CCorvidaExtension;

inline constexpr COLORREF kPreviewTransparent = 0xFF000000;

struct BarCanvas {
    CDC* dc = nullptr;
    CFont* textFont = nullptr;
    CFont* iconFont = nullptr;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width = 0;
    int textHeight = 0;     // of "XYxy" in the text font
    int rowHeight = 0;      // paddings, one border and the text height
    int justifiedWidth = 0; // of a button in the justified appearances
};

// Fills (x, y, cx, cy) unless the colour is the transparent one.
inline void FillUnlessTransparent(CDC* dc, int x, int y, int cx, int cy, COLORREF colour) {
    if (colour != kPreviewTransparent)
        dc->FillSolidRect(x, y, cx, cy, colour);
}

// The row of buttons in the bar's appearance.
void DrawDesktopLook(CCorvidaExtension& bar, const BarCanvas& canvas);

// The collapsed bar of narrow pages: title and three-bar toggle, no buttons.
void DrawMobileLook(const CCorvidaExtension& bar, const BarCanvas& canvas);
