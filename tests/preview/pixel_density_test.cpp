// The bar drawn on an image with two pixels for each of the drawing's pixels,
// as on a high-density screen: the same drawing, on the same pixels, only
// finer. Captions are left empty here, since text is set anew at each size.
#include "tests/preview/PreviewTestSupport.h"

namespace {
TEST(PixelDensity, TheBarCoversTheSamePixelsAtTwiceTheDensityButForItsRoundCorners) {
    struct Case {
        const char* name;
        int appearance;
        int width;
        bool roundCorners; // then only the row and the column through the first button's middle
    };
    for (const Case c : {Case{"default", 0, 900, false}, Case{"mobile", 1, 480, false},
                         Case{"outlined pills", 1, 900, true}}) {
        SCOPED_TRACE(c.name);
        CCorvidaExtension bar;
        bar.m_nAppearance = c.appearance;
        if (c.roundCorners)
            bar.m_nBorderWidth = 2;
        for (int i = 0; i < bar.m_aButtons.GetSize(); ++i)
            bar.m_aButtons[i].m_strText = u"";
        bar.m_strMobileTitle = u"";
        const RECT rect{0, 0, c.width, 60};
        QImage single(c.width, 60, QImage::Format_RGB32);
        QImage twice(2 * c.width, 120, QImage::Format_RGB32);
        twice.setDevicePixelRatio(2);
        for (QImage* image : {&single, &twice}) {
            image->fill(Qt::white);
            CDC dc(*image, 96);
            bar.Draw(&dc, &rect);
            // The DC speaks in the drawing's pixels whatever the image has.
            RECT box{};
            dc.GetClipBox(&box);
            EXPECT_EQ(box.right, c.width);
            EXPECT_EQ(box.bottom, 60);
        }
        const int middleRow = bar.m_nBarHeight / 2;
        const int middleColumn = 10;
        int differing = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < c.width; ++x) {
                if (c.roundCorners && y != middleRow && x != middleColumn)
                    continue;
                const QRgb expected = single.pixel(x, y);
                for (const QPoint fine : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y + 1)})
                    differing += twice.pixel(fine) != expected;
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_NE(single.pixel(2, 10), qRgb(0xFF, 0xFF, 0xFF)) << "the bar was drawn";

        CDC reader(twice, 96);
        EXPECT_EQ(reader.GetPixel(c.width / 2, 59),
                  RGB(qRed(single.pixel(c.width / 2, 59)), qGreen(single.pixel(c.width / 2, 59)),
                      qBlue(single.pixel(c.width / 2, 59))));
        EXPECT_EQ(reader.GetPixel(c.width, 0), 0xFFFFFFFFu) << "outside the drawing";
    }
}
} // namespace
