// A created font as Qt realises it. Only the platform's drawing code includes
// this header; everything else sees fonts as CFont.
#pragma once

#include "platform/base/GdiTypes.h"

#include <QFont>
#include <QFontMetrics>
#include <optional>

struct FontData {
    explicit FontData(const LOGFONT& description) : logFont(description) {}

    LOGFONT logFont;

    // Made on first use, when the GUI application exists.
    const QFont& Font();
    const QFontMetrics& Metrics();
    // The character cell as a screen font has it: ascent and descent each
    // rounded up to whole pixels.
    int CellAscent();
    int CellHeight();

private:
    void MeasureCell();

    std::optional<QFont> m_font;
    std::optional<QFontMetrics> m_metrics;
    int m_cellAscent = -1;
    int m_cellHeight = -1;
};
