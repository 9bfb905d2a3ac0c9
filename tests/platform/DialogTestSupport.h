// Helpers shared by the dialog tests: screenshots into the test output.
#pragma once

#include "tests/TestOutput.h"

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

// Saves a picture of the window as test-output/dialogs/NAME.png (or under
// $LUMIVEX_TEST_OUTPUT), to be looked at.
inline void SaveScreenshot(QWidget& window, const std::string& name) {
    const std::filesystem::path folder = TestOutputFolder("dialogs");
    window.grab().save(QString::fromStdString((folder / (name + ".png")).string()));
}
