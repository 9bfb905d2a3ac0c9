// The visual style as far as the colour picker needs it, over Qt's style,
// which stands in for the visual-style library: a style that draws a combo
// box's drop-down arrow counts as themed, and draws the drop-down button.
#pragma once

#include "platform/base/WindowDefs.h"

class CDC;

// The combo box's drop-down button and its states.
inline constexpr int CP_DROPDOWNBUTTON = 1;
inline constexpr int CBXS_NORMAL = 1;
inline constexpr int CBXS_HOT = 2;
inline constexpr int CBXS_PRESSED = 3;
inline constexpr int CBXS_DISABLED = 4;

// Whether the application draws in a themed style.
bool IsStyleThemed();

// Draws the combo box's drop-down button in `state` (CBXS_...) into `rect`
// of `dc`, with as many pixels as the device context has.
void DrawComboDropDownButton(CDC& dc, const RECT& rect, int state);
