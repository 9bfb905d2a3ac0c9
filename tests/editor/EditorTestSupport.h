// Shared by the editor tests: a GUI application with the icon font, and the
// folder for the pictures the tests leave behind.
#pragma once

#include "platform/gui/GuiApplication.h"
#include "tests/SettingsSandbox.h"
#include "tests/TestPicture.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

class EditorGuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The settings store takes its folder when the application starts.
        CSettingsSandbox::ConfigHome();
        EnsureGuiApplication();
        ASSERT_TRUE(
            RegisterFontFile(LUMIVEX_NODE_MODULES "/font-awesome/fonts/fontawesome-webfont.ttf"));
    }
};

inline ::testing::Environment* const kEditorGuiEnvironment =
    ::testing::AddGlobalTestEnvironment(new EditorGuiEnvironment);

inline void SaveTestPicture(const QImage& image, const std::string& name) {
    SaveTestPicture(image, "editor", name);
}

// How the text in `area` of an image with two pixels for each of the
// drawing's (`area` in the image's own pixels, at even coordinates) was drawn.
// Enlarged without smoothing, every drawing pixel is a square of four equal
// image pixels; enlarged with smoothing, every edge is blurred over two pixels,
// so nearly all the text is grey (97% for an icon list's entry). Drawn with the
// screen's pixels, its squares differ within and less than half of it is grey.
struct TextDensity {
    int ink = 0;           // pixels darker than the background
    int grey = 0;          // of those, the ones neither dark nor light
    int unevenSquares = 0; // squares of four image pixels that differ
    bool DrawnWithTheScreensPixels() const { return unevenSquares > 20 && grey * 4 < ink * 3; }
    TextDensity& operator+=(const TextDensity& other) {
        ink += other.ink;
        grey += other.grey;
        unevenSquares += other.unevenSquares;
        return *this;
    }
};

inline TextDensity MeasureTextDensity(const QImage& image, const QRect& area) {
    TextDensity measured;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int level = qGray(image.pixel(x, y));
            measured.ink += level < 230;
            measured.grey += level < 230 && level > 60;
            if ((x - area.left()) % 2 == 0 && (y - area.top()) % 2 == 0 && x < area.right() &&
                y < area.bottom()) {
                const QRgb corner = image.pixel(x, y);
                measured.unevenSquares += image.pixel(x + 1, y) != corner ||
                                          image.pixel(x, y + 1) != corner ||
                                          image.pixel(x + 1, y + 1) != corner;
            }
        }
    }
    return measured;
}
