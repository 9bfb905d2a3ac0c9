// `lumivex publish`: publishes one page with one bar, through the module's
// exported boundary only: hand over the context, rewrite the links, collect
// the texts and files, replace the placeholder, write the page.
#pragma once

#include "host/ModuleLoader.h"

#include <cstdint>
#include <filesystem>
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
