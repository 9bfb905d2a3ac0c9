// The fuzz targets exercise the archive and the generated texts, not drawing or
// the property editor; these stand in for the operations that need a display,
// so the targets link without the GUI libraries.
#include "core/CorvidaExtension.h"

void CCorvidaExtension::Draw(HDC, const RECT*) {}
void CCorvidaExtension::GetMinimumSize(int& width, int& height) {
    width = 0;
    height = 0;
}
void CCorvidaExtension::Properties(HWND) {}
