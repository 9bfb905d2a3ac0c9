// The conversions between the module's text and Qt's. Both hold UTF-16 code
// units, so the units are copied as they are, a lone surrogate included:
// a conversion through UTF-8 would replace it.
#pragma once

#include "platform/base/CString.h"

#include <QString>
#include <cstddef>
#include <string_view>

inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString ToQString(const CString& text) {
    return QString::fromUtf16(text.GetString(), text.GetLength());
}

inline std::u16string_view ViewOf(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

inline CString FromQString(const QString& text) {
    return CString(ViewOf(text));
}
