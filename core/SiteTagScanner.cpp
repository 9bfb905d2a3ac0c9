#include "core/SiteTagScanner.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SiteTags {
namespace {
// Index of the first `a` or `b` at or after `from`, or the text's length.
// Tags and their attributes are short, but a site text has a great many of
// them, so where the processor allows it eight code units are compared at once.
std::size_t FindEither(std::u16string_view text, std::size_t from, char16_t a, char16_t b) {
#if defined(__SSE2__)
    const __m128i wantA = _mm_set1_epi16(static_cast<short>(a));
    const __m128i wantB = _mm_set1_epi16(static_cast<short>(b));
    for (; from + 8 <= text.size(); from += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
        const __m128i hits =
            _mm_or_si128(_mm_cmpeq_epi16(units, wantA), _mm_cmpeq_epi16(units, wantB));
        const int mask = _mm_movemask_epi8(hits); // two bits per code unit
        if (mask != 0)
            return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask))) / 2;
    }
#endif
    while (from < text.size() && text[from] != a && text[from] != b)
        ++from;
    return from;
}

} // namespace

std::size_t FindBracket(std::u16string_view text, std::size_t from) {
    return FindEither(text, from, u'<', u'>');
}

std::size_t FindUnit(std::u16string_view text, std::size_t from, char16_t unit) {
    if (from >= text.size())
        return kNone;
    const std::size_t at = FindEither(text, from, unit, unit);
    return at < text.size() ? at : kNone;
}

bool IsPlainTag(std::u16string_view tag) {
    return tag.size() >= 2 && tag.front() == u'<' && tag.back() == u'>' &&
           FindBracket(tag, 1) == tag.size() - 1;
}

int ScanTag(std::u16string_view tag, std::u16string& scratch, std::u16string_view& inner) {
    if (IsPlainTag(tag))
        return ScanPlainTag(tag, inner);
    scratch.clear();
    inner = {};
    if (tag.empty())
        return -1;
    // Runs of characters other than the angle brackets are copied whole: only
    // the character after a "<" and a ">" after a "/" have rules of their own.
    int kind = 0;
    char16_t previous = u' ';
    std::size_t at = 0;
    while (at < tag.size()) {
        const char16_t ch = tag[at];
        if (previous == u'<') {
            if (ch == u'!' || ch == u'?') {
                inner = scratch; // what was copied before the skipped part
                return -1;
            }
            if (ch == u'/')
                kind = 1;
            else if (ch != u'<' && ch != u'>')
                scratch.push_back(ch);
        } else if (previous == u'/' && ch == u'>') {
            if (!scratch.empty())
                scratch.pop_back();
            kind = 2;
        } else if (ch != u'<' && ch != u'>') {
            const std::size_t end = FindBracket(tag, at + 1);
            scratch.append(tag.substr(at, end - at));
            previous = tag[end - 1];
            at = end;
            continue;
        }
        previous = ch;
        ++at;
    }
    inner = scratch;
    return kind;
}

} // namespace SiteTags
