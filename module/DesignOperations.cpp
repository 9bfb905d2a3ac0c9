// What the host calls while the page is designed: drawing the bar, its
// minimum size and the property editor.
#include "editor/Properties.h"
#include "module/CorvidaExtension.h"
#include "preview/BarDrawing.h"

void CCorvidaExtension::Draw(HDC hdc, const RECT* rect) {
    DrawBar(*this, hdc, rect);
}

void CCorvidaExtension::GetMinimumSize(int& width, int& height) {
    MeasureMinimumSize(*this, width, height);
}

void CCorvidaExtension::Properties(HWND parent) {
    EditProperties(*this, parent);
}
