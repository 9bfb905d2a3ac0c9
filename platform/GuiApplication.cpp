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
    // lives until the process ends, so neither is freed. Both are on the heap,
    // not in this library's data, which a host may unload earlier.
    struct Arguments {
        int argc = 1;
        char name[8] = "lumivex";
        char* argv[2] = {name, nullptr};
    };
    static Arguments* const arguments = new Arguments;
    static QGuiApplication* const application =
        new QGuiApplication(arguments->argc, arguments->argv);
    (void)application;
}

bool RegisterFontFile(const std::string& path) {
    EnsureGuiApplication();
    return QFontDatabase::addApplicationFont(QString::fromStdString(path)) >= 0;
}

#if defined(__SANITIZE_ADDRESS__)
#define LUMIVEX_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMIVEX_LEAK_CHECKED 1
#endif
#endif

#ifdef LUMIVEX_LEAK_CHECKED
// Fontconfig keeps the patterns of the fonts it has matched until the process
// ends and never frees them; the leak checker is told so, for every program
// that draws text.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
