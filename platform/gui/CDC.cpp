/*
 * Offers the device context's drawing calls on a QImage, through one QPainter that stays open from
 * constructor to destructor. Selecting a pen or brush reads its attributes into members, and the
 * shape methods build their Qt pen and brush from these at each call. The clip is kept in m_clip
 * for GetClipBox and passed on to the painter by ApplyClip, so both must change together.
 * Coordinates are the drawing's own pixels, which can cover several image pixels on a high-density
 * screen.
 */
#include "platform/gui/CDC.h"

#include "platform/gui/CDCPainter.h"
#include "platform/gui/FontData.h"
#include "platform/gui/GuiApplication.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

// The image is borrowed and must outlive the object, because the painter stays active on it. A dpi
// of 0 or less becomes 96. Shapes are drawn without smoothing to keep edges on whole pixels; text
// is smoothed.
CDC::CDC(QImage& image, int dpi)
    : m_image(&image), m_dpi(dpi > 0 ? dpi : 96), m_font(CFont::FromStockObject(DEFAULT_GUI_FONT)),
      m_pen(CPen::DefaultPen()), m_brush(CBrush::DefaultBrush()), m_fontData(m_font->Data()) {
    EnsureGuiApplication();
    m_painter = std::make_unique<Painter>();
    m_painter->painter.begin(m_image);
    m_painter->painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter->painter.setRenderHint(QPainter::TextAntialiasing, true);
}

// Ends the painting before the members are destroyed, while an image owned through m_ownedImage
// still exists.
CDC::~CDC() {
    m_painter->painter.end();
}

std::unique_ptr<CDC> CDC::CreateScreenDC() {
    EnsureGuiApplication();
    int dpi = 96;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
    // The one-pixel image only gives the painter something to work on; nothing drawn here reaches
    // the screen. Moving the pointer into m_ownedImage later leaves the QImage where it is, so the
    // painter's device stays valid.
    auto image = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
    image->fill(Qt::white);
    auto dc = std::make_unique<CDC>(*image, dpi);
    dc->m_ownedImage = std::move(image);
    return dc;
}

int CDC::GetDeviceCaps(int index) const {
    if (index == LOGPIXELSX || index == LOGPIXELSY)
        return m_dpi;
    return 0;
}

// Returns the font selected before, so a caller can put it back. A null or uncreated font gives
// null and leaves the selection as it was; pens and brushes follow the same rule.
CFont* CDC::SelectObject(CFont* font) {
    if (!font || !font->IsCreated())
        return nullptr;
    CFont* previous = m_font;
    m_font = font;
    m_fontData = font->Data();
    return previous;
}

CPen* CDC::SelectObject(CPen* pen) {
    if (!pen || !pen->IsCreated())
        return nullptr;
    CPen* previous = m_pen;
    m_pen = pen;
    m_penStyle = pen->Style();
    m_penWidth = pen->Width();
    m_penColour = pen->Colour();
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush) {
    if (!brush || !brush->IsCreated())
        return nullptr;
    CBrush* previous = m_brush;
    m_brush = brush;
    m_brushHollow = brush->IsHollow();
    m_brushColour = brush->Colour();
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF colour) {
    return std::exchange(m_textColour, colour);
}

COLORREF CDC::SetBkColor(COLORREF colour) {
    return std::exchange(m_bkColour, colour);
}

int CDC::SetBkMode(int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return std::exchange(m_bkMode, mode);
}

// A null region takes the clip away, while an uncreated one is refused and the old clip stays.
// Only the region's bounding rectangle is used, and the result tells whether any of the image is
// left to draw on.
int CDC::SelectClipRgn(const CRgn* region) {
    if (region && !region->IsCreated())
        return RGN_ERROR;
    m_hasClip = region != nullptr;
    if (region)
        m_clip = region->Bounds();
    ApplyClip();
    RECT box;
    return GetClipBox(&box);
}

void CDC::ApplyClip() {
    QPainter& painter = m_painter->painter;
    if (!m_hasClip) {
        painter.setClipping(false);
        return;
    }
    // ReplaceClip makes a new region take the place of the last one; intersecting them would
    // shrink the area with each call.
    painter.setClipRect(NormalisedRect(m_clip.left, m_clip.top, m_clip.right, m_clip.bottom),
                        Qt::ReplaceClip);
}

int CDC::GetClipBox(RECT* rect) const {
    // In the drawing's own pixels, however many the image has for each.
    const QSize size = m_image->deviceIndependentSize().toSize();
    // The image's area cut down to the clip: 100 by 50 with a clip of 80, 10, 120, 60 gives 80,
    // 10, 100, 50. If nothing is left the box is all zeros.
    RECT box{0, 0, size.width(), size.height()};
    if (m_hasClip) {
        box.left = std::max(box.left, m_clip.left);
        box.top = std::max(box.top, m_clip.top);
        box.right = std::min(box.right, m_clip.right);
        box.bottom = std::min(box.bottom, m_clip.bottom);
    }
    if (box.right <= box.left || box.bottom <= box.top) {
        box = {};
        if (rect)
            *rect = box;
        return NULLREGION;
    }
    if (rect)
        *rect = box;
    return SIMPLEREGION;
}

void CDC::FillSolidRect(const RECT* rect, COLORREF colour) {
    if (!rect)
        return;
    FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
                  colour);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) {
    if (cx == 0 || cy == 0)
        return;
    m_painter->painter.fillRect(NormalisedRect(x, y, x + cx, y + cy), ToQColor(colour));
}

// The right and bottom edges use a size of -1 to reach inward from the far side. For 10 by 6 at
// the origin the top line covers columns 0 to 8 and the left line rows 0 to 4, while column 9 and
// row 5 are drawn whole, so the top right and bottom left corners take the bottomRight colour.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx, y, -1, cy, bottomRight);
    FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

BOOL CDC::RoundRect(const RECT* rect, POINT ellipse) {
    if (!rect)
        return 0;
    const QRect area = NormalisedRect(rect->left, rect->top, rect->right, rect->bottom);
    if (area.isEmpty())
        return 0;
    QPainter& painter = m_painter->painter;
    const bool outlined = m_penStyle != PS_NULL;
    // An inside-frame pen keeps its whole width within the rectangle; a
    // 1-pixel line runs along the outermost pixels either way.
    const int inset = outlined && m_penStyle == PS_INSIDEFRAME ? (m_penWidth - 1) / 2 : 0;
    // With one image pixel per pixel, Qt's aliased pen draws its line on the
    // pixels right of and below its path, so the path runs one pixel inside
    // the right and bottom edges. With more (a high-density screen) the
    // scaled stroke straddles its path, so the path runs through its centre,
    // and the stroke covers the same pixels of the drawing.
    QRectF path = QRectF(area).adjusted(inset, inset, -1.0 - inset, -1.0 - inset);
    if (m_image->devicePixelRatio() != 1.0 && outlined) {
        // For a 1-pixel pen on an area 10 wide, the path runs from 0.5 to 9.5 and its stroke fills
        // 0 to 10; the unscaled path above runs from 0 to 9.
        const double half = std::max(1, m_penWidth) / 2.0;
        path = QRectF(area).adjusted(inset + half, inset + half, -inset - half, -inset - half);
    }
    if (outlined) {
        QPen pen(ToQColor(m_penColour));
        pen.setWidth(m_penWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(m_brushHollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(m_brushColour)));
    // The ellipse gives the full width and height of the corner curve, and Qt wants radii, hence
    // the halves.
    painter.drawRoundedRect(path, std::abs(ellipse.x) / 2.0, std::abs(ellipse.y) / 2.0,
                            Qt::AbsoluteSize);
    return 1;
}

// Qt joins the last point to the first. Its default odd-even rule leaves areas that the outline
// encloses twice unfilled.
BOOL CDC::Polygon(const POINT* points, int count) {
    if (!points || count < 2)
        return 0;
    QPolygon polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    QPainter& painter = m_painter->painter;
    if (m_penStyle != PS_NULL) {
        QPen pen(ToQColor(m_penColour));
        pen.setWidth(m_penWidth);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(m_brushHollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(m_brushColour)));
    painter.drawPolygon(polygon);
    return 1;
}

void CDC::DrawFocusRect(const RECT* rect) {
    if (!rect)
        return;
    const QRect area = NormalisedRect(rect->left, rect->top, rect->right, rect->bottom);
    if (area.isEmpty())
        return;
    QPainter& painter = m_painter->painter;
    painter.save();
    // XOR with white inverts what is underneath, so drawing the same rectangle a second time
    // removes it. The save and restore around it keep this mode from reaching later drawing.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor invert(Qt::white);
    const auto dot = [&](int x, int y) {
        // Every second pixel, chosen by its position in the drawing and not in the rectangle, so
        // the dots run on evenly round the corners.
        if ((x + y) % 2 == 0)
            painter.fillRect(QRect(x, y, 1, 1), invert);
    };
    for (int x = area.left(); x <= area.right(); ++x) {
        dot(x, area.top());
        // In a rectangle one pixel high, top and bottom are the same row, and inverting it twice
        // would erase the dots. The check on the columns below does the same for one pixel of
        // width.
        if (area.bottom() != area.top())
            dot(x, area.bottom());
    }
    // Leaves out the first and last rows, whose corner dots are already drawn and would be
    // inverted back.
    for (int y = area.top() + 1; y < area.bottom(); ++y) {
        dot(area.left(), y);
        if (area.right() != area.left())
            dot(area.right(), y);
    }
    painter.restore();
}

// Filling a 1 by 1 rectangle keeps to the clip and covers the whole drawing pixel on a scaled
// image.
COLORREF CDC::SetPixel(int x, int y, COLORREF colour) {
    m_painter->painter.fillRect(QRect(x, y, 1, 1), ToQColor(colour));
    return colour;
}

// The image is stretched or shrunk to fill the rectangle.
void CDC::DrawImage(const RECT& rect, const QImage& image) {
    m_painter->painter.drawImage(NormalisedRect(rect.left, rect.top, rect.right, rect.bottom),
                                 image);
}

double CDC::GetDevicePixelRatio() const {
    return m_image->devicePixelRatio();
}

COLORREF CDC::GetPixel(int x, int y) const {
    // The image's pixel at the top left of the drawing's pixel.
    const qreal ratio = m_image->devicePixelRatio();
    // At a ratio of 2, pixel 3, 4 of the drawing is read from 6, 8 of the image. A position
    // outside the image gives 0xFFFFFFFF, which RGB can't produce; the clip plays no part.
    const QPoint at(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    if (x < 0 || y < 0 || !m_image->rect().contains(at))
        return 0xFFFFFFFF;
    const QRgb pixel = m_image->pixel(at);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}
