// Text needs a GUI application object in the process (fonts, font database).
// A host that has none gets one on the first drawing call.
#pragma once

#include <string>

// Creates a QApplication (widgets included) when the process has no application object yet.
// Without a display it uses the off-screen platform.
void EnsureGuiApplication();

// Makes the fonts of a font file available to this process; false when the
// file cannot be read or holds no font.
bool RegisterFontFile(const std::string& path);
