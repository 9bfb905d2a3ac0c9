/*
 * Builds the font descriptions for the preview; text and measuring fonts share one base, so they
 * differ only in weight, italic and quality.
 */
#include "preview/PreviewFonts.h"

#include "core/BarSettings.h"
#include "platform/gui/GdiObjects.h"

int PreviewFontHeight(int points, int dpi) {
    // The minus sign asks GDI for character height, not cell height. For 8 points at 120 dpi,
    // 13.33 rounds to 13, then -10.4 to -10.
    return MulDiv(-MulDiv(points, dpi, 72), 96, dpi);
}

LOGFONT MeasuringFont(const CBarSettings& bar, int height) {
    LOGFONT font;
    // This fills the whole structure, so face and height must be set afterwards.
    CFont::FromStockObject(DEFAULT_GUI_FONT)->GetLogFont(&font);
    SetFaceName(font, bar.m_strFontName.GetString());
    font.lfHeight = height;
    return font;
}

LOGFONT TextFont(const CBarSettings& bar, int height) {
    LOGFONT font = MeasuringFont(bar, height);
    const auto style = FromStored<FontStyle>(bar.m_nFontStyle);
    font.lfWeight = IsBold(style) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = IsItalic(style) ? 1 : 0;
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
