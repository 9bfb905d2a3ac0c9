// The property editor is not part of this build yet: Properties leaves the
// object unchanged, as a sheet closed with Cancel would.
#include "core/CorvidaExtension.h"

void CCorvidaExtension::Properties(HWND) {}
