// The shell's "open" verb: the file opens in the program the desktop gives
// its kind (a PDF reader for the manual). The result is not reported.
#pragma once

#include "platform/base/CString.h"

void ShellOpenFile(const CString& path);
