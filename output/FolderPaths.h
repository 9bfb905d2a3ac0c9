// Folder paths as the host passes them and the module writes into them.
//
// Folder paths may use "\" or "/" between their parts: the host on Windows
// passes "C:\site\", the host here passes "/home/ann/site/". Both split the
// same way, and the module joins parts with the separator of the system it
// runs on, so what it writes is where the markup says it is.
#pragma once

#include "platform/base/CString.h"

#include <filesystem>

#ifdef _WIN32
inline constexpr char16_t kFolderSeparator = u'\\';
#else
inline constexpr char16_t kFolderSeparator = u'/';
#endif

inline bool IsFolderSeparator(char16_t ch) {
    return ch == u'\\' || ch == u'/';
}

// Position of the last "\" or "/" in the text, or -1.
int FindLastFolderSeparator(const CString& path);

// The file system's path for a module path (UTF-16 to the system's encoding).
std::filesystem::path ToFileSystemPath(const CString& path);

// Creates every folder along the path, left to right, ignoring failures for
// the ones that exist already (or are a drive); returns whether the last
// creation, of the whole path, made a new folder.
int CreateFolderPath(const CString& path);

// The text after the last separator, or the whole path when it holds none.
CString ExtractFileName(const CString& path);
