// Text needs a GUI application object in the process (fonts, font database).
// A host that has none gets one on the first drawing call.
#pragma once

#include <string>

// Creates a QApplication (widgets included) when the process has no application object yet.
// Without a display it uses the off-screen platform.
void EnsureGuiApplication();

// Ends the process's application, if it has one, with every window still
// open. Only a program that owns its process calls it, last thing before main
// returns (GuiApplicationScope does): the application's end is when Qt shuts
// down what runs beside it, the page engine's browser threads among them,
// which left to the process's exit would run on while the exit frees the
// memory they use.
void EndGuiApplication();

// Ends the application when main's scope ends, whichever way main leaves.
class GuiApplicationScope {
public:
    GuiApplicationScope() = default;
    ~GuiApplicationScope() { EndGuiApplication(); }
    GuiApplicationScope(const GuiApplicationScope&) = delete;
    GuiApplicationScope& operator=(const GuiApplicationScope&) = delete;
};

// Why a window the user is to work in cannot be shown now, or "" when it can:
// a platform chosen with QT_QPA_PLATFORM (off-screen included) is taken as
// given, a Wayland display too, and an X display on this machine (":N") must
// have its server's socket. Without this check a window would open
// off-screen, where nobody can close it, or Qt would abort.
std::string DisplayProblem();

// Makes the fonts of a font file available to this process; false when the
// file cannot be read or holds no font.
bool RegisterFontFile(const std::string& path);
