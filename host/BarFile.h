// Bar files: exactly the bytes of one storing Serialize call, nothing around them.
#pragma once

#include "host/ModuleLoader.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// what() is the command line's one line ("FILE: what is wrong", with the
// byte where reading stopped); ForPeople() says the same to someone at a
// window, naming the file by its name ("bar.lvx is not a Lumivex bar, or it
// is damaged (it ends early).").
class BarFileError : public std::runtime_error {
public:
    explicit BarFileError(const std::string& line, const std::string& forPeople = {})
        : std::runtime_error(line), m_forPeople(forPeople.empty() ? line : forPeople) {}
    const std::string& ForPeople() const { return m_forPeople; }

private:
    std::string m_forPeople;
};

// The bar file is read-only, and was left as it is.
class BarFileReadOnlyError : public BarFileError {
public:
    using BarFileError::BarFileError;
};

// Loads a bar into a fresh object of the module. A file that cannot be read,
// ends early, holds bad data or has bytes after the bar is refused with
// BarFileError.
LoadedModule::ObjectPtr LoadBarFile(const LoadedModule& module, const std::filesystem::path& file);

// Loads a bar's stored bytes into a fresh object, refused as LoadBarFile
// refuses a file; `source` names where the bytes came from in the message.
LoadedModule::ObjectPtr LoadBarBytes(const LoadedModule& module,
                                     const std::vector<std::uint8_t>& bytes,
                                     const std::string& source);

// The bytes one storing Serialize call writes: what a bar file holds.
std::vector<std::uint8_t> BarBytes(CCorvidaExtension& object);

// Stores the object through a temporary file renamed into place, keeping the
// file's mode, owner and symbolic link (see WriteFileAtomically); a read-only
// file is refused with BarFileReadOnlyError.
void SaveBarFile(CCorvidaExtension& object, const std::filesystem::path& file);
// Writes a bar's stored bytes as SaveBarFile does.
void WriteBarFile(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file);

// What tells one version of a file on disk from another without reading it:
// the file it is (device and inode, which a rename over it changes), its size
// and the time it was last written.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t writtenSeconds = 0;
    std::int64_t writtenNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file `file` names (through any symbolic link), or
// nothing when there is none.
std::optional<FileStamp> StampOfFile(const std::filesystem::path& file);

// The bar height the bar's last drawing measured, read from what the bar
// stores: the host knows the object only through its operations.
int StoredBarHeight(CCorvidaExtension& object);
