// The Font Awesome icons a button or menu item can show: each name the user
// can choose, with the code point of its glyph in the "FontAwesome" font.
//
// The rows keep the order in which the icon picker lists them, and the picker
// finds a row by its position, so the order is part of the table.
#pragma once

#include "platform/base/CString.h"

#include <cstdint>
#include <span>

struct IconRow {
    const char16_t* name; // without the "fa-" prefix
    std::uint16_t code;   // the glyph in the "FontAwesome" font
};

// All rows, in picker order.
std::span<const IconRow> GetIconTable();

// The number of rows.
int GetIconCount();

// The one-character string of the first row named exactly `name` (case
// matters), or an empty string when no row has that name.
CString GetIconGlyph(const CString& name);

// The one-character string of row `index`; an empty string when `index` is
// outside the table.
CString GetIconGlyphByIndex(int index);
