// The byte stream of the project format: little-endian integers, escaped
// counts and marked UTF-16 strings, over a memory buffer or a file.
//
// A loading archive never trusts the data: reading past the end raises
// CArchiveException(endOfFile), and a length or count that the remaining bytes
// could not hold raises it before anything is allocated for it.
#pragma once

#include "platform/CString.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class __attribute__((visibility("default"))) CArchiveException : public std::runtime_error {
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

    CArchive& operator<<(std::int32_t value);
    CArchive& operator<<(std::uint32_t value);
    CArchive& operator<<(std::uint16_t value);
    CArchive& operator<<(std::uint8_t value);
    CArchive& operator<<(const CString& value);
    CArchive& operator>>(std::int32_t& value);
    CArchive& operator>>(std::uint32_t& value);
    CArchive& operator>>(std::uint16_t& value);
    CArchive& operator>>(std::uint8_t& value);
    CArchive& operator>>(CString& value);

    void WriteCount(std::uint32_t count);
    std::uint32_t ReadCount();
    // Raises endOfFile unless `count` elements of at least `minBytesEach` bytes
    // each could still follow, and badData when `count` is beyond what an
    // int-indexed container holds: the guard to call before sizing one.
    void CheckCount(std::uint32_t count, std::size_t minBytesEach) const;

    // How deeply nested values (a menu inside a menu item) may go when loading.
    // Deeper raises badData, so a crafted archive cannot exhaust the stack.
    static constexpr int kMaxNesting = 1000;
    void EnterNested();
    void LeaveNested() { --m_depth; }

    std::size_t GetPosition() const { return m_loading ? m_pos : m_outSize; }
    std::size_t GetRemaining() const { return m_loading ? m_in.size() - m_pos : 0; }
    const std::vector<std::uint8_t>& GetStoredBytes() const;
    // Writes the stored bytes to the file given at construction, if any.
    void Close();

private:
    const std::uint8_t* Take(std::size_t count, const char* what);
    void Put(const void* data, std::size_t count);
    // Room for `count` more stored bytes; the pointer is valid until the next call.
    std::uint8_t* Extend(std::size_t count);
    std::uint32_t ReadStringLength(bool& isMark);
    [[noreturn]] void ThrowEnd(std::size_t at, const char* what) const;

    bool m_loading;
    std::vector<std::uint8_t> m_fileBytes; // a loaded file's contents
    std::span<const std::uint8_t> m_in;
    std::size_t m_pos = 0;
    int m_depth = 0;
    // The stored bytes are the first m_outSize of m_out; the rest is room to grow
    // into, trimmed away when the bytes are asked for.
    mutable std::vector<std::uint8_t> m_out;
    std::size_t m_outSize = 0;
    std::filesystem::path m_storeFile;
};
