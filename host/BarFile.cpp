#include "host/BarFile.h"

#include "host/BarJson.h"
#include "platform/CArchive.h"
#include "platform/FileIO.h"

#include <sys/stat.h>

LoadedModule::ObjectPtr LoadBarFile(const LoadedModule& module, const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadFileBytes(file);
    } catch (const CFileException& error) {
        throw BarFileError(error.what());
    }
    return LoadBarBytes(module, bytes, file.string());
}

LoadedModule::ObjectPtr LoadBarBytes(const LoadedModule& module,
                                     const std::vector<std::uint8_t>& bytes,
                                     const std::string& source) {
    auto object = module.CreateObject();
    CArchive archive(bytes);
    try {
        object->Serialize(archive);
    } catch (const CArchiveException& error) {
        throw BarFileError(source + ": not a valid bar: " + error.what());
    }
    if (archive.GetRemaining() != 0) {
        throw BarFileError(source + ": not a valid bar: " + std::to_string(archive.GetRemaining()) +
                           " unexpected bytes after byte " + std::to_string(archive.GetPosition()));
    }
    return object;
}

std::vector<std::uint8_t> BarBytes(CCorvidaExtension& object) {
    CArchive archive;
    object.Serialize(archive);
    return archive.CopyStoredBytes();
}

void SaveBarFile(CCorvidaExtension& object, const std::filesystem::path& file) {
    WriteBarFile(BarBytes(object), file);
}

void WriteBarFile(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
    try {
        WriteFileAtomically(file, bytes);
    } catch (const CReadOnlyFileException& error) {
        throw BarFileReadOnlyError(error.what());
    } catch (const CFileException& error) {
        throw BarFileError(error.what());
    }
}

std::optional<FileStamp> StampOfFile(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileStamp{
        static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
        static_cast<std::int64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
        static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

int StoredBarHeight(CCorvidaExtension& object) {
    return BarBytesToJson(BarBytes(object)).at("m_nBarHeight").get<int>();
}
