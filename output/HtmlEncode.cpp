#include "core/SiteTree.h"
#include "output/Markup.h"

using namespace std::literals;

namespace {
// "&#" + decimal + ";" without going through the C library's formatting.
void AppendReference(CString& out, char16_t unit) {
    char16_t digits[5];
    int count = 0;
    unsigned value = unit;
    do {
        digits[count++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    out += u"&#"sv;
    while (count > 0)
        out += digits[--count];
    out += u';';
}

bool NeedsEncoding(char16_t unit, bool encodeQuotes) {
    return unit > 0x7F || unit == u'&' || unit == u'<' || unit == u'>' ||
           (encodeQuotes && (unit == u'\'' || unit == u'"'));
}
} // namespace

void AppendEncodedHtml(CString& out, std::u16string_view text, bool encodeQuotes) {
    size_t plainFrom = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        if (!NeedsEncoding(unit, encodeQuotes))
            continue;
        // Runs of plain text go in whole.
        out += text.substr(plainFrom, at - plainFrom);
        plainFrom = at + 1;
        switch (unit) {
        case u'&':
            out += u"&amp;"sv;
            break;
        case u'<':
            out += u"&lt;"sv;
            break;
        case u'>':
            out += u"&gt;"sv;
            break;
        case u'\'':
            out += u"&apos;"sv;
            break;
        case u'"':
            out += u"&quot;"sv;
            break;
        default:
            AppendReference(out, unit);
            break;
        }
    }
    out += text.substr(plainFrom);
}

CString CSiteTree::EncodeHtml(const CString& text, bool encodeQuotes) {
    CString encoded;
    encoded.Preallocate(text.GetLength());
    AppendEncodedHtml(encoded, text.view(), encodeQuotes);
    return encoded;
}
