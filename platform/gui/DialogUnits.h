// Dialog units: a template's rectangles are in units of its font, a quarter of
// the font's average character width across and an eighth of its height down,
// so a dialog grows with the font it is shown in. The base units are measured
// as the platform measures them: the width of the 52 letters A-Z and a-z in
// the template's font, averaged and rounded, and the font's cell height.
#pragma once

#include "platform/base/DialogTemplate.h"
#include "platform/base/GdiTypes.h"
#include "platform/base/WinTypes.h"

#include <string_view>

struct DialogBaseUnits {
    int cx = 0; // average character width in pixels
    int cy = 0; // character cell height in pixels
};

// The resolution dialogs are laid out for: the screen's, unless a test or a
// picture maker has set another one (0 goes back to the screen's).
int DialogDpi();
void SetDialogDpi(int dpi);

// The font of a template at a resolution: `pointSize` points, normal weight.
LOGFONT DialogFontDescription(std::u16string_view face, int pointSize, int dpi);

DialogBaseUnits MeasureDialogBaseUnits(std::u16string_view face, int pointSize, int dpi);

// Pixels of a dialog-units rectangle, as left, top, right, bottom (position
// and size each converted on their own).
RECT DialogUnitsToPixels(const DialogUnitsRect& rect, DialogBaseUnits units);
