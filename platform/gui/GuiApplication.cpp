#include "platform/gui/GuiApplication.h"

#include <QApplication>
#include <QFontDatabase>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Qt wants a private runtime folder and warns on every start without one, which
// would add a line to every command's error output. Give it the folder it
// would fall back to itself, made private to this user.
void EnsureRuntimeFolder() {
    if (std::getenv("XDG_RUNTIME_DIR"))
        return;
    const std::string folder = "/tmp/runtime-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 && info.st_uid == ::getuid() &&
        (info.st_mode & 0777) == 0700)
        ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
}
} // namespace

std::string DisplayProblem() {
    if (std::getenv("QT_QPA_PLATFORM") || std::getenv("WAYLAND_DISPLAY"))
        return {};
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return "no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
    // ":N" and ":N.S" name a server on this machine, listening on its socket.
    const std::string name(display);
    if (name.size() > 1 && name[0] == ':') {
        const std::string number = name.substr(1, name.find('.') - 1);
        struct stat info {};
        if (::stat(("/tmp/.X11-unix/X" + number).c_str(), &info) != 0)
            return "no X server answers on display " + name;
    }
    return {};
}

void EnsureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!std::getenv("QT_QPA_PLATFORM") && !hasDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    EnsureRuntimeFolder();
    // The application keeps references to its arguments for its whole life,
    // and a host's process may have no end of main for it, so the arguments
    // are never freed. They are on the heap, not in this library's data,
    // which a host may unload earlier.
    struct Arguments {
        int argc = 1;
        char name[8] = "lumivex";
        char* argv[2] = {name, nullptr};
    };
    static Arguments* const arguments = new Arguments;
    // A widget application, so that the same process can also open dialogs.
    // It is deleted by EndGuiApplication, or lives as long as the process;
    // the pointer is kept so that it is not taken for a leak.
    [[maybe_unused]] static QApplication* application = nullptr;
    application = new QApplication(arguments->argc, arguments->argv);
}

void EndGuiApplication() {
    // The application may have been made by the module's copy of this
    // library; it is the same one object in the process either way.
    // Deleting it runs Qt's shutdown, the page engine's included, while
    // everything else of the process is still there.
    delete QCoreApplication::instance();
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
