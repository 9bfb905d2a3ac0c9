/*
 * Moves bars between module objects, byte vectors and files, and turns archive and file exceptions
 * into BarFileError with one wording for the command line and one for a window. Loading from a
 * file reads the bytes and passes them to LoadBarBytes; saving goes through BarBytes to
 * WriteBarFile, so both routes share one set of checks and messages. StampOfFile and
 * StoredBarHeight stand beside these and answer questions about a file and an object.
 */
#include "host/BarFile.h"

#include "host/BarJson.h"
#include "host/CountText.h"
#include "platform/base/CArchive.h"
#include "platform/base/FileIO.h"

#include <sys/stat.h>

namespace {

std::string NameOf(const std::filesystem::path& file) {
    return file.filename().string();
}

// The system's reason as part of a sentence: "no such file or directory".
std::string InSentence(std::string reason) {
    // Changes only an ASCII capital, whatever the locale; an empty reason is returned as it is.
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z')
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    return reason;
}

std::string FileProblem(const std::filesystem::path& file, const char* action,
                        const CFileException& error) {
    std::string message = NameOf(file) + " cannot be " + action;
    if (!error.Reason().empty())
        message += " (" + InSentence(error.Reason()) + ")";
    return message + ".";
}

std::string DamagedBar(const std::string& source, const char* how) {
    return NameOf(source) + " is not a Lumivex bar, or it is damaged (" + how + ").";
}

} // namespace

LoadedModule::ObjectPtr LoadBarFile(const LoadedModule& module, const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadFileBytes(file);
    } catch (const CFileException& error) {
        throw BarFileError(error.what(), FileProblem(file, "opened", error));
    }
    return LoadBarBytes(module, bytes, file.string());
}

LoadedModule::ObjectPtr LoadBarBytes(const LoadedModule& module,
                                     const std::vector<std::uint8_t>& bytes,
                                     const std::string& source) {
    auto object = module.CreateObject();
    CArchive archive(bytes);
    try {
        // Fills the new object in place. If this throws, the object goes with the exception and
        // the caller never receives a half-read bar.
        object->Serialize(archive);
    } catch (const CArchiveException& error) {
        throw BarFileError(source + ": not a valid bar: " + error.what(),
                           DamagedBar(source, error.m_cause == CArchiveException::endOfFile
                                                  ? "it ends early"
                                                  : "it holds values no bar has"));
    }
    // Serialize stops once it has what it needs and does not notice what follows. A bar of 100
    // bytes with 3 more behind it leaves 3 remaining, and is refused.
    if (archive.GetRemaining() != 0) {
        throw BarFileError(
            source + ": not a valid bar: " +
                CountText(archive.GetRemaining(), "unexpected byte", "unexpected bytes") +
                " after byte " + std::to_string(archive.GetPosition()),
            DamagedBar(source, "it goes on after the bar ends"));
    }
    return object;
}

std::vector<std::uint8_t> BarBytes(CCorvidaExtension& object) {
    // An archive made without bytes is one to store into, unlike the one in LoadBarBytes.
    CArchive archive;
    object.Serialize(archive);
    return archive.CopyStoredBytes();
}

void SaveBarFile(CCorvidaExtension& object, const std::filesystem::path& file) {
    WriteBarFile(BarBytes(object), file);
}

void WriteBarFile(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
    // Handlers are tried in order, so the read-only one stands before the general one to keep its
    // own error type. It passes a single text, which ForPeople() then returns too.
    try {
        WriteFileAtomically(file, bytes);
    } catch (const CReadOnlyFileException& error) {
        throw BarFileReadOnlyError(error.what());
    } catch (const CFileException& error) {
        throw BarFileError(error.what(), FileProblem(file, "saved", error));
    }
}

std::optional<FileStamp> StampOfFile(const std::filesystem::path& file) {
    struct stat info {};
    // stat follows symbolic links, so the stamp is the target's. A directory gives nothing, just
    // as a failed call does.
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileStamp{
        static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
        static_cast<std::int64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
        static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

int StoredBarHeight(CCorvidaExtension& object) {
    // Stores and parses the whole bar to get one number, so the cost grows with the menu.
    return BarBytesToJson(BarBytes(object)).at("m_nBarHeight").get<int>();
}
