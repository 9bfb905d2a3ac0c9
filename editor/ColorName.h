// How a colour reads out: the accessible value and the tooltip of a colour picker.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

// "transparent" for the transparent value, the name of the first named colour
// with that value ("Magenta", "Sea Shell"), else "#RRGGBB" in upper-case hex.
CString GetColorName(COLORREF color);
// The colour as a picker's tooltip gives it: "#RRGGBB" in upper-case hex,
// after the name of the first named colour with that value when there is one
// ("White (#FFFFFF)"), or "transparent".
CString GetColorToolTip(COLORREF color);
