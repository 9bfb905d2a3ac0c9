#include "core/BarSettings.h"
#include "preview/BarCanvas.h"

namespace {
constexpr int kToggleBarWidth = 24;
constexpr int kToggleBarHeight = 2;
constexpr int kToggleBarPitch = 6;    // from the top of one bar to the top of the next
constexpr int kToggleIconHeight = 14; // top of the first bar to the bottom of the last
} // namespace

void DrawMobileLook(const CBarSettings& bar, const BarCanvas& canvas) {
    CDC* dc = canvas.dc;
    const Coord rowHeight = canvas.rowHeight;
    FillUnlessTransparent(dc, canvas.left, canvas.top, canvas.width, rowHeight, bar.m_crBackground);
    if (bar.m_crBackgroundActive != kTransparentColor)
        dc->Draw3dRect(ToDevice(canvas.left), ToDevice(canvas.top), ToDevice(canvas.width),
                       ToDevice(rowHeight), bar.m_crBackgroundActive, bar.m_crBackgroundActive);

    // The title stands after the toggle when the toggle is on the left.
    const bool toggleOnLeft =
        FromStored<MobileIconPosition>(bar.m_nMobileIconPosition) == MobileIconPosition::Left;
    const Coord titleShift =
        toggleOnLeft ? Coord{bar.m_nBorderWidth} + 2 * Coord{bar.m_nPaddingLeft} + kToggleBarWidth
                     : Coord{bar.m_nBorderWidth} + bar.m_nPaddingLeft;
    RECT title = DeviceRect(canvas.left + titleShift, canvas.top + bar.m_nPaddingTop,
                            canvas.right + titleShift, canvas.top + rowHeight + bar.m_nPaddingTop);
    dc->SetTextColor(bar.m_crText);
    dc->DrawText(bar.m_strMobileTitle, &title, DT_SINGLELINE | DT_NOPREFIX);

    const Coord toggleLeft =
        toggleOnLeft ? canvas.left + bar.m_nBorderWidth + bar.m_nPaddingLeft
                     : canvas.right - bar.m_nPaddingRight - bar.m_nBorderWidth - kToggleBarWidth;
    const Coord toggleTop = canvas.top + (rowHeight - kToggleIconHeight) / 2;
    for (int i = 0; i < 3; ++i)
        FillRect(dc, toggleLeft, toggleTop + Coord{i} * kToggleBarPitch, kToggleBarWidth,
                 kToggleBarHeight, bar.m_crText);
}
