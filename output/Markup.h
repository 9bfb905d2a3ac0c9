// Pieces of the bar's markup shared by its writers.
#pragma once

#include "platform/CString.h"

#include <string_view>

// Appends the text with "&", "<" and ">" (and, when asked, both quotes) as
// entities and every code unit above 127 as a decimal reference. Code units,
// not characters: a character outside the Basic Multilingual Plane gives one
// reference per surrogate, which is what the published pages have always held.
void AppendEncodedHtml(CString& out, std::u16string_view text, bool encodeQuotes);
