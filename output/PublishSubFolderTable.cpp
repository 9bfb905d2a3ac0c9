// The publish sub-folder table: where the files of each extension go, for the
// scripts the bar writes and for the local files its menu links to.
#include "core/SeparatedFields.h"
#include "output/FolderPaths.h"
#include "output/PublishSubFolders.h"

namespace {
// The extension of the last path component, from its last dot on (".pdf"), as
// the Windows path splitter finds it; "" when the component has no dot.
CString FileExtension(const CString& path) {
    int start = FindLastFolderSeparator(path) + 1;
    // A drive ("C:plan.pdf") is not part of the file name either.
    if (start == 0 && path.GetLength() >= 2 && path[1] == u':')
        start = 2;
    for (int at = path.GetLength() - 1; at >= start; --at) {
        if (path[at] == u'.')
            return path.Mid(at);
    }
    return {};
}
} // namespace

CString PublishSubFolder(CBarSettings& bar, const char16_t* fileName) {
    CString extension = FileExtension(CString(fileName));
    if (extension.IsEmpty())
        return {};
    extension.MakeLower();
    extension.Replace(u".", u"");

    CString subFolder;
    for (CString& entry : bar.m_aPublishFolders) {
        // Lowered in place rather than in a copy, as the bar has always done:
        // the table is the object's own copy of the host's (SetPublishFolders
        // copies it), so the host's array is untouched, and the sub-folder
        // taken from the entry is lower case as well, so the head's script
        // addresses, the links and the folders CopyFiles makes share one
        // spelling. The entries stay lower case from the first look-up on.
        entry.MakeLower();
        if (FirstField(entry) == extension)
            subFolder = SecondField(entry);
    }
    return subFolder;
}

CString PreparePublishSubFolder(CBarSettings& bar, const char16_t* folder,
                                const char16_t* fileName) {
    CString subFolder = PublishSubFolder(bar, fileName);
    // The host's folder ends with a separator, so the two join directly; with no
    // sub-folder this makes sure the publish folder itself exists.
    CreateFolderPath(CString(folder) + subFolder);
    if (!subFolder.IsEmpty())
        subFolder += kFolderSeparator;
    return subFolder;
}
