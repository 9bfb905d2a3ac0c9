// How setting values are written into generated style text.
#pragma once

#include "core/DecimalText.h"
#include "core/NamedValues.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

// A size in points as the CSS pixel text of the conversion table (no unit).
CString FormatFontPixels(int points);
// "#RRGGBB" with upper-case digits; the top byte is ignored.
CString FormatColor(COLORREF colour);
// "transparent" for the transparent colour, otherwise FormatColor.
CString FormatBackground(COLORREF colour);
// "rgba(r,g,b,a.aa)" with the alpha taken from a percentage; the decimal
// point is always ".", whatever the process locale says.
CString FormatRgba(COLORREF colour, int percent);
