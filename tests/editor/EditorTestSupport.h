// Shared by the editor tests: a GUI application with the icon font, and the
// folder for the pictures the tests leave behind.
#pragma once

#include "platform/GuiApplication.h"
#include "tests/SettingsSandbox.h"
#include "tests/TestOutput.h"

#include <QImage>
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
    const std::filesystem::path folder = TestOutputFolder("editor");
    image.save(QString::fromStdString((folder / (name + ".png")).string()));
}
