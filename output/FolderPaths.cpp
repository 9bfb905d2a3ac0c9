/*
 * Splits and creates folder paths held as text, accepting either separator, and converts them only
 * for file system calls.
 */
#include "output/FolderPaths.h"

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

int CreateFolderPath(const CString& path) {
    std::error_code ignored;
    // Position 0 is skipped: a leading separator names the root, not a folder.
    for (int at = 1; at < path.GetLength(); ++at) {
        if (IsFolderSeparator(path[at]))
            std::filesystem::create_directory(ToFileSystemPath(path.Left(at)), ignored);
    }
    std::error_code error;
    // For a new "a/b" this call makes b and the result is 1; for "a/b/" the loop has already made
    // it, so the result is 0.
    const bool created = std::filesystem::create_directory(ToFileSystemPath(path), error);
    return created && !error ? 1 : 0;
}

CString ExtractFileName(const CString& path) {
    const int separator = FindLastFolderSeparator(path);
    // A path that ends in a separator gives an empty name.
    return separator < 0 ? path : path.Mid(separator + 1);
}
