/*
 * Runs one publish from request to finished page. The inputs are checked first, then a staging
 * folder is opened, the bar is given its context and asked for its markup, styles and scripts, and
 * all of it is staged and committed. The order matters: the bar needs its ID, site and folders
 * before links are rewritten and texts are generated, and the placeholder is replaced only once
 * those texts exist. An exception on the way leaves the staging folder to StagedPage's destructor.
 */
#include "host/publish/PublishRoad.h"

#include "host/BarFile.h"
#include "host/BarPreview.h"
#include "host/publish/HostBreakpoints.h"
#include "host/publish/HostFiles.h"
#include "host/publish/LinkRewriter.h"
#include "host/publish/PageTemplate.h"
#include "host/publish/PublishFolders.h"
#include "host/publish/SiteStructure.h"
#include "host/publish/StagedPage.h"
#include "platform/FileIO.h"

#include <set>

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kPlaceholder = "$ID$";

// Without a site file the text describes a site of one page. A read failure is turned into
// SiteFileError, the type the parser throws too, so a caller handles one kind of site error.
std::string ReadSiteText(const std::optional<fs::path>& siteFile) {
    if (!siteFile)
        return SiteStructure::SinglePageText();
    try {
        std::vector<std::uint8_t> bytes = ReadFileBytes(*siteFile);
        return std::string(bytes.begin(), bytes.end());
    } catch (const CFileException& error) {
        throw SiteFileError(error.what());
    }
}

std::string Utf8(const CString& text) {
    return ToUtf8(text.view());
}

CStringArray ToArray(const std::vector<std::string>& texts) {
    CStringArray array;
    for (const std::string& text : texts)
        array.Add(FromUtf8(text));
    return array;
}

std::vector<std::string> FromArray(const CStringArray& array) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(array.GetSize()));
    for (int i = 0; i < array.GetSize(); ++i)
        texts.push_back(Utf8(array[i]));
    return texts;
}

void ReplacePlaceholder(std::string& text, const std::string& identifier) {
    // The search resumes behind the inserted identifier, so inserted text is not searched again.
    for (std::size_t pos = text.find(kPlaceholder); pos != std::string::npos;
         pos = text.find(kPlaceholder, pos + identifier.size()))
        text.replace(pos, kPlaceholder.size(), identifier);
}

// The comparison is case-sensitive and decides which staged files may be rewritten as text;
// others, such as fonts and images, keep their bytes.
bool IsTextAsset(const fs::path& file) {
    std::string extension = file.extension().string();
    return extension == ".js" || extension == ".css" || extension == ".html" || extension == ".htm";
}

std::set<fs::path> FilesIn(const fs::path& folder) {
    std::set<fs::path> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file())
            files.insert(it->path());
    }
    return files;
}

// The bar's own text files may carry the placeholder too.
void ReplaceInWrittenFiles(const std::set<fs::path>& files, const std::string& identifier) {
    for (const fs::path& file : files) {
        if (!IsTextAsset(file))
            continue;
        std::vector<std::uint8_t> bytes = ReadFileBytes(file);
        std::string text(bytes.begin(), bytes.end());
        // Files without the placeholder are left as the bar wrote them.
        if (text.find(kPlaceholder) == std::string::npos)
            continue;
        ReplacePlaceholder(text, identifier);
        WriteFileAtomically(file, text);
    }
}
} // namespace

// The name that stands in for the placeholder throughout the page: id 7 gives "Lumivex7".
std::string ObjectIdentifier(int id) {
    return "Lumivex" + std::to_string(id);
}

PublishResult PublishPage(const LoadedModule& module, const PublishRequest& request) {
    // Everything that can be refused is checked before anything is written.
    const std::vector<HostBreakpoint> breakpoints =
        PlanBreakpoints(request.pageWidth, request.breakpoints);
    const PublishFolders folders =
        request.folders ? PublishFolders::Parse(*request.folders) : PublishFolders::Defaults();
    // The same text is parsed here for the host and handed to the bar below, so both work from one
    // site description.
    const std::string siteText = ReadSiteText(request.siteFile);
    const SiteStructure site = SiteStructure::Parse(siteText);
    LoadedModule::ObjectPtr bar =
        request.barFile ? LoadBarFile(module, *request.barFile) : module.CreateObject();
    const std::string identifier = ObjectIdentifier(request.id);
    // Created after the checks above because its constructor already touches the disk: it may
    // create parent folders, waits for the publish lock and makes the staging folder.
    StagedPage staged(request.outDir, kPageFileName);
    PublishResult result;

    // A page designer draws every object before it publishes it; drawing
    // measures the bar's height, which the mobile toggle's padding is made of.
    MeasureBarHeight(*bar, request.pageWidth);

    // 1. The object's context.
    bar->SetID(request.id);
    bar->SetSiteStructure(FromUtf8(siteText));
    CStringArray folderTable = ToArray(folders.Entries());
    bar->SetPublishFolders(folderTable);

    // 2. Links.
    LinkRewriter(site).RewriteAll(*bar, result.warnings);

    // 3, 4. Markup and style sheets, one block per host breakpoint.
    std::string barHtml = Utf8(bar->GetHtml(u""));
    std::string css = PageStyleRules(request.pageWidth) + Utf8(bar->GetCSS());
    for (const HostBreakpoint& breakpoint : breakpoints) {
        // The breakpoint's data is loaded before its CSS is asked for, with the same key in both
        // calls. Each result is wrapped in its own media block and appended after the base rules,
        // so that it can override them where the condition holds.
        bar->LoadBreakpointData(breakpoint.key, 0);
        css += breakpoint.mediaCondition + "\r\n{\r\n" +
               Utf8(bar->GetBreakPointCSS(0, 0, breakpoint.key, 0)) + "}\r\n";
    }

    // 5. Head, ready script, the files the host provides, the bar's own files.
    std::string headerHtml = Utf8(bar->GetHeaderHtml());
    std::string readyScript = Utf8(bar->GetDocumentReadyScript());
    CStringArray resources;
    bar->IncludeResource(resources);
    CStringArray fonts;
    bar->IncludeFonts(fonts);
    // A font outside the web-safe set only adds a warning; the publish goes on.
    for (const std::string& font : FromArray(fonts)) {
        if (!IsWebSafeFont(font))
            result.warnings.push_back("font \"" + font +
                                      "\" is not a web-safe font; browsers without it show their "
                                      "default font instead");
    }
    HostAssets assets =
        ProvideHostFiles(FromArray(resources), folders, request.nodeModules, result.warnings);

    std::string stagingFolder = staged.Folder().string() + "/";
    bar->CopyFiles(FromUtf8(stagingFolder), u"");
    // Done before the host's assets are staged, so only the files CopyFiles put into the folder
    // are searched and rewritten.
    ReplaceInWrittenFiles(FilesIn(staged.Folder()), identifier);

    // 6. The placeholder in every text, then the page.
    for (std::string* text : {&barHtml, &css, &headerHtml, &readyScript})
        ReplacePlaceholder(*text, identifier);
    for (const PageFile& file : assets.files)
        staged.Write(file.path, file.bytes);
    // With the default table this is "css/index.css"; the page's link below uses the same path, so
    // the file and its reference stay in step.
    const std::string cssPath = folders.PlacedPath("index.css");
    staged.Write(cssPath, css);

    PageContent page;
    const SiteElement* current = site.CurrentPage();
    // The requested title wins, then the name of the site's current page, then "index". The
    // current page may be null when no page is marked, hence the test before its attribute is
    // read.
    page.title = !request.title.empty()                           ? request.title
                 : current && !current->Attribute("name").empty() ? current->Attribute("name")
                                                                  : "index";
    page.styleSheets = assets.styleSheets;
    // The page's own sheet is listed after the host's, whose rules it may need to override.
    page.styleSheets.push_back(cssPath);
    page.scripts = assets.scripts;
    page.barHeaderHtml = headerHtml;
    page.readyScript = readyScript;
    page.barHtml = barHtml;
    page.barFullWidth = bar->GetDisplayMode() != 0;
    page.pageWidth = request.pageWidth;
    page.bodyHtml = request.bodyHtml;
    staged.Write(kPageFileName, RenderPage(page));
    // Up to this call the new page exists only in the staging folder; Commit is what puts it into
    // outDir.
    staged.Commit();

    // Built from the path as the caller gave it, not from the resolved one StagedPage works with.
    result.page = request.outDir / kPageFileName;
    return result;
}
