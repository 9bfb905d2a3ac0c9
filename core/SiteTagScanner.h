// The pieces of the site text scanner that work on ranges of the text: white
// space trimming, the searches for brackets and other code units, and the
// rules that turn a tag into its kind and inner text.
#pragma once

#include "platform/CString.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace SiteTags {

inline constexpr std::size_t kNone = std::u16string_view::npos;

// The text without the C locale's white space at either end.
inline std::u16string_view TrimmedView(std::u16string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsCSpace(text[first]))
        ++first;
    while (last > first && IsCSpace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// Index of the first "<" or ">" at or after `from`, or the text's length.
std::size_t FindBracket(std::u16string_view text, std::size_t from);
// Like std::u16string_view::find for one code unit, kNone when absent.
std::size_t FindUnit(std::u16string_view text, std::size_t from, char16_t unit);

// A tag of the usual shape: "<", no other angle bracket, ">". Its inner text
// is one range of the tag, so it needs no copy.
bool IsPlainTag(std::u16string_view tag);

// The scanner rules for a plain tag: a "!" or "?" after the "<" skips the
// tag, a "/" after it marks an end tag, and a "/" before the ">" an
// empty-element tag whose "/" is dropped (unless it was the end tag's own).
// Returns -1 (skipped), 0 (start), 1 (end) or 2 (empty element).
inline int ScanPlainTag(std::u16string_view tag, std::u16string_view& inner) {
    inner = tag.substr(1, tag.size() - 2);
    if (inner.empty())
        return 0;
    if (inner.front() == u'!' || inner.front() == u'?') {
        inner = {};
        return -1;
    }
    int kind = 0;
    if (inner.front() == u'/') {
        inner.remove_prefix(1);
        kind = 1;
    }
    if (tag[tag.size() - 2] == u'/') {
        if (!inner.empty())
            inner.remove_suffix(1);
        kind = 2;
    }
    return kind;
}

// Any tag text, as ParseTag takes it. The inner text is a range of the tag
// for plain tags, otherwise it is built in `scratch`.
int ScanTag(std::u16string_view tag, std::u16string& scratch, std::u16string_view& inner);

} // namespace SiteTags
