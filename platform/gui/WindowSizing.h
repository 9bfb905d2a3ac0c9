// How the user sizes a dialog's window, over Qt: a dialog made without a
// sizing border keeps its opening size (platform/gui/CDialog.h); these let
// it be dragged to other sizes, keep it from being dragged below a size, and
// give it a size grip.
#pragma once

#include "platform/base/WindowDefs.h"

class CWnd;

// Lets the user drag the top-level `window` to any size, as a sizing border does.
void AllowWindowResizing(CWnd& window);

// The smallest size, in pixels, the user may drag the top-level `window` to.
void SetMinimumTrackSize(CWnd& window, SIZE size);

// A size grip, a shown child control of `window` with control id `id`, in the
// lower right corner of its client area; null when `window` has no window.
CWnd* CreateSizeGrip(CWnd& window, int id);
