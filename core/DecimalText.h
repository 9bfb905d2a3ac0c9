// Integers as decimal text and back, the one conversion the bar's data, its
// generated texts and its property editor all use: no locale touches it.
#pragma once

#include "platform/base/CString.h"

// Decimal text of a signed integer, as "%d" writes it.
CString FormatInt(int value);
// The same for values computed wider than a setting, so that none overflows.
CString FormatLong(long long value);

// The C library's decimal conversion: leading blanks, an optional sign, then
// digits up to the first other character; no digits give 0. Out-of-range
// values saturate instead of wrapping.
int ParseLeadingInt(const CString& text);
