/*
 * Carries the string operations that may need a block, those that search or rewrite the text, and
 * the conversions between UTF-16 and UTF-8. Text that grows goes through Extend, which has Reserve
 * find the room, sets the new length and hands back the gained units for the caller to fill at
 * once. Reserve and the filling methods install a new block with HoldBlock and only then set the
 * length, because the length is stored differently in the two forms. Arguments may be views into
 * the string itself, so the old room is not released before such text has been copied.
 */
#include "platform/base/CString.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {
char16_t AsciiLower(char16_t ch) {
    return (ch >= u'A' && ch <= u'Z') ? ch + (u'a' - u'A') : ch;
}
char16_t AsciiUpper(char16_t ch) {
    return (ch >= u'a' && ch <= u'z') ? ch - (u'a' - u'A') : ch;
}

// Turns a caller's signed count or position into one within 0 to limit. The sign is tested before
// the cast, since -1 as a size_t would be huge and come out as the limit.
size_t Clamp(int value, size_t limit) {
    if (value < 0)
        return 0;
    return std::min(static_cast<size_t>(value), limit);
}
} // namespace

static_assert(sizeof(void*) <= 8, "the block's address must fit in the first four units");

// A repeat of zero or less gives the empty string.
CString::CString(char16_t ch, int repeat) {
    const std::size_t count = repeat > 0 ? static_cast<std::size_t>(repeat) : 0;
    std::fill_n(Extend(count), count, ch);
}

// Does nothing when the room suffices, so pointers to the text stay valid only in that case.
// Growth from the inline 7 units to 8 asks for max(8, 7 + 3) = 10, and the next step from there
// gives 15.
char16_t* CString::Reserve(std::size_t capacity) {
    const std::size_t room = Capacity();
    if (capacity <= room)
        return Data();
    // Checked before the growth is computed, so that capping it at kMaxCapacity can't yield less
    // than was asked for.
    if (capacity > kMaxCapacity)
        throw std::length_error("CString: text too long");
    // Growing by at least half again keeps appending one piece at a time linear.
    const std::size_t grown = std::min(kMaxCapacity, std::max(capacity, room + room / 2));
    const std::size_t length = Size();
    // The new block is obtained while the old one is still held, so a failed allocation leaves the
    // string as it was. The copy takes length + 1 units to bring the terminator along.
    auto* block = new char16_t[grown + 1];
    std::memcpy(block, Data(), (length + 1) * sizeof(char16_t));
    FreeRoom();
    HoldBlock(block, grown);
    SetSize(length);
    return block;
}

// Overwrites the units without freeing anything: a block held before must have been released, and
// inline text copied out. A capacity of 0x12345 is stored as 0x2345 in unit 6 and 0x8001 in unit
// 7. The length units are stale until SetSize is called.
void CString::HoldBlock(char16_t* block, std::size_t capacity, BlockSource source) noexcept {
    std::memcpy(m_units, &block, sizeof block);
    m_units[6] = static_cast<char16_t>(capacity & 0xFFFF);
    m_units[7] = static_cast<char16_t>(kHeapMark | (capacity >> 16) |
                                       (source == BlockSource::arena ? kArenaMark : 0));
}

// Unlike Reserve, this allocates exactly the length asked for and copies nothing, as the caller is
// to overwrite every unit. A null arena, or a text longer than the arena's blocks, leads to an
// ordinary heap block.
char16_t* CString::GetBlockToFill(std::size_t length, CStringArena* arena) {
    if (length <= Capacity()) {
        SetSize(length);
        return Data();
    }
    if (length > kMaxCapacity)
        throw std::length_error("CString: text too long");
    // A string too short for the text read into it gets a new block: what
    // the old one held is overwritten anyway.
    const bool fromArena = arena && length <= CStringArena::kMaxUnits;
    // The source chosen here must match the one passed to HoldBlock, because FreeRoom later picks
    // between Release and delete[] by that mark.
    char16_t* block = fromArena ? arena->Allocate(length) : new char16_t[length + 1];
    FreeRoom();
    HoldBlock(block, length, fromArena ? BlockSource::arena : BlockSource::own);
    SetSize(length);
    return block;
}

char16_t* CString::Extend(std::size_t length) {
    const std::size_t size = Size();
    // Written as a subtraction so that a huge length can't wrap the sum; size never exceeds
    // kMaxCapacity.
    if (length > kMaxCapacity - size)
        throw std::length_error("CString: text too long");
    char16_t* units = Reserve(size + length);
    SetSize(size + length);
    return units + size;
}

// Expects the string to be in its initial inline form, as in the constructors: a block held
// already would be overwritten and leaked.
void CString::Assign(std::u16string_view text) {
    if (text.size() > kInlineRoom) {
        if (text.size() > kMaxCapacity)
            throw std::length_error("CString: text too long");
        HoldBlock(new char16_t[text.size() + 1], text.size());
    }
    if (!text.empty())
        std::memcpy(Data(), text.data(), text.size() * sizeof(char16_t));
    SetSize(text.size());
}

void CString::SetString(std::u16string_view text) {
    if (text.size() <= Capacity()) {
        // memmove: the text may be a part of this string.
        if (!text.empty())
            std::memmove(Data(), text.data(), text.size() * sizeof(char16_t));
        SetSize(text.size());
        return;
    }
    // The copy is complete before the move assignment frees the old block, so text pointing into
    // that block is read in time.
    CString copy(text);
    *this = std::move(copy);
}

void CString::Preallocate(int length) {
    if (length > 0)
        Reserve(static_cast<std::size_t>(length));
}

// A negative length counts as zero. Shortening keeps the block and its capacity, so the text
// doesn't return to the inline form.
char16_t* CString::GetBlockSetLength(int length) {
    const std::size_t wanted = length > 0 ? static_cast<std::size_t>(length) : 0;
    const std::size_t size = Size();
    if (wanted <= size) {
        if (wanted < size)
            SetSize(wanted);
        return Data();
    }
    char16_t* gained = Extend(wanted - size);
    std::fill_n(gained, wanted - size, u'\0');
    return Data();
}

CString& CString::operator+=(const char16_t* text) {
    if (text)
        *this += std::u16string_view(text);
    return *this;
}
CString& CString::operator+=(std::u16string_view text) {
    if (text.empty())
        return *this;
    // With room to spare the text is appended in place and no pointer into the string moves.
    if (Size() + text.size() <= Capacity()) {
        std::memmove(Data() + Size(), text.data(), text.size() * sizeof(char16_t));
        SetSize(Size() + text.size());
        return *this;
    }
    // The text may be a part of this string, whose room is about to move.
    const CString copy(text);
    std::memcpy(Extend(copy.Size()), copy.Data(), copy.Size() * sizeof(char16_t));
    return *this;
}
CString& CString::operator+=(char16_t ch) {
    *Extend(1) = ch;
    return *this;
}
void CString::Append(const char16_t* text, int length) {
    if (text && length > 0)
        *this += std::u16string_view(text, static_cast<size_t>(length));
}

CString CString::Left(int count) const {
    return CString(view().substr(0, Clamp(count, Size())));
}
CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}
// The count is limited to what remains after the clamped start: Mid(2, 10) of a five-unit text
// takes min(10, 3) units, the last three.
CString CString::Mid(int first, int count) const {
    const size_t from = Clamp(first, Size());
    return CString(view().substr(from, Clamp(count, Size() - from)));
}
CString CString::Right(int count) const {
    const size_t n = Clamp(count, Size());
    return CString(view().substr(Size() - n));
}

// A start equal to the length is accepted and simply finds nothing, while a start outside the text
// gives -1 rather than being clamped.
int CString::Find(char16_t ch, int start) const {
    if (start < 0 || static_cast<size_t>(start) > Size())
        return -1;
    const size_t at = view().find(ch, static_cast<size_t>(start));
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}
// An empty sub matches at start itself, even when that is the length.
int CString::Find(std::u16string_view sub, int start) const {
    if (start < 0 || static_cast<size_t>(start) > Size())
        return -1;
    const size_t at = view().find(sub, static_cast<size_t>(start));
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}
int CString::ReverseFind(char16_t ch) const {
    const size_t at = view().rfind(ch);
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(std::u16string_view oldText, std::u16string_view newText) {
    // An empty pattern would match at the same place forever, since from would never advance.
    if (oldText.empty())
        return 0;
    const std::u16string_view text = view();
    size_t at = text.find(oldText);
    if (at == std::u16string_view::npos)
        return 0;
    // Built apart, so that either text may be a part of this string.
    CString result;
    result.Reserve(text.size());
    size_t from = 0;
    int count = 0;
    for (; at != std::u16string_view::npos; at = text.find(oldText, from)) {
        result += text.substr(from, at - from);
        result += newText;
        // The search resumes after the replaced piece, and inserted text is never searched again:
        // replacing "aa" by "b" in "aaa" gives "ba" and a count of 1.
        from = at + oldText.size();
        ++count;
    }
    result += text.substr(from);
    *this = std::move(result);
    return count;
}
int CString::Replace(char16_t oldCh, char16_t newCh) {
    int count = 0;
    char16_t* data = Data();
    for (size_t i = 0, n = Size(); i < n; ++i) {
        if (data[i] == oldCh) {
            data[i] = newCh;
            ++count;
        }
    }
    return count;
}
CString& CString::MakeLower() {
    std::transform(Data(), Data() + Size(), Data(), AsciiLower);
    return *this;
}
CString& CString::MakeUpper() {
    std::transform(Data(), Data() + Size(), Data(), AsciiUpper);
    return *this;
}
// Compares unit by unit after folding to lower case, so "_" sorts before every letter. When one
// text is the beginning of the other, the shorter is the smaller: "AB" against "abc" gives -1.
int CString::CompareNoCase(std::u16string_view other) const {
    const std::u16string_view text = view();
    const size_t n = std::min(text.size(), other.size());
    for (size_t i = 0; i < n; ++i) {
        const char16_t a = AsciiLower(text[i]);
        const char16_t b = AsciiLower(other[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (text.size() == other.size())
        return 0;
    return text.size() < other.size() ? -1 : 1;
}

// The right end goes first because that only cuts the length, which leaves TrimLeft fewer units to
// move down.
CString& CString::Trim() {
    return TrimRight().TrimLeft();
}
CString& CString::TrimLeft() {
    const std::u16string_view text = view();
    const auto first = std::find_if_not(text.begin(), text.end(), IsCSpace);
    SetString(text.substr(static_cast<size_t>(first - text.begin())));
    return *this;
}
CString& CString::TrimRight() {
    const std::u16string_view text = view();
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsCSpace);
    // base() of the reverse iterator is the position just after the last unit kept; for a text of
    // white space alone it is the beginning, so the length becomes 0.
    SetSize(static_cast<size_t>(last.base() - text.begin()));
    return *this;
}

namespace {
CString Joined(std::u16string_view a, std::u16string_view b) {
    CString joined;
    // Reserving the total first means that the two appends need at most one allocation.
    joined.Preallocate(static_cast<int>(a.size() + b.size()));
    joined += a;
    joined += b;
    return joined;
}
} // namespace

CString operator+(const CString& a, const CString& b) {
    return Joined(a.view(), b.view());
}
CString operator+(const CString& a, const char16_t* b) {
    return Joined(a.view(), b ? std::u16string_view(b) : std::u16string_view());
}
CString operator+(const char16_t* a, const CString& b) {
    return Joined(a ? std::u16string_view(a) : std::u16string_view(), b.view());
}
CString operator+(const CString& a, char16_t b) {
    // The view points at the parameter b, which outlives the call that copies it.
    return Joined(a.view(), std::u16string_view(&b, 1));
}

// The leading byte carries the top bits and each later one six more: 0x20AC becomes E2 82 AC.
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
            // Each surrogate supplies ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The extra increment skips the low half.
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
    CString result;
    // At most one unit per byte: written straight into the string's room.
    char16_t* out = result.GetBufferSetLength(static_cast<int>(text.size()));
    std::size_t written = 0;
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
        // A byte that fits none of the leading patterns, such as a stray continuation byte, has
        // extra 0 and becomes one U+FFFD by itself.
        bool valid = byte < 0x80 || extra > 0;
        for (size_t k = 0; k < extra; ++k, ++i) {
            // The offending byte is not consumed, so it is decoded afresh in the next round: E2 82
            // 41 gives U+FFFD and then "A".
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
        // The table is indexed by the number of continuation bytes: C0 BC decodes to 0x3C, which
        // is below the 0x80 a two-byte form must reach, and is replaced.
        if (!valid || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp < kSmallestOf[extra])
            cp = 0xFFFD;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out[written++] = static_cast<char16_t>(0xD800 + (cp >> 10));
            out[written++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out[written++] = static_cast<char16_t>(cp);
        }
    }
    // Cuts the text from the byte count to the units written; out must not be used after this.
    result.GetBufferSetLength(static_cast<int>(written));
    return result;
}
