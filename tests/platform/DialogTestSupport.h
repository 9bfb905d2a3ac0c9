// Helpers shared by the dialog tests: screenshots into the test output.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

// Saves a picture of the window as test-output/dialogs/NAME.png (or under
// $LUMIVEX_TEST_OUTPUT), to be looked at.
inline void SaveScreenshot(QWidget& window, const std::string& name) {
    const char* configured = std::getenv("LUMIVEX_TEST_OUTPUT");
    const std::filesystem::path root =
        configured ? std::filesystem::path(configured)
                   : std::filesystem::path(LUMIVEX_SOURCE_DIR) / "test-output";
    const std::filesystem::path folder = root / "dialogs";
    std::filesystem::create_directories(folder);
    window.grab().save(QString::fromStdString((folder / (name + ".png")).string()));
}
