// Drawing not written yet: draws nothing and reports an empty size until built.
#include "core/CorvidaExtension.h"

void CCorvidaExtension::Draw(HDC, const RECT*) {}
void CCorvidaExtension::GetMinimumSize(int& width, int& height) {
    width = 0;
    height = 0;
}
