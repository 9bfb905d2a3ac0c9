// Helpers for the stylesheet tests: expected texts are written as raw string
// literals, one line per stylesheet line, with "␣" marking a blank at the end
// of a line (where an editor would not show it).
#pragma once

#include "module/CorvidaExtension.h"
#include "output/Stylesheet.h"
#include "output/ValueFormat.h"

#include <string>
#include <string_view>

namespace stylesheet_test {

// The stylesheet form of `lines`: each "\n" becomes CR LF, each "␣" a blank;
// one leading line break (after R"( ) is dropped.
inline CString Lines(std::string_view lines) {
    if (!lines.empty() && lines.front() == '\n')
        lines.remove_prefix(1);
    std::string text;
    constexpr std::string_view kBlankMark = "\u2423";
    for (size_t at = 0; at < lines.size(); ++at) {
        if (lines.substr(at, kBlankMark.size()) == kBlankMark) {
            text += ' ';
            at += kBlankMark.size() - 1;
        } else if (lines[at] == '\n') {
            text += "\r\n";
        } else {
            text += lines[at];
        }
    }
    return FromUtf8(text);
}

using RuleGroupWriter = void (*)(const CBarSettings&, CStylesheetWriter&);

// What one group of rules appends on its own.
inline CString WrittenBy(RuleGroupWriter write, const CBarSettings& bar) {
    CString text;
    CStylesheetWriter css(text);
    write(bar, css);
    return text;
}

// The rule whose first selector line is `firstLine` (the n-th such rule,
// counting from 0), from that line to its closing "}" line; empty
// when there is none.
inline CString Rule(const CString& text, std::u16string_view firstLine, int occurrence = 0) {
    const std::u16string line = std::u16string(firstLine) + u"\r\n";
    const std::u16string& all = text.str();
    size_t at = 0;
    for (int seen = 0;; ++seen) {
        // A selector line starts the text or follows a line end.
        at = all.find(line, at);
        while (at != std::u16string::npos && at != 0 && all[at - 1] != u'\n')
            at = all.find(line, at + 1);
        if (at == std::u16string::npos)
            return {};
        if (seen == occurrence)
            break;
        at += line.size();
    }
    const size_t end = all.find(u"\r\n}\r\n", at);
    if (end == std::u16string::npos)
        return {};
    return CString(all.substr(at, end + 5 - at));
}

inline std::string Utf8(const CString& text) {
    return ToUtf8(text.view());
}

} // namespace stylesheet_test
