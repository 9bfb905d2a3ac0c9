/*
 * Carries a button array over the clipboard by running its own Serialize on an in-memory archive:
 * one built empty for copying, one built over the clipboard's bytes for pasting.
 */
#include "editor/MenuDataClipboard.h"

#include "platform/base/CArchive.h"
#include "platform/gui/Clipboard.h"

namespace {
// Registered as the module is loaded, as the platform's module start does.
const UINT kMenuDataFormat = RegisterClipboardFormat(u"CRV_MENU_DATA");
} // namespace

UINT MenuDataClipboardFormat() {
    return kMenuDataFormat;
}

void CopyMenuData(CMenuBarItemArray& data) {
    CArchive archive;
    data.Serialize(archive);
    archive.Close();
    SetClipboardBytes(kMenuDataFormat, archive.GetStoredBytes());
}

BOOL PasteMenuData(CMenuBarItemArray& data) {
    const auto bytes = GetClipboardBytes(kMenuDataFormat);
    // Without such bytes `data` is left untouched.
    if (!bytes)
        return 0;
    CArchive archive(*bytes);
    data.Serialize(archive);
    archive.Close();
    // An array that was read without error but is empty also counts as nothing pasted.
    return data.GetSize() > 0 ? 1 : 0;
}

BOOL IsMenuDataAvailable() {
    return IsClipboardFormatAvailable(kMenuDataFormat) ? 1 : 0;
}
