#include "host/publish/LinkRewriter.h"

#include "core/CorvidaExtension.h"
#include "host/publish/TextUtilities.h"

#include <algorithm>
#include <iterator>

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
// The special pages that take the url of a page around the current page.
constexpr std::string_view kNeighbours[] = {"parent", "child", "next", "previous"};
} // namespace

bool IsKnownSpecialPage(std::string_view link) {
    if (!StartsWithAsciiNoCase(link, kSmartLink))
        return false;
    const std::string name = AsciiLower(link.substr(kSmartLink.size()));
    for (const ScriptLink& script : kScriptLinks) {
        if (name == script.name)
            return true;
    }
    return std::find(std::begin(kNeighbours), std::end(kNeighbours), name) != std::end(kNeighbours);
}

std::optional<std::string> LinkedLocalFile(std::string_view link) {
    if (!link.starts_with(kFileLink))
        return std::nullopt;
    return std::string(link.substr(kFileLink.size()));
}

std::string LinkRewriter::Rewrite(std::string_view stored) const {
    // An item without a link must not reload the page when it is clicked.
    if (stored.empty())
        return "#";
    if (StartsWithAsciiNoCase(stored, kSmartLink))
        return SpecialPage(stored.substr(kSmartLink.size()));
    return std::string(stored);
}

std::string LinkRewriter::SpecialPage(std::string_view name) const {
    const std::string lower = AsciiLower(name);
    for (const ScriptLink& link : kScriptLinks) {
        if (lower == link.name)
            return std::string(link.href);
    }
    if (std::find(std::begin(kNeighbours), std::end(kNeighbours), lower) != std::end(kNeighbours)) {
        const SiteElement* page = m_site.Neighbour(lower);
        std::string url = page ? page->Attribute("url") : std::string();
        return url.empty() ? "#" : url;
    }
    return "#";
}

void LinkRewriter::RewriteAll(CCorvidaExtension& bar) const {
    int count = bar.GetURLCount();
    for (int index = 0; index < count; ++index) {
        std::string stored = ToUtf8(bar.GetURL(index).view());
        std::string rewritten = Rewrite(stored);
        if (rewritten != stored)
            bar.SetURL(index, FromUtf8(rewritten));
    }
}
