/*
 * Paints the colour popup from the rectangles of its geometry, either whole or one item at a time.
 * PaintColorPopupItem decides on the highlight and passes the item to the painter for its kind.
 * Each painter fills its background again before drawing, so repainting a single item also removes
 * an old highlight. The DC's font is used as it is, and the text colour and background mode are
 * left changed.
 */
#include "editor/ColorPopupPainter.h"

#include "platform/gui/CDC.h"
#include "platform/gui/CWnd.h"

namespace {

RECT Inset(const RECT& rect, int by) {
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

void Frame(CDC& dc, const RECT& rect, COLORREF colour) {
    dc.Draw3dRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, colour,
                  colour);
}

void DrawCentredText(CDC& dc, const CString& text, RECT rect) {
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.DrawText(text, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void PaintCell(CDC& dc, const ColorPopupLook& look, int index, bool highlighted) {
    const int m = look.geometry->Margin();
    const RECT cell = look.geometry->CellRect(index);
    dc.FillSolidRect(&cell, highlighted ? kPopupHighlightFill : GetSysColor(COLOR_WINDOW));
    if (highlighted)
        Frame(dc, cell, kPopupHighlightFrame);
    // With margin 2 and a cell of 18, the swatch is 12 wide, leaving a ring of 3 pixels where the
    // highlight's frame and fill show.
    const RECT swatch = Inset(cell, m + 1);
    dc.FillSolidRect(&swatch, kNamedColors[static_cast<size_t>(index)].color);
    Frame(dc, swatch, GetSysColor(COLOR_BTNSHADOW));
}

void PaintDefaultBox(CDC& dc, const ColorPopupLook& look, bool highlighted) {
    const int m = look.geometry->Margin();
    const RECT box = look.geometry->DefaultBox();
    dc.FillSolidRect(&box, GetSysColor(COLOR_WINDOW));
    // One pixel of window colour stays around the highlight, which keeps it off the box's edge.
    const RECT inner = Inset(box, 1);
    dc.FillSolidRect(&inner, highlighted ? kPopupHighlightFill : GetSysColor(COLOR_WINDOW));
    Frame(dc, Inset(box, 2 * m), GetSysColor(COLOR_BTNSHADOW));
    if (highlighted)
        Frame(dc, inner, kPopupHighlightFrame);
    DrawCentredText(dc, look.defaultText, box);
}

void PaintCustomBox(CDC& dc, const ColorPopupLook& look, bool highlighted) {
    const int m = look.geometry->Margin();
    const RECT box = look.geometry->CustomBox();
    // The top 2 * m rows are kept for the separator, so the highlight and the text stay below it.
    const RECT lower{box.left, box.top + 2 * m, box.right, box.bottom};
    dc.FillSolidRect(&lower, GetSysColor(COLOR_WINDOW));
    const int lineWidth = box.right - box.left - 4 * m;
    // A dark row over a light one makes the line look engraved; it is shortened by 2 * m at both
    // ends.
    dc.FillSolidRect(box.left + 2 * m, box.top, lineWidth, 1, GetSysColor(COLOR_BTNSHADOW));
    dc.FillSolidRect(box.left + 2 * m, box.top + 1, lineWidth, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    const RECT inner = Inset(lower, 1);
    dc.FillSolidRect(&inner, highlighted ? kPopupHighlightFill : GetSysColor(COLOR_WINDOW));
    if (highlighted)
        Frame(dc, inner, kPopupHighlightFrame);
    DrawCentredText(dc, look.customText, inner);
}

} // namespace

void PaintColorPopupItem(CDC& dc, const ColorPopupLook& look, int item) {
    // NO_CELL equals an unset hot or chosen item and counts as highlighted here, but the switch
    // returns before drawing it.
    const bool highlighted = item == look.hot || item == look.chosen;
    switch (look.geometry->ExistingItem(item)) {
    case NO_CELL:
        return;
    case DEFAULT_BOX:
        PaintDefaultBox(dc, look, highlighted);
        return;
    case CUSTOM_BOX:
        PaintCustomBox(dc, look, highlighted);
        return;
    default:
        PaintCell(dc, look, item, highlighted);
    }
}

void PaintColorPopup(CDC& dc, const ColorPopupLook& look) {
    const SIZE size = look.geometry->WindowSize();
    // The items do not cover the margins, so the whole window is filled first.
    dc.FillSolidRect(0, 0, size.cx, size.cy, GetSysColor(COLOR_WINDOW));
    PaintColorPopupItem(dc, look, DEFAULT_BOX);
    for (int index = 0; index < kNamedColorCount; ++index)
        PaintColorPopupItem(dc, look, index);
    PaintColorPopupItem(dc, look, CUSTOM_BOX);
    // Drawn last so that no item's fill can cover the window's frame.
    dc.Draw3dRect(0, 0, size.cx, size.cy, GetSysColor(COLOR_BTNSHADOW),
                  GetSysColor(COLOR_BTNSHADOW));
}
