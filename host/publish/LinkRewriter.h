// The host's rewriting of a bar's links before it asks for the markup. Page
// links ("./page.html", "#bookmark") stay relative to the published page;
// special pages become links a browser can follow; other addresses pass.
#pragma once

#include "host/publish/SiteStructure.h"

#include <string>
#include <string_view>
#include <vector>

class CCorvidaExtension;

class LinkRewriter {
public:
    explicit LinkRewriter(const SiteStructure& site) : m_site(site) {}

    // The link the published page uses for a stored link. Problems the page
    // would show (a missing local file, an unknown special page) are added to
    // `warnings` as one line each; the page is published regardless.
    std::string Rewrite(std::string_view stored, std::vector<std::string>& warnings) const;

    // Walks every link slot of the bar and writes back the links that change.
    void RewriteAll(CCorvidaExtension& bar, std::vector<std::string>& warnings) const;

private:
    std::string SpecialPage(std::string_view name, std::vector<std::string>& warnings) const;

    const SiteStructure& m_site;
};
