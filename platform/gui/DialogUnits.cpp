/*
 * Converts dialog units to pixels in two stages: a face, point size and dpi become base units by
 * measuring text, and those units then scale a rectangle. The measuring functions take the dpi as
 * an argument and do not consult the stored override, so callers must pass the same value
 * throughout one layout.
 */
#include "platform/gui/DialogUnits.h"

#include "platform/gui/CDC.h"
#include "platform/gui/GdiObjects.h"
#include "platform/gui/GuiApplication.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <cmath>

namespace {
int g_dialogDpi = 0;
} // namespace

int DialogDpi() {
    if (g_dialogDpi > 0)
        return g_dialogDpi;
    // Qt knows its screens only once the application object exists; 96 is the fallback without
    // one.
    EnsureGuiApplication();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
    return 96;
}

void SetDialogDpi(int dpi) {
    g_dialogDpi = dpi > 0 ? dpi : 0;
}

LOGFONT DialogFontDescription(std::u16string_view face, int pointSize, int dpi) {
    LOGFONT description;
    // Negative means em height rather than cell height: 8 points at 96 dpi gives -11.
    description.lfHeight = -MulDiv(pointSize, dpi, 72);
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    // A view need not end in a null, so the copy supplies the terminator.
    const std::u16string name(face);
    SetFaceName(description, name.c_str());
    return description;
}

DialogBaseUnits MeasureDialogBaseUnits(std::u16string_view face, int pointSize, int dpi) {
    QImage image(1, 1, QImage::Format_RGB32);
    CDC dc(image, dpi);
    CFont font;
    const LOGFONT description = DialogFontDescription(face, pointSize, dpi);
    font.CreateFontIndirect(&description);
    dc.SelectObject(&font);
    static constexpr char16_t kLetters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent;
    dc.GetTextExtentPoint32(kLetters, 52, &extent);
    DialogBaseUnits units;
    // Halves the 26-letter average with rounding: an extent of 338 gives 13, then 14 / 2 = 7.
    units.cx = (extent.cx / 26 + 1) / 2;
    units.cy = extent.cy;
    return units;
}

RECT DialogUnitsToPixels(const DialogUnitsRect& rect, DialogBaseUnits units) {
    RECT pixels;
    // With cx = 6, x = 1 and width 1 each round from 1.5 to 2, so right is 4; converting the right
    // edge directly would give 3.
    pixels.left = MulDiv(rect.x, units.cx, 4);
    pixels.top = MulDiv(rect.y, units.cy, 8);
    // Position and size convert each on its own, as the dialog manager creates
    // its controls, so equal sizes stay equal wherever they stand.
    pixels.right = pixels.left + MulDiv(rect.cx, units.cx, 4);
    pixels.bottom = pixels.top + MulDiv(rect.cy, units.cy, 8);
    return pixels;
}
