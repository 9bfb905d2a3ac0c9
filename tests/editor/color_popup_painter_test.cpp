// The colour popup as painted: each cell's swatch in its colour, the hot and
// the chosen item filled and framed in the highlight colours, the others not.
#include "EditorTestSupport.h"
#include "editor/ColorPopupPainter.h"
#include "platform/gui/CDC.h"
#include "platform/gui/CWnd.h"
#include "platform/gui/GdiObjects.h"
#include "platform/gui/MessageFont.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Painting happens wholly in the constructor, on an image of exactly the window's size, so a test
// only reads finished pixels.
struct Painted {
    explicit Painted(const ColorPopupLook& look)
        : image(look.geometry->WindowSize().cx, look.geometry->WindowSize().cy,
                QImage::Format_RGB32) {
        // A new QImage has uninitialised pixels; the fill gives those the painter leaves out a
        // fixed value.
        image.fill(Qt::black);
        CDC dc(image);
        LOGFONT description = GetMessageFont();
        CFont font;
        font.CreateFontIndirect(&description);
        dc.SelectObject(&font);
        PaintColorPopup(dc, look);
    }
    // QRgb and COLORREF store red and blue in opposite order, so the channels are repacked before
    // they can be compared with the palette.
    COLORREF At(int x, int y) const {
        const QRgb p = image.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
    QImage image;
};

TEST(ColorPopupPainter, HighlightsTheHotAndTheChosenItemOnly) {
    const CColorPopupGeometry geometry(2, SIZE{60, 13}, SIZE{70, 13});
    // The look holds a pointer to the geometry, which must therefore outlive the painting. Cell 5
    // is the hot item and the default box the chosen one.
    const ColorPopupLook look{&geometry, u"transparent", u"More Colors...", 5, DEFAULT_BOX};
    const Painted painted(look);
    SaveTestPicture(painted.image, "color-popup-painted");
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);

    // For the hot cell 5, at 92, 2 to 110, 20, the samples are the frame at 92, 2, the fill at 93,
    // 3, the swatch's outline at 95, 5 and its colour at 101, 11.
    for (int index = 0; index < kNamedColorCount; ++index) {
        const RECT cell = geometry.CellRect(index);
        const bool hot = index == 5;
        ASSERT_EQ(painted.At(cell.left, cell.top), hot ? kPopupHighlightFrame : window) << index;
        ASSERT_EQ(painted.At(cell.left + 1, cell.top + 1), hot ? kPopupHighlightFill : window)
            << index;
        // The swatch: inset by margin + 1, outlined in the shadow colour.
        ASSERT_EQ(painted.At(cell.left + 3, cell.top + 3), shadow) << index;
        ASSERT_EQ(painted.At((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2),
                  kNamedColors[static_cast<size_t>(index)].color)
            << index;
    }

    // A box's highlight starts one pixel further in than a cell's: frame at 3, 3, fill at 4, 4.
    const RECT chosen = geometry.DefaultBox();
    EXPECT_EQ(painted.At(chosen.left + 1, chosen.top + 1), kPopupHighlightFrame);
    EXPECT_EQ(painted.At(chosen.left + 2, chosen.top + 2), kPopupHighlightFill);
    EXPECT_EQ(painted.At(chosen.left + 4, chosen.top + 4), shadow) << "the inner outline";
    const RECT custom = geometry.CustomBox();
    EXPECT_EQ(painted.At(custom.left + 4, custom.top), shadow) << "the separator";
    EXPECT_EQ(painted.At(custom.left + 2, custom.top + 6), window) << "not highlighted";
    EXPECT_EQ(painted.At(0, 0), shadow) << "the window's frame";
    EXPECT_EQ(painted.At(painted.image.width() - 1, painted.image.height() - 1), shadow);
}

} // namespace
