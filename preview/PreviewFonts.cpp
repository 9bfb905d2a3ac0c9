#include "preview/PreviewFonts.h"

#include "core/CorvidaExtension.h"
#include "platform/GdiObjects.h"

int PreviewFontHeight(int points, int dpi) {
    return MulDiv(-MulDiv(points, dpi, 72), 96, dpi);
}

LOGFONT MeasuringFont(const CCorvidaExtension& bar, int height) {
    LOGFONT font;
    CFont::FromStockObject(DEFAULT_GUI_FONT)->GetLogFont(&font);
    SetFaceName(font, bar.m_strFontName.GetString());
    font.lfHeight = height;
    return font;
}

LOGFONT TextFont(const CCorvidaExtension& bar, int height) {
    LOGFONT font = MeasuringFont(bar, height);
    // Styles: 0 normal, 1 italic, 2 bold, 3 bold italic.
    font.lfWeight = bar.m_nFontStyle >= 2 ? FW_BOLD : FW_NORMAL;
    font.lfItalic = bar.m_nFontStyle == 1 || bar.m_nFontStyle == 3 ? 1 : 0;
    font.lfQuality = CLEARTYPE_NATURAL_QUALITY;
    return font;
}

LOGFONT IconFont(int height) {
    LOGFONT font;
    SetFaceName(font, u"FontAwesome");
    font.lfWeight = FW_NORMAL;
    font.lfHeight = height;
    return font;
}
