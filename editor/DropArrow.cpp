#include "editor/DropArrow.h"

#include "platform/CDC.h"
#include "platform/CWnd.h"

#include <algorithm>

namespace {

void Triangle(CDC& dc, int centreX, int top, int halfWidth, COLORREF colour) {
    for (int row = 0; row <= halfWidth; ++row) {
        const int half = halfWidth - row;
        dc.FillSolidRect(centreX - half, top + row, 2 * half + 1, 1, colour);
    }
}

} // namespace

void DrawDropArrow(CDC& dc, const RECT& rect, bool pushed, bool inactive) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return;
    dc.FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    if (pushed) {
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        dc.Draw3dRect(rect.left, rect.top, width, height, shadow, shadow);
    } else {
        dc.Draw3dRect(rect.left, rect.top, width, height, GetSysColor(COLOR_3DLIGHT),
                      GetSysColor(COLOR_3DDKSHADOW));
        dc.Draw3dRect(rect.left + 1, rect.top + 1, width - 2, height - 2,
                      GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    }
    const int halfWidth = std::max(1, std::min(width, height) / 5);
    const int shift = pushed ? 1 : 0;
    const int centreX = rect.left + width / 2 + shift;
    const int top = rect.top + (height - halfWidth - 1) / 2 + shift;
    if (inactive) {
        Triangle(dc, centreX + 1, top + 1, halfWidth, GetSysColor(COLOR_BTNHIGHLIGHT));
        Triangle(dc, centreX, top, halfWidth, GetSysColor(COLOR_GRAYTEXT));
    } else {
        Triangle(dc, centreX, top, halfWidth, GetSysColor(COLOR_BTNTEXT));
    }
}
