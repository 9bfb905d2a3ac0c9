// The href of a stored link: local files become addresses beside the page, in
// the publish sub-folder of their extension, where CopyFiles puts them.
#include "core/CorvidaExtension.h"
#include "output/ModuleFiles.h"

using namespace std::literals;

CString CCorvidaExtension::GetRealURL(const char16_t* link) {
    CString stored(link);
    constexpr std::u16string_view kScheme = u"file://"sv;
    const int scheme = stored.Find(kScheme);
    if (scheme < 0)
        return stored;
    // The folder ends at the last separator after the scheme; the scheme's own
    // slashes do not count, so "file://plan.pdf" names no folder.
    const int separator = FindLastFolderSeparator(stored);
    if (separator < scheme + static_cast<int>(kScheme.size()))
        return stored;

    const CString localFolder = stored.Mid(scheme, separator + 1 - scheme);
    CString published = u"./"sv;
    const CString subFolder = GetPublishSubFolder(stored);
    if (!subFolder.IsEmpty()) {
        published += subFolder;
        published += u'/';
    }
    CString href = stored;
    href.Replace(localFolder.view(), published.view());
    return href;
}
