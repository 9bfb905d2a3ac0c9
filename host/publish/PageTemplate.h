// The page the host writes around a bar: head with the style sheets, jQuery,
// the bar's plug-in scripts and its ready script, then the bar and the page's
// own content.
#pragma once

#include <string>
#include <vector>

struct PageContent {
    std::string title;
    std::vector<std::string> styleSheets; // hrefs relative to the page, in order
    std::vector<std::string> scripts;     // the host's scripts (jQuery first)
    std::string barHeaderHtml;            // the bar's script tags, after the host's
    std::string readyScript;              // bodies of the document-ready handler
    std::string barHtml;
    bool barFullWidth = true;
    int pageWidth = 1024;
    std::string bodyHtml; // the page's own content below the bar
};

// The host's page layout rules, written before the bar's style sheet.
std::string PageStyleRules(int pageWidth);

std::string RenderPage(const PageContent& page);

// Escapes text for an HTML text node or attribute value.
std::string EscapeHtml(std::string_view text);
