// The button list on the clipboard, in the format "CRV_MENU_DATA": the
// archive form of the buttons' clipboard form and nothing else (no header,
// version or length), so a copy in one bar pastes into any other, also in
// another running host.
#pragma once

#include "core/MenuBarItem.h"
#include "platform/base/WindowDefs.h"

// The format's number, registered when the module is loaded.
UINT MenuDataClipboardFormat();

// Puts `data` on the clipboard in the format, replacing its whole content.
void CopyMenuData(CMenuBarItemArray& data);
// When the clipboard offers the format, reads it into `data` (expected to be
// empty) and returns TRUE if at least one button was read. Damaged data
// raises the archive's error; `data` is then to be thrown away.
BOOL PasteMenuData(CMenuBarItemArray& data);
BOOL IsMenuDataAvailable();
