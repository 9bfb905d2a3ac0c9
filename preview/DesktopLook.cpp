// The expanded bar as the designer draws it: one row of buttons (a column
// for stacked pills) in the bar's appearance, then the bar's own frame.
#include "core/BarSettings.h"
#include "core/IconTable.h"
#include "preview/BarCanvas.h"

namespace {
// A button's rectangle, in the drawing's 64-bit geometry.
struct Box {
    Coord left, top, right, bottom;
};

// The width a button needs for its paddings, text, caret and icon.
Coord NaturalRight(const CBarSettings& bar, const CMenuItem& button, Coord x, Coord textWidth,
                   Coord textHeight) {
    Coord right = x + bar.m_nPaddingLeft + bar.m_nPaddingRight + textWidth + 2;
    if (button.HasDropDownList())
        right += Coord{bar.m_nArrowOffset} + 8;
    if (!button.m_strIcon.IsEmpty())
        right += bar.m_nIconOffset + textHeight;
    return right;
}

// A rounded button; tabs get square bottom corners that sit on the base line.
void DrawOutlinedButton(const CBarSettings& bar, CDC* dc, const Box& box, COLORREF background,
                        COLORREF border) {
    CPen pen;
    pen.CreatePen(PS_INSIDEFRAME, 1, border);
    CBrush brush;
    if (background == kTransparentColor)
        brush.CreateStockObject(NULL_BRUSH);
    else
        brush.CreateSolidBrush(background);
    CPen* previousPen = dc->SelectObject(&pen);
    CBrush* previousBrush = dc->SelectObject(&brush);
    const Coord radius = bar.m_nBorderRadius;
    const RECT rect = DeviceRect(box.left, box.top, box.right, box.bottom);
    dc->RoundRect(&rect, POINT{ToDevice(2 * radius), ToDevice(2 * radius)});
    if (IsTabs(FromStored<Appearance>(bar.m_nAppearance))) {
        const Coord width = box.right - box.left;
        FillUnlessTransparent(dc, box.left, box.bottom - radius, width, radius - 1, background);
        FillRect(dc, box.left, box.bottom - 1, width, 1, border);
        FillRect(dc, box.left, box.bottom - radius, 1, radius - 1, border);
        FillRect(dc, box.right - 1, box.bottom - radius, 1, radius - 1, border);
    }
    dc->SelectObject(previousPen);
    dc->SelectObject(previousBrush);
}

void DrawText(CDC* dc, const CString& text, const Box& box, UINT format) {
    RECT rect = DeviceRect(box.left, box.top, box.right, box.bottom);
    dc->DrawText(text, &rect, format);
}

// One button's place and colours, worked out before it is drawn.
struct ButtonLook {
    const CMenuItem& button;
    Box box;
    Coord textWidth; // of the caption in the text font
    COLORREF textColour;
    COLORREF background;
    COLORREF border;
    bool last;
};

// Justified buttons share the bar's width, stacked pills take all of it,
// the others are as wide as their contents.
Coord ButtonRight(const CBarSettings& bar, const BarCanvas& canvas, Appearance appearance,
                  const CMenuItem& button, Coord x, Coord textWidth, bool last) {
    if (IsJustified(appearance))
        return last ? canvas.right : x + canvas.justifiedWidth;
    if (appearance == Appearance::PillsStacked)
        return canvas.right;
    return NaturalRight(bar, button, x, textWidth, canvas.textHeight);
}

ButtonLook LookOf(const CBarSettings& bar, const BarCanvas& canvas, Appearance appearance,
                  const CMenuItem& button, Coord x, Coord y, bool last) {
    const Coord textWidth = canvas.dc->GetTextExtent(button.m_strText).cx;
    const bool active = button.m_bActive != 0;
    const Box box{x, y, ButtonRight(bar, canvas, appearance, button, x, textWidth, last),
                  y + canvas.rowHeight};
    return {button,
            box,
            textWidth,
            active ? bar.m_crTextActive : bar.m_crText,
            active ? bar.m_crBackgroundActive : bar.m_crBackground,
            active ? bar.m_crBorderActive : bar.m_crBorder,
            last};
}

// The plain bar fills each button and, after the last one, the rest of the
// row in the bar's background; the other appearances outline each button.
void PaintButton(const CBarSettings& bar, const BarCanvas& canvas, Appearance appearance,
                 const ButtonLook& look) {
    CDC* dc = canvas.dc;
    const Box& box = look.box;
    if (appearance != Appearance::Default) {
        DrawOutlinedButton(bar, dc, box, look.background, look.border);
        return;
    }
    FillUnlessTransparent(dc, box.left, box.top, box.right - box.left, canvas.rowHeight,
                          look.background);
    if (look.last && box.right < canvas.right)
        FillUnlessTransparent(dc, box.right, box.top, canvas.right - box.right, canvas.rowHeight,
                              bar.m_crBackground);
}

// Draws the caption and returns the box it was drawn in: centred in a
// justified button, otherwise after the left padding and the icon's room.
Box DrawCaption(const CBarSettings& bar, const BarCanvas& canvas, Appearance appearance,
                const ButtonLook& look) {
    Box textBox = look.box;
    textBox.top += bar.m_nPaddingTop;
    textBox.bottom += bar.m_nPaddingTop;
    if (IsJustified(appearance)) {
        DrawText(canvas.dc, look.button.m_strText, textBox,
                 DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
        return textBox;
    }
    textBox.left += bar.m_nPaddingLeft;
    textBox.right += bar.m_nPaddingLeft;
    if (!look.button.m_strIcon.IsEmpty())
        textBox.left += bar.m_nIconOffset + canvas.textHeight;
    DrawText(canvas.dc, look.button.m_strText, textBox, DT_SINGLELINE | DT_NOPREFIX);
    return textBox;
}

// The icon stands directly before the caption, centred in the row.
void DrawIcon(const CBarSettings& bar, const BarCanvas& canvas, Appearance appearance,
              const ButtonLook& look, const Box& textBox) {
    const Coord h = canvas.textHeight;
    Coord iconLeft = textBox.left - (bar.m_nIconOffset + h);
    if (IsJustified(appearance))
        iconLeft = textBox.left + (look.box.right - look.box.left - look.textWidth) / 2 - h;
    const Coord iconTop = look.box.top + (canvas.rowHeight - h) / 2;
    canvas.dc->SelectObject(canvas.iconFont);
    DrawText(canvas.dc, GetIconGlyph(look.button.m_strIcon),
             Box{iconLeft, iconTop, iconLeft + h, iconTop + h},
             DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas.dc->SelectObject(canvas.textFont);
}

void DrawButton(const CBarSettings& bar, const BarCanvas& canvas, Appearance appearance,
                const ButtonLook& look) {
    canvas.dc->SetTextColor(look.textColour);
    PaintButton(bar, canvas, appearance, look);
    if (look.button.HasDropDownList())
        DrawCaret(canvas.dc, ToDevice(look.box.right - bar.m_nPaddingRight - 6),
                  ToDevice(look.box.top + (canvas.rowHeight - 8) / 2), look.textColour);
    const Box textBox = DrawCaption(bar, canvas, appearance, look);
    if (!look.button.m_strIcon.IsEmpty())
        DrawIcon(bar, canvas, appearance, look, textBox);
}

// The plain bar is framed in the border colour; tabs stand on a base line in
// the active border colour; pills have neither.
void DrawBarFrame(const CBarSettings& bar, const BarCanvas& canvas, Appearance appearance) {
    CDC* dc = canvas.dc;
    if (appearance == Appearance::Default)
        dc->Draw3dRect(ToDevice(canvas.left), ToDevice(canvas.top), ToDevice(canvas.width),
                       ToDevice(canvas.rowHeight), bar.m_crBorder, bar.m_crBorder);
    else if (IsTabs(appearance))
        dc->Draw3dRect(ToDevice(canvas.left), ToDevice(canvas.top + canvas.rowHeight - 1),
                       ToDevice(canvas.width), 1, bar.m_crBorderActive, bar.m_crBorderActive);
}
} // namespace

void DrawDesktopLook(const CBarSettings& bar, const BarCanvas& canvas) {
    const auto appearance = FromStored<Appearance>(bar.m_nAppearance);
    const int count = bar.m_aButtons.GetSize();
    Coord x = canvas.left;
    Coord y = canvas.top;
    for (int i = 0; i < count; ++i) {
        const ButtonLook look =
            LookOf(bar, canvas, appearance, bar.m_aButtons[i], x, y, i == count - 1);
        DrawButton(bar, canvas, appearance, look);
        // Stacked pills go down the bar; the others along it, spaced unless plain.
        if (appearance == Appearance::PillsStacked) {
            y += canvas.rowHeight + bar.m_nSpacing;
        } else {
            x += look.box.right - look.box.left;
            if (appearance != Appearance::Default)
                x += bar.m_nSpacing;
        }
    }
    DrawBarFrame(bar, canvas, appearance);
}
