// A UTF-16 string with the MFC CString operations the system uses.
//
// Positions and lengths count UTF-16 code units, so a character outside the
// Basic Multilingual Plane occupies two of them, exactly as on Windows.
#pragma once

#include <cassert>
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char16_t* text) : m_text(text ? text : u"") {}
    CString(std::u16string text) : m_text(std::move(text)) {}
    CString(std::u16string_view text) : m_text(text) {}
    CString(char16_t ch, int repeat = 1) : m_text(repeat > 0 ? repeat : 0, ch) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    // The index may be the length, where the terminating zero is.
    char16_t GetAt(int index) const {
        assert(index >= 0 && index <= GetLength() && "CString index out of range");
        return m_text[static_cast<size_t>(index)];
    }
    char16_t operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char16_t ch) {
        assert(index >= 0 && index < GetLength() && "CString index out of range");
        m_text[static_cast<size_t>(index)] = ch;
    }
    // Replaces the text in the room the string already has, allocating only
    // when the new text is longer: readers that refill the same strings use it.
    void SetString(std::u16string_view text) { m_text.assign(text); }

    const char16_t* GetString() const { return m_text.c_str(); }
    operator const char16_t*() const { return m_text.c_str(); }
    const std::u16string& str() const { return m_text; }
    std::u16string_view view() const { return m_text; }

    // Reserves room for at least `length` code units without changing the text.
    void Preallocate(int length);
    int GetAllocLength() const { return static_cast<int>(m_text.capacity()); }
    // Makes the text `length` units long (units it gains are zero) and returns
    // its buffer for writing, valid until the string next changes. A string
    // that is that long already is not written at all.
    char16_t* GetBufferSetLength(int length);

    CString& operator+=(const CString& other);
    CString& operator+=(const char16_t* text);
    CString& operator+=(std::u16string_view text);
    CString& operator+=(char16_t ch);
    void Append(const char16_t* text, int length);

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;

    // Index of the first match at or after `start`, or -1.
    int Find(char16_t ch, int start = 0) const;
    int Find(std::u16string_view sub, int start = 0) const;
    int ReverseFind(char16_t ch) const;

    // Replaces every non-overlapping occurrence, left to right; returns the count.
    int Replace(std::u16string_view oldText, std::u16string_view newText);
    int Replace(char16_t oldCh, char16_t newCh);

    // Case mapping of the C locale: only the ASCII letters change.
    CString& MakeLower();
    CString& MakeUpper();
    int CompareNoCase(std::u16string_view other) const;

    // White space is the C locale's: blank, tab, line feed, vertical tab, form feed, CR.
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char16_t* b) { return a.m_text == b; }
    friend auto operator<=>(const CString& a, const CString& b) { return a.m_text <=> b.m_text; }

private:
    std::u16string m_text;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char16_t* b);
CString operator+(const char16_t* a, const CString& b);
CString operator+(const CString& a, char16_t b);

// White space of the C locale: blank, tab, line feed, vertical tab, form feed, CR.
inline bool IsCSpace(char16_t ch) {
    return ch == u' ' || (ch >= u'\t' && ch <= u'\r');
}

// Conversions at the edges of the system (command line, files, tests).
std::string ToUtf8(std::u16string_view text);
// Appends the UTF-8 form of one code point (not a surrogate).
void AppendUtf8(std::string& text, char32_t codePoint);
CString FromUtf8(std::string_view text);
