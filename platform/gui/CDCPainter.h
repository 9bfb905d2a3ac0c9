// What a DC draws with; shared by the files of the DC only.
#pragma once

#include "platform/gui/CDC.h"
#include "platform/gui/FontData.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <memory>

struct CDC::Painter {
    QPainter painter;
    // Held, so a later font cannot take its address and be mistaken for it.
    std::shared_ptr<FontData> fontOnPainter;
};

inline QColor ToQColor(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// The pixels from (left, top) to (right, bottom), right and bottom excluded,
// whichever way round the corners are given.
inline QRect NormalisedRect(int left, int top, int right, int bottom) {
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                 QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}
