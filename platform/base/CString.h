// A UTF-16 string with the MFC CString operations the system uses.
//
// Positions and lengths count UTF-16 code units, so a character outside the
// Basic Multilingual Plane occupies two of them, exactly as on Windows.
#pragma once

#include "platform/base/CStringArena.h"

#include <cassert>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class CString {
public:
    // The longest text a string holds; a longer one raises std::length_error.
    static constexpr int kMaxLength = 0x3FFFFFFF;

    CString() noexcept = default;
    CString(const char16_t* text) {
        Assign(text ? std::u16string_view(text) : std::u16string_view());
    }
    CString(const std::u16string& text) { Assign(text); }
    CString(std::u16string_view text) { Assign(text); }
    CString(char16_t ch, int repeat = 1);
    CString(const CString& other) { Assign(other.view()); }
    CString(CString&& other) noexcept { TakeFrom(other); }
    CString& operator=(const CString& other) {
        if (this != &other)
            SetString(other.view());
        return *this;
    }
    CString& operator=(CString&& other) noexcept {
        if (this != &other) {
            FreeRoom();
            TakeFrom(other);
        }
        return *this;
    }
    ~CString() { FreeRoom(); }

    int GetLength() const { return static_cast<int>(Size()); }
    bool IsEmpty() const { return Size() == 0; }
    void Empty() { SetSize(0); }
    // The index may be the length, where the terminating zero is.
    char16_t GetAt(int index) const {
        assert(index >= 0 && index <= GetLength() && "CString index out of range");
        return Data()[index];
    }
    char16_t operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char16_t ch) {
        assert(index >= 0 && index < GetLength() && "CString index out of range");
        Data()[index] = ch;
    }
    // Replaces the text in the room the string already has, allocating only
    // when the new text is longer: readers that refill the same strings use it.
    // The text may be a part of this string.
    void SetString(std::u16string_view text);

    const char16_t* GetString() const { return Data(); }
    operator const char16_t*() const { return Data(); }
    // A copy, for code that needs a standard string of its own.
    std::u16string str() const { return std::u16string(view()); }
    std::u16string_view view() const { return {Data(), Size()}; }

    // Reserves room for at least `length` code units without changing the text.
    void Preallocate(int length);
    int GetAllocLength() const { return static_cast<int>(Capacity()); }
    // Makes the text `length` units long (units it gains are zero) and returns
    // its buffer for writing, valid until the string next changes. A string
    // that is that long already is not written at all.
    char16_t* GetBufferSetLength(int length) {
        // Inline, the case of nearly every text a reader fills: a load
        // fills millions of them.
        if (IsInline() && length >= 0 && static_cast<std::size_t>(length) <= kInlineRoom) {
            for (std::size_t i = Size(); i < static_cast<std::size_t>(length); ++i)
                m_units[i] = 0;
            SetSize(static_cast<std::size_t>(length));
            return m_units;
        }
        return GetBlockSetLength(length);
    }
    // Makes the text `length` units long for the caller to write every one of
    // them (their values until then are unspecified), in the room the string
    // has or else in a block from `arena`: a loading archive fills its texts
    // this way. Returns the units, valid until the string next changes.
    char16_t* GetBufferToFill(std::size_t length, CStringArena& arena) {
        if (IsInline() && length <= kInlineRoom) {
            SetSize(length);
            return m_units;
        }
        return GetBlockToFill(length, &arena);
    }
    // The same with a block of the string's own when it needs a new one.
    char16_t* GetBufferToFill(std::size_t length) {
        if (IsInline() && length <= kInlineRoom) {
            SetSize(length);
            return m_units;
        }
        return GetBlockToFill(length, nullptr);
    }

    CString& operator+=(const CString& other) { return *this += other.view(); }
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

    friend bool operator==(const CString& a, const CString& b) { return a.view() == b.view(); }
    friend bool operator==(const CString& a, const char16_t* b) {
        return a.view() == (b ? std::u16string_view(b) : std::u16string_view());
    }
    friend auto operator<=>(const CString& a, const CString& b) { return a.view() <=> b.view(); }

private:
    // Sixteen bytes, half the size of a standard string: a large bar holds
    // millions of these, four to a menu node, and their size is most of the
    // nodes' memory and of the bytes a load or store walks through.
    //
    // A text of up to kInlineRoom units is kept in m_units itself, followed
    // by its terminating zero; the last unit then holds the room left
    // (kInlineRoom - length), which is the terminator when the room is full.
    // A longer text lives in a block (capacity + 1 units) that is the
    // string's alone, and m_units holds the block's address (units 0-3), the
    // length (units 4-5) and the capacity, its low half in unit 6 and its high
    // half in unit 7 with kHeapMark set, so that unit 7 tells the two forms
    // apart. kArenaMark, also in unit 7, says that the block came from a
    // CStringArena and goes back to it, rather than being freed; in every
    // other way the two kinds of block are alike.
    static constexpr std::size_t kInlineRoom = 7;
    static constexpr char16_t kHeapMark = 0x8000;
    static constexpr char16_t kArenaMark = 0x4000;
    static constexpr std::size_t kMaxCapacity = kMaxLength; // what the marks leave
    static_assert((kMaxCapacity >> 16) < kArenaMark);
    static_assert(CStringArena::kMaxUnits <= 0xFFFF, "an arena block's capacity fits in unit 6");
    enum class BlockSource { own, arena };

    bool IsInline() const { return m_units[7] < kHeapMark; }
    bool IsArenaBlock() const { return (m_units[7] & kArenaMark) != 0 && !IsInline(); }
    char16_t* HeapData() const {
        char16_t* data = nullptr;
        std::memcpy(&data, m_units, sizeof data);
        return data;
    }
    const char16_t* Data() const { return IsInline() ? m_units : HeapData(); }
    char16_t* Data() { return IsInline() ? m_units : HeapData(); }
    std::size_t Size() const {
        if (IsInline())
            return kInlineRoom - m_units[7];
        std::uint32_t length = 0;
        std::memcpy(&length, m_units + 4, sizeof length);
        return length;
    }
    std::size_t Capacity() const {
        return IsInline() ? kInlineRoom : m_units[6] | (std::size_t{m_units[7] & 0x3FFFu} << 16);
    }
    // Sets the length within the room there is, and writes the terminator.
    void SetSize(std::size_t length) {
        if (IsInline()) {
            m_units[length] = 0;
            m_units[7] = static_cast<char16_t>(kInlineRoom - length);
        } else {
            const auto stored = static_cast<std::uint32_t>(length);
            std::memcpy(m_units + 4, &stored, sizeof stored);
            HeapData()[length] = 0;
        }
    }
    // GetBufferSetLength for a text that is or will be in a block.
    char16_t* GetBlockSetLength(int length);
    // GetBufferToFill for a text that is or will be in a block; a new block
    // comes from `arena` when there is one and the text fits its blocks.
    char16_t* GetBlockToFill(std::size_t length, CStringArena* arena);
    // Makes room for `capacity` units, keeping the text; returns the text's units.
    char16_t* Reserve(std::size_t capacity);
    // Room for `length` units at the end of the text: the length grows by
    // that and the returned units are for the caller to fill.
    char16_t* Extend(std::size_t length);
    // Makes the string the holder of `block`, of `capacity` units plus the
    // terminator's; its length is for the caller to set.
    void HoldBlock(char16_t* block, std::size_t capacity,
                   BlockSource source = BlockSource::own) noexcept;
    // The first text of a string that has none and no room of its own yet.
    void Assign(std::u16string_view text);
    void TakeFrom(CString& other) noexcept {
        std::memcpy(m_units, other.m_units, sizeof m_units);
        other.MakeEmptyInline();
    }
    void MakeEmptyInline() noexcept {
        m_units[0] = 0;
        m_units[7] = kInlineRoom;
    }
    void FreeRoom() noexcept {
        if (IsInline())
            return;
        if (IsArenaBlock())
            CStringArena::Release(HeapData(), Capacity());
        else
            delete[] HeapData();
    }

    alignas(char16_t*) char16_t m_units[8] = {0, 0, 0, 0, 0, 0, 0, kInlineRoom};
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
