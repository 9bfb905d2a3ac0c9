/*
 * Draws one list entry in layers: background, glyph, then name. The glyph needs a font of its own,
 * which is created for each call and removed again before the name is drawn in the caller's font.
 */
#include "editor/IconItemPainter.h"

#include "core/IconTable.h"
#include "platform/gui/CDC.h"
#include "platform/gui/CWnd.h"
#include "platform/gui/GdiObjects.h"

void DrawIconItem(CDC& dc, int item, const RECT& rect, bool selected, const CString& text) {
    dc.SetBkMode(TRANSPARENT);
    dc.FillSolidRect(&rect, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    if (item == -1) {
        dc.DrawFocusRect(&rect);
        return;
    }

    if (item != 0) {
        LOGFONT description;
        SetFaceName(description, u"FontAwesome");
        description.lfWeight = FW_NORMAL;
        // Negative asks for a character height rather than a cell height; 10 points at 96 dpi give
        // -13.
        description.lfHeight = -MulDiv(kIconGlyphPoints, dc.GetDeviceCaps(LOGPIXELSY), 72);
        CFont glyphFont;
        glyphFont.CreateFontIndirect(&description);
        CFont* previous = dc.SelectObject(&glyphFont);
        RECT glyphBox{rect.left + kIconGlyphInset, rect.top,
                      rect.left + kIconGlyphInset + kIconGlyphBox, rect.top + kIconGlyphBox};
        dc.DrawText(GetIconGlyphByIndex(item - 1), &glyphBox, DT_SINGLELINE | DT_VCENTER);
        // The old font goes back first, because a font must not be deleted while selected in a DC
        // and the name below needs the caller's font.
        dc.SelectObject(previous);
        glyphFont.DeleteObject();
    }

    RECT textRect = rect;
    textRect.left += kIconTextIndent;
    dc.DrawText(text, &textRect, DT_SINGLELINE | DT_VCENTER);
}
