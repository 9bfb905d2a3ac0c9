#include "host/publish/LinkRewriter.h"

#include "core/CorvidaExtension.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {
constexpr std::string_view kSmartLink = "smartlink://";
constexpr std::string_view kFileLink = "file://";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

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
    if (StartsWithNoCase(stored, kSmartLink))
        return SpecialPage(stored.substr(kSmartLink.size()), warnings);
    std::size_t file = stored.find(kFileLink);
    if (file != std::string_view::npos) {
        std::string path(stored.substr(file + kFileLink.size()));
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
            warnings.push_back("linked file not found: " + path);
    }
    return std::string(stored);
}

std::string LinkRewriter::SpecialPage(std::string_view name,
                                      std::vector<std::string>& warnings) const {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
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
    int count = bar.GetURLCount();
    for (int index = 0; index < count; ++index) {
        std::string stored = ToUtf8(bar.GetURL(index).view());
        std::string rewritten = Rewrite(stored, warnings);
        if (rewritten != stored)
            bar.SetURL(index, FromUtf8(rewritten));
    }
    std::sort(warnings.begin(), warnings.end());
    warnings.erase(std::unique(warnings.begin(), warnings.end()), warnings.end());
}
