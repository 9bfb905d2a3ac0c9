#include "host/publish/BarMeasure.h"

#include "core/CorvidaExtension.h"

#include <cmath>

int EstimateTextHeight(int fontPoints) {
    double pixels = std::round(fontPoints * 96.0 / 72.0);
    if (pixels < 1)
        pixels = 1;
    return static_cast<int>(std::ceil(pixels * 1854.0 / 2048.0) +
                            std::ceil(pixels * 434.0 / 2048.0));
}

void MeasureBar(CCorvidaExtension& bar) {
    // Until the host draws the bar off-screen, this gives the same sum the
    // drawing stores.
    bar.m_nBarHeight = bar.m_nPaddingTop + bar.m_nPaddingBottom + bar.m_nBorderWidth +
                       EstimateTextHeight(bar.m_nFontSize);
}
