// The publish folder table: which sub-folder of the published site holds the
// files of each extension. The host hands the same table to the bar with
// SetPublishFolders, so the bar's own files and the host's land side by side.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class PublishFolderError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct PublishFolderEntry {
    std::string extension; // lower case, without the dot
    std::string subFolder; // lower case, relative, "/" between parts, "" for the page's own folder
};

class PublishFolderTable {
public:
    // The table a new site starts with: scripts in js/, style sheets in css/,
    // web fonts in fonts/; everything else beside the page.
    static PublishFolderTable Defaults();

    // Parses entries of the form "EXT|SUBFOLDER" ("js|scripts"). Throws
    // PublishFolderError for an entry without "|", an empty extension, or a
    // sub-folder that would leave the site (absolute, "..", backslash).
    static PublishFolderTable Parse(const std::vector<std::string>& entries);

    // The sub-folder of a file, by its extension; a later entry for the same
    // extension wins, as it does in the bar.
    std::string SubFolderFor(std::string_view fileName) const;
    // The file's path relative to the page: "js/jquery-1.11.1.min.js" or the bare name.
    std::string PlacedPath(std::string_view fileName) const;
    // "ext|sub" texts, in table order, for SetPublishFolders.
    std::vector<std::string> Entries() const;

private:
    std::vector<PublishFolderEntry> m_entries;
};

// The path of `target` as seen from a file in `fromFolder`; both are relative
// to the site's root with "/" separators ("css" to "fonts/a.ttf" is "../fonts/a.ttf").
std::string RelativeSitePath(std::string_view fromFolder, std::string_view target);
