#include "host/publish/PagePublisher.h"

#include "host/BarFile.h"
#include "host/BarJson.h"
#include "host/BarPreview.h"
#include "host/MenuWarnings.h"
#include "host/publish/HostBreakpoints.h"
#include "host/publish/HostFiles.h"
#include "host/publish/LinkRewriter.h"
#include "host/publish/PageTemplate.h"
#include "host/publish/PublishFolderTable.h"
#include "host/publish/SiteStructure.h"
#include "host/publish/SiteText.h"
#include "host/publish/StagedPage.h"
#include "host/publish/TextUtilities.h"
#include "platform/CArchive.h"
#include "platform/FileIO.h"

#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kPlaceholder = "$ID$";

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
        if (text.find(kPlaceholder) == std::string::npos)
            continue;
        ReplaceAll(text, kPlaceholder, identifier);
        WriteFileAtomically(file, text, DiskFlush::StartOnly);
    }
}
} // namespace

std::string ObjectIdentifier(int id) {
    return "Lumivex" + std::to_string(id);
}

namespace {
// What a publish works from once everything that can be refused has been checked.
struct CheckedRequest {
    std::vector<HostBreakpoint> breakpoints;
    PublishFolderTable folders;
    SiteFile site;
    LoadedModule::ObjectPtr bar;
    std::string identifier;
};

// The bar's texts with the placeholder still in them.
struct BarTexts {
    std::string html;
    std::string css;
    std::string headerHtml;
    std::string readyScript;
};

CheckedRequest CheckRequest(const LoadedModule& module, const PublishRequest& request) {
    std::vector<HostBreakpoint> breakpoints =
        PlanBreakpoints(request.pageWidth, request.breakpoints);
    PublishFolderTable folders = request.folders ? PublishFolderTable::Parse(*request.folders)
                                                 : PublishFolderTable::Defaults();
    SiteFile site = request.siteFile ? ReadSiteFile(*request.siteFile) : SinglePageSite();
    LoadedModule::ObjectPtr bar = request.barBytes
                                      ? LoadBarBytes(module, *request.barBytes, "the bar")
                                  : request.barFile ? LoadBarFile(module, *request.barFile)
                                                    : module.CreateObject();
    return {std::move(breakpoints), std::move(folders), std::move(site), std::move(bar),
            ObjectIdentifier(request.id)};
}

// The object's context: its id, the site and the folder table, then its links.
void HandOverContext(CCorvidaExtension& bar, const PublishRequest& request,
                     const CheckedRequest& checked) {
    bar.SetID(request.id);
    bar.SetSiteStructure(FromUtf8(checked.site.text));
    CStringArray folderTable = ToArray(checked.folders.Entries());
    bar.SetPublishFolders(folderTable);
    LinkRewriter(checked.site.structure).RewriteAll(bar);
}

// Markup, the stylesheet with one block per host breakpoint, head and ready script.
BarTexts CollectTexts(CCorvidaExtension& bar, int pageWidth,
                      const std::vector<HostBreakpoint>& breakpoints) {
    BarTexts texts;
    // The page's own size is current for the bar's main texts; the narrower
    // breakpoints then follow widest first, each keeping the size before it
    // unless it has its own, as the design window shows them.
    const std::vector<int> keys = BarSizeKeys(bar, breakpoints);
    MakeBreakpointCurrent(bar, keys, 0);
    texts.html = Utf8(bar.GetHtml(u""));
    texts.css = PageStyleRules(pageWidth) + Utf8(bar.GetCSS());
    for (std::size_t i = 0; i < breakpoints.size(); ++i) {
        bar.LoadBreakpointData(keys[i], 0);
        texts.css += breakpoints[i].mediaCondition + "\r\n{\r\n" +
                     Utf8(bar.GetBreakPointCSS(0, 0, keys[i], 0)) + "}\r\n";
    }
    texts.headerHtml = Utf8(bar.GetHeaderHtml());
    texts.readyScript = Utf8(bar.GetDocumentReadyScript());
    return texts;
}

// The files the bar asks the host for; fonts it cannot supply are warned about.
HostAssets CollectHostFiles(CCorvidaExtension& bar, const PublishFolderTable& folders,
                            const std::filesystem::path& nodeModules,
                            std::vector<std::string>& warnings) {
    CStringArray resources;
    bar.IncludeResource(resources);
    CStringArray fonts;
    bar.IncludeFonts(fonts);
    for (const std::string& font : FromArray(fonts)) {
        if (!IsWebSafeFont(font))
            warnings.push_back("font \"" + font +
                               "\" is not a web-safe font; browsers without it show their "
                               "default font instead");
    }
    return ProvideHostFiles(FromArray(resources), folders, nodeModules, warnings);
}

// The values of every src="..." in the bar's head markup.
std::vector<std::string> ScriptSources(const std::string& headerHtml) {
    std::vector<std::string> sources;
    constexpr std::string_view kSrc = "src=\"";
    for (std::size_t at = headerHtml.find(kSrc); at != std::string::npos;
         at = headerHtml.find(kSrc, at)) {
        at += kSrc.size();
        const std::size_t end = headerHtml.find('"', at);
        if (end == std::string::npos)
            break;
        sources.push_back(headerHtml.substr(at, end - at));
        at = end;
    }
    return sources;
}

// The local files the bar copies: the file links of its drop-down items, each
// by where its copy goes, the last link winning as the last copy does.
std::map<std::string, fs::path> LinkedFileCopies(CCorvidaExtension& bar,
                                                 const PublishFolderTable& folders) {
    const BarJson json = BarBytesToJson(BarBytes(bar));
    std::map<std::string, fs::path> copies;
    constexpr std::string_view kFileLink = "file://";
    for (const BarJson& button : json.at("m_aButtons")) {
        for (const BarJson& item : button.at("m_aItems")) {
            const std::string& url = item.at("m_strURL").get_ref<const std::string&>();
            // Only a link that starts with the scheme names a local file, as for the bar.
            if (!url.starts_with(kFileLink))
                continue;
            const std::string local = url.substr(kFileLink.size());
            const std::size_t slash = local.find_last_of("/\\");
            const std::string name = slash == std::string::npos ? local : local.substr(slash + 1);
            copies[folders.PlacedPath(name)] = local;
        }
    }
    return copies;
}

// The bar writes its own files into the staging folder; they may carry the
// placeholder. The bar reports no failure of its own, so what it was to write
// is checked here: every script its head names, and a whole copy of every
// linked file that exists (a missing one has been warned about).
void StageBarFiles(CCorvidaExtension& bar, const StagedPage& staged, const BarTexts& texts,
                   const PublishFolderTable& folders, const std::string& identifier) {
    std::string stagingFolder = staged.Folder().string() + "/";
    bar.CopyFiles(FromUtf8(stagingFolder), u"");
    std::error_code error;
    for (const std::string& script : ScriptSources(texts.headerHtml)) {
        if (!fs::is_regular_file(staged.Folder() / script, error))
            throw PublishError("cannot write the bar's script " + script);
    }
    for (const auto& [placed, source] : LinkedFileCopies(bar, folders)) {
        const auto size = fs::file_size(source, error);
        if (error || !fs::is_regular_file(source, error))
            continue;
        // The bar reports no reason, so what arrived is the one given.
        const auto copied = fs::file_size(staged.Folder() / placed, error);
        if (error || copied != size) {
            std::string message =
                "cannot copy the linked file " + source.string() + " to " + placed + ": ";
            message += error ? std::string("the copy is missing")
                             : std::to_string(copied) + " of " + std::to_string(size) +
                                   " bytes were written";
            throw PublishError(message);
        }
    }
    ReplaceInWrittenFiles(FilesIn(staged.Folder()), identifier);
}

std::string PageTitle(const PublishRequest& request, const SiteStructure& site) {
    if (!request.title.empty())
        return request.title;
    const SiteElement* current = site.CurrentPage();
    if (current && !current->Attribute("name").empty())
        return current->Attribute("name");
    return "index";
}

std::string RenderBarPage(CCorvidaExtension& bar, const PublishRequest& request,
                          const SiteStructure& site, const HostAssets& assets,
                          const std::string& cssPath, BarTexts texts) {
    PageContent page;
    page.title = PageTitle(request, site);
    page.styleSheets = assets.styleSheets;
    page.styleSheets.push_back(cssPath);
    page.scripts = assets.scripts;
    page.barHeaderHtml = std::move(texts.headerHtml);
    page.readyScript = std::move(texts.readyScript);
    page.barHtml = std::move(texts.html);
    page.barFullWidth = bar.GetDisplayMode() != 0;
    page.pageWidth = request.pageWidth;
    page.bodyHtml = request.bodyHtml;
    return RenderPage(page);
}
} // namespace

PublishResult PublishPage(const LoadedModule& module, const PublishRequest& request) {
    // Everything that can be refused is checked before anything is written.
    CheckedRequest checked = CheckRequest(module, request);
    CCorvidaExtension& bar = *checked.bar;
    PublishResult result;
    // Named before anything moves: OUTDIR may be the current folder.
    result.page = (fs::absolute(request.outDir) / kPageFileName).lexically_normal();
    result.finishing = std::make_shared<StagedPage>(request.outDir, kPageFileName, request.force);
    StagedPage& staged = *result.finishing;
    // The menu as the bar holds it, before its links are rewritten.
    result.warnings = MenuWarnings(BarBytesToJson(BarBytes(bar)));

    // A page designer draws every object before it publishes it; drawing
    // measures the bar's height, which the mobile toggle's padding is made of.
    MeasureBarHeight(bar, request.pageWidth);
    HandOverContext(bar, request, checked);
    BarTexts texts = CollectTexts(bar, request.pageWidth, checked.breakpoints);
    HostAssets assets =
        CollectHostFiles(bar, checked.folders, request.nodeModules, result.warnings);
    StageBarFiles(bar, staged, texts, checked.folders, checked.identifier);

    for (std::string* text : {&texts.html, &texts.css, &texts.headerHtml, &texts.readyScript})
        ReplaceAll(*text, kPlaceholder, checked.identifier);
    for (const PageFile& file : assets.files)
        staged.Write(file.path, file.bytes);
    const std::string cssPath = checked.folders.PlacedPath("index.css");
    staged.Write(cssPath, texts.css);
    staged.Write(kPageFileName, RenderBarPage(bar, request, checked.site.structure, assets, cssPath,
                                              std::move(texts)));
    staged.Commit(result.warnings);
    return result;
}
