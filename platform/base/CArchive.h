// The byte stream of the project format: little-endian integers, escaped
// counts and marked UTF-16 strings, over a memory buffer or a file.
//
// A loading archive never trusts the data: reading past the end raises
// CArchiveException(endOfFile), and a length or count that the remaining bytes
// could not hold raises it before anything is allocated for it.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/Export.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Its type information is visible, so that one thrown inside the module is
// caught by its type outside it.
class LVX_EXPORT CArchiveException : public std::runtime_error {
public:
    enum Cause { endOfFile, badData };
    CArchiveException(Cause cause, std::size_t offset, const std::string& what);
    Cause m_cause;
    std::size_t m_offset; // where in the stream the failing value starts
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // A storing archive that collects its bytes in memory.
    CArchive();
    // A loading archive over bytes the caller keeps alive while it reads.
    explicit CArchive(std::span<const std::uint8_t> bytes);
    // A loading archive reads the whole file; a storing one writes it on Close(),
    // through a temporary file renamed into place.
    CArchive(const std::filesystem::path& file, Mode mode);
    ~CArchive() = default;
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }

    // The fixed-size values are stored inline: a large bar stores millions.
    CArchive& operator<<(std::int32_t value) { return *this << static_cast<std::uint32_t>(value); }
    CArchive& operator<<(std::uint32_t value) {
        StoreLE(Extend(4), value);
        return *this;
    }
    CArchive& operator<<(std::uint16_t value) {
        StoreLE(Extend(2), value);
        return *this;
    }
    CArchive& operator<<(std::uint8_t value) {
        *Extend(1) = value;
        return *this;
    }
    CArchive& operator<<(const CString& value) {
        // Most texts are shorter than 255 units: the mark FF FE FF and a
        // one-byte length, stored inline.
        const std::u16string_view units = value.view();
        if (units.size() >= 0xFF)
            return StoreLongString(units);
        std::uint8_t* out = Extend(4 + 2 * units.size());
        out[0] = 0xFF;
        out[1] = 0xFE;
        out[2] = 0xFF;
        out[3] = static_cast<std::uint8_t>(units.size());
        StoreUnits(out + 4, units);
        return *this;
    }
    // Inline too: a large bar loads millions.
    CArchive& operator>>(std::int32_t& value) {
        value = static_cast<std::int32_t>(LoadLE<std::uint32_t>(Take(4, "an integer")));
        return *this;
    }
    CArchive& operator>>(std::uint32_t& value) {
        value = LoadLE<std::uint32_t>(Take(4, "an integer"));
        return *this;
    }
    CArchive& operator>>(std::uint16_t& value) {
        value = LoadLE<std::uint16_t>(Take(2, "a 16-bit value"));
        return *this;
    }
    CArchive& operator>>(std::uint8_t& value) {
        value = *Take(1, "a byte");
        return *this;
    }
    CArchive& operator>>(CString& value) {
        // The form stores write for most texts, the mark FF FE FF and a
        // one-byte length, read inline; every other form, and a text the
        // bytes left cannot hold, the long way.
        const std::size_t remaining = m_in.size() - m_pos;
        if (remaining >= 4) {
            // The mark and the length in one word: one comparison for the mark.
            const std::uint8_t* in = m_in.data() + m_pos;
            const auto head = LoadLE<std::uint32_t>(in);
            const std::size_t length = head >> 24;
            if ((head & 0xFFFFFFu) == 0xFFFEFFu && length < 0xFF && 2 * length <= remaining - 4) {
                m_pos += 4 + 2 * length;
                LoadUnits(in + 4, value.GetBufferToFill(length, m_texts), length);
                return *this;
            }
        }
        return LoadString(value);
    }

    void WriteCount(std::uint32_t count) {
        if (count < 0xFFFF) {
            *this << static_cast<std::uint16_t>(count);
        } else {
            *this << static_cast<std::uint16_t>(0xFFFF) << count;
        }
    }
    std::uint32_t ReadCount() {
        std::uint16_t shortCount = 0;
        *this >> shortCount;
        if (shortCount != 0xFFFF)
            return shortCount;
        std::uint32_t count = 0;
        *this >> count;
        return count;
    }
    // Raises endOfFile unless `count` elements of at least `minBytesEach` bytes
    // each could still follow, and badData when `count` is beyond what an
    // int-indexed container holds: the guard to call before sizing one.
    void CheckCount(std::uint32_t count, std::size_t minBytesEach) const {
        if (count > static_cast<std::uint32_t>(INT32_MAX) ||
            static_cast<std::uint64_t>(count) * minBytesEach > GetRemaining())
            RefuseCount(count);
    }
    // How many of `count` elements (already checked) a loading container may
    // make room for ahead of reading them: all of them while the room made so
    // far, at `minBytesEach` bytes an element, stays within the bytes loaded,
    // and only what is left of that after. A sound archive holds every element
    // it counts in bytes of its own, so it always gets the whole count; a
    // crafted one, whose nested counts could each claim the whole rest of the
    // file, cannot make room for more elements in all than the bytes allow.
    std::size_t RoomToReserve(std::uint32_t count, std::size_t minBytesEach) {
        const std::size_t each = minBytesEach > 0 ? minBytesEach : 1;
        const std::size_t room = std::min<std::size_t>(count, m_reserveBudget / each);
        m_reserveBudget -= room * each;
        return room;
    }

    // How deeply nested values (a menu inside a menu item) may go when loading.
    // Deeper raises badData, so a crafted archive cannot exhaust the stack.
    static constexpr int kMaxNesting = 1000;
    void EnterNested() {
        if (m_loading && m_depth >= kMaxNesting)
            ThrowTooDeep();
        ++m_depth;
    }
    void LeaveNested() { --m_depth; }
    // Reads the count of an empty list, where one comes next and a nested
    // list may still begin, and says whether it did: most menu nodes end with
    // one, and this spares them the general way. Refusing the nesting is left
    // to that way.
    bool ReadEmptyNestedCount() {
        if (!m_loading || m_depth >= kMaxNesting || m_in.size() - m_pos < 2 || m_in[m_pos] != 0 ||
            m_in[m_pos + 1] != 0)
            return false;
        m_pos += 2;
        return true;
    }
    // The number of nested values the archive is inside: 0 outside any.
    int GetNesting() const { return m_depth; }

    std::size_t GetPosition() const { return m_loading ? m_pos : m_outSize; }
    std::size_t GetRemaining() const { return m_loading ? m_in.size() - m_pos : 0; }
    // The bytes stored so far, valid until the next store or the archive's end.
    std::span<const std::uint8_t> GetStoredBytes() const { return {m_out.get(), m_outSize}; }
    std::vector<std::uint8_t> CopyStoredBytes() const {
        const std::span<const std::uint8_t> bytes = GetStoredBytes();
        return {bytes.begin(), bytes.end()};
    }
    // Makes room for `count` more stored bytes at once, so that a store of
    // about that size neither grows nor moves its buffer on the way.
    void Reserve(std::size_t count) {
        if (!m_loading && m_outCapacity - m_outSize < count)
            Grow(count, true);
    }
    // Writes the stored bytes to the file given at construction, if any.
    void Close();

private:
    const std::uint8_t* Take(std::size_t count, const char* what) {
        if (count > m_in.size() - m_pos)
            ThrowEnd(m_pos, what);
        const std::uint8_t* p = m_in.data() + m_pos;
        m_pos += count;
        return p;
    }
    [[noreturn]] void RefuseCount(std::uint32_t count) const;
    template <class T> static T LoadLE(const std::uint8_t* p) {
        T value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            // One load: the compiler leaves the loop below a byte at a time.
            std::memcpy(&value, p, sizeof value);
            return value;
        }
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value = static_cast<T>(value | (static_cast<T>(p[i]) << (8 * i)));
        return value;
    }
    void Put(const void* data, std::size_t count);
    // Room for `count` more stored bytes; the pointer is valid until the next call.
    std::uint8_t* Extend(std::size_t count) {
        if (m_outCapacity - m_outSize < count)
            Grow(count, false);
        std::uint8_t* p = m_out.get() + m_outSize;
        m_outSize += count;
        return p;
    }
    void Grow(std::size_t count, bool exact);
    CArchive& StoreLongString(std::u16string_view units);
    CArchive& LoadString(CString& value);
    // UTF-16 code units from little-endian byte pairs: on a little-endian
    // machine a plain copy.
    // A copy of a text's bytes, mostly a few dozen. Copies of a size only
    // known to be small are otherwise made with a string instruction, whose
    // start costs more than such a copy; the fixed-size pieces here are plain
    // moves, the last of them overlapping the one before.
    static void CopyBytes(void* to, const void* from, std::size_t size) {
        auto* out = static_cast<std::uint8_t*>(to);
        const auto* in = static_cast<const std::uint8_t*>(from);
        if (size > 256) {
            std::memcpy(out, in, size); // a long text: the library's copy is best
        } else if (size >= 16) {
            for (std::size_t at = 0; at + 16 < size; at += 16)
                std::memcpy(out + at, in + at, 16);
            std::memcpy(out + size - 16, in + size - 16, 16);
        } else if (size >= 8) {
            std::memcpy(out, in, 8);
            std::memcpy(out + size - 8, in + size - 8, 8);
        } else if (size >= 4) {
            std::memcpy(out, in, 4);
            std::memcpy(out + size - 4, in + size - 4, 4);
        } else if (size > 0) {
            out[0] = in[0];
            out[size - 1] = in[size - 1];
            if (size == 3)
                out[1] = in[1];
        }
    }
    static void LoadUnits(const std::uint8_t* in, char16_t* units, std::size_t count) {
        if constexpr (std::endian::native == std::endian::little) {
            CopyBytes(units, in, 2 * count);
        } else {
            for (std::size_t i = 0; i < count; ++i)
                units[i] = static_cast<char16_t>(in[2 * i] | (in[2 * i + 1] << 8));
        }
    }
    // UTF-16 code units as little-endian byte pairs: on a little-endian
    // machine a plain copy.
    static void StoreUnits(std::uint8_t* out, std::u16string_view units) {
        if constexpr (std::endian::native == std::endian::little) {
            CopyBytes(out, units.data(), 2 * units.size());
        } else {
            for (char16_t unit : units)
                out = StoreLE(out, static_cast<std::uint16_t>(unit));
        }
    }
    [[noreturn]] void ThrowTooDeep() const;
    // Little-endian, whatever the machine's order.
    template <class T> static std::uint8_t* StoreLE(std::uint8_t* p, T value) {
        for (std::size_t i = 0; i < sizeof(T); ++i)
            *p++ = static_cast<std::uint8_t>(value >> (8 * i));
        return p;
    }
    std::uint32_t ReadStringLength(bool& isMark);
    [[noreturn]] void ThrowEnd(std::size_t at, const char* what) const;

    bool m_loading;
    std::vector<std::uint8_t> m_fileBytes; // a loaded file's contents
    std::span<const std::uint8_t> m_in;
    std::size_t m_pos = 0;
    int m_depth = 0;
    std::size_t m_reserveBudget = 0; // bytes loaded less the room reserved at their minimum size
    // The stored bytes are the first m_outSize of m_out's m_outCapacity. The
    // buffer grows by realloc, which moves a large block's pages instead of
    // copying them, and is never filled ahead of the stores: a large store
    // touches its own bytes once, as a copy of them would.
    struct FreeBytes {
        void operator()(std::uint8_t* bytes) const noexcept { std::free(bytes); }
    };
    std::unique_ptr<std::uint8_t, FreeBytes> m_out;
    std::size_t m_outSize = 0;
    std::size_t m_outCapacity = 0;
    std::filesystem::path m_storeFile;
    // Where the loaded texts too long for a string's inline room get their
    // blocks. The blocks it hands out stay with their strings after the
    // archive has gone.
    CStringArena m_texts;
};
