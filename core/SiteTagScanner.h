// The pieces of the site text scanner that work on ranges of the text: white
// space trimming, the search for brackets, and the rules that turn a tag into
// its kind and inner text.
#pragma once

#include "core/NamedValues.h"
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
inline std::size_t FindBracket(std::u16string_view text, std::size_t from) {
    while (from < text.size() && text[from] != u'<' && text[from] != u'>')
        ++from;
    return from;
}

// The scanner rules for a plain tag, one of the usual shape ("<", no other
// angle bracket, ">") whose inner text is one range of the tag: a "!" or "?"
// after the "<" skips the tag, a "/" after it marks an end tag, and a "/"
// before the ">" an empty-element tag whose "/" is dropped (unless it was the
// end tag's own).
inline SiteTagKind ScanPlainTag(std::u16string_view tag, std::u16string_view& inner) {
    inner = tag.substr(1, tag.size() - 2);
    if (inner.empty())
        return SiteTagKind::Start;
    if (inner.front() == u'!' || inner.front() == u'?') {
        inner = {};
        return SiteTagKind::Skipped;
    }
    SiteTagKind kind = SiteTagKind::Start;
    if (inner.front() == u'/') {
        inner.remove_prefix(1);
        kind = SiteTagKind::End;
    }
    if (tag[tag.size() - 2] == u'/') {
        if (!inner.empty())
            inner.remove_suffix(1);
        kind = SiteTagKind::EmptyElement;
    }
    return kind;
}

// Any tag text, as ParseTag takes it; the inner text is built in `scratch`.
// It gives what ScanPlainTag gives for a plain tag.
SiteTagKind ScanTag(std::u16string_view tag, std::u16string& scratch, std::u16string_view& inner);

} // namespace SiteTags
