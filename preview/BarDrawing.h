// The design-time preview: the bar painted into the host's editor, and how
// small the host may make it.
#pragma once

#include "core/BarSettings.h"
#include "platform/base/WinTypes.h"

// Paints the bar into `rect` of the DC, clipped to it, and measures one row
// of buttons into m_nBarHeight. Nothing happens without a DC or a rectangle.
void DrawBar(CBarSettings& bar, HDC hdc, const RECT* rect);

// The smallest size of the bar: 10 pixels wide and one row high, measured
// with the bar's face on the screen.
void MeasureMinimumSize(const CBarSettings& bar, int& width, int& height);
