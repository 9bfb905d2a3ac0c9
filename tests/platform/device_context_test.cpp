// The device context over Qt: rounding, fills, frames, rounded rectangles,
// clipping, text placement and the fonts it finds.
#include "platform/gui/CDC.h"
#include "platform/gui/FontData.h"
#include "platform/gui/GuiApplication.h"

#include <QFontInfo>
#include <QImage>
#include <climits>
#include <gtest/gtest.h>

namespace {
// Checks the device context by drawing into small in-memory images and reading the result back,
// mostly pixel by pixel. The environment below runs once before the tests and gives them the
// application object and the icon font they rely on. Most tests build a white surface, draw
// through its context with pens, brushes, fonts or a clip region selected, and compare with values
// worked out by hand. Text is measured by the bounds of its ink, since exact glyph pixels depend
// on the font. Two tests need no image: one for integer scaling, one for how a face name is
// stored.
class GuiEnvironment : public ::testing::Environment {
public:
    // The application object has to come first, because Qt's font database needs one before a font
    // file can be registered.
    void SetUp() override {
        EnsureGuiApplication();
        // A fatal failure in an environment's set-up makes GoogleTest skip the tests, so a missing
        // font file shows up here and not as a puzzling wrong family later.
        ASSERT_TRUE(
            RegisterFontFile(LUMIVEX_NODE_MODULES "/font-awesome/fonts/fontawesome-webfont.ttf"));
    }
};
::testing::Environment* const kGui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// An image with a context drawing into it. The image is declared before the context because
// members are built in that order and the context needs a finished image.
struct Surface {
    // The comma expression paints the image white before handing it to the context; a new QImage
    // holds undefined pixels, and the tests take white to mean untouched.
    explicit Surface(int width = 40, int height = 30)
        : image(width, height, QImage::Format_RGB32), dc((image.fill(Qt::white), image)) {}
    QImage image;
    CDC dc;
};

// Pins the scaling used for font heights and the like: 8 * 96 / 72 is 10.67 and gives 11, while 7
// * -1 / 2 is -3.5 and gives -4.
TEST(MulDiv, RoundsToNearestWithHalvesAwayFromZero) {
    struct Case {
        int number;
        int numerator;
        int denominator;
        int result;
    };
    // A zero denominator or a result that doesn't fit gives -1, which is also a proper answer, as
    // for -1 * 1 / 2. INT_MAX * 2 / 2 must come back whole, so the product needs more than 32
    // bits. INT_MIN gives -1 even when multiplied and divided by 1.
    const Case kCases[] = {
        {8, 96, 72, 11},     {8, 120, 72, 13},
        {-13, 96, 120, -10}, {-16, 96, 144, -11},
        {-17, 96, 120, -14}, {1, 1, 2, 1},
        {-1, 1, 2, -1},      {3, 1, 2, 2},
        {-3, 1, 2, -2},      {7, -1, 2, -4},
        {5, 1, -2, -3},      {-5, -1, 2, 3},
        {0, 5, 3, 0},        {5, 7, 0, -1},
        {INT_MAX, 2, 1, -1}, {INT_MAX, 2, 2, INT_MAX},
        {INT_MIN, 1, 1, -1}, {100000, 100000, 100000, 100000},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(DeviceContext, Draw3dRectFramesTheInsideOfItsRectangle) {
    Surface s;
    // The arguments are left, top, width and height, so the frame covers x 2 to 7 and y 3 to 6.
    s.dc.Draw3dRect(2, 3, 6, 4, kRed, kBlue);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            COLORREF expected = kWhite;
            const bool inside = x >= 2 && x <= 7 && y >= 3 && y <= 6;
            // Right and bottom are tested first because they win the shared corners: (7,3) and
            // (2,6) are blue, and (2,3) is red.
            if (inside && (x == 7 || y == 6))
                expected = kBlue;
            else if (inside && (x == 2 || y == 3))
                expected = kRed;
            EXPECT_EQ(s.dc.GetPixel(x, y), expected) << x << "," << y;
        }
}

TEST(DeviceContext, AFocusRectInvertsEveryOtherFramePixelAndASecondOneTakesItAway) {
    Surface s;
    s.dc.FillSolidRect(0, 0, 40, 30, kRed);
    // Right and bottom are excluded, so the frame's last column is 13 and its last row is 8.
    const RECT rect{4, 3, 14, 9};
    s.dc.DrawFocusRect(&rect);
    const COLORREF inverted = RGB(0, 255, 255);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool onFrame =
                x >= 4 && x <= 13 && y >= 3 && y <= 8 && (x == 4 || x == 13 || y == 3 || y == 8);
            // Which pixels flip depends on the surface coordinates and not on the rectangle's
            // corner: (4,3) adds up to 7 and stays red, (5,3) adds up to 8 and turns cyan.
            const COLORREF expected = onFrame && (x + y) % 2 == 0 ? inverted : kRed;
            ASSERT_EQ(s.dc.GetPixel(x, y), expected) << x << "," << y;
        }
    }
    // Inverting the same pixels again restores them, so erasing needs the same rectangle as
    // drawing.
    s.dc.DrawFocusRect(&rect);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(s.dc.GetPixel(x, y), kRed) << x << "," << y;
}

TEST(DeviceContext, RoundRectWithSquareCornersOutlinesAndFillsExactly) {
    for (const bool hollow : {false, true}) {
        SCOPED_TRACE(hollow ? "null brush" : "solid brush");
        Surface s;
        CPen pen;
        pen.CreatePen(PS_INSIDEFRAME, 1, kRed);
        CBrush brush;
        if (hollow)
            brush.CreateStockObject(NULL_BRUSH);
        else
            brush.CreateSolidBrush(kBlue);
        CPen* oldPen = s.dc.SelectObject(&pen);
        CBrush* oldBrush = s.dc.SelectObject(&brush);
        const RECT rect{3, 2, 13, 9};
        // With a corner size of zero the shape is a plain rectangle, so each pixel can be
        // predicted without allowing for curves or smoothing.
        s.dc.RoundRect(&rect, POINT{0, 0});
        // Selecting the old object returns the one being replaced, which proves the pen was in use
        // and also releases it before it goes out of scope.
        EXPECT_EQ(s.dc.SelectObject(oldPen), &pen);
        EXPECT_EQ(s.dc.SelectObject(oldBrush), &brush);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x) {
                COLORREF expected = kWhite;
                // The rectangle {3, 2, 13, 9} paints columns 3 to 12 and rows 2 to 8, with the
                // one-pixel outline inside those limits. A null brush leaves the white background
                // showing.
                if (x >= 3 && x <= 12 && y >= 2 && y <= 8)
                    expected = (x == 3 || x == 12 || y == 2 || y == 8) ? kRed
                               : hollow                                ? kWhite
                                                                       : kBlue;
                EXPECT_EQ(s.dc.GetPixel(x, y), expected) << x << "," << y;
            }
    }
}

TEST(DeviceContext, RoundRectCornersBendInsideTheRectangle) {
    Surface s;
    CPen pen;
    pen.CreatePen(PS_INSIDEFRAME, 1, kRed);
    s.dc.SelectObject(&pen);
    const RECT rect{0, 0, 30, 20};
    // Only the extreme corner pixels and the middles of edges are checked, since the exact pixels
    // along a curve are up to the painter.
    s.dc.RoundRect(&rect, POINT{8, 8});
    EXPECT_EQ(s.dc.GetPixel(0, 0), kWhite);
    EXPECT_EQ(s.dc.GetPixel(29, 19), kWhite);
    EXPECT_EQ(s.dc.GetPixel(0, 10), kRed);
    EXPECT_EQ(s.dc.GetPixel(15, 19), kRed);
    // Column 30 is the excluded right edge; red here would mean the outline had slipped outside.
    EXPECT_EQ(s.dc.GetPixel(30, 10), kWhite);
    EXPECT_EQ(s.dc.GetPixel(15, 10), kWhite); // the stock white brush
}

TEST(DeviceContext, SettersReturnTheValuesBefore) {
    Surface s;
    EXPECT_EQ(s.dc.SetTextColor(kRed), RGB(0, 0, 0));
    EXPECT_EQ(s.dc.SetTextColor(kBlue), kRed);
    EXPECT_EQ(s.dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(s.dc.SetBkMode(OPAQUE), TRANSPARENT);
    // An unknown mode returns 0 and changes nothing, as the next line confirms.
    EXPECT_EQ(s.dc.SetBkMode(77), 0);
    EXPECT_EQ(s.dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(s.dc.SetBkColor(kRed), kWhite);
    CFont font;
    LOGFONT description;
    SetFaceName(description, u"Arial");
    font.CreateFontIndirect(&description);
    CFont* stock = s.dc.SelectObject(&font);
    EXPECT_EQ(stock, CFont::FromStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(s.dc.SelectObject(stock), &font);
    CFont empty;
    // A font object with nothing created in it is refused with null, and the earlier selection
    // stays in place.
    EXPECT_EQ(s.dc.SelectObject(&empty), nullptr);
    EXPECT_EQ(s.dc.GetCurrentFont(), stock);
}

TEST(DeviceContext, TheClipRegionLimitsDrawingAndTheClipBox) {
    Surface s;
    RECT box;
    EXPECT_EQ(s.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 40, 30}));
    CRgn region;
    // The region reaches x 60 on a surface 40 wide, so the clip box has to be the overlap of the
    // two, ending at 40.
    region.CreateRectRgn(5, 4, 60, 10);
    EXPECT_EQ(s.dc.SelectClipRgn(&region), SIMPLEREGION);
    s.dc.GetClipBox(&box);
    EXPECT_EQ(box, (RECT{5, 4, 40, 10}));
    s.dc.FillSolidRect(0, 0, 40, 30, kRed);
    // Lies outside the region, so the pixel must stay white; single pixels obey the clip just as
    // fills do.
    s.dc.SetPixel(2, 2, kBlue);
    // No right limit is tested because the region runs past the image's edge.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(s.dc.GetPixel(x, y), (x >= 5 && y >= 4 && y < 10) ? kRed : kWhite)
                << x << "," << y;
    s.dc.SelectClipRgn(nullptr);
    EXPECT_FALSE(s.dc.HasClipRegion());
    s.dc.GetClipBox(&box);
    EXPECT_EQ(box, (RECT{0, 0, 40, 30}));
    CRgn outside;
    outside.CreateRectRgn(50, 50, 60, 60);
    // A region wholly off the surface leaves nothing to draw on, and the return value says so.
    EXPECT_EQ(s.dc.SelectClipRgn(&outside), NULLREGION);
}

// The bounds of the pixels that are not white: left, top, right, bottom (excluded).
RECT InkBounds(const CDC& dc, int width, int height) {
    // Starts inside out, so the first inked pixel sets all four sides. A blank surface returns
    // {width, height, 0, 0}, with left greater than right.
    RECT ink{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (dc.GetPixel(x, y) != kWhite) {
                ink.left = std::min<int>(ink.left, x);
                ink.top = std::min<int>(ink.top, y);
                ink.right = std::max<int>(ink.right, x + 1);
                ink.bottom = std::max<int>(ink.bottom, y + 1);
            }
    return ink;
}

TEST(DeviceContext, DrawTextPlacesOneLineAndClipsItToTheRectangle) {
    struct Case {
        UINT format;
        RECT rect;
    };
    // The first three rectangles are 180 by 60 and hold the text easily; the last is 20 by 10 and
    // cuts it on the right and at the bottom.
    const Case kCases[] = {
        {DT_SINGLELINE | DT_NOPREFIX, {10, 10, 190, 70}},
        {DT_CENTER | DT_SINGLELINE | DT_NOPREFIX, {10, 10, 190, 70}},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, {10, 10, 190, 70}},
        {DT_SINGLELINE | DT_NOPREFIX, {50, 20, 70, 30}}, // far too small: clipped
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format);
        Surface s(200, 80);
        LOGFONT description;
        SetFaceName(description, u"Arial");
        // A negative height asks for the character size without the cell's extra leading, here 20
        // pixels.
        description.lfHeight = -20;
        CFont font;
        font.CreateFontIndirect(&description);
        s.dc.SelectObject(&font);
        s.dc.SetBkMode(TRANSPARENT);
        RECT rect = c.rect;
        const SIZE extent = s.dc.GetTextExtent(u"HHHH");
        // The return value is the full line height, even where the rectangle cuts the text short.
        EXPECT_EQ(s.dc.DrawText(u"HHHH", &rect, c.format), extent.cy);
        const RECT ink = InkBounds(s.dc, 200, 80);
        const int width = c.rect.right - c.rect.left;
        const int height = c.rect.bottom - c.rect.top;
        // Centring uses the measured extent: a text 60 wide in the 180 wide rectangle starting at
        // 10 would begin at 10 + 120 / 2 = 70.
        const int left = c.format & DT_CENTER ? c.rect.left + (width - extent.cx) / 2 : c.rect.left;
        const int top = c.format & DT_VCENTER ? c.rect.top + (height - extent.cy) / 2 : c.rect.top;
        // "H" stands on the baseline and reaches the cap height; its side
        // bearings are a pixel or two.
        EXPECT_GE(ink.left, std::max<int>(left, c.rect.left));
        // Also catches text that was not drawn at all, as blank bounds put the left side at 200.
        EXPECT_LE(ink.left, left + 3);
        EXPECT_LE(ink.right, std::min<int>(left + extent.cx, c.rect.right));
        EXPECT_GE(ink.top, std::max<int>(top, c.rect.top));
        EXPECT_LE(ink.bottom, std::min<int>(top + extent.cy, c.rect.bottom));
        // Skipped for the 10 pixel high rectangle, where the letters are cut.
        if (height >= extent.cy) {
            EXPECT_GT(ink.bottom - ink.top, 10); // the whole cap height is there
        }
    }
}

TEST(DeviceContext, WithoutNoPrefixAnAmpersandIsDropped) {
    Surface plain(200, 40);
    Surface prefixed(200, 40);
    RECT rect{0, 0, 200, 40};
    plain.dc.DrawText(u"A&B", &rect, DT_SINGLELINE | DT_NOPREFIX);
    prefixed.dc.DrawText(u"A&B", &rect, DT_SINGLELINE);
    Surface reference(200, 40);
    reference.dc.DrawText(u"AB", &rect, DT_SINGLELINE | DT_NOPREFIX);
    // Whole images are compared, so the letter after the ampersand must not get an underline
    // either.
    EXPECT_EQ(prefixed.image, reference.image);
    EXPECT_NE(plain.image, reference.image);
}

TEST(DeviceContext, FacesResolveToTheInstalledFonts) {
    struct Case {
        const char16_t* face;
        const char* family;
    };
    const Case kCases[] = {{u"Arial", "Liberation Sans"}, {u"FontAwesome", "FontAwesome"}};
    for (const Case& c : kCases) {
        LOGFONT description;
        SetFaceName(description, c.face);
        description.lfHeight = -11;
        CFont font;
        font.CreateFontIndirect(&description);
        // QFontInfo reports the font really used and not the one requested. The Arial case
        // therefore needs Liberation Sans on the machine running the test.
        EXPECT_EQ(QFontInfo(font.Data()->Font()).family().toStdString(), c.family);
    }
}

TEST(DeviceContext, FontHeightsWeightAndItalicFollowTheDescription) {
    Surface s;
    LOGFONT description;
    SetFaceName(description, u"Arial");
    description.lfHeight = 30; // a cell height
    CFont cell;
    cell.CreateFontIndirect(&description);
    s.dc.SelectObject(&cell);
    EXPECT_NEAR(s.dc.GetTextExtent(u"Xy").cy, 30, 1);

    // The same description is reused, so the face stays Arial and only height, weight and slant
    // change.
    description.lfHeight = -30; // a character height: the cell is larger
    description.lfWeight = FW_BOLD;
    description.lfItalic = 1;
    CFont character;
    character.CreateFontIndirect(&description);
    s.dc.SelectObject(&character);
    EXPECT_GE(s.dc.GetTextExtent(u"Xy").cy, 33);
    const QFontInfo info(character.Data()->Font());
    EXPECT_TRUE(info.bold());
    EXPECT_TRUE(info.italic());
    // A height of -30 becomes a pixel size of exactly 30, while a positive 30 has to cover the
    // whole cell and so gives smaller letters.
    EXPECT_EQ(info.pixelSize(), 30);
}

TEST(DeviceContext, ReportsTheResolutionItWasMadeFor) {
    QImage image(4, 4, QImage::Format_RGB32);
    for (const int dpi : {96, 120, 144}) {
        CDC dc(image, dpi);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), dpi);
    }
}

TEST(FaceName, IsCutToFitWithItsTerminatingZero) {
    LOGFONT description;
    SetFaceName(description, u"An extraordinarily long font face name indeed");
    // The field has room for 32 units, which leaves 31 for the name and one for the zero.
    EXPECT_EQ(std::u16string(description.lfFaceName).size(), 31U);
    // Writing a short name over a long one shows that the zero ends it and no tail of the old name
    // remains.
    SetFaceName(description, u"Arial");
    EXPECT_EQ(std::u16string(description.lfFaceName), u"Arial");
    SetFaceName(description, nullptr);
    EXPECT_EQ(description.lfFaceName[0], u'\0');
}
} // namespace
