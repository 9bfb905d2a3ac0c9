// Stored links that name a file on the designer's machine.
#pragma once

#include <string_view>

inline constexpr std::u16string_view kFileScheme = u"file://";

// A link names a local file only when it starts with "file://" (compared
// case for case). Anywhere else the text belongs to some other address, such
// as a web address whose query holds it, and the link is published as stored.
inline bool IsLocalFileLink(std::u16string_view link) {
    return link.starts_with(kFileScheme);
}
