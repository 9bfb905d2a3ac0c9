// The property editor as the host opens it from the bar.
#pragma once

#include "core/BarSettings.h"
#include "platform/base/WinTypes.h"

// Runs the property sheet "Lumivex" modally over copies of the bar's buttons
// and look, with `parent` as its owner. Only OK changes the bar, and then the
// confirmed font size is recorded for the current breakpoint.
void EditProperties(CBarSettings& bar, HWND parent);
