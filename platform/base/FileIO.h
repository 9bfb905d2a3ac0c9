// Whole-file reads and crash-safe writes.
#pragma once

#include "platform/base/ScopedHook.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

class __attribute__((visibility("default"))) CFileException : public std::runtime_error {
public:
    // `what` is the whole line ("cannot read FILE: why"); `reason` the why
    // alone, in the system's words ("No such file or directory"), when known.
    explicit CFileException(const std::string& what, std::string reason = {})
        : std::runtime_error(what), m_reason(std::move(reason)) {}
    const std::string& Reason() const { return m_reason; }

private:
    std::string m_reason;
};

// The file to be replaced is read-only: its owner kept it from being changed,
// and a rename would bypass that. The caller may offer another name.
class __attribute__((visibility("default"))) CReadOnlyFileException : public CFileException {
public:
    using CFileException::CFileException;
};

// The most an input file (a bar, a JSON text, a site structure) may hold.
inline constexpr std::uint64_t kMaxInputFileBytes = std::uint64_t{512} << 20;

// Reads a whole regular file. Anything else (a device, a pipe, a folder) and a
// file over kMaxInputFileBytes are refused with CFileException, without
// waiting on a pipe or reading a device.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file);

// What marks a temporary file: ".NAME.lumivex-tmp-" and sixteen random digits,
// NAME shortened where the whole would not fit in a file name.
inline constexpr std::string_view kTemporaryMark = ".lumivex-tmp-";

// The start of a hidden name made from `name` and `mark` ("." NAME MARK),
// which sixteen random digits complete. Where the whole would not fit in a
// file name, NAME is cut at the start of a character and a hash of the whole
// of it follows ("~" and eight digits), so that two long names that start
// alike still have prefixes of their own.
std::string HiddenNamePrefix(std::string_view name, std::string_view mark);
// Sixteen random hexadecimal digits: a name nobody can plant in advance.
std::string UnguessableSuffix();
// A new name for a temporary file beside `file`: its hidden name with
// kTemporaryMark and random digits, as WriteFileAtomically makes them and as
// IsTemporaryFileName knows them.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& file);

// How a write reaches the disk before WriteFileAtomically returns.
enum class DiskFlush {
    Wait,      // the data is on the disk (fsync) before the rename
    StartOnly, // writing to the disk has started; the caller syncs, several files together
};

// Writes a temporary file beside `file`, flushes it and renames it over `file`,
// so a reader sees either the old contents or the new, never a half-written file.
// The temporary file is created new (O_EXCL, O_NOFOLLOW) under an unguessable
// name, so a file or link planted beside `file` is never written through; one a
// killed writer left behind is never read as anything (see IsTemporaryFileName).
//
// The file stays the user's: a symbolic link is followed and its target is
// replaced (the temporary file is made beside the target, so the rename stays
// on its file system), and the new file gets the old one's mode and, where the
// process may set them, its owner and group. A file nobody may write (no write
// permission at all, or none for this process) is refused with
// CReadOnlyFileException and left as it is.
void WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                         DiskFlush flush = DiskFlush::Wait);
void WriteFileAtomically(const std::filesystem::path& file, std::string_view text,
                         DiskFlush flush = DiskFlush::Wait);

// True for the name of a temporary file WriteFileAtomically makes, which every
// reader of a folder leaves aside.
bool IsTemporaryFileName(std::string_view name);

// A seam for tests, which cannot make a disk fail on demand: while an override
// lives, WriteFileAtomically flushes its temporary file through `sync` (called
// like fsync, with the descriptor; -1 with errno set is a failure) instead of
// ::fsync. One at a time, on the thread that writes; never used outside tests.
using FileSyncFunction = int (*)(int fd);

class __attribute__((visibility("default"))) CFileSyncOverride
    : public ScopedHook<FileSyncFunction> {
public:
    using SyncFunction = FileSyncFunction;
    explicit CFileSyncOverride(SyncFunction sync);
};
