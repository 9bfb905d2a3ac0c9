// Helpers shared by the dialog tests: screenshots into the test output.
#pragma once

#include "tests/TestPicture.h"

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

// Saves a picture of the window as test-output/dialogs/NAME.png (or under
// $LUMIVEX_TEST_OUTPUT), to be looked at.
inline void SaveScreenshot(QWidget& window, const std::string& name) {
    SaveTestPicture(window, "dialogs", name);
}
