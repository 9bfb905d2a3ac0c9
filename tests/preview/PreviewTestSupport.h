// Shared by the preview tests: a GUI application with the icon font, white
// pages to draw on, and a folder for the pictures the tests leave behind.
#pragma once

#include "module/CorvidaExtension.h"
#include "platform/gui/CDC.h"
#include "platform/gui/GuiApplication.h"

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class PreviewGuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        EnsureGuiApplication();
        ASSERT_TRUE(
            RegisterFontFile(LUMIVEX_NODE_MODULES "/font-awesome/fonts/fontawesome-webfont.ttf"));
    }
};

inline ::testing::Environment* const kPreviewGuiEnvironment =
    ::testing::AddGlobalTestEnvironment(new PreviewGuiEnvironment);

inline constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

// A white page of the given size with a DC drawing on it.
struct Page {
    Page(int width, int height, int dpi = 96)
        : image(width, height, QImage::Format_RGB32), dc((image.fill(Qt::white), image), dpi) {}

    COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }
    void Save(const std::string& name) const {
        const char* configured = std::getenv("LUMIVEX_TEST_OUTPUT");
        const std::filesystem::path folder =
            std::filesystem::path(configured ? configured : "test-output") / "preview";
        std::filesystem::create_directories(folder);
        image.save(QString::fromStdString((folder / (name + ".png")).string()));
    }

    QImage image;
    mutable CDC dc;
};

// Draws the bar over the whole page.
inline void DrawBar(CCorvidaExtension& bar, Page& page) {
    const RECT rect{0, 0, page.image.width(), page.image.height()};
    bar.Draw(&page.dc, &rect);
}

// The height of "XYxy" in `face` at the character height `height`, measured on
// the page's DC the way any text on it would be.
inline int MeasuredTextHeight(Page& page, const char16_t* face, int height) {
    LOGFONT description;
    SetFaceName(description, face);
    description.lfHeight = height;
    CFont font;
    font.CreateFontIndirect(&description);
    CFont* previous = page.dc.SelectObject(&font);
    const int measured = page.dc.GetTextExtent(u"XYxy").cy;
    page.dc.SelectObject(previous);
    return measured;
}

// Colours no default setting uses, so every pixel tells who drew it.
inline constexpr COLORREF kInk = RGB(0x20, 0x20, 0x20);
inline constexpr COLORREF kActiveInk = RGB(0x60, 0x00, 0x60);
inline constexpr COLORREF kFill = RGB(0x90, 0xE0, 0x90);
inline constexpr COLORREF kActiveFill = RGB(0x20, 0x80, 0x20);
inline constexpr COLORREF kEdge = RGB(0xE0, 0x20, 0x20);
inline constexpr COLORREF kActiveEdge = RGB(0x20, 0x20, 0xE0);
inline constexpr COLORREF kTransparent = 0xFF000000;

// A bar in the given appearance with the test colours and no buttons, in its
// desktop look at any width.
inline void UseTestColours(CCorvidaExtension& bar, int appearance) {
    bar.m_nAppearance = appearance;
    bar.m_nBreakpoint = 0;
    bar.m_crText = kInk;
    bar.m_crTextActive = kActiveInk;
    bar.m_crBackground = kFill;
    bar.m_crBackgroundActive = kActiveFill;
    bar.m_crBorder = kEdge;
    bar.m_crBorderActive = kActiveEdge;
    bar.m_aButtons.RemoveAll();
}

// Adds a button with `items` drop-down entries.
inline CMenuItem& AddButton(CCorvidaExtension& bar, const char16_t* text, int items = 0,
                            bool active = false, const char16_t* icon = u"") {
    CMenuItem button;
    button.m_strText = text;
    button.m_bActive = active ? 1 : 0;
    button.m_strIcon = icon;
    for (int i = 0; i < items; ++i) {
        CMenuItem item;
        item.m_strText = u"Item";
        button.m_aItems.Add(item);
    }
    bar.m_aButtons.Add(button);
    return bar.m_aButtons[bar.m_aButtons.GetSize() - 1];
}
