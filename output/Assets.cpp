// What a published bar needs beside its markup: the script tags of the page
// head, the document-ready script, the names of files the host supplies, and
// the files the bar writes itself (the two carried scripts and linked files).
#include "output/Assets.h"

#include "output/FolderPaths.h"
#include "output/LocalFileLink.h"
#include "output/PublishSubFolders.h"
#include "output/ResourceFiles.h"
#include "output/UniqueStrings.h"

#include <filesystem>
#include <system_error>

namespace {
void AppendScriptTag(CString& html, const CString& scriptFolder, const char16_t* fileName) {
    html += u"<script type=\"text/javascript\" src=\"";
    if (!scriptFolder.IsEmpty()) {
        html += scriptFolder;
        html += u"/";
    }
    html += fileName;
    html += u"\"></script>\r\n";
}

bool AnyIcon(const CMenuItemArray& buttons) {
    for (const CMenuItem& button : buttons) {
        if (!button.m_strIcon.IsEmpty())
            return true;
        // Only the drop-down list is published, so deeper levels need no font.
        for (const CMenuItem& item : button.m_aItems) {
            if (!item.m_strIcon.IsEmpty())
                return true;
        }
    }
    return false;
}
} // namespace

CString HeaderHtml(CBarSettings& bar) {
    const CString scriptFolder = PublishSubFolder(bar, u"x.js");
    CString html;
    AppendScriptTag(html, scriptFolder, u"collapse.js");
    AppendScriptTag(html, scriptFolder, u"dropdown.js");
    return html;
}

CString DocumentReadyScript() {
    // A click on a link of the opened mobile menu closes it, unless the link
    // only opens a drop-down list. The link is looked for around the clicked
    // element too, since a tap on an icon or a bold word inside a link lands
    // on that inner element.
    return CString(u"   $(document).on('click','.$ID$-navbar-collapse.in',function(e)\r\n"
                   u"   {\r\n"
                   u"      if ($(e.target).closest('a').is('a') && "
                   u"($(e.target).closest('a').attr('class') != 'dropdown-toggle')) \r\n"
                   u"      {\r\n"
                   u"         $(this).collapse('hide');\r\n"
                   u"      }\r\n"
                   u"   });\r\n");
}

void AddHostResources(const CBarSettings& bar, CStringArray& names) {
    AddUniqueString(names, u"jquery-1.11.1.min.js");
    if (AnyIcon(bar.m_aButtons))
        AddUniqueString(names, u"fontawesome-webfont.ttf");
}

void AddHostFonts(const CBarSettings& bar, CStringArray& names) {
    AddUniqueString(names, bar.m_strFontName);
}

int CopyPublishedFiles(CBarSettings& bar, const char16_t* folder) {
    const CString publishFolder(folder);
    // Without a publish folder there is nowhere to publish to; the current
    // folder of the host's process is not a place to scatter files in.
    if (publishFolder.IsEmpty())
        return 1;
    const CString scriptFolder = publishFolder + PreparePublishSubFolder(bar, folder, u"x.js");
    WriteResourceFile(u"collapse.js", u"JS", scriptFolder);
    WriteResourceFile(u"dropdown.js", u"JS", scriptFolder);
    // The style sheets' folder is the host's to fill; it only has to exist.
    PreparePublishSubFolder(bar, folder, u"x.css");

    for (const CMenuItem& button : bar.m_aButtons) {
        for (const CMenuItem& item : button.m_aItems) {
            if (!IsLocalFileLink(item.m_strURL.view()))
                continue;
            const CString localFile = item.m_strURL.Mid(static_cast<int>(kFileScheme.size()));
            const CString destination = publishFolder +
                                        PreparePublishSubFolder(bar, folder, localFile) +
                                        ExtractFileName(localFile);
            // A linked file that is missing or unreadable leaves the page without it.
            std::error_code ignored;
            std::filesystem::copy_file(ToFileSystemPath(localFile), ToFileSystemPath(destination),
                                       std::filesystem::copy_options::overwrite_existing, ignored);
        }
    }
    return 1;
}
