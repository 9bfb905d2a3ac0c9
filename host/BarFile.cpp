#include "host/BarFile.h"

#include "host/BarJson.h"
#include "platform/CArchive.h"
#include "platform/FileIO.h"

LoadedModule::ObjectPtr LoadBarFile(const LoadedModule& module, const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadFileBytes(file);
    } catch (const CFileException& error) {
        throw BarFileError(error.what());
    }
    auto object = module.CreateObject();
    CArchive archive(bytes);
    try {
        object->Serialize(archive);
    } catch (const CArchiveException& error) {
        throw BarFileError(file.string() + ": not a valid bar: " + error.what());
    }
    if (archive.GetRemaining() != 0) {
        throw BarFileError(file.string() +
                           ": not a valid bar: " + std::to_string(archive.GetRemaining()) +
                           " unexpected bytes after byte " + std::to_string(archive.GetPosition()));
    }
    return object;
}

void SaveBarFile(CCorvidaExtension& object, const std::filesystem::path& file) {
    CArchive archive;
    object.Serialize(archive);
    try {
        WriteFileAtomically(file, archive.GetStoredBytes());
    } catch (const CFileException& error) {
        throw BarFileError(error.what());
    }
}

int StoredBarHeight(CCorvidaExtension& object) {
    CArchive archive;
    object.Serialize(archive);
    return BarBytesToJson(archive.GetStoredBytes()).at("m_nBarHeight").get<int>();
}
