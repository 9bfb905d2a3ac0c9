/*
 * Gathers the files a page needs for the resource names its bars ask for. Each known name is read
 * from the installed packages, given its place by the publish folder table, and recorded both as a
 * file to write and as a path for the page's head. Font Awesome's style sheet is also edited, so
 * that its font addresses still fit after the move. An unknown name only adds a warning, while a
 * failed read ends the whole call with HostFileError.
 */
#include "host/publish/HostFiles.h"

#include "host/publish/TextUtilities.h"
#include "platform/base/FileIO.h"

#include <algorithm>

namespace {
std::string ReadPackageFile(const std::filesystem::path& file) {
    // Callers get one exception type, whose text names the path and the set-up command.
    try {
        std::vector<std::uint8_t> bytes = ReadFileBytes(file);
        return std::string(bytes.begin(), bytes.end());
    } catch (const CFileException&) {
        throw HostFileError("missing " + file.string() + " (run scripts/setup to install it)");
    }
}

// The style sheet names its fonts as "../fonts/..."; point them where the
// publish table puts the fonts, seen from where it puts the style sheet.
void AddFontAwesome(HostAssets& assets, const PublishFolderTable& folders,
                    const std::filesystem::path& nodeModules) {
    const std::filesystem::path package = nodeModules / "font-awesome";
    const std::string cssName = "font-awesome.min.css";
    std::string css = ReadPackageFile(package / "css" / cssName);
    const std::string cssFolder = folders.SubFolderFor(cssName);
    // "woff2" has to come before "woff": the search text for woff is also the start of woff2's,
    // and would give those addresses the place of the woff file.
    for (const char* extension : {"eot", "woff2", "woff", "ttf", "svg"}) {
        std::string font = std::string("fontawesome-webfont.") + extension;
        std::string placed = folders.PlacedPath(font);
        // The match stops after the extension, so whatever follows it in the address, up to the
        // closing quote, is kept.
        ReplaceAll(css, "'../fonts/" + font, "'" + RelativeSitePath(cssFolder, placed));
        assets.files.push_back({placed, ReadPackageFile(package / "fonts" / font)});
    }
    std::string placedCss = folders.PlacedPath(cssName);
    // The text is moved away here, so every replacement must be done by now.
    assets.files.push_back({placedCss, std::move(css)});
    assets.styleSheets.push_back(placedCss);
}
} // namespace

HostAssets ProvideHostFiles(const std::vector<std::string>& names,
                            const PublishFolderTable& folders,
                            const std::filesystem::path& nodeModules,
                            std::vector<std::string>& warnings) {
    HostAssets assets;
    for (const std::string& name : names) {
        if (name == kJQueryName) {
            std::string placed = folders.PlacedPath(name);
            assets.files.push_back(
                {placed, ReadPackageFile(nodeModules / "jquery" / "dist" / "jquery.min.js")});
            // jQuery first: the bars' plug-ins and ready scripts need it.
            assets.scripts.insert(assets.scripts.begin(), placed);
        } else if (name == kFontAwesomeName) {
            // The name asked for is the ttf alone, but all five font formats and the style sheet
            // are supplied.
            AddFontAwesome(assets, folders, nodeModules);
        } else {
            warnings.push_back("the bar asks for \"" + name +
                               "\", which this host does not provide");
        }
    }
    return assets;
}

bool IsWebSafeFont(std::string_view name) {
    static constexpr std::string_view kWebSafe[] = {
        "arial",     "arial black",       "comic sans ms", "courier",        "courier new",
        "georgia",   "helvetica",         "impact",        "lucida console", "lucida sans unicode",
        "monospace", "palatino linotype", "sans-serif",    "serif",          "tahoma",
        "times",     "times new roman",   "trebuchet ms",  "verdana",
    };
    // The table is in lower case and holds single names, so "Arial" is found but a list such as
    // "Arial, serif" is not.
    const std::string lower = AsciiLower(name);
    return std::find(std::begin(kWebSafe), std::end(kWebSafe), lower) != std::end(kWebSafe);
}
