#include "output/ResourceFiles.h"

#include "output/FolderPaths.h"
#include "platform/base/FileIO.h"
#include "resources/ModuleResources.h"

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

    // The host decides when its published files must be on the disk, and
    // waits for all of them together.
    try {
        WriteFileAtomically(ToFileSystemPath(path), resource->data, DiskFlush::StartOnly);
    } catch (const CFileException&) {
        return 0;
    } catch (const std::filesystem::filesystem_error&) {
        return 0;
    }
    return 1;
}
