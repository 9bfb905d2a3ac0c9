/*
 * Turns a colour into text by trying the transparent value, then the named colours, then falling
 * back to hex digits.
 */
#include "editor/ColorName.h"

#include "core/NamedValues.h"
#include "editor/NamedColors.h"

namespace {
CString HexColor(COLORREF color) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    CString text(u"#");
    for (const int channel : {GetRValue(color), GetGValue(color), GetBValue(color)}) {
        // A channel is 0 to 255, so shift and mask each give an index from 0 to 15: 149 gives 9
        // and 5, written "95".
        text += kHex[channel >> 4];
        text += kHex[channel & 0xF];
    }
    return text;
}
} // namespace

CString GetColorName(COLORREF color) {
    if (color == kTransparentColor)
        return CString(u"transparent");
    if (const int index = FindNamedColor(color); index >= 0)
        return CString(kNamedColors[static_cast<size_t>(index)].name);
    return HexColor(color);
}

CString GetColorToolTip(COLORREF color) {
    if (color == kTransparentColor)
        return CString(u"transparent");
    if (const int index = FindNamedColor(color); index >= 0)
        return CString(kNamedColors[static_cast<size_t>(index)].name) + u" (" + HexColor(color) +
               u")";
    return HexColor(color);
}
