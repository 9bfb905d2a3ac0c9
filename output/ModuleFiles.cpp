#include "output/ModuleFiles.h"

#include "platform/FileIO.h"
#include "resources/ModuleResources.h"

#include <span>
#include <system_error>

int FindLastFolderSeparator(const CString& path) {
    for (int at = path.GetLength() - 1; at >= 0; --at) {
        if (IsFolderSeparator(path[at]))
            return at;
    }
    return -1;
}

std::filesystem::path ToFileSystemPath(const CString& path) {
    return std::filesystem::path(ToUtf8(path.view()));
}

void AddUniqueString(CStringArray& array, const CString& text) {
    for (const CString& element : array) {
        if (element == text)
            return;
    }
    array.Add(text);
}

int CreateFolderPath(const CString& path) {
    std::error_code ignored;
    // Position 0 is skipped: a leading separator names the root, not a folder.
    for (int at = 1; at < path.GetLength(); ++at) {
        if (IsFolderSeparator(path[at]))
            std::filesystem::create_directory(ToFileSystemPath(path.Left(at)), ignored);
    }
    std::error_code error;
    const bool created = std::filesystem::create_directory(ToFileSystemPath(path), error);
    return created && !error ? 1 : 0;
}

CString ExtractFileName(const CString& path) {
    const int separator = FindLastFolderSeparator(path);
    return separator < 0 ? path : path.Mid(separator + 1);
}

int WriteResourceFile(const CString& name, const CString& type, const CString& folder) {
    const ModuleResource* resource = FindModuleResource(name.view(), type.view());
    if (resource == nullptr)
        return 1;

    CString path = folder;
    while (!path.IsEmpty() && IsFolderSeparator(path[path.GetLength() - 1]))
        path = path.Left(path.GetLength() - 1);
    // Only the file name is lower-cased: the folder belongs to the host, and on
    // a file system that tells cases apart another spelling is another folder.
    CString fileName = name;
    fileName.MakeLower();
    // No folder at all means the current one, never the root of the disk.
    if (!folder.IsEmpty())
        path += kFolderSeparator;
    path += fileName;

    try {
        WriteFileAtomically(ToFileSystemPath(path), resource->data);
    } catch (const CFileException&) {
        return 0;
    } catch (const std::filesystem::filesystem_error&) {
        return 0;
    }
    return 1;
}
