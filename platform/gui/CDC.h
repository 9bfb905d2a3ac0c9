// A device context: the surface the preview draws on, with the drawing
// operations of the system's drawing code. It draws into an image with
// antialiasing off for shapes, so every pixel lands where the integer
// coordinates say; text is drawn with the font's own smoothing.
//
// Rectangles exclude their right and bottom edges. A new DC has the stock GUI
// font, a black 1-pixel pen, a white brush, black text, a white opaque
// background and no clip region.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/GdiTypes.h"
#include "platform/base/WinTypes.h"
#include "platform/gui/GdiObjects.h"

#include <memory>

class QImage;

inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int RGN_ERROR = 0;

class CDC {
public:
    // Draws into `image` (which must outlive the DC) and reports `dpi` as its
    // resolution. An image with several pixels for each of the drawing's (its
    // device pixel ratio) gets the same drawing, finer; coordinates, the clip
    // box and GetPixel stay in the drawing's pixels.
    explicit CDC(QImage& image, int dpi = 96);
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A small DC that measures text as the screen would (its resolution),
    // for code that only measures.
    static std::unique_ptr<CDC> CreateScreenDC();

    int GetDeviceCaps(int index) const;

    // Each returns the object selected before.
    CFont* SelectObject(CFont* font);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* GetCurrentFont() const { return m_font; }
    CPen* GetCurrentPen() const { return m_pen; }
    CBrush* GetCurrentBrush() const { return m_brush; }

    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_textColour; }
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const { return m_bkColour; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }

    // Copies the region in as the clip region; null removes it. Returns
    // SIMPLEREGION, NULLREGION (nothing left to draw) or RGN_ERROR.
    int SelectClipRgn(const CRgn* region);
    bool HasClipRegion() const { return m_hasClip; }
    // The bounds of what can be drawn: the clip region within the image.
    int GetClipBox(RECT* rect) const;

    void FillSolidRect(const RECT* rect, COLORREF colour);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
    // A 1-pixel frame just inside (x, y, cx, cy): top and left edges in the
    // first colour, right and bottom edges in the second.
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    // Outlined with the current pen (inside the rectangle for PS_INSIDEFRAME),
    // filled with the current brush; corners are quarter ellipses of the
    // given width and height.
    BOOL RoundRect(const RECT* rect, POINT ellipse);
    // The polygon through `count` points, closed, filled with the current
    // brush and outlined with the current pen. Its edges are found on the
    // image's own pixels, so a slanted edge is as fine as the screen.
    BOOL Polygon(const POINT* points, int count);
    // The dotted frame that marks the focus, just inside the rectangle: every
    // other pixel of the frame inverted, so drawing it twice takes it away.
    void DrawFocusRect(const RECT* rect);

    COLORREF SetPixel(int x, int y, COLORREF colour);
    // Copies `image` into `rect`. An image with as many pixels for each of
    // the drawing's as the DC's own (its device pixel ratio) lands pixel for
    // pixel, at the screen's density.
    void DrawImage(const RECT& rect, const QImage& image);
    // The number of image pixels across one of the drawing's.
    double GetDevicePixelRatio() const;
    // The colour at (x, y); 0xFFFFFFFF outside the image.
    COLORREF GetPixel(int x, int y) const;

    // One line of text in the rectangle, placed by DT_CENTER, DT_RIGHT,
    // DT_VCENTER and DT_BOTTOM and clipped to it unless DT_NOCLIP. Without
    // DT_NOPREFIX an ampersand is dropped and "&&" draws one. Returns the text height.
    int DrawText(const CString& text, RECT* rect, UINT format);
    // Width and height (ascent plus descent) of the text in the current font.
    SIZE GetTextExtent(const CString& text) const;
    BOOL GetTextExtentPoint32(const char16_t* text, int length, SIZE* size) const;

private:
    struct Painter;
    void ApplyClip();

    QImage* m_image;
    std::unique_ptr<QImage> m_ownedImage; // for CreateScreenDC
    std::unique_ptr<Painter> m_painter;
    int m_dpi;
    CFont* m_font;
    CPen* m_pen;
    CBrush* m_brush;
    // What drawing uses of the selected objects, kept while they are selected.
    std::shared_ptr<FontData> m_fontData;
    int m_penStyle = PS_SOLID;
    int m_penWidth = 1;
    COLORREF m_penColour = 0;
    bool m_brushHollow = false;
    COLORREF m_brushColour = 0xFFFFFF;
    COLORREF m_textColour = 0;
    COLORREF m_bkColour = 0xFFFFFF;
    int m_bkMode = OPAQUE;
    bool m_hasClip = false;
    RECT m_clip;
};
