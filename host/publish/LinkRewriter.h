// The host's rewriting of a bar's links before it asks for the markup. Page
// links ("./page.html", "#bookmark") stay relative to the published page;
// special pages become links a browser can follow; other addresses pass.
#pragma once

#include "host/publish/SiteStructure.h"

#include <optional>
#include <string>
#include <string_view>

class CCorvidaExtension;

// Whether a "smartlink://" link (any case) names a special page the host
// turns into a link; any other one becomes "#".
bool IsKnownSpecialPage(std::string_view link);

// The path of a link that names a local file, which the page copies: only a
// link that starts with "file://" does, as the bar itself decides, since a
// web address may hold the scheme in its query. The text after the scheme is
// the path as it was written; where no file has that name, a standard file
// URL ("file:///home/me/my%20doc.pdf", "file://localhost/...") names the
// file its escapes decode to, when there is one.
std::optional<std::string> LinkedLocalFile(std::string_view link);

// A path as it goes into a link of the page: what a URL path cannot hold as it
// is (control characters, space, '"', '#', '%', '?') percent-encoded, every
// other byte kept, so a link that works as written keeps its bytes.
std::string EncodeForLink(std::string_view path);

class LinkRewriter {
public:
    explicit LinkRewriter(const SiteStructure& site) : m_site(site) {}

    // The link the published page uses for a stored link. The problems the
    // page would show (a missing local file, an unknown special page) are the
    // bar checks' to warn about, named by their item; the page is published
    // regardless.
    std::string Rewrite(std::string_view stored) const;

    // Walks every link slot of the bar and writes back the links that change.
    void RewriteAll(CCorvidaExtension& bar) const;

private:
    std::string SpecialPage(std::string_view name) const;

    const SiteStructure& m_site;
};
