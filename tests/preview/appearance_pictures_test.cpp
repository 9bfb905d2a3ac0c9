// Every look of the bar, drawn and saved as a picture to inspect by eye.
#include "tests/preview/PreviewTestSupport.h"

#include <vector>

namespace {
struct Look {
    const char* name;
    int appearance;
    int width;
};

const Look kLooks[] = {
    {"appearance-0-default", 0, 900},
    {"appearance-1-pills", 1, 900},
    {"appearance-2-pills-justified", 2, 900},
    {"appearance-3-pills-stacked", 3, 900},
    {"appearance-4-tabs", 4, 900},
    {"appearance-5-tabs-justified", 5, 900},
    {"mobile", 1, 480},
};

// Saves every look for a person to inspect, and checks that no two looks
// come out the same, so an appearance that is ignored shows.
TEST(AppearancePictures, EveryLookDrawsAPictureOfItsOwn) {
    std::vector<QImage> pictures;
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        CCorvidaExtension bar;
        bar.m_nAppearance = look.appearance;
        bar.m_aButtons[1].m_strIcon = u"home";
        bar.m_aButtons[3].m_strIcon = u"envelope";
        bar.m_strMobileTitle = u"Menu";
        Page page(look.width, look.appearance == 3 ? 200 : 40);
        DrawBar(bar, page);
        page.Save(look.name);
        for (const QImage& other : pictures)
            EXPECT_NE(page.image.copy(0, 0, look.width, 40), other.copy(0, 0, look.width, 40));
        pictures.push_back(page.image.copy());
    }
}
} // namespace
