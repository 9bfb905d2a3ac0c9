// The module's own icons, by resource id.
#pragma once

#include "platform/gui/CImageList.h"

inline constexpr int kHouseIconId = 31736;
inline constexpr int kPageIconId = 31735;
inline constexpr int kFolderIconId = 131;

// The icon resource of that id, or null when the module has none; the caller
// frees it with DestroyIcon.
HICON LoadModuleIcon(int id);
