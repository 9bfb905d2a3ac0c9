#include "platform/GuiApplication.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdlib>

void EnsureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!std::getenv("QT_QPA_PLATFORM") && !hasDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application keeps references to its arguments for its whole life and
    // lives until the process ends, so nothing here is freed. They are on the
    // heap, not in this library's data, which a host may unload earlier.
    auto* argc = new int(1);
    auto** argv = new char* [2] { new char[8]{'l', 'u', 'm', 'i', 'v', 'e', 'x', '\0'}, nullptr };
    new QGuiApplication(*argc, argv);
}

bool RegisterFontFile(const std::string& path) {
    EnsureGuiApplication();
    return QFontDatabase::addApplicationFont(QString::fromStdString(path)) >= 0;
}
