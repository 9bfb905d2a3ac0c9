// HTML entities for the texts the markup writes.
#pragma once

#include "platform/base/CString.h"

#include <string_view>

// Appends the text with "&", "<" and ">" (and, when asked, both quotes) as
// entities and every character above 127 as a decimal reference. A character
// outside the Basic Multilingual Plane, a valid surrogate pair, is one
// reference to its code point (U+1F680 is "&#128640;"): browsers show a
// reference to a lone surrogate as U+FFFD. A surrogate without its partner
// is still written as a reference to its own value.
void AppendEncodedHtml(CString& out, std::u16string_view text, bool encodeQuotes);

// The text without its NUL characters, which a page cannot carry (a browser
// shows U+FFFD or stops reading); every other character stays as it is.
CString WithoutNulCharacters(CString text);

// Appends a setting as the value of a double-quoted attribute (a title, a
// link, a target, an icon name): each double quote becomes "&quot;", so that
// it cannot end the attribute, and nothing else changes, so a value without
// one is written exactly as stored.
void AppendAttributeValue(CString& out, std::u16string_view value);
