/*
 * Holds the state behind the fonts, pens, brushes and regions that are created in two steps. A
 * CFont stores only a description in shared FontData; the Qt font, its metrics and the cell size
 * are worked out on first request and cached there. Pens, brushes and regions are plain values
 * that a later create call overwrites. The stock objects are built once and shared by all callers,
 * so changing or deleting one affects everyone who uses it.
 */
#include "platform/gui/GdiObjects.h"

#include "platform/gui/FontData.h"
#include "platform/gui/GuiApplication.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
// The size the font mapper picks when a description asks for none.
constexpr int kDefaultFontPixels = 12;

QFont MakeQtFont(const LOGFONT& lf) {
    QFont font;
    font.setFamilies(QStringList{QString::fromUtf16(lf.lfFaceName)});
    // Zero or negative weight counts as unspecified and becomes normal; the clamp keeps the rest
    // within the range Qt accepts.
    const int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::clamp(lf.lfWeight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    // Plain text output places glyphs by their own advances, without kerning pairs.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(lf.lfQuality == NONANTIALIASED_QUALITY ? QFont::NoAntialias
                                                                 : QFont::PreferAntialias);

    if (lf.lfHeight < 0) {
        font.setPixelSize(std::max(1, -lf.lfHeight));
    } else if (lf.lfHeight > 0) {
        // A cell height: scale the em so that ascent plus descent comes out at it.
        font.setPixelSize(lf.lfHeight);
        const QFontMetricsF cell(font);
        if (cell.height() > 0) {
            // Assumes the cell grows in proportion to the em: for height 16, if a 16-pixel em
            // measures a cell of 20, 256 / 20 = 12.8 rounds to an em of 13.
            const double em = lf.lfHeight * lf.lfHeight / cell.height();
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
        }
    } else {
        font.setPixelSize(kDefaultFontPixels);
    }
    return font;
}
} // namespace

const QFont& FontData::Font() {
    if (!m_font) {
        // Must precede the first QFont, which needs the application's font database.
        EnsureGuiApplication();
        m_font = MakeQtFont(logFont);
    }
    return *m_font;
}

const QFontMetrics& FontData::Metrics() {
    if (!m_metrics)
        m_metrics.emplace(Font());
    return *m_metrics;
}

void FontData::MeasureCell() {
    const QFontMetricsF metrics(Font());
    // The small subtraction keeps floating-point noise from adding a pixel: 11.0000001 stays 11,
    // while 11.2 becomes 12.
    m_cellAscent = static_cast<int>(std::ceil(metrics.ascent() - 1e-6));
    m_cellHeight = m_cellAscent + static_cast<int>(std::ceil(metrics.descent() - 1e-6));
}

int FontData::CellAscent() {
    // Negative marks a cell not yet measured; one measurement fills both ascent and height.
    if (m_cellAscent < 0)
        MeasureCell();
    return m_cellAscent;
}

int FontData::CellHeight() {
    if (m_cellHeight < 0)
        MeasureCell();
    return m_cellHeight;
}

CFont::CFont() = default;
CFont::~CFont() = default;

BOOL CFont::CreateFontIndirect(const LOGFONT* description) {
    if (!description)
        return 0;
    // Creating again installs a fresh FontData instead of altering the old one, so holders of the
    // earlier pointer keep their font and its cached metrics.
    m_data = std::make_shared<FontData>(*description);
    return 1;
}

int CFont::GetLogFont(LOGFONT* out) const {
    if (!m_data || !out)
        return 0;
    *out = m_data->logFont;
    return static_cast<int>(sizeof(LOGFONT));
}

BOOL CFont::DeleteObject() {
    const bool had = m_data != nullptr;
    // Drops only this object's reference; the data lives on while another holder shares it.
    m_data.reset();
    return had ? 1 : 0;
}

CFont* CFont::FromStockObject(int index) {
    if (index != DEFAULT_GUI_FONT)
        return nullptr;
    // Never destroyed: DCs may still hold it while the process ends.
    static CFont* const stock = [] {
        LOGFONT lf;
        lf.lfHeight = -11;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = DEFAULT_CHARSET;
        SetFaceName(lf, u"MS Shell Dlg");
        auto* font = new CFont;
        font->CreateFontIndirect(&lf);
        return font;
    }();
    return stock;
}

BOOL CPen::CreatePen(int style, int width, COLORREF colour) {
    m_created = true;
    m_style = style;
    // Widths of zero or less become one pixel.
    m_width = std::max(1, width);
    m_colour = colour;
    return 1;
}

BOOL CPen::CreateStockObject(int index) {
    if (index == BLACK_PEN)
        return CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    if (index == NULL_PEN)
        return CreatePen(PS_NULL, 1, RGB(0, 0, 0));
    // An unsupported index leaves the pen as it was.
    return 0;
}

CPen* CPen::DefaultPen() {
    static CPen* const pen = [] {
        auto* made = new CPen;
        made->CreateStockObject(BLACK_PEN);
        return made;
    }();
    return pen;
}

BOOL CBrush::CreateSolidBrush(COLORREF colour) {
    m_created = true;
    m_hollow = false;
    m_colour = colour;
    return 1;
}

BOOL CBrush::CreateStockObject(int index) {
    if (index == WHITE_BRUSH)
        return CreateSolidBrush(RGB(0xFF, 0xFF, 0xFF));
    if (index == BLACK_BRUSH)
        return CreateSolidBrush(RGB(0, 0, 0));
    if (index == NULL_BRUSH) {
        m_created = true;
        // Hollowness is a separate flag because colour 0 is also black; CreateSolidBrush clears it
        // when the brush is reused.
        m_hollow = true;
        m_colour = 0;
        return 1;
    }
    return 0;
}

CBrush* CBrush::DefaultBrush() {
    static CBrush* const brush = [] {
        auto* made = new CBrush;
        made->CreateStockObject(WHITE_BRUSH);
        return made;
    }();
    return brush;
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
    // Corners may come in either order: (10, 20, 2, 5) is stored as (2, 5, 10, 20). Equal edges
    // give an empty region that still counts as created.
    m_rect = {std::min(left, right), std::min(top, bottom), std::max(left, right),
              std::max(top, bottom)};
    m_created = true;
    return 1;
}
