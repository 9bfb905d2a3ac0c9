// What the Style page edits, apart from its window: the settings it holds,
// how they come from the object and go back to it, the page's controls with
// the settings they show, the size list and the rule that picks the font entry.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <array>
#include <span>
#include <vector>

class CBarSettings;

// The Style page's copies of the bar's look. `m_nReserved1` has no control; it
// goes through the page unchanged.
struct CStyleSettings {
    CString m_strFontName;
    int m_nFontSize = 0;
    int m_nReserved1 = 0;
    int m_nFontStyle = 0;
    int m_nTextAlign = 0;
    int m_nMobileIconPosition = 0;
    CString m_strMobileTitle;
    int m_nMaxHeight = 0;
    int m_nFullWidth = 0;
    int m_nArrowOffset = 0;
    int m_nIconOffset = 0;
    int m_nSpacing = 0;
    int m_nBorderRadius = 0;
    int m_nSubBorderRadius = 0;
    int m_nAppearance = 0;
    int m_nBreakpoint = 0;
    int m_nPaddingTop = 0;
    int m_nPaddingBottom = 0;
    int m_nPaddingLeft = 0;
    int m_nPaddingRight = 0;
    int m_nSubPaddingTop = 0;
    int m_nSubPaddingBottom = 0;
    int m_nSubPaddingLeft = 0;
    int m_nSubPaddingRight = 0;
    COLORREF m_crText = 0;
    COLORREF m_crTextHover = 0;
    COLORREF m_crTextActive = 0;
    COLORREF m_crBackground = 0;
    COLORREF m_crBackgroundHover = 0;
    COLORREF m_crBackgroundActive = 0;
    COLORREF m_crBorder = 0;
    COLORREF m_crBorderHover = 0;
    COLORREF m_crBorderActive = 0;
    COLORREF m_crSubText = 0;
    COLORREF m_crSubBackground = 0;
    COLORREF m_crSubTextHover = 0;
    COLORREF m_crSubBackgroundHover = 0;
    COLORREF m_crSubBorder = 0;
    COLORREF m_crSubShadow = 0;

    // Copies the page's settings from the object, and back; no other setting
    // of the object is read or written.
    void LoadFrom(const CBarSettings& bar);
    void StoreTo(CBarSettings& bar) const;
};

// An edit box that holds an integer setting, with its up-down control (0 when
// it has none) and the range of the up-down control's arrows (for a box
// without one, the values it takes as typed), its caption as the page shows
// it, and whether it takes only digits as they are typed.
struct StyleIntegerBox {
    int editId;
    int spinId;
    int lower;
    int upper;
    int CStyleSettings::*member;
    const char16_t* caption;
    bool digitsOnly;
};

// The box's tooltip: its caption, unit and range ("Padding left in pixels,
// 0 to 99").
CString IntegerBoxToolTip(const StyleIntegerBox& box);
// The size list's tooltip, with the range its entries span.
CString FontSizeToolTip();

// A drop-down list whose selected position is the setting.
struct StyleIndexList {
    int id;
    int CStyleSettings::*member;
};

// A colour picker; some offer "transparent" in their popup.
struct StyleColorPicker {
    int id;
    COLORREF CStyleSettings::*member;
    bool offersTransparent;
};

// In the order of the page's template.
std::span<const StyleIntegerBox> StyleIntegerBoxes();
std::span<const StyleIndexList> StyleIndexLists();
std::span<const StyleColorPicker> StyleColorPickers();

// The sizes the size list offers, in points, in list order.
inline constexpr std::array<int, 26> kFontSizes = {6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                   15, 16, 18, 20, 22, 24, 26, 28, 32,
                                                   36, 40, 48, 56, 64, 72, 80, 96};

// The first entry that begins with `prefix`, ignoring case, or -1.
int FindEntryWithPrefix(std::span<const CString> entries, const CString& prefix);

// The font list's entry shown for a stored face name: the first entry that
// begins with the name, else the first that begins with "Arial", else -1.
int FontEntryFor(std::span<const CString> entries, const CString& faceName);

// The size list's entry of `points`, or -1 when the list has no such size.
int SizeEntryFor(int points);
