/*
 * Escapes UTF-16 text for HTML by appending to the caller's string, so markup is built up in one
 * buffer. AppendEncodedHtml copies plain runs whole and breaks them only at units NeedsEncoding
 * picks out, with AppendReference writing the numeric ones. AppendAttributeValue is the lighter
 * form for stored values, and WithoutNulCharacters works on a finished text.
 */
#include "output/HtmlEncode.h"

#include <cstdint>

using namespace std::literals;

namespace {
// "&#" + decimal + ";" without going through the C library's formatting.
void AppendReference(CString& out, char32_t codePoint) {
    char16_t digits[7]; // up to 1114111, the last code point
    int count = 0;
    std::uint32_t value = codePoint;
    // Digits come out lowest first and are appended in reverse below; the do-while gives zero its
    // one digit.
    do {
        digits[count++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    out += u"&#"sv;
    while (count > 0)
        out += digits[--count];
    out += u';';
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool NeedsEncoding(char16_t unit, bool encodeQuotes) {
    return unit > 0x7F || unit == u'&' || unit == u'<' || unit == u'>' ||
           (encodeQuotes && (unit == u'\'' || unit == u'"'));
}
} // namespace

void AppendEncodedHtml(CString& out, std::u16string_view text, bool encodeQuotes) {
    // Start of the plain run not yet appended; each encoded unit moves it past itself.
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
            if (IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
                // U+1F680 is stored as D83D DE80: 0x3D shifted by 10 is 0xF400, plus 0x280 and
                // 0x10000 makes 0x1F680.
                const char32_t codePoint =
                    0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[at + 1]} - 0xDC00);
                AppendReference(out, codePoint);
                // The low half is consumed here too, or it would be written again as a reference
                // of its own.
                ++at;
                plainFrom = at + 1;
            } else {
                AppendReference(out, unit);
            }
            break;
        }
    }
    out += text.substr(plainFrom);
}

// An "&" passes through, so entities already in a stored value are not encoded twice.
void AppendAttributeValue(CString& out, std::u16string_view value) {
    for (size_t quote = value.find(u'"'); quote != std::u16string_view::npos;
         quote = value.find(u'"')) {
        out += value.substr(0, quote);
        out += u"&quot;"sv;
        value.remove_prefix(quote + 1);
    }
    out += value;
}

CString WithoutNulCharacters(CString text) {
    // The length is given explicitly because a view built from the bare literal would stop at the
    // NUL and be empty.
    text.Replace(std::u16string_view(u"\0", 1), std::u16string_view());
    return text;
}
