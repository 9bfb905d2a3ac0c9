// The fonts the preview draws and measures with.
#pragma once

#include "platform/base/GdiTypes.h"

class CBarSettings;

// The character height for a size in points on a DC of `dpi`: the points at
// that resolution, brought back to a 96-dpi screen, rounded at each step
// (8 points: -11 at 96 dpi, -10 at 120, -11 at 144).
int PreviewFontHeight(int points, int dpi);

// The stock GUI font with the bar's face and the given height; its weight,
// italic and quality stay the stock font's.
LOGFONT MeasuringFont(const CBarSettings& bar, int height);

// The button text font: the measuring font with the bar's weight and italic,
// in natural ClearType quality.
LOGFONT TextFont(const CBarSettings& bar, int height);

// The Font Awesome face at the given height, everything else left at zero.
LOGFONT IconFont(int height);
