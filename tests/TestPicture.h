// Keeps a picture a test took, as test-output/KIND/NAME.png (or under
// $LUMIVEX_TEST_OUTPUT, TestOutput.h), for a person to look at.
#pragma once

#include "tests/TestOutput.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <string>

inline void SaveTestPicture(const QImage& image, const std::string& kind, const std::string& name) {
    const std::filesystem::path folder = TestOutputFolder(kind);
    image.save(QString::fromStdString((folder / (name + ".png")).string()));
}

// The widget as it shows on the screen.
inline void SaveTestPicture(QWidget& widget, const std::string& kind, const std::string& name) {
    SaveTestPicture(widget.grab().toImage(), kind, name);
}
