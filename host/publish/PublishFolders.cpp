/*
 * Turns "EXT|SUBFOLDER" entries into an ordered table and uses it to decide where each published
 * file lands. Parse checks and normalises the entries once, so the lookups can compare plain
 * lower-case strings. Defaults goes through Parse as well, and Entries writes the table back in
 * the same form. RelativeSitePath stands apart from the table and works on site paths alone.
 */
#include "host/publish/PublishFolders.h"

#include <algorithm>

namespace {
std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// A sub-folder must stay inside the site: no root, no climbing, no Windows separators.
bool IsSafeSubFolder(std::string_view folder) {
    if (folder.empty())
        return true;
    // The colon test refuses drive forms such as "c:fonts". A slash at either end is refused here,
    // before the parts are looked at.
    if (folder.front() == '/' || folder.back() == '/' || folder.find('\\') != std::string::npos ||
        folder.find(':') != std::string::npos)
        return false;
    std::size_t start = 0;
    // Walks the parts between slashes. For "a/b" start goes 0, 2, 4 and the loop ends past size 3;
    // "a//b" yields an empty part and "js/../x" yields "..", and both are refused.
    while (start <= folder.size()) {
        std::size_t end = folder.find('/', start);
        if (end == std::string_view::npos)
            end = folder.size();
        std::string_view part = folder.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}
} // namespace

PublishFolders PublishFolders::Defaults() {
    return Parse(
        {"js|js", "css|css", "ttf|fonts", "woff|fonts", "woff2|fonts", "eot|fonts", "otf|fonts"});
}

PublishFolders PublishFolders::Parse(const std::vector<std::string>& entries) {
    PublishFolders table;
    for (const std::string& entry : entries) {
        std::size_t bar = entry.find('|');
        if (bar == std::string::npos)
            throw PublishFolderError("publish folder \"" + entry +
                                     "\" is not of the form EXT|SUBFOLDER");
        std::string extension = Lower(entry.substr(0, bar));
        // Dots are dropped so that ".js|scripts" and "js|scripts" give the same entry;
        // SubFolderFor looks extensions up without a dot.
        extension.erase(std::remove(extension.begin(), extension.end(), '.'), extension.end());
        std::string subFolder = Lower(entry.substr(bar + 1));
        if (extension.empty() || extension.find('|') != std::string::npos)
            throw PublishFolderError("publish folder \"" + entry + "\" names no extension");
        // The entry was cut at its first "|", so "js|a|b" leaves "a|b" here and is refused. An
        // empty sub-folder passes and means the page's own folder.
        if (subFolder.find('|') != std::string::npos || !IsSafeSubFolder(subFolder))
            throw PublishFolderError("publish folder \"" + entry +
                                     "\" must name a sub-folder inside the site");
        // Duplicates are kept in the order given; SubFolderFor settles which one counts.
        table.m_entries.push_back({extension, subFolder});
    }
    return table;
}

std::string PublishFolders::SubFolderFor(std::string_view fileName) const {
    std::size_t slash = fileName.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    // Only the text after the last dot counts: "jquery-1.11.1.min.js" gives "js". A name without a
    // dot gets the page's own folder.
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return {};
    std::string extension = Lower(name.substr(dot + 1));
    std::string result;
    // No break on a match, so the last matching entry decides.
    for (const PublishFolderEntry& entry : m_entries) {
        if (entry.extension == extension)
            result = entry.subFolder;
    }
    return result;
}

std::string PublishFolders::PlacedPath(std::string_view fileName) const {
    std::string folder = SubFolderFor(fileName);
    return folder.empty() ? std::string(fileName) : folder + "/" + std::string(fileName);
}

std::vector<std::string> PublishFolders::Entries() const {
    std::vector<std::string> texts;
    for (const PublishFolderEntry& entry : m_entries)
        texts.push_back(entry.extension + "|" + entry.subFolder);
    return texts;
}

std::string RelativeSitePath(std::string_view fromFolder, std::string_view target) {
    std::string prefix;
    if (!fromFolder.empty()) {
        // One "../" for each folder level: "css" has no slash and gives 1, "a/b" gives 2. Shared
        // leading folders are not shortened, so "css" to "css/x.png" becomes "../css/x.png". A
        // trailing slash in fromFolder would count as a level.
        std::size_t depth =
            1 + static_cast<std::size_t>(std::count(fromFolder.begin(), fromFolder.end(), '/'));
        for (std::size_t i = 0; i < depth; ++i)
            prefix += "../";
    }
    return prefix + std::string(target);
}
