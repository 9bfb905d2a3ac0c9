// The named values of the bar's index settings, its transparent colour and
// the kinds of tag the site reader tells apart.
//
// The settings stay 32-bit integers in the object, in its archive and in the
// property editor: a stored value outside a list is kept as it is, and every
// reader of a setting says what such a value does. Reading one as its enum
// keeps the number, so an unknown value simply equals none of the names.
#pragma once

#include "platform/base/WinTypes.h"

// The colour with a non-zero top byte: "transparent" wherever a background or
// shadow colour offers it.
inline constexpr COLORREF kTransparentColor = 0xFF000000;

// The Style page's "Appearance:" list, in its order.
enum class Appearance : int {
    Default = 0, // a plain bar without pills or tabs
    Pills = 1,
    PillsJustified = 2,
    PillsStacked = 3,
    Tabs = 4,
    TabsJustified = 5,
};

// The Style page's font "Style:" list, in its order.
enum class FontStyle : int {
    Normal = 0,
    Italic = 1,
    Bold = 2,
    BoldItalic = 3,
};

// The Style page's "Text alignment:" list, in its order.
enum class TextAlign : int {
    Left = 0,
    Center = 1,
    Right = 2,
};

// Where the toggle button of the mobile menu stands ("Icon position:").
enum class MobileIconPosition : int {
    Left = 0,
    Right = 1,
};

// What the site reader makes of one tag.
enum class SiteTagKind : int {
    Skipped = -1, // a declaration ("<?") or a comment ("<!")
    Start = 0,
    End = 1,
    EmptyElement = 2, // a "/" before the ">": a start and an end in one
};

// A stored setting read as its named value; the number is kept as it is.
template <class Named> constexpr Named FromStored(int stored) {
    return static_cast<Named>(stored);
}
// The number a named value is stored as.
template <class Named> constexpr int ToStored(Named value) {
    return static_cast<int>(value);
}

// The appearances that draw every button as a pill.
constexpr bool IsPills(Appearance appearance) {
    return appearance == Appearance::Pills || appearance == Appearance::PillsJustified ||
           appearance == Appearance::PillsStacked;
}
// The appearances that draw every button as a tab.
constexpr bool IsTabs(Appearance appearance) {
    return appearance == Appearance::Tabs || appearance == Appearance::TabsJustified;
}
// The appearances whose buttons share the bar's width between them.
constexpr bool IsJustified(Appearance appearance) {
    return appearance == Appearance::PillsJustified || appearance == Appearance::TabsJustified;
}

// Bold from the list's first bold style on, so an unknown style above the list
// is bold and one below it is not.
constexpr bool IsBold(FontStyle style) {
    return ToStored(style) >= ToStored(FontStyle::Bold);
}
constexpr bool IsItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldItalic;
}
