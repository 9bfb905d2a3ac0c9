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
#include "platform/base/CArchive.h"
#include "platform/base/FileIO.h"

#include <map>
#include <set>
#include <unistd.h>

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

// Markup, the stylesheet with one block per host breakpoint, head and ready
// script; `sizes` is the breakpoint map of the bar's JSON.
BarTexts CollectTexts(CCorvidaExtension& bar, int pageWidth,
                      const std::vector<HostBreakpoint>& breakpoints, const BarJson& sizes) {
    BarTexts texts;
    // The page's own size is current for the bar's main texts; the narrower
    // breakpoints then follow widest first, each keeping the size before it
    // unless it has its own, as the design window shows them.
    const std::vector<int> keys = BarSizeKeys(sizes, breakpoints);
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

// A local file an item of a drop-down list links to, which the page carries.
struct LinkedFile {
    int slot;        // the item's link slot
    std::string who; // button 1 "CALL", item 2 "Mail"
    std::string source;
    std::string placed; // where the copy goes, relative to the page
};

// Nodes below a node of the bar's JSON, at every depth.
int NodesBelow(const BarJson& node) {
    int count = 0;
    for (const BarJson& item : node.at("m_aItems"))
        count += 1 + NodesBelow(item);
    return count;
}

// The file links of the drop-down items (the only ones the page shows), by
// their slots, with where their copies go.
std::vector<LinkedFile> FindLinkedFiles(const BarJson& json, const PublishFolderTable& folders) {
    std::vector<LinkedFile> files;
    int slot = 0;
    int buttonNumber = 0;
    for (const BarJson& button : json.at("m_aButtons")) {
        ++slot; // the button's own
        ++buttonNumber;
        int itemNumber = 0;
        for (const BarJson& item : button.at("m_aItems")) {
            const int itemSlot = slot++;
            ++itemNumber;
            slot += NodesBelow(item);
            const std::string& url = item.at("m_strURL").get_ref<const std::string&>();
            const std::optional<std::string> local = LinkedLocalFile(url);
            if (!local)
                continue;
            const std::size_t cut = local->find_last_of("/\\");
            const std::string name = cut == std::string::npos ? *local : local->substr(cut + 1);
            const std::string who = "button " + std::to_string(buttonNumber) + " \"" +
                                    button.at("m_strText").get_ref<const std::string&>() +
                                    "\", item " + std::to_string(itemNumber) + " \"" +
                                    item.at("m_strText").get_ref<const std::string&>() + "\"";
            files.push_back({itemSlot, who, *local, folders.PlacedPath(name)});
        }
    }
    return files;
}

// A linked file never takes the place of one of the page's own.
void RefuseLinkedFilesOverThePage(const std::vector<LinkedFile>& linked,
                                  const std::set<std::string>& pageFiles) {
    for (const LinkedFile& file : linked) {
        if (pageFiles.count(file.placed) != 0)
            throw PublishError(file.who + " links to " + file.source +
                               ", which would replace the page's own " + file.placed);
    }
}

// The page links each file where its copy goes, whatever the file is called.
void LinkToCopies(CCorvidaExtension& bar, const std::vector<LinkedFile>& linked) {
    for (const LinkedFile& file : linked)
        bar.SetURL(file.slot, FromUtf8("./" + EncodeForLink(file.placed)));
}

// The bar writes its own scripts into the staging folder, and the linked
// files are copied as they are. The bar reports no failure of its own, so
// every script its head names is checked; a missing linked file has been
// warned about and is left out.
void StageBarFiles(CCorvidaExtension& bar, StagedPage& staged, const BarTexts& texts,
                   const std::vector<LinkedFile>& linked) {
    std::string stagingFolder = staged.Folder().string() + "/";
    bar.CopyFiles(FromUtf8(stagingFolder), u"");
    std::error_code error;
    for (const std::string& script : ScriptSources(texts.headerHtml)) {
        if (!fs::is_regular_file(staged.Folder() / script, error))
            throw PublishError("cannot write the bar's script " + script);
    }
    // The last link to a place wins, as the last copy would.
    std::map<std::string, std::string> copies;
    for (const LinkedFile& file : linked)
        copies[file.placed] = file.source;
    for (const auto& [placed, source] : copies) {
        if (!fs::is_regular_file(source, error))
            continue;
        staged.CopyIn(placed, source);
    }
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
struct ComposedPage {
    BarTexts texts;
    HostAssets assets;
    std::vector<LinkedFile> linked;
    std::string cssPath;
};

// Everything of the page but the bar's own files, the placeholder still in
// the bar's texts; a linked file that would replace one of the page's is
// refused.
ComposedPage ComposePage(CCorvidaExtension& bar, const PublishRequest& request,
                         const CheckedRequest& checked, std::vector<std::string>& warnings) {
    // The bar as it holds itself, before its links are rewritten: its only
    // conversion to JSON in a publish. Nothing below changes its breakpoint
    // map before the texts are collected, so the sizes are read from it too.
    const BarJson menu = BarBytesToJson(BarBytes(bar));
    warnings = MenuWarnings(menu);
    ComposedPage page;
    page.linked = FindLinkedFiles(menu, checked.folders);

    // A page designer draws every object before it publishes it; drawing
    // measures the bar's height, which the mobile toggle's padding is made of.
    MeasureBarHeight(bar, request.pageWidth);
    HandOverContext(bar, request, checked);
    LinkToCopies(bar, page.linked);
    page.texts =
        CollectTexts(bar, request.pageWidth, checked.breakpoints, menu.at("m_mapBreakpointData"));
    page.assets = CollectHostFiles(bar, checked.folders, request.nodeModules, warnings);
    page.cssPath = checked.folders.PlacedPath("index.css");
    std::set<std::string> pageFiles{kPageFileName, page.cssPath};
    for (const std::string& script : ScriptSources(page.texts.headerHtml))
        pageFiles.insert(script);
    for (const PageFile& file : page.assets.files)
        pageFiles.insert(file.path);
    RefuseLinkedFilesOverThePage(page.linked, pageFiles);
    return page;
}

fs::path ScratchParent() {
    std::error_code error;
    // A memory file system where there is one: nothing reaches the disk.
    if (fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return fs::temp_directory_path();
}
} // namespace

std::map<std::string, std::string> CarriedScripts(const LoadedModule& module) {
    std::string pattern = (ScratchParent() / "lumivex-scripts-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw PublishError("cannot make a scratch folder for the bar's scripts in " +
                           ScratchParent().string());
    const fs::path folder = pattern;
    std::map<std::string, std::string> scripts;
    {
        LoadedModule::ObjectPtr bar = module.CreateObject();
        // Every file in the folder's root, whatever folder table the bar has.
        CStringArray noFolders;
        bar->SetPublishFolders(noFolders);
        bar->CopyFiles(FromUtf8(folder.string() + "/"), u"");
        std::error_code error;
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            if (!it->is_regular_file())
                continue;
            const std::vector<std::uint8_t> bytes = ReadFileBytes(it->path());
            scripts[it->path().filename().string()] = std::string(bytes.begin(), bytes.end());
        }
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (scripts.empty())
        throw PublishError("the module wrote none of its scripts");
    return scripts;
}

PageInMemory RenderPageInMemory(const LoadedModule& module, const PublishRequest& request,
                                const std::map<std::string, std::string>& carriedScripts) {
    CheckedRequest checked = CheckRequest(module, request);
    CCorvidaExtension& bar = *checked.bar;
    PageInMemory page;
    ComposedPage composed = ComposePage(bar, request, checked, page.warnings);
    // The bar's scripts, where its head names them; the linked files as
    // publish copies them, the last link to a place winning.
    for (const auto& [name, bytes] : carriedScripts)
        page.files[checked.folders.PlacedPath(name)] = bytes;
    for (const LinkedFile& file : composed.linked) {
        std::error_code error;
        if (fs::is_regular_file(file.source, error))
            page.linkedFiles[file.placed] = file.source;
        else
            page.linkedFiles.erase(file.placed);
    }

    BarTexts& texts = composed.texts;
    for (std::string* text : {&texts.html, &texts.css, &texts.headerHtml, &texts.readyScript})
        ReplaceAll(*text, kPlaceholder, checked.identifier);
    for (const PageFile& file : composed.assets.files)
        page.files[file.path] = file.bytes;
    page.files[composed.cssPath] = texts.css;
    page.files[kPageFileName] = RenderBarPage(bar, request, checked.site.structure, composed.assets,
                                              composed.cssPath, std::move(texts));
    return page;
}

PublishResult PublishPage(const LoadedModule& module, const PublishRequest& request) {
    // Everything that can be refused is checked before anything is written.
    CheckedRequest checked = CheckRequest(module, request);
    CCorvidaExtension& bar = *checked.bar;
    PublishResult result;
    // Named before anything moves: OUTDIR may be the current folder.
    result.page = (fs::absolute(request.outDir) / kPageFileName).lexically_normal();
    result.finishing = std::make_shared<StagedPage>(request.outDir, kPageFileName, request.force);
    StagedPage& staged = *result.finishing;
    ComposedPage composed = ComposePage(bar, request, checked, result.warnings);
    BarTexts& texts = composed.texts;
    StageBarFiles(bar, staged, texts, composed.linked);

    for (std::string* text : {&texts.html, &texts.css, &texts.headerHtml, &texts.readyScript})
        ReplaceAll(*text, kPlaceholder, checked.identifier);
    for (const PageFile& file : composed.assets.files)
        staged.Write(file.path, file.bytes);
    staged.Write(composed.cssPath, texts.css);
    staged.Write(kPageFileName, RenderBarPage(bar, request, checked.site.structure, composed.assets,
                                              composed.cssPath, std::move(texts)));
    staged.Commit(result.warnings);
    return result;
}
