#include "core/SiteTagScanner.h"

namespace SiteTags {

SiteTagKind ScanTag(std::u16string_view tag, std::u16string& scratch, std::u16string_view& inner) {
    scratch.clear();
    inner = {};
    if (tag.empty())
        return SiteTagKind::Skipped;
    // Runs of characters other than the angle brackets are copied whole: only
    // the character after a "<" and a ">" after a "/" have rules of their own.
    SiteTagKind kind = SiteTagKind::Start;
    char16_t previous = u' ';
    std::size_t at = 0;
    while (at < tag.size()) {
        const char16_t ch = tag[at];
        if (previous == u'<') {
            if (ch == u'!' || ch == u'?') {
                inner = scratch; // what was copied before the skipped part
                return SiteTagKind::Skipped;
            }
            if (ch == u'/')
                kind = SiteTagKind::End;
            else if (ch != u'<' && ch != u'>')
                scratch.push_back(ch);
        } else if (previous == u'/' && ch == u'>') {
            if (!scratch.empty())
                scratch.pop_back();
            kind = SiteTagKind::EmptyElement;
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
