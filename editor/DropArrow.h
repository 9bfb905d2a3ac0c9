// The classic drop-down arrow button (the scroll bar's "down" button), for
// when no visual style draws the combo box arrow.
#pragma once

#include "platform/base/WinTypes.h"

class CDC;

// A raised button face with a downward triangle; pushed it is drawn flat and
// the triangle one pixel lower and to the right; inactive the triangle is grey
// with a white shadow.
void DrawDropArrow(CDC& dc, const RECT& rect, bool pushed, bool inactive);
