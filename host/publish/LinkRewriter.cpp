#include "host/publish/LinkRewriter.h"

#include "core/CorvidaExtension.h"
#include "host/publish/TextUtilities.h"

#include <algorithm>
#include <filesystem>

namespace {
constexpr std::string_view kSmartLink = "smartlink://";
constexpr std::string_view kFileLink = "file://";

struct ScriptLink {
    std::string_view name;
    std::string_view href;
};
constexpr ScriptLink kScriptLinks[] = {
    {"back", "javascript:history.back()"},
    {"close", "javascript:window.close()"},
    {"print", "javascript:window.print()"},
    {"reload", "javascript:location.reload()"},
};
} // namespace

std::string LinkRewriter::Rewrite(std::string_view stored,
                                  std::vector<std::string>& warnings) const {
    // An item without a link must not reload the page when it is clicked.
    if (stored.empty())
        return "#";
    if (StartsWithAsciiNoCase(stored, kSmartLink))
        return SpecialPage(stored.substr(kSmartLink.size()), warnings);
    // Only a link that starts with the scheme names a local file, as the bar
    // itself decides; a web address may hold the scheme in its query.
    if (stored.starts_with(kFileLink)) {
        std::string path(stored.substr(kFileLink.size()));
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
            warnings.push_back("linked file not found: " + path);
    }
    return std::string(stored);
}

std::string LinkRewriter::SpecialPage(std::string_view name,
                                      std::vector<std::string>& warnings) const {
    const std::string lower = AsciiLower(name);
    for (const ScriptLink& link : kScriptLinks) {
        if (lower == link.name)
            return std::string(link.href);
    }
    if (lower == "parent" || lower == "child" || lower == "next" || lower == "previous") {
        const SiteElement* page = m_site.Neighbour(lower);
        std::string url = page ? page->Attribute("url") : std::string();
        return url.empty() ? "#" : url;
    }
    warnings.push_back("unknown special page \"" + std::string(kSmartLink) + std::string(name) +
                       "\" links to \"#\"");
    return "#";
}

void LinkRewriter::RewriteAll(CCorvidaExtension& bar, std::vector<std::string>& warnings) const {
    // The links' own warnings, each once and sorted, after any the caller has.
    std::vector<std::string> found;
    int count = bar.GetURLCount();
    for (int index = 0; index < count; ++index) {
        std::string stored = ToUtf8(bar.GetURL(index).view());
        std::string rewritten = Rewrite(stored, found);
        if (rewritten != stored)
            bar.SetURL(index, FromUtf8(rewritten));
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    warnings.insert(warnings.end(), found.begin(), found.end());
}
