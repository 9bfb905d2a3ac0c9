#include "core/CorvidaExtension.h"
#include "core/IconTable.h"
#include "preview/BarCanvas.h"

namespace {
enum Appearance {
    kDefault = 0,
    kPills = 1,
    kPillsJustified = 2,
    kPillsStacked = 3,
    kTabs = 4,
    kTabsJustified = 5
};

bool IsJustified(int appearance) {
    return appearance == kPillsJustified || appearance == kTabsJustified;
}

bool IsTabs(int appearance) {
    return appearance == kTabs || appearance == kTabsJustified;
}

// The width a button needs for its paddings, text, caret and icon.
int NaturalRight(const CCorvidaExtension& bar, const CMenuItem& button, int x, int textWidth,
                 int textHeight) {
    int right = x + bar.m_nPaddingLeft + bar.m_nPaddingRight + textWidth + 2;
    if (button.m_aItems.GetSize() >= 2)
        right += bar.m_nArrowOffset + 8;
    if (!button.m_strIcon.IsEmpty())
        right += bar.m_nIconOffset + textHeight;
    return right;
}

// A rounded button; tabs get square bottom corners that sit on the base line.
void DrawOutlinedButton(const CCorvidaExtension& bar, CDC* dc, const RECT& box, COLORREF background,
                        COLORREF border) {
    CPen pen;
    pen.CreatePen(PS_INSIDEFRAME, 1, border);
    CBrush brush;
    if (background == kPreviewTransparent)
        brush.CreateStockObject(NULL_BRUSH);
    else
        brush.CreateSolidBrush(background);
    CPen* previousPen = dc->SelectObject(&pen);
    CBrush* previousBrush = dc->SelectObject(&brush);
    const int radius = bar.m_nBorderRadius;
    dc->RoundRect(&box, POINT{2 * radius, 2 * radius});
    if (IsTabs(bar.m_nAppearance)) {
        const int width = box.right - box.left;
        FillUnlessTransparent(dc, box.left, box.bottom - radius, width, radius - 1, background);
        dc->FillSolidRect(box.left, box.bottom - 1, width, 1, border);
        dc->FillSolidRect(box.left, box.bottom - radius, 1, radius - 1, border);
        dc->FillSolidRect(box.right - 1, box.bottom - radius, 1, radius - 1, border);
    }
    dc->SelectObject(previousPen);
    dc->SelectObject(previousBrush);
}
} // namespace

void DrawDesktopLook(CCorvidaExtension& bar, const BarCanvas& canvas) {
    CDC* dc = canvas.dc;
    const int appearance = bar.m_nAppearance;
    const int rowHeight = canvas.rowHeight;
    const int h = canvas.textHeight;
    const int count = bar.m_aButtons.GetSize();
    int x = canvas.left;
    int y = canvas.top;

    for (int i = 0; i < count; ++i) {
        const CMenuItem& button = bar.m_aButtons[i];
        const SIZE text = dc->GetTextExtent(button.m_strText);
        const bool active = button.m_bActive != 0;
        const bool hasDropDown = button.m_aItems.GetSize() >= 2; // one item is a plain link
        const bool hasIcon = !button.m_strIcon.IsEmpty();
        const bool last = i == count - 1;

        RECT box{x, y, 0, y + rowHeight};
        if (IsJustified(appearance))
            box.right = last ? canvas.right : x + canvas.justifiedWidth;
        else if (appearance == kPillsStacked)
            box.right = canvas.right;
        else
            box.right = NaturalRight(bar, button, x, text.cx, h);
        const int width = box.right - box.left;

        const COLORREF textColour = active ? bar.m_crTextActive : bar.m_crText;
        const COLORREF background = active ? bar.m_crBackgroundActive : bar.m_crBackground;
        const COLORREF border = active ? bar.m_crBorderActive : bar.m_crBorder;
        dc->SetTextColor(textColour);

        if (appearance == kDefault)
            FillUnlessTransparent(dc, box.left, box.top, width, rowHeight, background);
        else
            DrawOutlinedButton(bar, dc, box, background, border);

        // The bar's own background runs on from the last button to the right end.
        if (appearance == kDefault && last && box.right < canvas.right)
            FillUnlessTransparent(dc, box.right, y, canvas.right - box.right, rowHeight,
                                  bar.m_crBackground);

        if (hasDropDown)
            bar.DrawCaret(dc, box.right - bar.m_nPaddingRight - 6, y + (rowHeight - 8) / 2,
                          textColour);

        RECT textBox = box;
        if (IsJustified(appearance)) {
            textBox.top += bar.m_nPaddingTop;
            textBox.bottom += bar.m_nPaddingTop;
            dc->DrawText(button.m_strText, &textBox, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
        } else {
            textBox.left += bar.m_nPaddingLeft;
            textBox.right += bar.m_nPaddingLeft;
            textBox.top += bar.m_nPaddingTop;
            textBox.bottom += bar.m_nPaddingTop;
            if (hasIcon)
                textBox.left += bar.m_nIconOffset + h;
            dc->DrawText(button.m_strText, &textBox, DT_SINGLELINE | DT_NOPREFIX);
        }

        if (hasIcon) {
            // The icon stands directly before the text, centred in the row.
            int iconLeft = textBox.left - (bar.m_nIconOffset + h);
            if (IsJustified(appearance))
                iconLeft = textBox.left + (width - text.cx) / 2 - h;
            const int iconTop = y + (rowHeight - h) / 2;
            RECT iconBox{iconLeft, iconTop, iconLeft + h, iconTop + h};
            dc->SelectObject(canvas.iconFont);
            dc->DrawText(GetIconGlyph(button.m_strIcon), &iconBox,
                         DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            dc->SelectObject(canvas.textFont);
        }

        if (appearance == kPillsStacked) {
            y += rowHeight + bar.m_nSpacing;
        } else {
            x += width;
            if (appearance != kDefault)
                x += bar.m_nSpacing;
        }
    }

    if (appearance == kDefault)
        dc->Draw3dRect(canvas.left, canvas.top, canvas.width, rowHeight, bar.m_crBorder,
                       bar.m_crBorder);
    else if (IsTabs(appearance))
        dc->Draw3dRect(canvas.left, canvas.top + rowHeight - 1, canvas.width, 1,
                       bar.m_crBorderActive, bar.m_crBorderActive);
}
