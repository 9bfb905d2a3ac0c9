#include "editor/DropArrow.h"

#include "platform/gui/CDC.h"
#include "platform/gui/CWnd.h"

#include <algorithm>
#include <iterator>

namespace {

// A triangle pointing down, 2 x halfWidth + 1 pixels wide at `top` and one
// pixel wide halfWidth rows below. Drawn as a polygon, not row by row, so
// that on a dense screen its slanted edges step as finely as the screen does.
void Triangle(CDC& dc, int centreX, int top, int halfWidth, COLORREF colour) {
    const POINT corners[] = {{centreX - halfWidth, top},
                             {centreX + halfWidth + 1, top},
                             {centreX + 1, top + halfWidth + 1},
                             {centreX, top + halfWidth + 1}};
    CPen pen;
    pen.CreateStockObject(NULL_PEN);
    CBrush brush;
    brush.CreateSolidBrush(colour);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Polygon(corners, static_cast<int>(std::size(corners)));
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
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
