// Text needs a GUI application object in the process (fonts, font database).
// A host that has none gets one on the first drawing call.
#pragma once

#include <string>

// Creates a QApplication (widgets included) when the process has no application object yet.
// Without a display it uses the off-screen platform.
void EnsureGuiApplication();

// Why a window the user is to work in cannot be shown now, or "" when it can:
// a platform chosen with QT_QPA_PLATFORM (off-screen included) is taken as
// given, a Wayland display too, and an X display on this machine (":N") must
// have its server's socket. Without this check a window would open
// off-screen, where nobody can close it, or Qt would abort.
std::string DisplayProblem();

// Makes the fonts of a font file available to this process; false when the
// file cannot be read or holds no font.
bool RegisterFontFile(const std::string& path);
