// How the icon picker draws one entry of its list: entry 0 is "(None)" with no
// glyph; entry k shows the glyph of the icon table's row k - 1 before its name.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CDC;

// Every entry is this tall.
inline constexpr int kIconItemHeight = 18;
// The glyph's box: this size, at the entry's top left corner moved right by the inset.
inline constexpr int kIconGlyphBox = 14;
inline constexpr int kIconGlyphInset = 2;
inline constexpr int kIconGlyphPoints = 10;
// The name starts this far right of the entry's left edge.
inline constexpr int kIconTextIndent = 20;

// Draws entry `item` (-1: no entry, only the focus frame) with its text in
// `rect`, selected or not, in the font the DC holds.
void DrawIconItem(CDC& dc, int item, const RECT& rect, bool selected, const CString& text);
