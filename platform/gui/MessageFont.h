// The font of message boxes and tooltips, as the system's non-client metrics
// give it: the application's font at the primary screen's resolution.
#pragma once

#include "platform/base/GdiTypes.h"

LOGFONT GetMessageFont();
