/*
 * Holds the less frequent paths of the archive: opening and closing, buffer growth, long or
 * unmarked strings and the errors. Loading advances m_pos through m_in, with Take checking the
 * bounds before bytes are used; storing appends to m_out through Extend. A file being stored is
 * written only by Close, since the destructor writes nothing.
 */
#include "platform/base/CArchive.h"

#include "platform/base/FileIO.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace {
// The string mark is the bytes FF FE FF: the first reads as an escaped byte length, and the other
// two, little-endian, as this word.
constexpr std::uint16_t kUnicodeMark = 0xFFFE;

// Windows-1252 for 0x80..0x9F; every other byte is the code point of the same value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t FromCp1252(std::uint8_t byte) {
    // For example, 0x80 becomes U+20AC from the table, while 0xE9 lies outside it and stays
    // U+00E9.
    return (byte >= 0x80 && byte <= 0x9F) ? kCp1252High[byte - 0x80] : char16_t(byte);
}

} // namespace

CArchiveException::CArchiveException(Cause cause, std::size_t offset, const std::string& what)
    : std::runtime_error(what), m_cause(cause), m_offset(offset) {}

CArchive::CArchive() : m_loading(false) {}

CArchive::CArchive(std::span<const std::uint8_t> bytes)
    : m_loading(true), m_in(bytes), m_reserveBudget(bytes.size()) {}

CArchive::CArchive(const std::filesystem::path& file, Mode mode) : m_loading(mode == load) {
    if (m_loading) {
        m_fileBytes = ReadFileBytes(file);
        // The span views m_fileBytes, so that vector must stay unchanged while the archive reads.
        m_in = m_fileBytes;
        m_reserveBudget = m_in.size();
    } else {
        m_storeFile = file;
    }
}

void CArchive::Close() {
    if (!m_loading && !m_storeFile.empty())
        WriteFileAtomically(m_storeFile, GetStoredBytes());
}

void CArchive::ThrowEnd(std::size_t at, const char* what) const {
    throw CArchiveException(CArchiveException::endOfFile, at,
                            "ends early at byte " + std::to_string(at) + " while reading " + what +
                                " (" + std::to_string(m_in.size()) + " bytes in all)");
}

void CArchive::Grow(std::size_t count, bool exact) {
    // m_outSize never exceeds SIZE_MAX / 2, so the subtraction cannot wrap, nor can the sum or the
    // doubling below.
    if (count > SIZE_MAX / 2 - m_outSize)
        throw std::bad_alloc();
    // With 4090 of 4096 bytes used, a store of 10 grows the buffer to 8192, whereas an exact
    // request gives 4100. Doubling keeps repeated small stores from reallocating each time.
    const std::size_t capacity =
        exact ? m_outSize + count
              : std::max({2 * m_outCapacity, m_outSize + count, std::size_t{4096}});
    // On failure realloc leaves the old block alone and m_out still owns it, so the bytes stored
    // so far survive the exception.
    void* grown = std::realloc(m_out.get(), capacity);
    if (grown == nullptr)
        throw std::bad_alloc();
    (void)m_out.release(); // realloc has freed or kept it
    m_out.reset(static_cast<std::uint8_t*>(grown));
    m_outCapacity = capacity;
}

void CArchive::Put(const void* data, std::size_t count) {
    std::memcpy(Extend(count), data, count);
}

void CArchive::RefuseCount(std::uint32_t count) const {
    // Repeats the first test of CheckCount to pick the cause: 3,000,000,000 entries are bad data
    // whatever follows, while 1000 entries of 8 bytes with 500 bytes left count as an early end.
    if (count > static_cast<std::uint32_t>(INT32_MAX)) {
        throw CArchiveException(CArchiveException::badData, m_pos,
                                "claims " + std::to_string(count) + " entries at byte " +
                                    std::to_string(m_pos) + ", more than any list holds");
    }
    throw CArchiveException(CArchiveException::endOfFile, m_pos,
                            "claims " + std::to_string(count) + " entries at byte " +
                                std::to_string(m_pos) + " but only " +
                                std::to_string(GetRemaining()) + " bytes follow");
}

void CArchive::ThrowTooDeep() const {
    throw CArchiveException(CArchiveException::badData, m_pos,
                            "nests deeper than " + std::to_string(kMaxNesting) +
                                " levels at byte " + std::to_string(m_pos));
}

// 255 units or more: the mark, then the length in three or seven bytes.
CArchive& CArchive::StoreLongString(std::u16string_view units) {
    const auto length = static_cast<std::uint32_t>(units.size());
    // A length of 0xFFFE must take the long form, because as a word it would read back as the
    // mark. 300 units give FF FE FF, then FF 2C 01, then 600 bytes of text.
    const std::size_t lengthBytes = length < 0xFFFE ? 3 : 7;
    std::uint8_t* out = Extend(3 + lengthBytes + 2 * std::size_t(length));
    *out++ = 0xFF;
    *out++ = 0xFE;
    *out++ = 0xFF;
    *out++ = 0xFF;
    if (length < 0xFFFE) {
        out = StoreLE(out, static_cast<std::uint16_t>(length));
    } else {
        out = StoreLE(out, static_cast<std::uint16_t>(0xFFFF));
        out = StoreLE(out, length);
    }
    StoreUnits(out, units);
    return *this;
}

// Each width escapes to the next by its highest value: FF leads to a word, FFFF to a 32-bit
// length. When isMark comes back true, the 0 returned is no length; the real one follows the mark
// and needs a second call.
std::uint32_t CArchive::ReadStringLength(bool& isMark) {
    isMark = false;
    std::uint8_t byteLength = *Take(1, "a string length");
    if (byteLength < 0xFF)
        return byteLength;
    std::uint16_t wordLength = LoadLE<std::uint16_t>(Take(2, "a string length"));
    if (wordLength == kUnicodeMark) {
        isMark = true;
        return 0;
    }
    if (wordLength < 0xFFFF)
        return wordLength;
    return LoadLE<std::uint32_t>(Take(4, "a string length"));
}

CArchive& CArchive::LoadString(CString& value) {
    // Kept because m_pos moves on as the length is read, and the bad-data errors name where the
    // string begins.
    const std::size_t start = m_pos;
    bool isMark = false;
    std::uint32_t length = ReadStringLength(isMark);
    const bool wide = isMark;
    if (isMark) {
        length = ReadStringLength(isMark);
        if (isMark) {
            throw CArchiveException(CArchiveException::badData, start,
                                    "holds a doubled string mark at byte " + std::to_string(start));
        }
    }
    const std::size_t bytes = std::size_t(length) * (wide ? 2 : 1);
    // Taking the bytes before asking for the buffer means a huge claimed length fails here, with
    // nothing allocated for it.
    const std::uint8_t* p = Take(bytes, "a string");
    if (length > static_cast<std::uint32_t>(CString::kMaxLength)) {
        throw CArchiveException(CArchiveException::badData, start,
                                "holds a string longer than any text at byte " +
                                    std::to_string(start));
    }
    // Straight into the string's own room, which a string being read again
    // already has.
    char16_t* units = value.GetBufferToFill(length, m_texts);
    if (wide) {
        LoadUnits(p, units, length);
    } else {
        // Without the mark the text has one byte per character, so each is widened through the
        // code page.
        for (std::uint32_t i = 0; i < length; ++i)
            units[i] = FromCp1252(p[i]);
    }
    return *this;
}
