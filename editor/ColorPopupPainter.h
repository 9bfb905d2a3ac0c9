// How the colour popup looks: the default box, the grid of named colours and
// the "More Colors..." box, with the hot and the chosen item highlighted.
#pragma once

#include "editor/ColorPopupGeometry.h"
#include "platform/base/CString.h"

class CDC;

// A highlighted item is filled with the first colour and framed with the second.
inline constexpr COLORREF kPopupHighlightFill = RGB(252, 241, 194);
inline constexpr COLORREF kPopupHighlightFrame = RGB(242, 149, 54);

struct ColorPopupLook {
    const CColorPopupGeometry* geometry;
    CString defaultText;
    CString customText;
    int hot = NO_CELL;
    int chosen = NO_CELL;
};

// The whole popup, in the font the DC holds, with the frame around the window.
void PaintColorPopup(CDC& dc, const ColorPopupLook& look);
// One item (a cell or a box), highlighted when it is the hot or the chosen one.
void PaintColorPopupItem(CDC& dc, const ColorPopupLook& look, int item);
