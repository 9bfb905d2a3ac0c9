// `lumivex publish`: publishes one page with one bar, through the module's
// exported boundary only: hand over the context, rewrite the links, collect
// the texts and files, replace the placeholder, write the page.
#pragma once

#include "host/ModuleLoader.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PublishRequest {
    std::optional<std::filesystem::path> barFile; // none: a new bar with the defaults
    // The bar as its stored bytes, for a bar being edited and not saved; it
    // wins over barFile.
    std::optional<std::vector<std::uint8_t>> barBytes;
    std::filesystem::path outDir;
    std::optional<std::filesystem::path> siteFile;   // none: a site of this one page
    std::optional<std::vector<std::string>> folders; // none: the default table
    int id = 1;
    std::vector<int> breakpoints; // narrower than the page width
    int pageWidth = 1024;
    std::string title;    // "" for the current page's name
    std::string bodyHtml; // the page's own content
    std::filesystem::path nodeModules;
    bool force = false; // overwrite files in OUTDIR that publish did not write
};

class StagedPage;

struct PublishResult {
    std::filesystem::path page; // OUTDIR/index.html, absolute
    std::vector<std::string> warnings;
    // The old page's removal and the publish lock: released once the result
    // has been shown, since nobody needs to wait for them.
    std::shared_ptr<StagedPage> finishing;
};

inline constexpr const char* kPageFileName = "index.html";

// The text that replaces the placeholder for the object with this id.
std::string ObjectIdentifier(int id);

// Throws BarFileError, SiteFileError, PublishFolderError, BreakpointError,
// HostFileError or PublishError; OUTDIR is left as it was then.
PublishResult PublishPage(const LoadedModule& module, const PublishRequest& request);

// A page exactly as PublishPage writes it, kept in memory, for showing it
// while a bar is designed without writing anything.
struct PageInMemory {
    // Every file by its path relative to the page's folder, "/" separators.
    std::map<std::string, std::string> files;
    // The copies the bar's file links ask for, by the same paths, with the
    // files they copy: read when asked for.
    std::map<std::string, std::filesystem::path> linkedFiles;
    std::vector<std::string> warnings;
};

// The scripts the module carries and writes beside every page it publishes,
// by file name. The module writes them only into a folder, so they are read
// once from a scratch folder (in memory where the system has one) that is
// removed at once. Throws PublishError when they cannot be read.
std::map<std::string, std::string> CarriedScripts(const LoadedModule& module);

// The page for `request` (its outDir unused), with `carriedScripts` as
// CarriedScripts gives them. Throws what PublishPage throws for a bad request.
PageInMemory RenderPageInMemory(const LoadedModule& module, const PublishRequest& request,
                                const std::map<std::string, std::string>& carriedScripts);
