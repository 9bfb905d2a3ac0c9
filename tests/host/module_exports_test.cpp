// The five exports and the virtual operations, through the module as a host loads it.
#include "host/ModuleLoader.h"
#include "platform/base/CArchive.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

// The module is loaded on the first call and stays loaded until the process ends, so the tests
// here share one copy. If loading throws, the static stays uninitialised and the next call tries
// again.
const LoadedModule& Module() {
    static const LoadedModule module(LUMIVEX_MODULE_PATH);
    return module;
}

// The limit counts the terminating NUL, and the result is the smaller of the limit and the text's
// length. For the seven-letter caption, a max of 4 writes "Lum" plus the NUL and returns 4. A
// result of 7 alone does not reveal truncation: a max of 7 writes six letters, a max of 8 writes
// all seven.
TEST(ModuleExports, TextCopiesFollowTheLstrcpynRule) {
    using Copy = unsigned (*)(char16_t*, unsigned);
    struct Case {
        const char* name;
        Copy copy;
        unsigned max;
        unsigned result;
        std::u16string written;
    };
    const auto& exports = Module().Exports();
    const Case cases[] = {
        {"caption", exports.GetToolbarText, 0, 0, u""},
        {"caption", exports.GetToolbarText, 1, 1, u""},
        {"caption", exports.GetToolbarText, 4, 4, u"Lum"},
        {"caption", exports.GetToolbarText, 7, 7, u"Lumive"},
        {"caption", exports.GetToolbarText, 8, 7, u"Lumivex"},
        {"caption", exports.GetToolbarText, 100, 7, u"Lumivex"},
        {"description", exports.GetDescription, 4, 4, u"Res"},
        {"description", exports.GetDescription, 100, 19, u"Responsive Lumivex."},
        {"description", exports.GetDescription, 0xFFFFFFFFu, 19, u"Responsive Lumivex."},
    };
    for (const Case& c : cases) {
        // Every slot starts as a marker, so an untouched element can be told from a written one.
        std::array<char16_t, 128> buffer;
        buffer.fill(u'#');
        // A huge max is only safe because the texts are short; the buffer holds them.
        EXPECT_EQ(c.copy(buffer.data(), c.max), c.result) << c.name << " max " << c.max;
        if (c.max == 0) {
            EXPECT_EQ(buffer[0], u'#') << "nothing is written when max is 0";
            continue;
        }
        EXPECT_EQ(std::u16string(buffer.data()), c.written) << c.name << " max " << c.max;
        // The first slot after the NUL must still hold the marker: for "Lum" the NUL is at index 3
        // and index 4 is checked.
        EXPECT_EQ(buffer[c.written.size() + 1], u'#') << "wrote past the NUL";
    }
}

TEST(ModuleExports, TheToolbarBitmapIsTheDescribedPictureAndTheCallerOwnsIt) {
    HBITMAP bitmap = Module().Exports().GetToolbarBitmap();
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(bitmap->width, 16);
    ASSERT_EQ(bitmap->height, 16);
    EXPECT_EQ(bitmap->bitsPerPixel, 24);
    ASSERT_EQ(bitmap->bgr.size(), 16u * 16u * 3u);
    // Pixels are stored blue, green, red, row after row without padding, so the bytes are swapped
    // into RGB order. Pixel (10, 6) starts at byte (6 * 16 + 10) * 3 = 318.
    auto pixel = [&](int x, int y) {
        const std::uint8_t* p = &bitmap->bgr[(static_cast<std::size_t>(y) * 16 + x) * 3];
        return RGB(p[2], p[1], p[0]);
    };
    const COLORREF lightGrey = RGB(192, 192, 192);
    const COLORREF fill = RGB(239, 238, 238);
    for (int x = 0; x < 16; ++x) {
        for (int y : {0, 1, 14, 15})
            EXPECT_EQ(pixel(x, y), lightGrey) << x << "," << y;
    }
    // The frame covers rows 2 to 13 at full width, but its four corner pixels keep the background
    // colour.
    for (auto [x, y] : {std::pair{0, 2}, {15, 2}, {0, 13}, {15, 13}})
        EXPECT_EQ(pixel(x, y), lightGrey) << "corner " << x << "," << y;
    // The frame is mid grey, about 120.
    for (auto [x, y] : {std::pair{5, 2}, {0, 7}, {15, 7}, {5, 13}}) {
        EXPECT_NEAR(GetRValue(pixel(x, y)), 120, 8) << x << "," << y;
        EXPECT_EQ(GetRValue(pixel(x, y)), GetBValue(pixel(x, y)));
    }
    for (int y = 3; y <= 12; ++y)
        EXPECT_NE(pixel(6, y), fill) << "the dividing line at row " << y;
    EXPECT_EQ(pixel(3, 7), fill);
    // The triangle: five pixels in row 6, three in rows 7 and 8, one in row 9.
    const struct {
        int row, first, last;
    } triangle[] = {{6, 8, 12}, {7, 9, 11}, {8, 9, 11}, {9, 10, 10}};
    for (const auto& line : triangle) {
        // The scan goes beyond the widest row on both sides, so a triangle that is too wide or
        // shifted fails as well.
        for (int x = 7; x <= 13; ++x) {
            const bool dark = x >= line.first && x <= line.last;
            const COLORREF colour = pixel(x, line.row);
            if (dark) {
                EXPECT_LT(GetRValue(colour), 120) << x << "," << line.row;
                EXPECT_EQ(GetRValue(colour), GetGValue(colour));
            } else {
                EXPECT_EQ(colour, fill) << x << "," << line.row;
            }
        }
    }
    EXPECT_EQ(pixel(10, 10), fill);
    DeleteObject(bitmap);
}

TEST(ModuleExports, ObjectsWorkThroughTheirVirtualOperations) {
    auto bar = Module().CreateObject();
    EXPECT_EQ(bar->GetVersion(), 10);
    EXPECT_EQ(bar->UseDIV(), 1);
    EXPECT_EQ(bar->IncludePngFix(), 0);
    EXPECT_EQ(bar->GetDisplayMode(), 1);
    EXPECT_TRUE(bar->GetAssetFileName(-3).IsEmpty());
    bar->SetSiteStructure(u"<site><page name=\"Home\"/></site>");
    EXPECT_EQ(bar->m_siteTree.m_root.m_listChildren.size(), 1u);

    // Storing and loading across the boundary, errors included.
    CArchive out;
    // A default object reports display mode 1, so the 0 read back below can only have come from
    // the archive.
    bar->m_nFullWidth = 0;
    bar->Serialize(out);
    auto loaded = Module().CreateObject();
    CArchive in(out.GetStoredBytes());
    loaded->Serialize(in);
    EXPECT_EQ(loaded->GetDisplayMode(), 0);

    // Twenty bytes end the data partway through the object, and loading must then throw a type
    // this side of the module boundary can catch.
    const std::vector<std::uint8_t> cut(out.GetStoredBytes().begin(),
                                        out.GetStoredBytes().begin() + 20);
    CArchive truncated(cut);
    auto fresh = Module().CreateObject();
    EXPECT_THROW(fresh->Serialize(truncated), CArchiveException);

    // The host ends objects through the export; a null pointer is ignored.
    CCorvidaExtension* raw = Module().Exports().CreateExtensionObject();
    // This raw pointer has no owner here, so the test must hand it back itself.
    ASSERT_NE(raw, nullptr);
    Module().Exports().DeleteExtensionObject(raw);
    Module().Exports().DeleteExtensionObject(nullptr);
}

} // namespace
