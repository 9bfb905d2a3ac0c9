// The href of a stored link: local files become addresses beside the page, in
// the publish sub-folder of their extension, where CopyFiles puts them.
#include "output/FolderPaths.h"
#include "output/LocalFileLink.h"
#include "output/Markup.h"
#include "output/PublishSubFolders.h"

using namespace std::literals;

CString RealUrl(CBarSettings& bar, const char16_t* link) {
    CString stored(link);
    if (!IsLocalFileLink(stored.view()))
        return stored;
    // The folder ends at the last separator after the scheme; the scheme's own
    // slashes do not count, so "file://plan.pdf" names no folder.
    const int separator = FindLastFolderSeparator(stored);
    if (separator < static_cast<int>(kFileScheme.size()))
        return stored;

    const CString localFolder = stored.Left(separator + 1);
    CString published = u"./"sv;
    const CString subFolder = PublishSubFolder(bar, stored);
    if (!subFolder.IsEmpty()) {
        published += subFolder;
        published += u'/';
    }
    CString href = stored;
    href.Replace(localFolder.view(), published.view());
    return href;
}
