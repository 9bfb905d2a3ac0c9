// Helpers for the markup and asset tests: expected texts are written one line
// per source line, and "\n" stands for the CR LF that ends every generated line.
#pragma once

#include "module/CorvidaExtension.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace markup_test {

// The generated form of `lines`: each "\n" becomes CR LF.
inline std::string Lines(std::string_view lines) {
    std::string text;
    for (char ch : lines) {
        if (ch == '\n')
            text += "\r\n";
        else
            text += ch;
    }
    return text;
}

inline std::string Utf8(const CString& text) {
    return ToUtf8(text.view());
}

inline CMenuItem Entry(const char16_t* text, const char16_t* url = u"",
                       const char16_t* target = u"", const char16_t* icon = u"") {
    CMenuItem item;
    item.m_strText = text;
    item.m_strURL = url;
    item.m_strTarget = target;
    item.m_strIcon = icon;
    return item;
}

inline CMenuItem Button(const char16_t* text, std::vector<CMenuItem> items = {}, int active = 0,
                        const char16_t* icon = u"") {
    CMenuItem button = Entry(text, u"", u"", icon);
    button.m_bActive = active;
    for (CMenuItem& item : items)
        button.m_aItems.Add(std::move(item));
    return button;
}

} // namespace markup_test
