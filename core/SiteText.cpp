#include "core/SiteText.h"

#include <algorithm>

namespace {
char16_t AsciiLower(char16_t ch) {
    return ch >= u'A' && ch <= u'Z' ? static_cast<char16_t>(ch - u'A' + u'a') : ch;
}
} // namespace

int CompareSiteTextNoCase(std::u16string_view text, std::u16string_view other) {
    const std::size_t n = std::min(text.size(), other.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t a = AsciiLower(text[i]);
        const char16_t b = AsciiLower(other[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (text.size() == other.size())
        return 0;
    return text.size() < other.size() ? -1 : 1;
}

// A name's characters are the tree's own copy (see CSiteTree::StoreNode), so
// writing them changes neither the source text nor any other node.
CSiteName& CSiteName::MakeLower() {
    if (m_name) {
        char16_t* units = Units();
        std::transform(units, units + m_name->units, units, AsciiLower);
    }
    return *this;
}
