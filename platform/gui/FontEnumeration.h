// The font faces installed for the application, one description per face,
// as the system's font enumeration reports them to a window's DC. The common
// faces of pages ("Arial", "Times New Roman", ...) are reported as well where
// a metric-compatible face draws them. The generic names the font library
// offers in place of a face ("Sans Serif", "Serif", "Monospace") are not
// faces a browser knows, so they are not reported.
#pragma once

#include "platform/base/GdiTypes.h"
#include "platform/base/ScopedHook.h"

#include <functional>
#include <vector>

std::vector<LOGFONT> EnumFontFaces();

// Benchmarks and tests report faces of their own (thousands of them, say)
// instead of the machine's for as long as the hook lives.
using FontFacesHook = std::function<std::vector<LOGFONT>()>;

class ScopedFontFacesHook : public ScopedHook<FontFacesHook> {
public:
    explicit ScopedFontFacesHook(FontFacesHook hook);
};
