// The system clipboard, by registered format: a format is a name the module
// registers once, and its data is a block of bytes. Under Qt the format is
// carried under Qt's Windows-format MIME name
// (application/x-qt-windows-mime;value="NAME"), which on Windows is the
// registered clipboard format of that name, so other programs read it as theirs.
#pragma once

#include "platform/base/WindowDefs.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The format's number, the same for the same name for the life of the
// process; 0xC000 and up, as registered formats are.
UINT RegisterClipboardFormat(std::u16string_view name);
// The name a registered format was given ("" for an unknown number).
std::u16string GetClipboardFormatName(UINT format);
// The MIME type the format travels under.
std::string ClipboardMimeType(UINT format);

// Whether the clipboard currently offers the format.
bool IsClipboardFormatAvailable(UINT format);
// Replaces the clipboard's whole content by the bytes under the format.
void SetClipboardBytes(UINT format, std::span<const std::uint8_t> bytes);
// The bytes under the format, or nothing when the clipboard does not offer it.
std::optional<std::vector<std::uint8_t>> GetClipboardBytes(UINT format);
