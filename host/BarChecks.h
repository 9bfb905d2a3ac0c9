// What a designer would want to hear about a bar before trusting its page:
// text that is hard to read, links that lead nowhere, and settings that are
// stored but never show. `lumivex check` lists every finding, the design
// window counts them, and `import` and `publish` warn about the ones a page
// plainly gets wrong, all from these checks, so they never disagree.
#pragma once

#include "host/BarJson.h"
#include "host/publish/SiteStructure.h"

#include <string>
#include <vector>

enum class BarCheck {
    Contrast,           // a colour pair below the minimum contrast ratio
    EmptyLink,          // an item that is not a divider links nowhere
    DoubledScheme,      // "http://https://example.com"
    SpaceInAddress,     // a web address with a blank in it
    MailWithoutAddress, // "mailto:" and nothing after it
    PageNotInSite,      // "./gone.html"
    MissingBookmark,    // "./a.html#nowhere"
    MissingFile,        // "file:///nowhere/price-list.pdf"
    UnknownSpecialPage, // "smartlink://sideways"
    UnknownIcon,        // "fa-phone" (names are written without "fa-")
    UnusedOwnLink,      // a button's own link or target, with other than one item
};

struct BarFinding {
    BarCheck check = BarCheck::Contrast;
    // Who it is about: "button 2 "SERVICES", item 3 "Hosting"" (counted from
    // 1), or the colour pair, "button text".
    std::string subject;
    std::string problem; // what is wrong, in a user's words
    // Counted from 1; 0 when the finding is not about a button or an item.
    int button = 0;
    int item = 0;
    std::string link;       // the link the finding is about, when it is one
    std::string pair;       // a contrast finding's pair: "button text"
    double ratio = 0;       // its ratio
    std::string textColour; // its colours: "#FFFFFF"
    std::string background; // "#3E7DBD" or "transparent"
    // Whether import and publish warn about it too: the page shows it wrong
    // whoever looks, unlike a pair that is hard to read or a page link the
    // site being published may not know.
    bool warnedOnPublish = false;

    // "button 1 "CALL", item 2 "Mail": unknown icon "mail", which shows nothing".
    std::string Line() const { return subject + ": " + problem; }
};

// The name a tool reads a check by: "contrast", "empty-link", ...
const char* BarCheckName(BarCheck check);

// Every finding for the bar's JSON form (as export prints it), the contrast
// pairs first, then the menu in its order, each button before its items.
// Page links and bookmarks are looked up in `site`.
std::vector<BarFinding> CheckBar(const BarJson& bar, const SiteStructure& site);

// The findings as a JSON array for tools: one object per finding with its
// check's name, its line and the fields that apply to it.
BarJson FindingsToJson(const std::vector<BarFinding>& findings);
