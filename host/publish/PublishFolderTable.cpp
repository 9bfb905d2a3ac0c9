/*
 * Decides which sub-folder of the site a published file goes to, judged by its extension. Parse
 * checks and normalises the EXT|SUBFOLDER texts, and one bad entry throws, so no partly filled
 * table is returned. The look-ups rely on that normal form: lower-case extensions without dots,
 * and sub-folders without a slash at either end. Paths are joined as plain text with "/", ready
 * for use in links.
 */
#include "host/publish/PublishFolderTable.h"

#include "host/publish/TextUtilities.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {
// A sub-folder must stay inside the site: no root, no climbing, no Windows separators.
bool IsSafeSubFolder(std::string_view folder) {
    // An empty sub-folder is allowed and means the page's own folder, with no prefix.
    if (folder.empty())
        return true;
    if (folder.front() == '/' || folder.back() == '/' || folder.find('\\') != std::string::npos ||
        folder.find(':') != std::string::npos)
        return false;
    std::size_t start = 0;
    // Checks each part between slashes: "a/../b" gives "a", then "..", and is refused. After the
    // last part, start is one past the size, which ends the loop.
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

bool CannotStandInALink(char c) {
    // Plain char may be signed; without the cast, the bytes of a non-ASCII UTF-8 letter would be
    // negative and pass for control characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || std::string_view("\"'<>#?%").find(c) != std::string::npos;
}

std::string ShownCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        // One hex digit for each half of the byte: 0x1F gives "1" and "F".
        return std::string("the control character 0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
    }
    return std::string("'") + c + "'";
}
} // namespace

PublishFolderTable PublishFolderTable::Defaults() {
    // The defaults take the same route as a caller's entries, so they meet the same checks.
    return Parse(
        {"js|js", "css|css", "ttf|fonts", "woff|fonts", "woff2|fonts", "eot|fonts", "otf|fonts"});
}

PublishFolderTable PublishFolderTable::Parse(const std::vector<std::string>& entries) {
    PublishFolderTable table;
    for (const std::string& entry : entries) {
        std::size_t bar = entry.find('|');
        if (bar == std::string::npos)
            throw PublishFolderError("publish folder \"" + entry +
                                     "\" is not of the form EXT|SUBFOLDER");
        // The bar lower-cases its copy of the table in place on its first look-up,
        // so the host keeps the same lower-case entries and both place a file alike.
        std::string extension = AsciiLower(entry.substr(0, bar));
        // Dots are dropped because look-ups compare the text after the last dot: ".JS" is stored
        // as "js".
        extension.erase(std::remove(extension.begin(), extension.end(), '.'), extension.end());
        std::string subFolder = AsciiLower(entry.substr(bar + 1));
        if (extension.empty() || extension.find('|') != std::string::npos)
            throw PublishFolderError("publish folder \"" + entry + "\" names no extension");
        // The split was at the first bar, so a second one ends up here: "js|a|b" leaves "a|b" and
        // is refused.
        if (subFolder.find('|') != std::string::npos || !IsSafeSubFolder(subFolder))
            throw PublishFolderError("publish folder \"" + entry +
                                     "\" must name a sub-folder inside the site");
        // The page links the folder's files by path in quoted attributes: a
        // character a path there cannot hold as it is would cut or bend the link.
        if (const auto bad = std::find_if(subFolder.begin(), subFolder.end(), CannotStandInALink);
            bad != subFolder.end())
            throw PublishFolderError("publish folder \"" + entry + "\" holds " +
                                     ShownCharacter(*bad) + ", which a link to its files cannot");
        table.m_entries.push_back({extension, subFolder});
    }
    return table;
}

std::string PublishFolderTable::SubFolderFor(std::string_view fileName) const {
    std::size_t slash = fileName.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    // Only the last dot counts, so "jquery.min.js" is looked up as "js". It is searched for in the
    // bare name, so a dot in a folder name is not mistaken for an extension.
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return {};
    std::string extension = AsciiLower(name.substr(dot + 1));
    std::string result;
    // The loop runs on after a match, so the last entry for an extension wins. No match leaves the
    // result empty, the same as an entry with an empty sub-folder.
    for (const PublishFolderEntry& entry : m_entries) {
        if (entry.extension == extension)
            result = entry.subFolder;
    }
    return result;
}

// With the default table "index.css" becomes "css/index.css", while "index.html" has no entry and
// stays as it is.
std::string PublishFolderTable::PlacedPath(std::string_view fileName) const {
    std::string folder = SubFolderFor(fileName);
    return folder.empty() ? std::string(fileName) : folder + "/" + std::string(fileName);
}

// Gives the normalised entries in their original order, which keeps the rule that the last
// duplicate wins.
std::vector<std::string> PublishFolderTable::Entries() const {
    std::vector<std::string> texts;
    for (const PublishFolderEntry& entry : m_entries)
        texts.push_back(entry.extension + "|" + entry.subFolder);
    return texts;
}

std::string RelativeSitePath(std::string_view fromFolder, std::string_view target) {
    std::string prefix;
    if (!fromFolder.empty()) {
        // One step up for each folder level, which is one more than the number of slashes: "a/b"
        // has one slash and gives "../../". A slash at either end would add a step too many.
        std::size_t depth =
            1 + static_cast<std::size_t>(std::count(fromFolder.begin(), fromFolder.end(), '/'));
        for (std::size_t i = 0; i < depth; ++i)
            prefix += "../";
    }
    return prefix + std::string(target);
}
