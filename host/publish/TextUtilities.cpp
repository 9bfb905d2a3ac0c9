/*
 * Rewrites and compares byte strings under ASCII-only case rules. Both case-blind comparisons and
 * AsciiLower fold letters through LowerAscii, so they agree on which bytes match. Nothing is kept
 * between calls, and only ReplaceAll changes its argument.
 */
#include "host/publish/TextUtilities.h"

#include <algorithm>
#include <utility>

namespace {
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetter(char a, char b) {
    return LowerAscii(a) == LowerAscii(b);
}
} // namespace

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty `from` would match at `copied` without ever advancing it, so the loop below would
    // not end.
    if (from.empty())
        return;
    std::size_t pos = text.find(from);
    if (pos == std::string::npos)
        return;
    // Into a new text, in one pass: replacing in place moves the rest of the
    // text for every occurrence, which a stylesheet of thousands of
    // breakpoints makes quadratic.
    std::string replaced;
    replaced.reserve(text.size());
    // End of the source already consumed. With "--" to "+", "a--b--" sets it to 3, then 6, and the
    // tail appended last is empty: "a+b+".
    std::size_t copied = 0;
    for (; pos != std::string::npos; pos = text.find(from, copied)) {
        replaced.append(text, copied, pos - copied).append(to);
        copied = pos + from.size();
    }
    replaced.append(text, copied);
    text = std::move(replaced);
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
    return lower;
}

bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many bytes from `b` as `a` holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameLetter);
}

bool StartsWithAsciiNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsAsciiNoCase(text.substr(0, prefix.size()), prefix);
}

int HexDigitValue(unsigned char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
