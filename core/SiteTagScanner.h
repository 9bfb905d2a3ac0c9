// The pieces of the site text scanner that work on ranges of the text: white
// space trimming, the search for brackets, and the rules that turn a tag into
// its kind and inner text.
#pragma once

#include "core/NamedValues.h"
#include "platform/base/CString.h"

#include <cstddef>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SiteTags {

inline constexpr std::size_t kNone = std::u16string_view::npos;

// The `count` units of `text` from `from`, which the caller knows to lie
// within it: the reader takes its ranges this way, without the bounds checks
// of substr, which it would pass every time.
inline std::u16string_view Part(std::u16string_view text, std::size_t from, std::size_t count) {
    return {text.data() + from, count};
}

// The text without the C locale's white space at either end.
inline std::u16string_view TrimmedView(std::u16string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsCSpace(text[first]))
        ++first;
    while (last > first && IsCSpace(text[last - 1]))
        --last;
    return Part(text, first, last - first);
}

// The text without the C locale's white space at its end.
inline std::u16string_view TrimmedEndView(std::u16string_view text) {
    std::size_t last = text.size();
    while (last > 0 && IsCSpace(text[last - 1]))
        --last;
    return Part(text, 0, last);
}

// Index of the first "<" or ">" at or after `from`, or the text's length.
// Eight units are tested at once where the processor can: the brackets
// differ in one bit only, so with that bit set both are 0x3E.
inline std::size_t FindBracket(std::u16string_view text, std::size_t from) {
#if defined(__SSE2__)
    const __m128i bit = _mm_set1_epi16(2);
    const __m128i bracket = _mm_set1_epi16(u'>');
    while (from + 8 <= text.size()) {
        const __m128i units =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from)); // NOLINT
        const int found = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_or_si128(units, bit), bracket));
        if (found != 0)
            return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(found))) / 2;
        from += 8;
    }
#endif
    while (from < text.size() && text[from] != u'<' && text[from] != u'>')
        ++from;
    return from;
}

// Index of the first unit at or after `from` that is not the C locale's white
// space, or the text's length. The data between tags is mostly a line break
// and indentation, which this passes over eight units at a time where the
// processor can: a unit is white space when it is a blank or when it lies
// within four above the tab, which one unsigned saturating subtraction tells.
inline std::size_t SkipSpaces(std::u16string_view text, std::size_t from) {
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi16(u'\t');
    const __m128i aboveTab = _mm_set1_epi16(u'\r' - u'\t');
    const __m128i blank = _mm_set1_epi16(u' ');
    const __m128i zero = _mm_setzero_si128();
    while (from + 8 <= text.size()) {
        const __m128i units =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from)); // NOLINT
        const __m128i control =
            _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(units, tab), aboveTab), zero);
        const __m128i space = _mm_or_si128(control, _mm_cmpeq_epi16(units, blank));
        const int other = ~_mm_movemask_epi8(space) & 0xFFFF;
        if (other != 0)
            return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(other))) / 2;
        from += 8;
    }
#endif
    while (from < text.size() && IsCSpace(text[from]))
        ++from;
    return from;
}

// Index of the first `unit` at or after `from`, or kNone.
inline std::size_t FindUnit(std::u16string_view text, char16_t unit, std::size_t from) {
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(unit));
    while (from + 8 <= text.size()) {
        const __m128i units =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from)); // NOLINT
        const int found = _mm_movemask_epi8(_mm_cmpeq_epi16(units, wanted));
        if (found != 0)
            return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(found))) / 2;
        from += 8;
    }
#endif
    for (; from < text.size(); ++from) {
        if (text[from] == unit)
            return from;
    }
    return kNone;
}

// The scanner rules for a plain tag, one of the usual shape ("<", no other
// angle bracket, ">") whose inner text is one range of the tag: a "!" or "?"
// after the "<" skips the tag, a "/" after it marks an end tag, and a "/"
// before the ">" an empty-element tag whose "/" is dropped (unless it was the
// end tag's own).
inline SiteTagKind ScanPlainTag(std::u16string_view tag, std::u16string_view& inner) {
    inner = Part(tag, 1, tag.size() - 2);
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
