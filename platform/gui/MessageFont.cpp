/*
 * Describes the application's font as a LOGFONT, with its height converted to pixels.
 */
#include "platform/gui/MessageFont.h"

#include "platform/gui/GuiApplication.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <string>

LOGFONT GetMessageFont() {
    EnsureGuiApplication();
    const QFont font = QGuiApplication::font();
    LOGFONT description;
    const std::u16string face = font.family().toStdU16String();
    SetFaceName(description, face.c_str());
    description.lfWeight = FW_NORMAL;
    double dpi = 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi = screen->logicalDotsPerInchY();
    // A font set in points reports a pixel size of -1, so 9 points at 96 dpi become 12 pixels and
    // lfHeight -12; the minus sign means character height.
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi / 72.0;
    description.lfHeight = -static_cast<int>(std::lround(pixels));
    return description;
}
