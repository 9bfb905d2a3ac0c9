// Where the code that calls this lives: the module's own file (the test
// program's when the module's code is linked into one).
#pragma once

#include "platform/base/CString.h"

CString GetModuleFileName();
