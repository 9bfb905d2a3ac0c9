// The drawing objects a device context selects: fonts, pens, brushes and
// rectangular regions. Each is made empty and then created, as the drawing
// code expects; a DC keeps what it needs of a selected object, so deleting one
// that is still selected leaves the DC drawing with it until the next selection.
#pragma once

#include "platform/base/GdiTypes.h"
#include "platform/base/WinTypes.h"

#include <memory>

struct FontData; // the platform's realised font, see platform/gui/FontData.h

class CFont {
public:
    CFont();
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // Makes the font of `description`; false for a null description.
    BOOL CreateFontIndirect(const LOGFONT* description);
    // Copies the description into `out`; 0 when the font was never created.
    int GetLogFont(LOGFONT* out) const;
    BOOL DeleteObject();
    bool IsCreated() const { return m_data != nullptr; }

    // DEFAULT_GUI_FONT, the font every new DC starts with; null for other indexes.
    static CFont* FromStockObject(int index);

    const std::shared_ptr<FontData>& Data() const { return m_data; }

private:
    std::shared_ptr<FontData> m_data;
};

class CPen {
public:
    CPen() = default;
    CPen(const CPen&) = delete;
    CPen& operator=(const CPen&) = delete;

    BOOL CreatePen(int style, int width, COLORREF colour);
    // BLACK_PEN or NULL_PEN.
    BOOL CreateStockObject(int index);

    bool IsCreated() const { return m_created; }
    int Style() const { return m_style; }
    int Width() const { return m_width; }
    COLORREF Colour() const { return m_colour; }

    // BLACK_PEN, the pen every new DC starts with.
    static CPen* DefaultPen();

private:
    bool m_created = false;
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_colour = 0;
};

class CBrush {
public:
    CBrush() = default;
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;

    BOOL CreateSolidBrush(COLORREF colour);
    // WHITE_BRUSH, BLACK_BRUSH or NULL_BRUSH.
    BOOL CreateStockObject(int index);

    bool IsCreated() const { return m_created; }
    bool IsHollow() const { return m_hollow; }
    COLORREF Colour() const { return m_colour; }

    // WHITE_BRUSH, the brush every new DC starts with.
    static CBrush* DefaultBrush();

private:
    bool m_created = false;
    bool m_hollow = false;
    COLORREF m_colour = 0;
};

class CRgn {
public:
    CRgn() = default;
    CRgn(const CRgn&) = delete;
    CRgn& operator=(const CRgn&) = delete;

    // The rectangle from (left, top) to (right, bottom), right and bottom excluded.
    BOOL CreateRectRgn(int left, int top, int right, int bottom);

    bool IsCreated() const { return m_created; }
    const RECT& Bounds() const { return m_rect; }

private:
    bool m_created = false;
    RECT m_rect;
};
