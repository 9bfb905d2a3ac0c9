#include "host/JsonStrings.h"

#include "host/publish/TextUtilities.h"

#include <algorithm>

namespace {
bool IsSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}
bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
char32_t PairedCodePoint(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

void AppendEscape(std::string& out, char32_t unit, const char* digits) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(unit >> shift) & 0xF];
}

// A code unit in the three-byte form, a surrogate included (WTF-8).
void AppendThreeBytes(std::string& out, char32_t unit) {
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
}

constexpr long kNoEscape = -1;

// The code unit a \uXXXX escape starting at `at` names, or kNoEscape.
long EscapedUnit(std::span<const std::uint8_t> text, std::size_t at) {
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u')
        return kNoEscape;
    long unit = 0;
    for (std::size_t k = at + 2; k < at + 6; ++k) {
        const int digit = HexDigitValue(text[k]);
        if (digit < 0)
            return kNoEscape;
        unit = unit * 16 + digit;
    }
    return unit;
}

// The escape at `at` and the one after it, when they are a high and a low
// surrogate: one character.
bool IsEscapedPair(std::span<const std::uint8_t> text, std::size_t at) {
    const long high = EscapedUnit(text, at);
    return high != kNoEscape && IsHighSurrogate(static_cast<char32_t>(high)) &&
           IsLowSurrogate(static_cast<char32_t>(std::max(EscapedUnit(text, at + 6), 0L)));
}

// The value of the string literal whose characters are text[from, to), in
// WTF-8. Only literals the reader accepts once patched come here, so every
// escape is well formed.
std::string DecodeLiteral(std::span<const std::uint8_t> text, std::size_t from, std::size_t to) {
    std::string value;
    for (std::size_t i = from; i < to;) {
        if (text[i] != '\\') {
            value += static_cast<char>(text[i++]);
            continue;
        }
        const std::uint8_t kind = text[i + 1];
        if (kind != 'u') {
            constexpr std::string_view kEscaped = "\"\\/bfnrt";
            constexpr std::string_view kMeant = "\"\\/\b\f\n\r\t";
            const std::size_t which = kEscaped.find(static_cast<char>(kind));
            if (which != std::string_view::npos)
                value += kMeant[which];
            i += 2;
            continue;
        }
        const auto unit = static_cast<char32_t>(EscapedUnit(text, i));
        if (IsEscapedPair(text, i)) {
            AppendUtf8(value,
                       PairedCodePoint(unit, static_cast<char32_t>(EscapedUnit(text, i + 6))));
            i += 12;
        } else {
            if (IsSurrogate(unit))
                AppendThreeBytes(value, unit);
            else
                AppendUtf8(value, unit);
            i += 6;
        }
    }
    return value;
}
} // namespace

void AppendJsonString(std::string& out, std::u16string_view text) {
    static constexpr char kLowerDigits[] = "0123456789abcdef";
    static constexpr char kUpperDigits[] = "0123456789ABCDEF";
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        switch (unit) {
        case u'"':
            out += "\\\"";
            continue;
        case u'\\':
            out += "\\\\";
            continue;
        case u'\b':
            out += "\\b";
            continue;
        case u'\f':
            out += "\\f";
            continue;
        case u'\n':
            out += "\\n";
            continue;
        case u'\r':
            out += "\\r";
            continue;
        case u'\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        if (unit < 0x20) {
            AppendEscape(out, unit, kLowerDigits); // as the library writes controls
        } else if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(out, PairedCodePoint(unit, text[i + 1]));
            ++i;
        } else if (IsSurrogate(unit)) {
            AppendEscape(out, unit, kUpperDigits);
        } else {
            AppendUtf8(out, unit);
        }
    }
    out += '"';
}

CString FromWtf8(std::string_view text) {
    CString units;
    std::size_t from = 0;
    const auto byte = [&text](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    // 0xED never continues a character, so each surrogate's form is found
    // where it stands, and the pieces between read as FromUtf8 reads them.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (byte(i) != 0xED || byte(i + 1) < 0xA0 || byte(i + 1) > 0xBF ||
            (byte(i + 2) & 0xC0) != 0x80)
            continue;
        units += FromUtf8(text.substr(from, i - from)).view();
        units += static_cast<char16_t>(0xD000 | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F));
        i += 2;
        from = i + 1;
    }
    if (from == 0)
        return FromUtf8(text);
    units += FromUtf8(text.substr(from)).view();
    return units;
}

LoneSurrogateStrings FindLoneSurrogateStrings(std::span<const std::uint8_t> text) {
    LoneSurrogateStrings found;
    std::size_t strings = 0;
    // Outside a string no valid text holds a quote, and the reader stops at
    // the first fault: up to there, each quote found here opens the string
    // the reader reads next.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"')
            continue;
        const std::size_t start = ++i;
        std::vector<std::size_t> lone;
        while (i < text.size() && text[i] != '"') {
            if (text[i] != '\\') {
                ++i;
            } else if (IsEscapedPair(text, i)) {
                i += 12;
            } else if (const long unit = EscapedUnit(text, i);
                       unit != kNoEscape && IsSurrogate(static_cast<char32_t>(unit))) {
                lone.push_back(i);
                i += 6;
            } else {
                i += 2; // any other escape, well formed or not
            }
        }
        if (!lone.empty()) {
            if (found.patched.empty())
                found.patched.assign(text.begin(), text.end());
            for (const std::size_t at : lone)
                std::copy_n("\\uFFFD", 6, found.patched.begin() + static_cast<std::ptrdiff_t>(at));
            if (i < text.size()) // an open string is a fault the reader reports
                found.values.emplace(strings, DecodeLiteral(text, start, i));
            found.strings.push_back({start - 1, std::min(i, text.size()), std::move(lone)});
        }
        ++strings;
    }
    return found;
}

namespace {
// A byte as the reader shows it in the text it last read.
std::string Shown(std::uint8_t byte) {
    if (byte > 0x1F)
        return std::string(1, static_cast<char>(byte));
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string("<U+00") + kDigits[byte >> 4] + kDigits[byte & 0xF] + ">";
}
} // namespace

std::string UnpatchedAccount(const LoneSurrogateStrings& lone, std::span<const std::uint8_t> text,
                             std::size_t byte, std::string account) {
    constexpr std::string_view kQuoted = "last read: '";
    const std::size_t quoted = account.rfind(kQuoted);
    if (quoted == std::string::npos || lone.patched.size() != text.size() || account.back() != '\'')
        return account;
    // The quote ends with the last byte read (the text's end is no byte):
    // find where it starts by matching it back from there.
    const std::size_t first = quoted + kQuoted.size();
    std::size_t shownEnd = account.size() - 1;
    std::size_t start = std::min(byte, text.size());
    while (shownEnd > first && start > 0) {
        const std::string shown = Shown(lone.patched[start - 1]);
        if (shownEnd - first < shown.size() ||
            account.compare(shownEnd - shown.size(), shown.size(), shown) != 0)
            return account;
        shownEnd -= shown.size();
        --start;
    }
    if (shownEnd != first)
        return account;
    std::string original;
    for (std::size_t i = start; i < std::min(byte, text.size()); ++i)
        original += Shown(text[i]);
    return account.replace(first, account.size() - 1 - first, original);
}
