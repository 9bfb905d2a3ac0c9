// The design-time preview: the host asks the bar to paint itself into its
// editor and how small it may be made. Drawing also measures one row of
// buttons into m_nBarHeight, which the mobile stylesheet reads.
#include "preview/BarDrawing.h"

#include "platform/gui/CDC.h"
#include "preview/BarCanvas.h"
#include "preview/PreviewFonts.h"

namespace {
// The string whose height is the bar's text height.
constexpr const char16_t* kMeasuringText = u"XYxy";
} // namespace

void DrawBar(CBarSettings& bar, HDC hdc, const RECT* rect) {
    if (!hdc || !rect)
        return;
    CDC* dc = hdc;
    const RECT bounds = *rect;

    // Everything drawn stays inside the object's rectangle.
    RECT clipBox;
    dc->GetClipBox(&clipBox);
    CRgn region;
    region.CreateRectRgn(bounds.left - clipBox.left, bounds.top - clipBox.top,
                         bounds.right - clipBox.left, bounds.bottom - clipBox.top);
    dc->SelectClipRgn(&region);

    const int height = PreviewFontHeight(bar.m_nFontSize, dc->GetDeviceCaps(LOGPIXELSY));
    const LOGFONT textDescription = TextFont(bar, height);
    const LOGFONT iconDescription = IconFont(height);
    CFont textFont;
    CFont iconFont;
    textFont.CreateFontIndirect(&textDescription);
    iconFont.CreateFontIndirect(&iconDescription);
    CFont* previousFont = dc->SelectObject(&textFont);
    const COLORREF previousColour = dc->SetTextColor(bar.m_crText);
    const int previousMode = dc->SetBkMode(TRANSPARENT);

    BarCanvas canvas;
    canvas.dc = dc;
    canvas.textFont = &textFont;
    canvas.iconFont = &iconFont;
    canvas.left = bounds.left;
    canvas.top = bounds.top;
    canvas.right = bounds.right;
    canvas.bottom = bounds.bottom;
    canvas.width = Coord{bounds.right} - bounds.left;
    canvas.textHeight = dc->GetTextExtent(kMeasuringText).cy;
    // One border width is counted here, two in the minimum size.
    canvas.rowHeight =
        Coord{bar.m_nPaddingTop} + bar.m_nPaddingBottom + bar.m_nBorderWidth + canvas.textHeight;
    bar.m_nBarHeight = SaturatedMember(canvas.rowHeight);
    const int buttons = bar.m_aButtons.GetSize();
    canvas.justifiedWidth = buttons > 0 ? canvas.width / buttons - bar.m_nSpacing : 10;

    // A rectangle exactly as wide as the breakpoint already shows the mobile bar.
    if (canvas.width > bar.m_nBreakpoint)
        DrawDesktopLook(bar, canvas);
    else
        DrawMobileLook(bar, canvas);

    dc->SelectObject(previousFont);
    dc->SetBkMode(previousMode);
    dc->SetTextColor(previousColour);
    dc->SelectClipRgn(nullptr);
}

void MeasureMinimumSize(const CBarSettings& bar, int& width, int& height) {
    width = 10;
    // Measured as the screen shows it; the font style takes no part.
    const auto screen = CDC::CreateScreenDC();
    const LOGFONT description =
        MeasuringFont(bar, PreviewFontHeight(bar.m_nFontSize, screen->GetDeviceCaps(LOGPIXELSY)));
    CFont font;
    font.CreateFontIndirect(&description);
    CFont* previous = screen->SelectObject(&font);
    const int textHeight = screen->GetTextExtent(kMeasuringText).cy;
    screen->SelectObject(previous);
    height = SaturatedMember(Coord{textHeight} + bar.m_nPaddingTop + bar.m_nPaddingBottom +
                             2 * Coord{bar.m_nBorderWidth});
}

void DrawCaret(CDC* dc, int x, int y, COLORREF colour) {
    if (!dc)
        return;
    // Rows of 7, 5, 3 and 1 pixels, each centred under the one above.
    for (int row = 0; row < 4; ++row) {
        for (int column = row + 1; column <= 7 - row; ++column)
            dc->SetPixel(x + column, y + 2 + row, colour);
    }
}
