#include "platform/base/CString.h"

#include <algorithm>

namespace {
char16_t AsciiLower(char16_t ch) {
    return (ch >= u'A' && ch <= u'Z') ? ch + (u'a' - u'A') : ch;
}
char16_t AsciiUpper(char16_t ch) {
    return (ch >= u'a' && ch <= u'z') ? ch - (u'a' - u'A') : ch;
}

size_t Clamp(int value, size_t limit) {
    if (value < 0)
        return 0;
    return std::min(static_cast<size_t>(value), limit);
}
} // namespace

void CString::Preallocate(int length) {
    if (length > 0)
        m_text.reserve(static_cast<size_t>(length));
}

char16_t* CString::GetBufferSetLength(int length) {
    m_text.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return m_text.data();
}

CString& CString::operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
}
CString& CString::operator+=(const char16_t* text) {
    if (text)
        m_text += text;
    return *this;
}
CString& CString::operator+=(std::u16string_view text) {
    m_text += text;
    return *this;
}
CString& CString::operator+=(char16_t ch) {
    m_text += ch;
    return *this;
}
void CString::Append(const char16_t* text, int length) {
    if (text && length > 0)
        m_text.append(text, static_cast<size_t>(length));
}

CString CString::Left(int count) const {
    return CString(m_text.substr(0, Clamp(count, m_text.size())));
}
CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}
CString CString::Mid(int first, int count) const {
    size_t from = Clamp(first, m_text.size());
    return CString(m_text.substr(from, Clamp(count, m_text.size() - from)));
}
CString CString::Right(int count) const {
    size_t n = Clamp(count, m_text.size());
    return CString(m_text.substr(m_text.size() - n));
}

int CString::Find(char16_t ch, int start) const {
    if (start < 0 || static_cast<size_t>(start) > m_text.size())
        return -1;
    size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::u16string::npos ? -1 : static_cast<int>(at);
}
int CString::Find(std::u16string_view sub, int start) const {
    if (start < 0 || static_cast<size_t>(start) > m_text.size())
        return -1;
    size_t at = m_text.find(sub, static_cast<size_t>(start));
    return at == std::u16string::npos ? -1 : static_cast<int>(at);
}
int CString::ReverseFind(char16_t ch) const {
    size_t at = m_text.rfind(ch);
    return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(std::u16string_view oldText, std::u16string_view newText) {
    if (oldText.empty())
        return 0;
    size_t at = m_text.find(oldText);
    if (at == std::u16string::npos)
        return 0;
    std::u16string result;
    result.reserve(m_text.size());
    size_t from = 0;
    int count = 0;
    for (; at != std::u16string::npos; at = m_text.find(oldText, from)) {
        result.append(m_text, from, at - from);
        result += newText;
        from = at + oldText.size();
        ++count;
    }
    result.append(m_text, from);
    m_text = std::move(result);
    return count;
}
int CString::Replace(char16_t oldCh, char16_t newCh) {
    int count = 0;
    for (char16_t& ch : m_text) {
        if (ch == oldCh) {
            ch = newCh;
            ++count;
        }
    }
    return count;
}
CString& CString::MakeLower() {
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiLower);
    return *this;
}
CString& CString::MakeUpper() {
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiUpper);
    return *this;
}
int CString::CompareNoCase(std::u16string_view other) const {
    size_t n = std::min(m_text.size(), other.size());
    for (size_t i = 0; i < n; ++i) {
        char16_t a = AsciiLower(m_text[i]);
        char16_t b = AsciiLower(other[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (m_text.size() == other.size())
        return 0;
    return m_text.size() < other.size() ? -1 : 1;
}

CString& CString::Trim() {
    return TrimRight().TrimLeft();
}
CString& CString::TrimLeft() {
    auto first = std::find_if_not(m_text.begin(), m_text.end(), IsCSpace);
    m_text.erase(m_text.begin(), first);
    return *this;
}
CString& CString::TrimRight() {
    auto last = std::find_if_not(m_text.rbegin(), m_text.rend(), IsCSpace);
    m_text.erase(last.base(), m_text.end());
    return *this;
}

CString operator+(const CString& a, const CString& b) {
    return CString(a.str() + b.str());
}
CString operator+(const CString& a, const char16_t* b) {
    return CString(a.str() + (b ? b : u""));
}
CString operator+(const char16_t* a, const CString& b) {
    return CString((a ? a : u"") + b.str());
}
CString operator+(const CString& a, char16_t b) {
    return CString(a.str() + b);
}

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD; // a lone surrogate has no UTF-8 form
        }
        AppendUtf8(out, cp);
    }
    return out;
}

CString FromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        char32_t cp = 0xFFFD;
        size_t extra = 0;
        if (byte < 0x80) {
            cp = byte;
        } else if ((byte & 0xE0) == 0xC0) {
            cp = byte & 0x1F;
            extra = 1;
        } else if ((byte & 0xF0) == 0xE0) {
            cp = byte & 0x0F;
            extra = 2;
        } else if ((byte & 0xF8) == 0xF0) {
            cp = byte & 0x07;
            extra = 3;
        }
        ++i;
        bool valid = byte < 0x80 || extra > 0;
        for (size_t k = 0; k < extra; ++k, ++i) {
            if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        }
        // An overlong form (a code point written with more bytes than it needs)
        // is refused like any other malformed sequence, so that no text can
        // hide a "<" or a NUL behind one.
        constexpr char32_t kSmallestOf[] = {0, 0x80, 0x800, 0x10000};
        if (!valid || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp < kSmallestOf[extra])
            cp = 0xFFFD;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return CString(std::move(out));
}
